#pragma once
// The base library's path object: a path taken apart into folder, file stub
// and extension, and put together again.
#include <string>

class kuvCPath {
public:
    kuvCPath();
    virtual ~kuvCPath();

    virtual void setPath(const char* path);
    // The whole path from its parts.
    const char* getPath();

protected:
    std::string folder_;     // up to and with the last '\' or '/'
    std::string stub_;       // the name without its extension
    std::string extension_;  // from the last '.' of the name on, with the dot

private:
    std::string whole_;
};
