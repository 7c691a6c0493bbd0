/*
 * Starts the built executable with the given arguments and start directory, answering its message
 * boxes. It can list the boxes seen as caption|text lines.
 */
#include "Apx2VyxRun.h"

#include "TestPaths.h"

WatchedRun RunApx2Vyx(const std::string& arguments, const std::string& startDir)
{
    // The path is quoted so that a directory with spaces still runs.
    std::string command = "\"" + BinaryPath("Apx2Vyx.exe") + "\"";
    if (!arguments.empty()) command += " " + arguments;
    return RunAnsweringMessageBoxes(command, startDir);
}

std::string BoxList(const WatchedRun& run)
{
    std::string list;
    // Each box gives one line, caption and text joined by a bar.
    for (const SeenMessageBox& box : run.boxes) list += box.caption + "|" + box.text + "\n";
    return list;
}
