#include "icon/PngEncoder.h"

#include <windows.h>

#include <objbase.h>
#include <wincodec.h>

#include <string>

#include "platform/ComPtr.h"
#include "platform/Errors.h"
#include "platform/LateBound.h"

namespace {

// A failed call's error names its HRESULT, the one fact that tells which of the codec's failures it was.
void Check(HRESULT result)
{
    if (FAILED(result)) {
        wchar_t code[16];  // by user32's formatter, as the program's other texts: the C runtime's would add its own
        wsprintfW(code, L"0x%08lX", static_cast<unsigned long>(result));
        throw EInvalidGraphic(L"PNG image cannot be encoded (error " + std::wstring(code) + L")");
    }
}

// All the bytes written to `stream`.
std::vector<std::uint8_t> ContentsOf(IStream& stream)
{
    STATSTG facts{};
    Check(stream.Stat(&facts, STATFLAG_NONAME));
    if (facts.cbSize.QuadPart > 0x7FFFFFFF)
        Check(E_OUTOFMEMORY);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(facts.cbSize.QuadPart));
    const LARGE_INTEGER start{};
    Check(stream.Seek(start, STREAM_SEEK_SET, nullptr));
    ULONG read = 0;
    Check(stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read));
    if (read != bytes.size())
        Check(E_FAIL);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const BgraImage& image)
{
    const std::size_t stride = 4 * static_cast<std::size_t>(image.width);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != stride * static_cast<std::size_t>(image.height))
        throw EInvalidGraphic(L"Bitmap image is not valid");

    UniqueCom<IWICImagingFactory> factory;
    Check(late::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, COM_PPV_ARGS(factory)));
    UniqueCom<IStream> stream;
    Check(late::CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));  // the stream frees its memory
    UniqueCom<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()));
    Check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
    UniqueCom<IWICBitmapFrameEncode> frame;
    UniqueCom<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(frame.Put(), options.Put()));
    // Rows stored unfiltered: the encoder otherwise tries every filter on every row, which costs more
    // than the compression itself and gains little on an icon's flat colours.
    PROPBAG2 filterOption{};
    filterOption.pstrName = const_cast<LPOLESTR>(L"FilterOption");
    VARIANT unfiltered{};
    unfiltered.vt = VT_UI1;
    unfiltered.bVal = WICPngFilterNone;
    Check(options->Write(1, &filterOption, &unfiltered));
    Check(frame->Initialize(options.get()));
    Check(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height)));
    // The encoder may answer with the format nearest it can write; only straight BGRA keeps the pixels.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    Check(frame->SetPixelFormat(&format));
    if (!IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA))
        Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    // WritePixels only reads the buffer, though its parameter is not const.
    Check(frame->WritePixels(static_cast<UINT>(image.height), static_cast<UINT>(stride),
                             static_cast<UINT>(image.pixels.size()), const_cast<BYTE*>(image.pixels.data())));
    Check(frame->Commit());
    Check(encoder->Commit());
    return ContentsOf(*stream);
}
