#pragma once
// VyxBool's version, and the texts it puts into every file it writes (the
// description comment and the creator of its history row). The benchmark
// writes the same texts, so that it does the program's work.
#include <string>

namespace vyxbool {

constexpr char kVersion[] = "1.25";
constexpr char kDate[] = "August 7, 2017";

inline std::string Description() { return std::string("Vyx file created by VyxBool v") + kVersion + " [" + kDate + "]"; }

inline std::string Creator() { return std::string("VyxBool v") + kVersion; }

}  // namespace vyxbool
