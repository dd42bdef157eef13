// Movie frames of the Wigley sample drawn in perspective into a 640 x 480 image at 32 bits:
// one frame compressed within 2 ms, and 60 frames written to an AVI file in the lossless
// encoder within 1 s (set-up and the file's completion included).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/offscreen_dc.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "printing/avi_writer.h"
#include "printing/frame_compressor.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "samples/sample_designs.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The sample's perspective on an image port, and the frame buffer holding a copy of it.
class TDrawnFrame {
public:
    // The members are initialised before this body runs, so the device already exists when the
    // port starts drawing on it. The current port and transform are set before the drawing, which
    // is not handed either.
    TDrawnFrame() {
        BuildWigleySample();
        SetDesignLoaded(1);
        CentreViewOnDesign();
        InvalidateAllSurfaces();
        InitViewTables();
        ResetElementColours();
        // The switches are global, so all are put back to their defaults before the two wanted
        // ones are turned on.
        DisplaySwitches() = TDisplaySwitches{};
        DisplaySwitches().ShowSections = 1;
        DisplaySwitches().ShowWaterlines = 1;
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
        WindowList().SetCurrent(view_kind::perspective);
        // The view's origin goes to the middle of the image, (320, 240).
        ViewTables().viewOrigin[view_kind::perspective] = IntPoint{kWidth / 2, kHeight / 2};
        port.EraseRect({0, 0, kWidth, kHeight});
        // The chain stops at the first failure, so the buffer is made only after a successful
        // drawing and filled only once made. Any failure leaves drawn false, which both benchmarks
        // check before timing.
        drawn = DrawDesignView(IntRect{0, 0, kWidth, kHeight}, 1) == 1 &&
                frame.CreateSized({kWidth, kHeight}, &device, false) &&
                frame.CopyFromDC({0, 0, kWidth, kHeight}, {0, 0}, &device) != 0;
    }
    // The globals point at this object's port and the shared transform; they are cleared here,
    // before the members are destroyed, so that no pointer to a dead port stays behind.
    ~TDrawnFrame() {
        frame.Release();
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        SetDesignLoaded(0);
        InitSurfaceModule();
    }
    TDrawnFrame(const TDrawnFrame&) = delete;
    TDrawnFrame& operator=(const TDrawnFrame&) = delete;

    bool drawn = false;
    // Declared before port and frame, so it is destroyed after them.
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    TOffscreenDC frame;
};

void BM_CompressDrawnFrame(benchmark::State& state) {
    TDrawnFrame drawn;
    ByteBuffer raw;
    // Sized before GetBits, which is given the buffer's length and address.
    raw.SetSize(static_cast<int>(drawn.frame.GetBitmapByteSize()));
    platform::BitmapInfo info;
    if (!drawn.drawn || !drawn.frame.GetBits(static_cast<std::size_t>(raw.Count()), raw.Data()) ||
        !drawn.frame.GetBitmapInfo(&info)) {
        state.SkipWithError("the sample could not be drawn");
        return;
    }
    ByteBuffer packed;
    for (auto _ : state) {
        state.PauseTiming(); // a fresh frame buffer of the raw size, as the recorder's
        packed.SetSize(raw.Count());
        state.ResumeTiming();
        // Bits are rounded up to whole bytes per pixel: 32 gives (32 + 7) / 8 = 4, and 15 would
        // give 2.
        TFrameCompressor compressor(info.bytesPerRow, (info.bitsPerPixel + 7) / 8, &raw, &packed);
        benchmark::DoNotOptimize(compressor.Compress());
    }
    state.counters["bytes"] = raw.Count();
    // Read after the loop, so it is the count that the last iteration left.
    state.counters["compressed"] = packed.Count();
}
BENCHMARK(BM_CompressDrawnFrame)->Unit(benchmark::kMicrosecond);

void BM_WriteSixtyLosslessFrames(benchmark::State& state) {
    TDrawnFrame drawn;
    if (!drawn.drawn) {
        state.SkipWithError("the sample could not be drawn");
        return;
    }
    // A writable array, because mkstemp replaces the six X's in place with the name it chose.
    char path[] = "/tmp/corvalind-movie-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    // Only the name is needed from here on: the writer gets the path through the queued answer,
    // not the descriptor.
    close(fd);
    for (auto _ : state) {
        // Both answers are queued before Create, the file name first and the encoder second, and
        // anew for each movie.
        platform::ModalAnswer save;
        save.kind = "save";
        save.text = path;
        platform::QueueAnswer(save);
        platform::ModalAnswer codec;
        codec.kind = "codec";
        codec.button = 1;
        codec.text = "Lossless (FFV1)";
        platform::QueueAnswer(codec);
        TAviWriter writer;
        bool written = writer.Create(&drawn.frame, 60, 10, 32);
        // The same buffer is written as frames 1 to 60, so no drawing is timed. The first failed
        // write ends the loop.
        for (int n = 1; n <= 60 && written; ++n) {
            written = writer.WriteFrame(&drawn.frame, n);
        }
        // Finish is called only when every frame was written. The break, unlike a return, still
        // reaches the removal of the file.
        if (!written || !writer.Finish()) {
            state.SkipWithError("the movie could not be written");
            break;
        }
    }
    std::remove(path);
}
BENCHMARK(BM_WriteSixtyLosslessFrames)->Unit(benchmark::kMillisecond);

} // namespace
