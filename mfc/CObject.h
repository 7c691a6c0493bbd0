#pragma once
// Root of the MFC subset's class tree.
class CObject {
public:
    virtual ~CObject() = default;
};
