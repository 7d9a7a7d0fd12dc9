// The one owner of a COM interface pointer: the object is released when its owner goes.
#pragma once

#include <memory>

template <class Interface>
struct ComRelease {
    void operator()(Interface* object) const noexcept { object->Release(); }
};
template <class Interface>
using UniqueCom = std::unique_ptr<Interface, ComRelease<Interface>>;
