#pragma once
// The translator's root object: the run's options, the last failure's text and
// the layout database. One instance, g_translator, lives for the whole program.
#include "translator/CStr.h"
#include "translator/CStrList.h"

#include <memory>

constexpr int kPathBufferSize = 1024;  // path members hold at most 1023 characters

class CTranslator {
public:
    CTranslator();
    ~CTranslator();
    CTranslator(const CTranslator&) = delete;
    CTranslator& operator=(const CTranslator&) = delete;

    // Entry, options and run.
    int Run(int argc, char** argv);
    int ParseCommandLine(int argc, char** argv);

    // Reader and writer.
    int ReadInputFile(const char* path);
    int WriteOutputFile(const char* path);

    const char* GetMessage() const { return message.GetString(); }

    // ---- Options and run state ----
    void* instance = nullptr;  // the module instance handle (HINSTANCE)
    char stopFile[kPathBufferSize] = {};
    CStr message;
    char tcpInfoFile[kPathBufferSize] = {};
    char logFile[kPathBufferSize] = {};
    char inputFile[kPathBufferSize] = {};
    bool silent = false;
    bool tcpInfoGiven = false;
    char startDir[kPathBufferSize] = {};
    double grid = 1.0;
    int units = 1;
    bool topDown = true;
    int dielectricMode = 0;
    std::unique_ptr<CStrList> dielectricValues;  // present after "-dielectric:"
    char outputFile[kPathBufferSize] = {};
    int arcSides = 8;
    double vertexFuzz = 0.0;
    double circz = 0.0;

    // ---- Layout database ----
    // dielectricSets is created by "-dielectric:" or "-dielectric_profile:yes".
    void CreateDielectricSets();
    bool HasDielectricSets() const { return dielectricSetsCreated_; }

private:
    bool dielectricSetsCreated_ = false;
};

extern CTranslator g_translator;

// Copies text into a path member, cut to its 1023 characters.
void CopyToPathBuffer(char (&buffer)[kPathBufferSize], const char* text);
// Appends text to a path member, cut the same way.
void AppendToPathBuffer(char (&buffer)[kPathBufferSize], const char* text);
