#pragma once
// The running program's own full path, as the run log shows it.
#include <string>

std::string ProgramPath(void* instance);
