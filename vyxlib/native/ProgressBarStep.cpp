#include "vyxlib/ProgressBarStep.h"

// Builds without windows have no bar to move.
void MoveProgressBar(CProgressCtrl*, int) {}
