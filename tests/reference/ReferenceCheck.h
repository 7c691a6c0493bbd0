#pragma once
// The boolean check's quick paths held against its reference (the engine
// alone, BooleanPaths::EngineOnly) on the whole of one Vyx file, and what
// the output must show of the windows whichever path made it.
#include <string>

#include "reference/ShapeChecks.h"

// The first failure found, as text a reader can act on; empty when all hold:
// - first run: the quick paths write what the reference writes;
// - second run, over the first run's output: the same again;
// - fixed point: the second run's output is the first's, read and written again;
// - no point of a kept shape lies outside the windows (ShapeChecks.h);
// - no shape well inside the windows is lost or changed (ShapeChecks.h).
// Texts are compared as written with a fixed description, creator and time.
// counts, if given, tells how much the last two checks looked at.
std::string CheckAgainstReference(const std::string& vyxText, ShapeCheckCounts* counts = nullptr);
