/*
 * Reads the whole file named by the single argument, in binary, into text. A wrong argument count
 * or a file that cannot be opened prints a message to standard error and returns false.
 */
#include "reference/ToolInput.h"

#include <cstdio>
#include <fstream>
#include <sstream>

bool ReadToolInput(int argc, char** argv, const char* usage, std::string& text)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return false;
    }
    text = read.str();
    return true;
}
