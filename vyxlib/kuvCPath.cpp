#include "vyxlib/kuvCPath.h"

kuvCPath::kuvCPath() = default;
kuvCPath::~kuvCPath() = default;

void kuvCPath::setPath(const char* path)
{
    std::string text = path ? path : "";
    size_t slash = text.find_last_of("\\/");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // A drive without a folder ("C:name") keeps the drive with the folder.
    if (slash == std::string::npos && text.size() >= 2 && text[1] == ':') nameStart = 2;
    folder_ = text.substr(0, nameStart);
    std::string name = text.substr(nameStart);
    size_t dot = name.find_last_of('.');
    // A name that only begins with a dot has no extension.
    if (dot == std::string::npos || dot == 0) dot = name.size();
    stub_ = name.substr(0, dot);
    extension_ = name.substr(dot);
}

const char* kuvCPath::getPath()
{
    whole_ = folder_ + stub_ + extension_;
    return whole_.c_str();
}
