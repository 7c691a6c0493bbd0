#pragma once
// Shared by the fuzz targets: the first byte of an input picks the options,
// the rest is the package-layout file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "translator/CTranslator.h"

// A file path private to this process.
std::string FuzzTempPath(const char* suffix);

// Writes the layout part of data to a file and sets up a translator with the
// options the first byte chooses. Returns the layout file's path.
std::string PrepareTranslation(const uint8_t* data, size_t size, CTranslator& translator);
