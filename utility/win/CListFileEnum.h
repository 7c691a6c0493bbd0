#pragma once
// Lists the files that a wildcard pattern matches through a list-box control,
// which sorts and holds them, and hands them out one by one as full paths.
#include "mfc/CWnd.h"

class CListFileEnum {
public:
    explicit CListFileEnum(CWnd* listBox);

    // Empties the list box and lists pattern ('/' read as '\'); out receives
    // the first match. A pattern without wildcards is listed when it exists.
    // 0 found, -1 not.
    int Start(const char* pattern, char* out);
    // The next match in the list box's order; -1 at the end.
    int Next(char* out);

    CWnd* listBox;
    char directory[260];
    int count = 0;
    int nextIndex;

private:
    // Entry index of the list box joined to directory into out.
    void TakeEntry(int index, char* out);
};
