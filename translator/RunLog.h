#pragma once
// The "-log:" file: a block naming the program and every argument, appended
// once per "-log:" option. A file that cannot be opened is silently skipped.
void AppendRunLog(const char* logPath, const char* programPath, int argc, char** argv);
