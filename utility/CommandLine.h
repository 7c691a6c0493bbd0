#pragma once
// In-place splitting of a writable text into argument pointers. The array's
// entry after the last argument is set to null, so at most slots - 1 come back.

// Blank-separated arguments, grouped by double or single quotes.
int SplitArgs(char* line, char** args, unsigned slots);

// As SplitArgs, but a line that begins with two double quotes holds a quoted
// program path first. Give at least 2 slots for such a line.
int SplitCommandLine(char* line, char** args, int slots);

// Items of a list of NUL-ended strings that an empty string ends.
int SplitNulList(char* list, char** items, int slots);

// Runs of printable, non-blank characters; every other byte separates.
int TokenizeOnBlanks(char* text, char** tokens, unsigned slots);

// First character of text that occurs in set, or null.
const char* FindFirstOf(const char* text, const char* set);
