#pragma once
// Shared by the fuzz targets: scratch files, and for the translation targets
// an input whose first byte picks the options and whose rest is the
// package-layout file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "translator/CTranslator.h"

// A file path private to this process, in memory where the system allows.
std::string FuzzTempPath(const char* suffix);

// Writes size bytes to the process's file with that suffix; returns its path.
std::string WriteFuzzFile(const uint8_t* data, size_t size, const char* suffix);

// Writes the layout part of data to a file and sets up a translator with the
// options the first byte chooses. Returns the layout file's path.
std::string PrepareTranslation(const uint8_t* data, size_t size, CTranslator& translator);
