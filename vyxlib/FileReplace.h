#pragma once
// Puts a finished file in place of another, replacing it when it exists.
bool ReplaceFileWith(const char* source, const char* target);
