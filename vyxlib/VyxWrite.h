#pragma once
// Turns the model back into the text of a Vyx file.
#include <functional>
#include <string>

#include "vyxlib/VyxModel.h"

// Takes the text in pieces; false stops the writing.
using VyxSink = std::function<bool(const char* data, size_t size)>;

// The comment line becomes "# " and the description; TABLE HISTORY gets one
// more row with the creator and timeText. Unchanged records keep their bytes.
// The text goes to the sink through one buffer of bounded size; false when
// the sink refused a piece.
bool WriteVyxText(const VyxModel& model, const char* description, const char* creator, const std::string& timeText,
                  const VyxSink& sink);
// The same text as one string.
std::string FormatVyxText(const VyxModel& model, const char* description, const char* creator,
                          const std::string& timeText);
// The local time as the history rows give it, e.g. "Aug 16 09:05:03 2017".
std::string HistoryTimeNow();
