#pragma once
// The translator's local progress dialog. It has no loop of its own: it runs
// inside the pumps of the progress records and of UpdateProgressDialog.
int CreateProgressDialog();
// Shows " <percent>%" and the phase text. Returns -1 for a null text, which
// still updates the percent text.
int UpdateProgressDialog(int percent, const char* text);
// Creates or empties the stop file that the Cancel button leaves for the
// program that named it. Returns -1 for a null or empty path, else 0, also
// when the file cannot be made.
int TouchStopFile(const char* path);
