#pragma once
// A file's path, with its name part open to change.
#include "vyxlib/kuvCPath.h"

class kuvCFile : public kuvCPath {
public:
    kuvCFile();
    ~kuvCFile() override;

    // The file's name without folder and extension.
    const char* getFileStub() const { return stub_.c_str(); }
    void setFileStub(const char* stub) { stub_ = stub ? stub : ""; }
};
