#pragma once
// Small text helpers shared by the Vyx reader and writer.
#include <string>
#include <string_view>
#include <vector>

// Splits a line at blanks and tabs, empty fields dropped.
std::vector<std::string> SplitVyxLine(const std::string& line);
// The same without copies: up to max tokens into tokens; returns how many.
// Each token points into line, so a number reader may start at its data().
int VyxTokens(const std::string& line, std::string_view* tokens, int max);
// "%f %f" of a point, the form every coordinate line uses.
std::string PointLine(double x, double y);
