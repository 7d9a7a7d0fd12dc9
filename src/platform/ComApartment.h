// The thread's membership of a COM apartment, for as long as the object lives. The shell needs it:
// SHGetFileInfo asks the icon handlers of some file types, which are COM objects, for their icons, and
// without an apartment those fail and the shell gives its generic icon instead.
#pragma once

class ComApartment {
public:
    // Joins the calling thread to a single-threaded apartment, as a thread with windows must be.
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // Whether this object joined it (and so leaves it again): false when the thread already belonged
    // to an apartment of another kind, or COM is not there.
    bool Joined() const { return joined_; }

private:
    bool joined_ = false;
};
