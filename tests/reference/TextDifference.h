#pragma once
// Two written Vyx texts compared line by line, for a report a reader can
// follow to the record at fault.
#include <string>

// Empty when equal; otherwise the first differing line with both versions
// (FirstDifferingLine), and the ID of the record it falls in, if any.
std::string TextDifference(const std::string& actual, const std::string& expected, const std::string& name);
