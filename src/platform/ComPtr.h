// The one owner of a COM interface pointer: the object is released when its owner goes. A call that
// makes an object writes it straight into its owner's slot (Put, or COM_PPV_ARGS for a call that takes
// the interface's IID), so that no bare pointer lives between the call and its owner.
#pragma once

#include <guiddef.h>

#include <utility>

template <class Interface>
class UniqueCom {
public:
    UniqueCom() noexcept = default;
    explicit UniqueCom(Interface* object) noexcept : object_(object) {}
    UniqueCom(UniqueCom&& other) noexcept : object_(other.release()) {}
    UniqueCom& operator=(UniqueCom&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueCom(const UniqueCom&) = delete;
    UniqueCom& operator=(const UniqueCom&) = delete;
    ~UniqueCom() { reset(); }

    Interface* get() const noexcept { return object_; }
    Interface* operator->() const noexcept { return object_; }
    Interface& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    Interface* release() noexcept { return std::exchange(object_, nullptr); }
    void reset(Interface* object = nullptr) noexcept
    {
        if (Interface* old = std::exchange(object_, object))
            old->Release();
    }

    // The slot for a call that writes a new object into it; what the owner held is released first.
    Interface** Put() noexcept
    {
        reset();
        return &object_;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }
    // The interface's IID, as the headers declare it.
    static const IID& Iid() noexcept { return __uuidof(Interface); }

private:
    Interface* object_ = nullptr;
};

// The interface's IID and its owner's slot, for a call that takes both: as IID_PPV_ARGS gives them for
// a plain pointer's address.
#define COM_PPV_ARGS(owner) (owner).Iid(), (owner).PutVoid()
