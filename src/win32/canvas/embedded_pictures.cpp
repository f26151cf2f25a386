#include "canvas/embedded_pictures.h"

#include <objbase.h>
#include <wincodec.h>

#include "app/resource_ids.h"

namespace snakes::win32 {

namespace {

template <class T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T** out() { return &p; }
    T* operator->() const { return p; }
};

}  // namespace

BITMAPINFO Picture::info() const {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

Picture decodePicture(const void* data, std::size_t size) {
    Picture pic;
    if (!data || size == 0 || size > 64u * 1024 * 1024) return pic;
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        Com<IWICImagingFactory> factory;
        Com<IWICStream> stream;
        Com<IWICBitmapDecoder> decoder;
        Com<IWICBitmapFrameDecode> frame;
        Com<IWICFormatConverter> converter;
        UINT w = 0, h = 0;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IWICImagingFactory,
                                       reinterpret_cast<void**>(factory.out()))) &&
            SUCCEEDED(factory->CreateStream(stream.out())) &&
            SUCCEEDED(stream->InitializeFromMemory(
                static_cast<BYTE*>(const_cast<void*>(data)), static_cast<DWORD>(size))) &&
            SUCCEEDED(factory->CreateDecoderFromStream(
                stream.p, nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.out())) &&
            SUCCEEDED(factory->CreateFormatConverter(converter.out())) &&
            SUCCEEDED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR,
                                            WICBitmapDitherTypeNone, nullptr, 0,
                                            WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&w, &h)) && w > 0 && h > 0 && w <= 16384 &&
            h <= 16384) {
            std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
            if (SUCCEEDED(converter->CopyPixels(nullptr, w * 4, w * h * 4,
                                                reinterpret_cast<BYTE*>(px.data())))) {
                pic.width = static_cast<int>(w);
                pic.height = static_cast<int>(h);
                pic.pixels = std::move(px);
            }
        }
    }
    if (SUCCEEDED(init)) CoUninitialize();
    return pic;
}

EmbeddedPictures::EmbeddedPictures(HMODULE module) {
    for (int id = 0; id < pictures::kCount; ++id) {
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDR_PICTURE_BASE + id),
                                    MAKEINTRESOURCEW(10) /* RT_RCDATA */);
        if (!found) continue;
        HGLOBAL loaded = LoadResource(module, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        pictures_[static_cast<std::size_t>(id)] =
            decodePicture(bytes, SizeofResource(module, found));
    }
}

const Picture& EmbeddedPictures::picture(int id) const {
    if (id < 0 || id >= pictures::kCount) return empty_;
    return pictures_[static_cast<std::size_t>(id)];
}

}  // namespace snakes::win32
