/*
 * Moves the source over any existing target, and with write-through returns only once the move has
 * reached the disk.
 */
#include "vyxlib/FileReplace.h"

#include <windows.h>

bool ReplaceFileWith(const char* source, const char* target)
{
    return MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
