#pragma once
// Small helpers over MFC strings and the application's main window.
#include "mfc/CString.h"
#include "mfc/CWnd.h"

// The text, or the application's name when the text is null.
CString AppNameOrText(const char* text);
// Empties the string and appends the first length characters of text.
void AssignCounted(CString& text, int length, const char* source);
// Tells the user that memory is short, with the system's memory figures.
int ShowLowMemoryWarning(const char* text);
// SpaceSeparateNulList on list.
char* NulListToSpaces(const void* ignored, char* list);
// Sets the main window's title: the application name and, with showFiles,
// the names of the files and the extra text.
void SetMainWindowTitle(const CString& appName, BOOL showFiles, const char* file1, const char* file2,
                        const char* extra);
// FileExists on the string's text.
int FileExistsStr(const CString& path);
// Replaces the folder, the name or both of path; at least one is given.
void ReplacePathParts(CString& path, const char* newFolder, const char* newName);
void ReplacePathParts(CString& path, const CString* newFolder, const CString* newName);
