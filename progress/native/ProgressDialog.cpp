#include "progress/ProgressDialog.h"

// The native build has no windows: there is never a dialog to update.
int CreateProgressDialog() { return 0; }
int UpdateProgressDialog(int, const char* text) { return text ? 0 : -1; }
