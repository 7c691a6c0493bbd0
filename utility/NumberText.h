#pragma once
// Small number-to-text and text-to-number helpers.

// Value of the leading decimal digits, wrapping in 32 bits; no sign, no blanks.
unsigned ParseUnsigned(const char* text);

// Writes value with as many decimals as tolerance calls for (trailing zeros
// and a trailing '.' dropped) into out of outSize characters, NUL included;
// a longer text is cut. Returns out.
char* FormatByTolerance(double value, double tolerance, char* out, unsigned outSize);

// The next three share one text buffer of this module: each call overwrites
// the text of the last call of either.

// Value with a ',' before every group of three digits that has more to its left.
const char* FormatThousands(int value);
// numerator / denominator as a decimal number with as many fraction digits as
// the smallest power of ten not below the denominator has zeros. Empty text
// for a denominator of 0.
const char* FormatFraction(int numerator, int denominator);
// FormatFraction copied to out (at least 32 characters), or the module's
// buffer when out is null.
const char* FormatFractionTo(int numerator, int denominator, char* out);
