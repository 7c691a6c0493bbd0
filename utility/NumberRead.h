#pragma once
// The one way this system reads numbers from text, the same in every build.
// Each function reads the longest leading number after optional white space
// and ignores what follows; text with no number reads as 0. Decimal only:
// no hex floats, no "inf" or "nan".

// Optional sign, digits, optional '.' and digits, optional exponent;
// correctly rounded. Out of range gives +-infinity or a signed zero.
double ReadDouble(const char* text);
// The same, and *end just past the number read (text when there was none),
// for readers that go on from there.
double ReadDouble(const char* text, const char** end);

// Optional sign and decimal digits, saturated to the int range.
int ReadInt(const char* text);

// As ReadInt in the given base (2 to 36). Base 0 chooses as the C runtime
// does: "0x" starts hexadecimal, "0" octal, anything else decimal.
int ReadIntInBase(const char* text, int base);
