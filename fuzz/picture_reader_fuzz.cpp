// The picture reader on any bytes (a stored or pasted display list), then playback,
// enumeration and the SVG form of what it accepts. Property: accepted bytes are kept as they
// are, and a refusal leaves the picture it was read into unchanged.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/offscreen_platform.h"
#include "platform/dc.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    platform::Picture picture;
    if (picture.ReadBytes(bytes) != platform::kPictureOk) {
        fuzz::Check(picture.Empty(), "a refused picture leaves the picture as it was");
        return 0;
    }
    fuzz::Check(picture.Bytes() == bytes, "accepted bytes are kept as they are");
    platform::ImageDevice device(48, 32);
    platform::PlayPicture(picture, device, {0, 0, 48, 32});
    platform::EnumeratePicture(
        picture, device, {-5, -5, 20, 60},
        [](const platform::PictureRecordView& record) { return record.type % 2 == 0; });
    const platform::Rect bounds = picture.Bounds();
    const std::int64_t w = static_cast<std::int64_t>(bounds.right) - bounds.left;
    const std::int64_t h = static_cast<std::int64_t>(bounds.bottom) - bounds.top;
    if (w > 0 && h > 0 && w * h <= 4096) {
        platform::PictureAsSvg(picture);
        platform::PictureAsPng(picture);
    }
    return 0;
}
