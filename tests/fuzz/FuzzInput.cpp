/*
 * Turns one fuzzer input into a translator job: the first byte picks the options and the remaining
 * bytes become a .pkg file on disk. Every path comes from one per-process base name plus a suffix,
 * so parallel fuzzer processes never share a file. PrepareTranslation writes the file, builds the
 * arguments and hands them to ParseCommandLine, returning the path it used.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {
// Every run writes its input to a file: in memory where the system offers a
// RAM-backed folder, so that the disk does not set the pace.
std::string TempFolder()
{
#ifndef _WIN32
    // Where /dev/shm is writable it is used; elsewhere the file goes in the current directory.
    if (access("/dev/shm", W_OK) == 0) return "/dev/shm/";
#endif
    return "";
}
}  // namespace

std::string FuzzTempPath(const char* suffix)
{
    // Built once per process: the process id keeps runs of several fuzzers apart.
    static const std::string base = TempFolder() + "fuzz-" + std::to_string(static_cast<long>(getpid()));
    return base + suffix;
}

std::string WriteFuzzFile(const uint8_t* data, size_t size, const char* suffix)
{
    const std::string path = FuzzTempPath(suffix);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        // An empty input still creates the file, empty; if fopen fails the path is returned
        // anyway.
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

std::string PrepareTranslation(const uint8_t* data, size_t size, CTranslator& translator)
{
    const uint8_t choice = size > 0 ? data[0] : 0;
    // With no bytes at all, choice is 0 and nothing is skipped, so an empty file is written with
    // no extra options.
    const size_t skip = size > 0 ? 1 : 0;
    const std::string path = WriteFuzzFile(data + skip, size - skip, ".pkg");
    std::vector<std::string> args = {path, "-silent"};
    // Example: a first byte of 29 (16+8+4+1) gives 29 % 4 = 1, so -dielectric:5, then -topdown:0,
    // -vertex_fuzz:0.5 and -circz:0.5 from bits 4, 8 and 16.
    switch (choice % 4) {
    case 1: args.push_back("-dielectric:5"); break;
    case 2: args.push_back("-dielectric_profile:yes"); break;
    case 3: args.push_back("-dielectric:1,2,3,4"); break;
    default: break;
    }
    if (choice & 4) args.push_back("-topdown:0");
    if (choice & 8) args.push_back("-vertex_fuzz:0.5");
    if (choice & 16) args.push_back("-circz:0.5");
    std::vector<char*> argv;
    // The pointers point into the strings of args, so args must stay unchanged until
    // ParseCommandLine returns.
    for (std::string& a : args) argv.push_back(&a[0]);
    translator.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return path;
}
