#pragma once
// Reads the text of a Vyx file into the model.
#include <string>

#include "vyxlib/VyxModel.h"

// False with a message naming the line when the text is not a readable Vyx file.
bool ParseVyxText(const std::string& text, VyxModel& model, std::string& error);
