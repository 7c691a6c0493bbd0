#pragma once
// A Vyx file read into a model and a model written to a file, the way the
// library's file object does both (a view of the file, or one read of it; a
// temporary beside the target, flushed, then put in place), for the
// benchmark's run that calls the library's steps itself.
#include <string>

#include "vyxlib/VyxModel.h"

// false with the reason in error when the file cannot be read or is not a Vyx file.
bool ReadVyxModelFile(const char* path, VyxModel& model, std::string& error);
// Writes with the description, the creator and the local time of the history
// row; false with the reason in error. source is the path the model was read
// from, whose view lets go of the file when it is also the target.
bool WriteVyxModelFile(VyxModel& model, const char* source, const char* path, const char* description,
                       const char* creator, std::string& error);
