// Recorded pictures.
#include "drawing/picture.h"

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "platform/clipboard.h"
#include "platform/draw_objects.h"

namespace {

// v x (size in 0.01 mm) / (size in pixels), truncated toward zero.
std::int32_t ToMm100(std::int32_t v, int mm, int pixels) {
    // The product is formed in 64 bits because it can exceed 32. On a device 1920 pixels and 508
    // mm wide, pixel 960 gives 960 x 508 x 100 / 1920 = 25400.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(v) * mm * 100 / pixels);
}

bool InPlayLimit(std::int32_t value) {
    const std::int32_t limit = IsNTFamilySystem() ? 0xfffe0 : 0x7fff;
    // The lower limit is allowed and the upper is not: with 0x7fff, -32767 passes and 32767 fails.
    return value >= -limit && value < limit;
}

} // namespace

TkvPicture::TkvPicture() = default;

TkvPicture::~TkvPicture() {
    Discard();
}

// The old recording is ended and its picture dropped before the recorder is restarted. The
// rectangles may be null, as BeginRecordingAt passes them.
void TkvPicture::Start(const platform::Rect* pixels, const platform::Rect* mm100,
                       const platform::Dc& reference) {
    Discard();
    Restart(reference, pixels, mm100);
}

// Called after Start, since the port draws on the restarted recorder. Without a port the recording
// still runs, and drawing has to go to this object directly.
void TkvPicture::OpenPort() {
    port = std::make_unique<TTempPort>();
    if (!port->OpenForCurrentWindow(this, true)) {
        port.reset();
    }
    state = kRecording;
    hasComments = false;
}

bool TkvPicture::BeginRecording(const platform::Rect& pixels, platform::Dc* reference) {
    // The reference is looked up before OpenPort, which can make the picture's own port the
    // current one. The screen serves when there is neither a given context nor a current port's.
    if (reference == nullptr && CurrentPort() != nullptr) {
        reference = CurrentPort()->Context();
    }
    platform::Rect mm = pixels;
    if (reference != nullptr && reference->Width() > 0 && reference->Height() > 0) {
        const int w = reference->Width();
        const int h = reference->Height();
        // The far edges are converted from the last pixel inside, not the one after it: for pixels
        // 0..100 the right edge comes from 99.
        mm = {ToMm100(pixels.left, reference->WidthMm(), w),
              ToMm100(pixels.top, reference->HeightMm(), h),
              ToMm100(pixels.right - 1, reference->WidthMm(), w),
              ToMm100(pixels.bottom - 1, reference->HeightMm(), h)};
    }
    Start(&pixels, &mm, reference != nullptr ? *reference : ScreenContext());
    frame = pixels;
    OpenPort();
    return true;
}

bool TkvPicture::BeginRecordingAt(const platform::Rect* pixels, platform::Dc* reference) {
    if (pixels == nullptr) {
        return false;
    }
    if (reference == nullptr && CurrentPort() != nullptr) {
        reference = CurrentPort()->Context();
    }
    // With no frame given, the extent follows from what is drawn, which is why the outline below
    // is recorded.
    Start(nullptr, nullptr, reference != nullptr ? *reference : ScreenContext());
    frame = *pixels;
    // The frame's outline, invisible, so that the bounds hold it.
    const platform::Point previous = CurrentPosition();
    const platform::ObjectHandle pen =
        SelectObject(platform::GetStockObject(platform::kStockNullPen));
    MoveTo({frame.left, frame.top});
    LineTo({frame.right, frame.top});
    LineTo({frame.right, frame.bottom});
    LineTo({frame.left, frame.bottom});
    LineTo({frame.left, frame.top});
    // The pen and the position are put back so that the caller's drawing does not start with the
    // null pen or at the frame's corner.
    SelectObject(pen);
    MoveTo(previous);
    OpenPort();
    return true;
}

bool TkvPicture::Reframe(const platform::Rect& pixels) {
    if (state != kRecording) {
        return false;
    }
    SetFrame(pixels);
    frame = pixels;
    return true;
}

// Does nothing unless a recording is open, so Discard can call it in any state.
void TkvPicture::EndRecording() {
    if (state != kRecording) {
        return;
    }
    port.reset(); // the previous port is current again
    // Finishing waits until the port is closed, because the port draws on the recorder being
    // finished.
    picture = Finish();
    state = kClosed;
}

void TkvPicture::Discard() {
    // Needed although the picture is thrown away next: it closes the port and finishes the
    // recorder.
    EndRecording();
    picture = platform::Picture();
    state = kEmpty;
}

bool TkvPicture::Play(const platform::Rect& rect) {
    TGraphicsPort* current = CurrentPort();
    // The picture is empty during a recording, since Start discarded the old one, so playing fails
    // until EndRecording.
    if (picture.Empty() || current == nullptr || current->Context() == nullptr) {
        return false;
    }
    if (!InPlayLimit(rect.left) || !InPlayLimit(rect.top) || !InPlayLimit(rect.right) ||
        !InPlayLimit(rect.bottom)) {
        return false;
    }
    platform::Dc& dc = *current->Context();
    // Without comments the picture can be played whole; going through it record by record is
    // needed only so that OnComment sees them.
    if (!hasComments) {
        return platform::PlayPicture(picture, dc, rect);
    }
    return platform::EnumeratePicture(
        picture, dc, rect, [this](const platform::PictureRecordView& record) {
            if (record.type == platform::kRecComment) {
                OnComment(record.commentKind, record.commentLength, record.data);
                return false;
            }
            // Read afresh for each record, so a change made to playRecords in OnComment takes
            // effect from the next record on.
            return playRecords;
        });
}

bool TkvPicture::PlayAndReset(const platform::Rect* rect) {
    if (rect == nullptr || state != kClosed) {
        return false;
    }
    const bool played = Play(*rect);
    // Reset even after a failed play, so that a comment's change to the flag does not carry over
    // into the next one.
    playRecords = true;
    return played;
}

void TkvPicture::AddComment(std::int32_t kind, std::int32_t length, const void* data) {
    // The length is stored in 16 signed bits, hence the upper bound. A comment of length 0 may
    // come without data.
    if (state != kRecording || length < 0 || length > 0x7fff || (length > 0 && data == nullptr)) {
        return;
    }
    platform::PictureRecorder::AddComment(static_cast<std::int16_t>(kind),
                                          static_cast<std::int16_t>(length),
                                          static_cast<const std::uint8_t*>(data));
    // Sends later plays through the enumeration, without which OnComment would not be called.
    hasComments = true;
}

void TkvPicture::OnComment(std::int16_t /*kind*/, std::int16_t /*length*/,
                           const std::uint8_t* /*data*/) {}

bool TkvPicture::CopyToClipboard() {
    return state == kClosed && platform::SetClipboardPicture(picture) == platform::kClipboardOk;
}

bool TkvPicture::PasteFromClipboard() {
    // Read into a local first, so a failed paste leaves the present picture, or a recording in
    // progress, as it was. A successful one ends and drops both.
    platform::Picture pasted;
    if (!platform::GetClipboardPicture(&pasted)) {
        return false;
    }
    Discard();
    picture = std::move(pasted);
    // Counts as a finished recording, so PlayAndReset and CopyToClipboard accept the pasted
    // picture.
    state = kClosed;
    return true;
}

bool TkvPicture::GetBits(std::vector<std::uint8_t>* bytes) const {
    // On an empty picture the caller's vector is left as it was, not cleared.
    if (picture.Empty()) {
        return false;
    }
    *bytes = picture.Bytes();
    return true;
}
