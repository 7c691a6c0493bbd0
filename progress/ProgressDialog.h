#pragma once
// The translator's local progress dialog.
int CreateProgressDialog();
int UpdateProgressDialog(int percent, const char* text);
