#pragma once
// The one Vyx file that a checking tool (vyx_reference_check, vyx_judge) takes.
#include <string>

// Its whole text; false, after saying why on standard error, when the
// arguments are not that one file or it cannot be read.
bool ReadToolInput(int argc, char** argv, const char* usage, std::string& text);
