#pragma once
// A window object over a common-controls progress bar.
#include "mfc/CWnd.h"

class CProgressCtrl : public CWnd {
public:
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    // Returns the previous position.
    int SetPos(int position);
    int GetPos() const;
    int SetStep(int step);
    int StepIt();
};
