#pragma once
// File-system helpers on 260-character path buffers that need the Windows
// file functions. The find functions share one process-wide search; FileExists,
// SearchFileInDirList, MoveFileRobust and MakeTempFileName end it.
#include <windows.h>

// Starts a search; out receives the first match joined to the pattern's
// directory. 0 found, -1 none.
int FindFirstPath(const char* pattern, char* out);
// Next match of the open search; -1 when none is left (the search ends).
int FindNextPath(char* out);
// Ends the open search; always 0.
int EndFindPath();
// 1 when anything matches path (a file, a directory or a wildcard), else 0.
int FileExists(const char* path);

// Looks for name in the current directory, then in each directory of the
// ';'-separated list (null counts as empty). Returns out holding the full
// path found, or null with out holding the last candidate.
char* SearchFileInDirList(const char* directoryList, const char* name, char* out);

// Moves source to target by the first way that works; shows the system's
// error text when none does. 1 moved, 0 not.
int MoveFileRobust(const char* source, const char* target);

// Next free name "!nnnnnnn.TMP" in the current directory, in out or, when out
// is null, in a buffer of this module.
char* MakeTempFileName(char* out);

// 1 when both paths name the same absolute path (case ignored), 0 when not,
// 2 when either cannot be made absolute.
int IsSamePath(const char* first, const char* second);

// Whether the Windows directory holds "syswow64"; out, when given, receives
// that path.
int HasSysWow64Directory(char* out);

// Checks one path, or a NUL-separated list (a directory, then names joined to
// it) for 8.3 names. Mode 1 tells the user about the first offending path.
int CheckShortFileNames(const char* text, int mode, HWND owner, int isList);

// SetFilePointer with no high part.
DWORD SeekFileHandle(HANDLE file, LONG distance, DWORD moveMethod);
// GetFileSize without the high part: the low 32 bits of the size.
DWORD FileSizeOfHandle(HANDLE file);
