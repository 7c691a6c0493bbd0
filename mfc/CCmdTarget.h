#pragma once
// Objects that own a message map.
#include "mfc/CObject.h"
#include "mfc/MessageMap.h"

class CCmdTarget : public CObject {
public:
    virtual const CMessageMap* GetMessageMap() const { return &messageMap; }
    static const CMessageMap messageMap;
};
