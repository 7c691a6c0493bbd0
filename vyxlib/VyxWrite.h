#pragma once
// Turns the model back into the text of a Vyx file.
#include <string>

#include "vyxlib/VyxModel.h"

// The comment line becomes "# " and the description; TABLE HISTORY gets one
// more row with the creator and timeText. Unchanged records keep their lines.
std::string FormatVyxText(const VyxModel& model, const char* description, const char* creator,
                          const std::string& timeText);
// The local time as the history rows give it, e.g. "Aug 16 09:05:03 2017".
std::string HistoryTimeNow();
