#include "vcl/Glyph.h"

TGlyph::TGlyph(const char* resource, int count)
    : bitmap_(static_cast<HBITMAP>(
          LoadImageA(GetModuleHandleA(nullptr), resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
      count_(count)
{
    if (!bitmap_)
        return;
    BITMAP info{};
    GetObjectA(bitmap_.get(), sizeof info, &info);
    width_ = info.bmWidth / count;
    height_ = info.bmHeight;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedSelectObject selected(dc.get(), bitmap_.get());
    transparent_ = GetPixel(dc.get(), 0, height_ - 1);
}

void TGlyph::Draw(HDC dc, int x, int y, int index) const
{
    if (!bitmap_)
        return;
    UniqueMemoryDc source(CreateCompatibleDC(dc));
    ScopedSelectObject selected(source.get(), bitmap_.get());
    // gdi32's own form: msimg32's TransparentBlt is the same call, in one more DLL to load at start-up.
    GdiTransparentBlt(dc, x, y, width_, height_, source.get(), index * width_, 0, width_, height_, transparent_);
}
