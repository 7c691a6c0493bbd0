#pragma once
// Whole-text comparison without regard to ASCII letter case: keywords,
// option values and operation names are plain ASCII words.

bool EqualsNoCase(const char* a, const char* b);
