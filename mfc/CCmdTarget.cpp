/*
 * Defines the root message map, which has no base and no entries.
 */
#include "mfc/CCmdTarget.h"

const CMessageMap CCmdTarget::messageMap = {nullptr, 0};
