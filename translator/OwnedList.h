#pragma once
// The list types of the layout database. Every record has exactly one owner,
// except layers: the root object's four auxiliary mask layers are appended to
// `layers` by the writer while the root object keeps them, so layers are held
// by shared ownership and each is freed once, when its last holder lets go.
#include <memory>
#include <vector>

template <typename T>
using OwnedList = std::vector<std::unique_ptr<T>>;

class CLayer;
using LayerList = std::vector<std::shared_ptr<CLayer>>;
