#pragma once
// The job that the progress-display client announces, and the two pieces of
// its text handling that need no Windows: the TCP info file and the PHASE text.

struct JobScopeJob {
    char operation[128];  // OPERATION text
    char stopFile[260];   // empty: none yet; the TCP info file fills it while empty
    char tcpInfoPath[260];
};

// Reads the TCP info file at path. port becomes the last PORT line's value,
// -1 without one; stopFile (260 characters) takes the first STOPFILE value
// while it is empty. Returns 0, or 1 with the reason in error.
int ParseTcpInfoFile(const char* path, int* port, char* stopFile, char* error, int errorSize);

// The PHASE argument: carriage returns dropped, line feeds made tabs, cut to
// size - 1 characters.
void FlattenPhaseText(const char* text, char* out, int size);
