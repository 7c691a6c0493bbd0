#pragma once
// Reads the text of a Vyx file into the model.
#include <string>

#include "vyxlib/VyxModel.h"

// False with a message naming the line when the text is not a readable Vyx
// file. The model keeps its own copy of the text.
bool ParseVyxText(const std::string& text, VyxModel& model, std::string& error);
// The same for a text already in a block of its own (VyxText::WithRoom),
// which the model takes over: a file is read once and never copied.
bool ParseVyxBuffer(VyxText text, VyxModel& model, std::string& error);
