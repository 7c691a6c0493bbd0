/*
 * Builds paths into the source and build trees from the compile-time roots APX_SOURCE_DIR and
 * APX_BINARY_DIR, and converts them on a Windows build. It also reads and writes whole files in
 * binary mode, so bytes pass through unchanged. ScratchDir empties and recreates a folder under
 * the build tree for each test. OnDisk lets a test compare its text with what a text-mode writer
 * leaves on disk.
 */
#include "TestPaths.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string Native(std::string path)
{
#ifdef _WIN32
    for (char& c : path)
        if (c == '/') c = '\\';
    // For example, /src/a becomes Z:\src\a.
    return "Z:" + path;
#else
    return path;
#endif
}
}  // namespace

std::string SourcePath(const std::string& relative) { return Native(std::string(APX_SOURCE_DIR) + "/" + relative); }
std::string BinaryPath(const std::string& relative) { return Native(std::string(APX_BINARY_DIR) + "/" + relative); }

std::string ScratchDir(const std::string& name)
{
    std::string dir = BinaryPath("scratch/" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string OnDisk(const std::string& text)
{
#ifdef _WIN32
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
#else
    return text;
#endif
}

void WriteWholeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}
