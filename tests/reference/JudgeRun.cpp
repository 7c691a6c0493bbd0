// JudgeVyxText (Judge.h): the check run as VyxBool runs it, then judged.
#include <exception>

#include "reference/Judge.h"
#include "vyxlib/BooleanCheck.h"
#include "vyxlib/VyxRead.h"

std::string JudgeVyxText(const std::string& vyxText, JudgeCounts* counts)
{
    VyxModel input, checked;
    std::string error;
    // Two models are read from the same text so that the check can change one while the other
    // stays as the input that JudgeChecked compares against.
    if (!ParseVyxText(vyxText, input, error) || !ParseVyxText(vyxText, checked, error))
        return "input: not a readable Vyx file: " + error;
    try {
        CheckModelBooleans(checked, nullptr);
    } catch (const std::exception& thrown) {
        // An exception from the check becomes the returned finding instead of leaving this
        // function.
        return std::string("the check threw: ") + thrown.what();
    }
    return JudgeChecked(input, checked, counts);
}
