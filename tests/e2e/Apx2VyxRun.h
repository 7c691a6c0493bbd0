#pragma once
// Runs the built Apx2Vyx.exe in a folder, answering its message boxes.
#include <string>

#include "MessageBoxWatch.h"

WatchedRun RunApx2Vyx(const std::string& arguments, const std::string& startDir);
// The box texts, one "caption|text" per line, for compact assertions.
std::string BoxList(const WatchedRun& run);
