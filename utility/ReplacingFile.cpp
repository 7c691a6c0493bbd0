/*
 * Makes a uniquely named empty temporary beside the target, lets the caller write and close it,
 * forces it to disk and renames it over the target. temporary_ holds the reserved path and
 * flushed_ records a successful Flush; Discard clears both, and Reserve, a failing Flush or
 * Replace, and the destructor all call it. The order is Reserve, writing, an optional Flush, then
 * Replace.
 */
#include "utility/ReplacingFile.h"

#include <chrono>
#include <utility>

#include "utility/FilePrimitives.h"
#include "utility/NoCase.h"

namespace {

constexpr int kAttempts = 64;
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
// The number of digit symbols, not counting the string's terminating NUL.
constexpr unsigned kBase = sizeof kDigits - 1;

bool IsSeparator(char c)
{
#if defined(_WIN32)
    return c == '\\' || c == '/' || c == ':';
#else
    return c == '/';
#endif
}

// A name for the k-th attempt, at most `room` characters long: "~" and
// digits, with ".tmp" after them when there is room for a few digits, so a
// stray one is recognisable. The digits change from run to run.
std::string Candidate(unsigned long long seed, int k, size_t room)
{
    // The step 7919 gives each attempt different digits from the same seed.
    unsigned long long value = seed + static_cast<unsigned long long>(k) * 7919u;
    if (room == 1) return k == 0 ? std::string("~") : std::string(1, kDigits[value % kBase]);
    // Example: room 20 gives length 12, "~" and seven digits and ".tmp"; room 5 gives "~" and four
    // digits, no suffix. The result is never longer than room.
    const size_t length = room < 12 ? room : 12;
    const std::string suffix = length >= 9 ? ".tmp" : "";
    std::string name = "~";
    while (name.size() + suffix.size() < length) {
        name += kDigits[value % kBase];
        value /= kBase;
    }
    return name + suffix;
}

unsigned long long NextSeed()
{
    static unsigned long long calls = 0;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The call counter, spread by a large odd multiplier, makes two calls within the same tick
    // give different seeds.
    return static_cast<unsigned long long>(ticks) ^ (++calls * 0x9E3779B97F4A7C15ull);
}

}  // namespace

CReplacingFile::CReplacingFile(std::string target) : target_(std::move(target)) {}

CReplacingFile::~CReplacingFile() { Discard(); }

bool CReplacingFile::Reserve()
{
    // A temporary from an earlier Reserve is removed first.
    Discard();
    size_t nameStart = target_.size();
    while (nameStart > 0 && !IsSeparator(target_[nameStart - 1])) --nameStart;
    const size_t room = target_.size() - nameStart;
    // A target that ends in a separator has no name to size the temporary by.
    if (room == 0 || !CanReplaceFile(target_.c_str())) return false;
    const std::string folder = target_.substr(0, nameStart);
    const std::string name = target_.substr(nameStart);
    const unsigned long long seed = NextSeed();
    for (int k = 0; k < kAttempts; ++k) {
        const std::string candidate = Candidate(seed, k, room);
        // The target's own name, case ignored, is skipped so the temporary is always another file.
        if (EqualsNoCase(candidate.c_str(), name.c_str())) continue;
        const std::string path = folder + candidate;
        // CreateNewFile fails on a name that exists, so a taken name only moves on to the next
        // attempt; after 64 the result is false.
        if (CreateNewFile(path.c_str())) {
            temporary_ = path;
            return true;
        }
    }
    return false;
}

bool CReplacingFile::Flush()
{
    if (temporary_.empty()) return false;
    if (!FlushFileToDisk(temporary_.c_str())) {
        Discard();
        return false;
    }
    flushed_ = true;
    return true;
}

bool CReplacingFile::Replace()
{
    // A temporary not yet flushed is flushed here first.
    if (temporary_.empty() || (!flushed_ && !Flush())) return false;
    if (!MoveFileOver(temporary_.c_str(), target_.c_str())) {
        Discard();
        return false;
    }
    // After the move the temporary path names the target, so it is cleared before Discard or the
    // destructor could remove it.
    temporary_.clear();
    flushed_ = false;
    return true;
}

void CReplacingFile::Discard()
{
    if (temporary_.empty()) return;
    RemoveFile(temporary_.c_str());
    temporary_.clear();
    flushed_ = false;
}
