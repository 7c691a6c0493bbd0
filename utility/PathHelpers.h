#pragma once
// Path and file-name helpers on 260-character buffers (terminator included).
// The backslash is the only separator. Every helper that builds a path builds
// it in a work copy, so an output may be the same buffer as an input; a text
// longer than a buffer is cut, never written past it.

constexpr int kPathBufferSize = 260;

// Appends what a name needs to follow the directory in path: nothing for an
// empty path or one ending in a backslash, ".\" after a bare drive ("C:"),
// else one backslash. Returns the path's new terminating NUL.
char* AppendBackslash(char* path);

// Joins directory (null counts as empty) and name, which is never inspected.
char* MakePath(char* out, const char* directory, const char* name);
// MakePath, then ReplaceExtension with ".exe".
char* MakeExePath(char* out, const char* directory, const char* name);

// Replaces the extension of path (or appends one); extension brings its own
// dot. On an all-upper-case path the extension is upper-cased.
char* ReplaceExtension(char* out, const char* path, const char* extension);
// As ReplaceExtension, with the extension taken exactly as given.
char* ReplaceExtensionAsGiven(char* out, const char* path, const char* extension);

// Directory and name around the last backslash; a root keeps its backslash.
// Either output may be null.
void SplitPath(const char* path, char* directory, char* name);
// Base and extension (dot included, or empty). Either output may be null.
void SplitExtension(const char* path, char* base, char* extension);

// Cuts path in place at every backslash and records the text after each one,
// at most slots - 2 of them, followed by a null entry. With none recorded the
// first entry is the whole text. Returns the number of entries.
int SplitPathComponents(char* path, char** parts, int slots);

// Replaces every '/' with a backslash; 1 if any was replaced, else 0.
int SlashesToBackslashes(char* path);

// Non-zero (the directory bit 0x4000) for an existing directory.
int IsDirectory(const char* path);

// 1 when the name fits the 8.3 form, else 0.
int IsValid83Component(const char* name);
// 1 when every part after a backslash fits the 8.3 form and holds none of
// the characters that short names forbid, else 0.
int IsValid83Path(const char* path);
