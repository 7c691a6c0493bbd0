/*
 * Joins MFC strings to the program's C-string path and text helpers. It names the application,
 * copies counted text, warns of low memory, builds the main window's title and swaps the folder or
 * name of a path. None of it keeps state between calls. The title and path work goes through
 * fixed-size character buffers rather than growing strings.
 */
#include "utility/win/MfcTextHelpers.h"

#include <cstdio>
#include <cstring>

#include "mfc/CWinApp.h"
#include "utility/BoundedText.h"
#include "utility/NameLists.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

CString AppNameOrText(const char* text)
{
    if (text) return CString(text);
    const CWinApp* app = AfxGetApp();
    return CString(app ? app->m_pszAppName : nullptr);
}

void AssignCounted(CString& text, int length, const char* source)
{
    // The copy stops at a NUL found before length, so a source shorter than length is never read
    // past its end.
    std::size_t available = 0;
    while (static_cast<int>(available) < length && source[available] != '\0') ++available;
    text = CString(source, static_cast<int>(available));
}

int ShowLowMemoryWarning(const char* text)
{
    MEMORYSTATUSEX memory = {};
    memory.dwLength = sizeof memory;
    GlobalMemoryStatusEx(&memory);
    char message[256];
    // Sizes in full: a 32-bit print of today's memory sizes would wrap.
    std::snprintf(message, sizeof message,
                  "System is low in memory.\n%s\n_______________________________________\n\n"
                  "Largest available memory:\t%llu\nTotal available memory:\t%llu",
                  text ? text : "Selected operation cannot be completed.",
                  static_cast<unsigned long long>(GlobalCompact(0)),
                  static_cast<unsigned long long>(memory.ullAvailPhys));
    // Returns the button the user pressed, as MessageBoxA reports it.
    return MessageBoxA(nullptr, message, "WARNING", MB_ICONERROR);
}

char* NulListToSpaces(const void*, char* list) { return SpaceSeparateNulList(list); }

void SetMainWindowTitle(const CString& appName, BOOL showFiles, const char* file1, const char* file2,
                        const char* extra)
{
    char suffix[256] = "";
    // For example, an application name "App", file1 "C:\a\b.txt", an existing file2 "C:\a\c.txt"
    // and extra "ro" give the title "App - b.txt,c.txt - [ro]".
    if (showFiles) {
        char name[kPathBufferSize];
        SplitPath(file1, nullptr, name);
        AppendText(suffix, sizeof suffix, name);
        if (file2 && FileExists(file2)) {
            SplitPath(file2, nullptr, name);
            AppendText(suffix, sizeof suffix, ",");
            AppendText(suffix, sizeof suffix, name);
        }
        if (extra) {
            AppendText(suffix, sizeof suffix, " - [");
            AppendText(suffix, sizeof suffix, extra);
            AppendText(suffix, sizeof suffix, "]");
        }
    }
    char title[256];
    CopyText(title, sizeof title, appName);
    if (suffix[0]) {
        AppendText(title, sizeof title, " - ");
        AppendText(title, sizeof title, suffix);
    }
    CWnd* mainWindow = AfxGetMainWnd();
    // Before the main window exists, the title is built but not set anywhere.
    if (mainWindow && mainWindow->m_hWnd) mainWindow->SetWindowText(title);
}

int FileExistsStr(const CString& path) { return FileExists(path); }

void ReplacePathParts(CString& path, const char* newFolder, const char* newName)
{
    if (!newFolder && !newName) return;
    char current[kPathBufferSize];
    CopyText(current, sizeof current, path);
    char kept[kPathBufferSize];
    char joined[kPathBufferSize];
    // If only a name is given, the old folder is kept and the new name is joined to it. If only a
    // folder is given, the old name moves into the new folder.
    if (!newFolder) {
        SplitPath(current, kept, nullptr);
        MakePath(joined, kept, newName);
    } else if (!newName) {
        SplitPath(current, nullptr, kept);
        MakePath(joined, newFolder, kept);
    } else {
        MakePath(joined, newFolder, newName);
    }
    AssignCounted(path, static_cast<int>(std::strlen(joined)), joined);
}

void ReplacePathParts(CString& path, const CString* newFolder, const CString* newName)
{
    // Null pointers pass through as null, so at least one part must still be given.
    ReplacePathParts(path, newFolder ? newFolder->GetString() : nullptr, newName ? newName->GetString() : nullptr);
}
