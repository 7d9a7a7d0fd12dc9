// COM objects go straight into their owners, and a failed COM call's error names its HRESULT.
#include <windows.h>

#include <unknwn.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "icon/PngEncoder.h"
#include "platform/ComPtr.h"
#include "platform/Errors.h"

namespace {

// An object that counts its references, standing for what a COM call makes.
class Counted final : public IUnknown {
public:
    explicit Counted(int& references) : references_(references) { ++references_; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const int left = --references_;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

private:
    int& references_;
};

// A call that makes an object, as a COM call writes it to its out-parameter.
HRESULT Make(int& references, void** object)
{
    *object = static_cast<IUnknown*>(new Counted(references));
    return S_OK;
}

TEST(ComOwner, TakesTheCallsObjectInItsSlotAndReleasesWhatItHeldBefore)
{
    int first = 0;
    int second = 0;
    {
        UniqueCom<IUnknown> owner;
        ASSERT_EQ(Make(first, owner.PutVoid()), S_OK);
        EXPECT_TRUE(owner);
        EXPECT_EQ(first, 1);
        ASSERT_EQ(Make(second, owner.PutVoid()), S_OK);
        EXPECT_EQ(first, 0) << "the object held before the second call was not released";
        EXPECT_EQ(second, 1);
        EXPECT_EQ(owner.Iid(), IID_IUnknown);
    }
    EXPECT_EQ(second, 0) << "the owner's end did not release its object";
}

TEST(ComErrors, AFailedEncodingNamesTheCallsHresult)
{
    // On a thread that belongs to no COM apartment the codec cannot be made: CO_E_NOTINITIALIZED.
    std::wstring message;
    std::thread([&] {
        BgraImage image;
        image.width = 16;
        image.height = 16;
        image.pixels.assign(16 * 16 * 4, 0x80);
        try {
            EncodePng(image);
        } catch (const Exception& error) {
            message = error.Message();
        }
    }).join();
    EXPECT_EQ(message, L"PNG image cannot be encoded (error 0x800401F0)");
}

}  // namespace
