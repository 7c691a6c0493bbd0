/*
 * Defines kuvCFile's constructor and destructor as defaults; its path parts live in kuvCPath.
 */
#include "vyxlib/kuvCFile.h"

kuvCFile::kuvCFile() = default;
kuvCFile::~kuvCFile() = default;
