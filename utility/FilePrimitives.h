#pragma once
// The few file-system calls that the safe replacement of a file and the
// same-file test need, each spelt the platform's own way.

// Creates path as a new, empty file and closes it; false when a file or
// folder of that name exists already or it cannot be created.
bool CreateNewFile(const char* path);
// Whether a finished file may be put in path's place: true when nothing is
// there, or a file that this process can open for writing (and, on Windows,
// rename over); false for a folder, a device, a read-only file or one that
// another program holds without sharing it.
bool CanReplaceFile(const char* path);
// Makes what has been written to the closed file at path reach the disk
// (FlushFileBuffers on Windows, fsync elsewhere), so that a power loss from
// then on leaves all of it; false when the file cannot be opened or the
// system reports that its data could not be written.
bool FlushFileToDisk(const char* path);
// Moves source over target, replacing target when it exists.
bool MoveFileOver(const char* source, const char* target);
bool RemoveFile(const char* path);
// Whether both paths name one file, however each is spelt: the file
// identities when both exist, otherwise the full paths without regard to case.
bool IsSameFile(const char* first, const char* second);
