/*
 * Keeps a component's attribute pairs flat in one string list and owns its pins.
 */
#include "translator/CComponent.h"

void CComponent::AddAttribute(const CStr& name, const CStr& value)
{
    // Name and value go in together, keeping the even/odd layout that GetAttribute's 2*index
    // relies on.
    attributes.Add(name);
    attributes.Add(value);
}

bool CComponent::GetAttribute(int index, CStr& name, CStr& value) const
{
    if (index < 0 || index >= GetAttributeCount()) return false;
    name = attributes.GetAt(2 * index);
    value = attributes.GetAt(2 * index + 1);
    return true;
}

CPin* CComponent::AddPin(std::unique_ptr<CPin> pin)
{
    pins.push_back(std::move(pin));
    // The pointer stays valid while the component holds the pin: growing the vector moves the
    // unique_ptr, not the pin.
    return pins.back().get();
}

CPin* CComponent::GetPin(int index) const
{
    if (index < 0 || index >= GetPinCount()) return nullptr;
    return pins[static_cast<size_t>(index)].get();
}
