#pragma once
// Small text helpers shared by the Vyx reader and writer.
#include <string>
#include <vector>

// Splits a line at blanks and tabs, empty fields dropped.
std::vector<std::string> SplitVyxLine(const std::string& line);
// "%f %f" of a point, the form every coordinate line uses.
std::string PointLine(double x, double y);
