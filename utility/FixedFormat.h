#pragma once
// The one formatter of real numbers for output: the bytes of C's "%f"
// (six decimals, exact, ties to even, "-0.000000" kept) in every build.
#include <string>

// Room for any double in this form, with its NUL.
constexpr int kFixedBufferSize = 328;

// Writes the text, without a NUL, at out, which must have room for
// kFixedBufferSize - 1 characters; returns the end of the text.
char* WriteFixed(double value, char* out);

// Writes the text and a NUL into buffer; returns the length.
int FormatFixed(double value, char* buffer);

// Appends the text to out.
void AppendFixed(std::string& out, double value);
