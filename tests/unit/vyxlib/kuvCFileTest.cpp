/*
 * Checks that kuvCFile takes the stub as the name without its folder and last extension, and that
 * setting a new stub rebuilds the path around it. The cases cover backslash and slash folders, a
 * drive prefix, dotted folders and names, a leading-dot name and an empty path.
 */
#include <gtest/gtest.h>

#include <string>

#include "vyxlib/kuvCFile.h"

namespace {

TEST(kuvCFile, OutputNameBesideTheInput)
{
    struct Case {
        const char* path;
        const char* stub;
        const char* renamed;
    };
    // Only the last dot of the name starts the extension, so "a.b.vyx" keeps "a.b". A dot in a
    // folder, as in "sub.d", or at the start of a name, as in ".hidden", is not an extension.
    const Case cases[] = {
        {"C:\\work\\board.Vyx", "board", "C:\\work\\board_out.Vyx"},
        {"board.Vyx", "board", "board_out.Vyx"},
        {"dir/sub.d/board", "board", "dir/sub.d/board_out"},
        {"a.b.vyx", "a.b", "a.b_out.vyx"},
        {"C:board.vyx", "board", "C:board_out.vyx"},
        {"..\\.hidden", ".hidden", "..\\.hidden_out"},
        {"", "", "_out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        kuvCFile file;
        file.setPath(c.path);
        EXPECT_STREQ(file.getPath(), c.path);
        std::string stub = file.getFileStub();
        EXPECT_EQ(stub, c.stub);
        // Setting the stub keeps the folder and the extension, as `renamed` shows.
        file.setFileStub((stub + "_out").c_str());
        EXPECT_STREQ(file.getPath(), c.renamed);
    }
}
}  // namespace
