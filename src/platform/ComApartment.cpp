#include "platform/ComApartment.h"

#include <windows.h>

#include <objbase.h>

#include "platform/LateBound.h"

ComApartment::ComApartment()
{
    // S_FALSE too: the thread was in a single-threaded apartment already, and each successful call
    // is matched by one CoUninitialize.
    HRESULT result = late::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    joined_ = SUCCEEDED(result);
}

ComApartment::~ComApartment()
{
    if (joined_)
        late::CoUninitialize();
}
