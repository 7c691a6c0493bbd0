#pragma once
// Paths to the source and build trees as the running program spells them
// (under Wine the Unix tree is drive Z:).
#include <string>

std::string SourcePath(const std::string& relative);
std::string BinaryPath(const std::string& relative);
// A fresh, empty folder under the build tree for one test.
std::string ScratchDir(const std::string& name);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);
// What a text-mode file holds on disk for the given text (CR LF on Windows).
std::string OnDisk(const std::string& text);
