#include "progress/ProgressDialog.h"

// Not built yet: the run shows no dialog.
int CreateProgressDialog() { return 0; }
int UpdateProgressDialog(int, const char* text) { return text ? 0 : -1; }
