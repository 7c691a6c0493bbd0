#pragma once
// Layouts the build generated with tools/gen_layout.py (tests/CMakeLists.txt),
// translated in this process.
#include <string>

// The Vyx text of the build tree's NAME.pkg, translated into a scratch
// folder named after scratch and NAME; throws with the translator's message
// when the translation fails.
std::string TranslatedLayout(const std::string& name, const std::string& scratch);
