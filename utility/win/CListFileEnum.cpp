/*
 * Enumerates matches of a pattern by letting a list box fill itself with LB_DIR. Start lists the
 * pattern, remembers its directory and hands out entry 0; Next hands out the following entries
 * until count. Each entry is joined to directory into a full path.
 */
#include "utility/win/CListFileEnum.h"

#include <cstring>
#include <string>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

CListFileEnum::CListFileEnum(CWnd* box) : listBox(box), nextIndex(-1) { directory[0] = '\0'; }

int CListFileEnum::Start(const char* pattern, char* out)
{
    HWND box = listBox->m_hWnd;
    // Entries from an earlier listing are dropped first.
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    nextIndex = -1;
    CopyText(out, kPathBufferSize, pattern);
    SlashesToBackslashes(out);

    if (std::strpbrk(out, "*?")) {
        // The pattern's directory is kept, as the list box holds bare names.
        SplitPath(out, directory, nullptr);
        const LRESULT listed = SendMessageA(box, LB_DIR, 0, reinterpret_cast<LPARAM>(out));
        if (listed == LB_ERR || listed == LB_ERRSPACE) return -1;
        count = static_cast<int>(SendMessageA(box, LB_GETCOUNT, 0, 0));
        // An empty listing counts as not found.
        if (count <= 0) return -1;
        TakeEntry(0, out);
        nextIndex = 1;
        return 0;
    }
    // Without wildcards nextIndex stays -1, so the first Next returns -1; out already holds the
    // path.
    if (!FileExists(out)) return -1;
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(out));
    return 0;
}

int CListFileEnum::Next(char* out)
{
    if (nextIndex < 0 || nextIndex >= count) return -1;
    TakeEntry(nextIndex, out);
    ++nextIndex;
    return 0;
}

void CListFileEnum::TakeEntry(int index, char* out)
{
    HWND box = listBox->m_hWnd;
    const LRESULT length = SendMessageA(box, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // A length of zero or an error gives an empty name.
    std::string name(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The string's terminator slot takes the NUL that LB_GETTEXT writes.
    if (length > 0) SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&name[0]));
    MakePath(out, directory, name.c_str());
}
