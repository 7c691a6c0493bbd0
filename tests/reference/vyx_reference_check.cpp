// Runs the reference check (ReferenceCheck.h) on one Vyx file, for long runs
// over many generated layouts (scripts/vyxbool-soak.sh). Native only.
//
// usage: vyx_reference_check FILE.Vyx
// Exit code 0 when every check holds ("ok" and how much the window checks
// looked at), 1 with the failure on standard output, 2 when the file cannot
// be read. Boost.Polygon loses a few list nodes of its own on some inputs:
// run with LSAN_OPTIONS=suppressions=tests/fuzz/lsan-suppressions.txt, as
// the soak script does.
#include <cstdio>
#include <string>

#include "reference/ReferenceCheck.h"
#include "reference/ToolInput.h"

int main(int argc, char** argv)
{
    std::string text;
    if (!ReadToolInput(argc, argv, "vyx_reference_check FILE.Vyx", text)) return 2;
    ShapeCheckCounts counts;
    const std::string failure = CheckAgainstReference(text, &counts);
    if (failure.empty()) {
        std::printf("ok: %zu points within the windows, %zu shapes well inside them kept\n", counts.pointsPlaced,
                    counts.shapesHeld);
        return 0;
    }
    std::printf("%s\n", failure.c_str());
    return 1;
}
