// TkvPicture: drawing recorded into a picture through a temporary port, with a frame in
// hundredths of a millimetre and comment records of its own, played back stretched into the
// current port, enumerated for its comments, and moved through the clipboard and as bytes.
//
// The picture is the platform's display list (platform/picture.h). Comments: kind and length
// are 16-bit values stored sign-extended; playback hands them on as their low 16 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw_types.h"
#include "platform/picture.h"

class TTempPort;

class TkvPicture : public platform::PictureRecorder {
public:
    enum RecordingStates : int { kEmpty = 0, kRecording = 1, kClosed = 2 };

    TkvPicture();
    ~TkvPicture() override; // closes the temporary port and discards the picture
    TkvPicture(const TkvPicture&) = delete;
    TkvPicture& operator=(const TkvPicture&) = delete;

    // Starts recording with a frame in pixels of the reference (null: the current port's
    // context; none at all: the screen's, the frame passed unconverted). While recording, a
    // temporary port on the picture is current, with the current port's pen state, font and
    // colours; without a current port window none is. Always true here.
    bool BeginRecording(const platform::Rect& frame, platform::Dc* reference);
    // The same with the bounds taken from the drawing; the frame's outline is drawn with the
    // null pen so that they hold it. False without a frame.
    bool BeginRecordingAt(const platform::Rect* frame, platform::Dc* reference);
    // When recording: the frame in pixels of the reference replaced (its size in 0.01 mm
    // follows the reference's resolution). False when not recording.
    bool Reframe(const platform::Rect& frame);
    // When recording: the previous port current again, the picture closed.
    void EndRecording();
    void Discard(); // back to empty

    // Into the current port's context stretched onto rect. False without a picture or a
    // context, or with a corner outside -limit..limit - 1 (limit 0xfffe0 on systems of the NT
    // family, else 0x7fff). With comments, each goes to OnComment, and other records are
    // played only while the play-records flag is set.
    bool Play(const platform::Rect& rect);
    // Play when a rectangle is given and the picture is closed; the play-records flag is set
    // again afterwards.
    bool PlayAndReset(const platform::Rect* rect);

    // When recording and length lies in 0..32767: a comment of 8 + length bytes (data may be
    // null only for length 0). Nothing otherwise.
    void AddComment(std::int32_t kind, std::int32_t length, const void* data);
    virtual void OnComment(std::int16_t kind, std::int16_t length, const std::uint8_t* data);

    // When closed: the picture on the clipboard (with PNG and SVG forms); false otherwise or
    // when the clipboard refused it.
    bool CopyToClipboard();
    // The clipboard's picture; false, the picture as it was, when it holds none or a damaged
    // one.
    bool PasteFromClipboard();
    // The picture's bytes; false, and bytes left alone, without a picture.
    bool GetBits(std::vector<std::uint8_t>* bytes) const;

    int RecordingState() const { return state; }
    const platform::Rect& Frame() const { return frame; } // pixels
    bool PlayRecords() const { return playRecords; }
    void SetPlayRecords(bool play) { playRecords = play; }
    bool HasComments() const { return hasComments; }
    const platform::Picture& Recorded() const { return picture; }

private:
    void Start(const platform::Rect* pixels, const platform::Rect* mm100,
               const platform::Dc& reference);
    void OpenPort();

    platform::Picture picture; // closed, or empty
    int state = kEmpty;
    platform::Rect frame;
    bool playRecords = true;
    bool hasComments = false;
    std::unique_ptr<TTempPort> port;
};
