#pragma once
// A file written beside its target and put in the target's place only once
// it is complete. Until Replace the target stays as it was, so a failed or
// killed run leaves it untouched (at worst with a stray temporary beside it).
#include <string>

class CReplacingFile {
public:
    explicit CReplacingFile(std::string target);
    // Removes a temporary that was not put in place. Whoever wrote it must
    // have closed it by then.
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // Checks that the target may be replaced, then creates an empty
    // temporary file in the target's folder. The temporary is a file that did
    // not exist before, and its path is never longer than the target's, so
    // any name that fits the target fits it. false when either step fails.
    bool Reserve();
    // Makes the written and closed temporary reach the disk, so that once it
    // is in place a power loss leaves the whole new file, never a part of it.
    // false, with the temporary removed, when it cannot: a failed write.
    bool Flush();
    // Puts the written and closed temporary in the target's place, flushed
    // first unless Flush has done it; false, with the temporary removed, when
    // either step fails.
    bool Replace();
    // Removes the temporary.
    void Discard();

    const std::string& Target() const { return target_; }
    // Empty until Reserve has succeeded.
    const std::string& Temporary() const { return temporary_; }

private:
    std::string target_;
    std::string temporary_;
    bool flushed_ = false;
};
