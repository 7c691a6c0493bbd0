// Runs the boolean check on one Vyx file through the library, as VyxBool
// does, and judges its output independently of the engine (Judge.h), for
// long runs over many files (scripts/vyxbool-soak.sh). Native only.
//
// usage: vyx_judge FILE.Vyx
// Exit code 0 when the output is sound ("ok" and how much was judged), 1
// with the findings on standard output, 2 when the file cannot be read.
#include <cstdio>
#include <string>

#include "reference/Judge.h"
#include "reference/ToolInput.h"

int main(int argc, char** argv)
{
    std::string text;
    if (!ReadToolInput(argc, argv, "vyx_judge FILE.Vyx", text)) return 2;
    JudgeCounts counts;
    const std::string findings = JudgeVyxText(text, &counts);
    if (findings.empty()) {
        std::printf("ok: %zu windows, %zu records judged (%zu dropped by nets), %zu left out, area %.6g\n",
                    counts.windows, counts.recordsJudged, counts.recordsDroppedByNets, counts.recordsLeftOut,
                    counts.areaJudged);
        return 0;
    }
    std::printf("%zu findings (%zu records judged, %zu left out):\n%s\n", counts.findings, counts.recordsJudged,
                counts.recordsLeftOut, findings.c_str());
    return 1;
}
