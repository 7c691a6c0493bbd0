/*
 * Copies the text while dropping carriage returns and turning line feeds into tabs, so "a\r\nb"
 * becomes "a\tb", stopping at size - 1 characters.
 */
#include "progress/JobScopeJob.h"

void FlattenPhaseText(const char* text, char* out, int size)
{
    if (size <= 0) return;
    int written = 0;
    for (; *text && written < size - 1; ++text) {
        if (*text == '\r') continue;
        out[written++] = *text == '\n' ? '\t' : *text;
    }
    out[written] = '\0';
}
