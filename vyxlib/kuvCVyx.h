#pragma once
// The Vyx library's file object: read a Vyx file, process it, write it back.
#include <string>

#include "vyxlib/BooleanCheck.h"
#include "vyxlib/VyxModel.h"

class CProgressCtrl;
struct KUV_Vyx_APPEND;  // options of an appending read; no caller uses them

class kuvCVyx {
public:
    kuvCVyx();
    virtual ~kuvCVyx();

    // With false, ReadVyxFile turns every trace's PATH into polygons.
    void PreservePaths(bool preserve);
    // The bar that the following calls move from 0 to 100; null for none.
    void SetProgressBar(CProgressCtrl* bar);
    // 0 when the whole file is in the object; otherwise non-zero, the object
    // empty and the reason in GetErrorText.
    int ReadVyxFile(const char* path, const KUV_Vyx_APPEND* append);
    void CheckBoolean();
    // The same with the paths given: BooleanPaths::EngineOnly gives every
    // shape to the boolean engine alone, the reference the quick paths match.
    void CheckBoolean(BooleanPaths paths);
    // Writes to a temporary file beside path and puts it in place only when
    // complete; 0 on success, non-zero with the reason in GetErrorText.
    // Written over the file it was read from, the object is empty afterwards.
    int WriteVyxFile(const char* path, const char* description, const char* creator);

    const char* GetErrorText() const { return error_.c_str(); }
    const VyxModel& Model() const { return model_; }
    // How often the last CheckBoolean went over the records.
    const BooleanCheckCounts& CheckCounts() const { return counts_; }

private:
    void Report(int percent);

    VyxModel model_;
    bool loaded_ = false;
    bool preservePaths_ = true;
    CProgressCtrl* bar_ = nullptr;
    std::string error_;
    std::string source_;
    BooleanCheckCounts counts_;  // the path read, whose view the model may still be
};
