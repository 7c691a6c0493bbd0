#pragma once
// Line-by-line comparison of an output file with its expected (golden) copy.
// Line ends are compared as text (CR LF equals LF) and the time in the
// history row is masked, since neither is part of the translation.
#include <string>
#include <vector>

// Empty when equal; otherwise names the first differing line and shows both.
std::string CompareWithGolden(const std::string& actualPath, const std::string& expectedPath);
// The same for two texts as they are; name stands for the actual text in the report.
std::string FirstDifferingLine(const std::string& actualText, const std::string& expectedText, const std::string& name);

// The translation cases of tests/golden, by folder name, sorted.
std::vector<std::string> GoldenCaseNames();
// A case's command-line options, one per line of its "options" file.
std::vector<std::string> GoldenCaseOptions(const std::string& caseDir);

// The text as compared: LF line ends, history time replaced by "<time>".
std::string NormalizedOutput(const std::string& text);
