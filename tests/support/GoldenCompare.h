#pragma once
// Line-by-line comparison of an output file with its expected (golden) copy.
// Line ends are compared as text (CR LF equals LF) and the time in the
// history row is masked, since neither is part of the translation.
#include <string>

// Empty when equal; otherwise names the first differing line and shows both.
std::string CompareWithGolden(const std::string& actualPath, const std::string& expectedPath);

// The text as compared: LF line ends, history time replaced by "<time>".
std::string NormalizedOutput(const std::string& text);
