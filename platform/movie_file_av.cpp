// Movie files over libavformat's AVI muxer and libavcodec's encoders and decoders, writing
// through the caller's sink.
#include "platform/movie_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace platform {

namespace {

// The video libraries' functions. The libraries are loaded when a movie is first made, not at
// the program's start: a run that records nothing maps none of them.
struct AvApi {
    // Each pointer takes its type from the header's declaration, so calls through the table are
    // checked like direct ones while the program needs no link to the libraries.
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_get_buffer) av_frame_get_buffer = nullptr;
    decltype(&::av_frame_make_writable) av_frame_make_writable = nullptr;
    decltype(&::av_free) av_free = nullptr;
    decltype(&::av_freep) av_freep = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_new_packet) av_new_packet = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_rescale_ts) av_packet_rescale_ts = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::av_write_frame) av_write_frame = nullptr;
    decltype(&::av_write_trailer) av_write_trailer = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_find_best_pix_fmt_of_list) avcodec_find_best_pix_fmt_of_list = nullptr;
    decltype(&::avcodec_find_decoder) avcodec_find_decoder = nullptr;
    decltype(&::avcodec_find_encoder_by_name) avcodec_find_encoder_by_name = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_parameters_alloc) avcodec_parameters_alloc = nullptr;
    decltype(&::avcodec_parameters_free) avcodec_parameters_free = nullptr;
    decltype(&::avcodec_parameters_from_context) avcodec_parameters_from_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_receive_packet) avcodec_receive_packet = nullptr;
    decltype(&::avcodec_send_frame) avcodec_send_frame = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 = nullptr;
    decltype(&::avformat_free_context) avformat_free_context = nullptr;
    decltype(&::avformat_new_stream) avformat_new_stream = nullptr;
    decltype(&::avformat_write_header) avformat_write_header = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;
    decltype(&::avio_flush) avio_flush = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::sws_getContext) sws_getContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
};

// A library by the name the headers were built against ("libavcodec.so.59").
std::string LibraryName(const char* stem, int major) {
    return "lib" + std::string(stem) + ".so." + std::to_string(major);
}

// F comes from the table's field, which gives dlsym's untyped result the declared signature. A
// library that did not load must not reach dlsym, where a null handle can mean a search of
// everything already loaded.
template <class F> bool Bind(void* library, const char* name, F* function) {
    *function = library != nullptr ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
    return *function != nullptr;
}

struct AvLoad {
    AvApi api;
    std::string missing; // the first library that could not be loaded; empty when all were
};

// The static is filled once, at the first call, and a failure is kept as well: later calls do not
// try again. The handles are not closed, so the function pointers stay valid for the rest of the
// run.
const AvLoad& LoadAv() {
    static const AvLoad loaded = [] {
        AvLoad load;
        // The libraries the others depend on come first. If libavutil cannot be loaded, those
        // needing it fail too, and the name kept is still libavutil's.
        const std::string names[] = {LibraryName("avutil", LIBAVUTIL_VERSION_MAJOR),
                                     LibraryName("swscale", LIBSWSCALE_VERSION_MAJOR),
                                     LibraryName("avcodec", LIBAVCODEC_VERSION_MAJOR),
                                     LibraryName("avformat", LIBAVFORMAT_VERSION_MAJOR)};
        void* handles[4] = {};
        for (int k = 0; k < 4; ++k) {
            // RTLD_NOW resolves a library's symbols here, so one that cannot be resolved fails at
            // loading and not in the middle of a recording.
            handles[k] = dlopen(names[k].c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handles[k] == nullptr && load.missing.empty()) {
                load.missing = names[k];
            }
        }
        void* util = handles[0];
        void* scale = handles[1];
        void* codec = handles[2];
        void* format = handles[3];
        AvApi& api = load.api;
        bool ok = true;
// Bind stands before "&& ok", so it runs for each function even after an earlier one failed. The
// one name gives both the symbol and the field.
#define BIND(library, function) ok = Bind(library, #function, &api.function) && ok
        BIND(util, av_frame_alloc);
        BIND(util, av_frame_free);
        BIND(util, av_frame_get_buffer);
        BIND(util, av_frame_make_writable);
        BIND(util, av_free);
        BIND(util, av_freep);
        BIND(util, av_log_set_level);
        BIND(util, av_malloc);
        // The av_ prefix does not tell the library: the packet functions live in libavcodec, and
        // av_write_frame and av_write_trailer in libavformat.
        BIND(codec, av_new_packet);
        BIND(codec, av_packet_alloc);
        BIND(codec, av_packet_free);
        BIND(codec, av_packet_rescale_ts);
        BIND(codec, av_packet_unref);
        BIND(format, av_write_frame);
        BIND(format, av_write_trailer);
        BIND(codec, avcodec_alloc_context3);
        BIND(codec, avcodec_find_best_pix_fmt_of_list);
        BIND(codec, avcodec_find_decoder);
        BIND(codec, avcodec_find_encoder_by_name);
        BIND(codec, avcodec_free_context);
        BIND(codec, avcodec_open2);
        BIND(codec, avcodec_parameters_alloc);
        BIND(codec, avcodec_parameters_free);
        BIND(codec, avcodec_parameters_from_context);
        BIND(codec, avcodec_parameters_to_context);
        BIND(codec, avcodec_receive_frame);
        BIND(codec, avcodec_receive_packet);
        BIND(codec, avcodec_send_frame);
        BIND(codec, avcodec_send_packet);
        BIND(format, avformat_alloc_output_context2);
        BIND(format, avformat_free_context);
        BIND(format, avformat_new_stream);
        BIND(format, avformat_write_header);
        BIND(format, avio_alloc_context);
        BIND(format, avio_context_free);
        BIND(format, avio_flush);
        BIND(scale, sws_freeContext);
        BIND(scale, sws_getContext);
        BIND(scale, sws_scale);
#undef BIND
        // An empty name is what lets callers use the table, so a null function needs some name
        // here even when all four libraries loaded.
        if (!ok && load.missing.empty()) {
            load.missing = names[3]; // a library of another version, without a function
        }
        return load;
    }();
    return loaded;
}

// The loaded functions; called only once LoadAv().missing is empty.
const AvApi& Av() {
    return LoadAv().api;
}

struct EncoderEntry {
    const char* name;  // as the list shows it
    const char* codec; // the library's encoder
};

// MovieEncoderNames offers these in this order, and EncoderNamed compares the shown names exactly,
// so a changed name also changes what Create accepts.
constexpr EncoderEntry kEncoders[] = {
    {"Uncompressed frames", "rawvideo"},
    {"Lossless (FFV1)", "ffv1"},
    {"Motion JPEG", "mjpeg"},
    {"MPEG-4 Part 2", "mpeg4"},
};

constexpr int kIoBufferSize = 1 << 16;

// Null both for a name outside the table and for an encoder the loaded library was built without;
// Create refuses either.
const AVCodec* EncoderNamed(const std::string& name) {
    for (const EncoderEntry& entry : kEncoders) {
        if (name == entry.name) {
            return Av().avcodec_find_encoder_by_name(entry.codec);
        }
    }
    return nullptr;
}

// The encoder's own pixel format nearest to 32-bit blue, green, red.
AVPixelFormat PixelFormatFor(const AVCodec* codec) {
    if (codec->pix_fmts == nullptr) {
        return AV_PIX_FMT_BGR24; // takes any; the uncompressed form
    }
    // An exact match is preferred, as it keeps the colours unchanged; only without one does the
    // library choose the format that loses least.
    for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == AV_PIX_FMT_BGR0) {
            return *f;
        }
    }
    return Av().avcodec_find_best_pix_fmt_of_list(codec->pix_fmts, AV_PIX_FMT_BGR0, 0, nullptr);
}

// A MovieSink cannot tell its position or size, so both are tracked here. The size is the furthest
// position written: 100 bytes, a seek to 4 and 4 more bytes leave position 8 and size 100.
struct SinkState {
    MovieSink* sink = nullptr;
    std::int64_t position = 0;
    std::int64_t size = 0;
};

// The muxer's I/O context calls this with its buffered bytes. The position moves only after the
// sink took them all, and a failure is answered with a negative code.
int WritePacket(void* opaque, std::uint8_t* bytes, int count) {
    auto* state = static_cast<SinkState*>(opaque);
    if (count < 0 || !state->sink->Write(bytes, static_cast<std::size_t>(count))) {
        return AVERROR(EIO);
    }
    state->position += count;
    state->size = std::max(state->size, state->position);
    return count;
}

std::int64_t SeekSink(void* opaque, std::int64_t offset, int whence) {
    auto* state = static_cast<SinkState*>(opaque);
    // AVSEEK_FORCE is a flag that may be added to whence and would spoil the comparisons below.
    whence &= ~AVSEEK_FORCE;
    // A question, not a move: the sink is left where it is.
    if (whence == AVSEEK_SIZE) {
        return state->size;
    }
    // Turned into a position from the start, the only kind the sink knows: offset -20 with
    // SEEK_CUR at position 100 gives 80.
    std::int64_t target = offset;
    if (whence == SEEK_CUR) {
        target += state->position;
    } else if (whence == SEEK_END) {
        target += state->size;
    } else if (whence != SEEK_SET) {
        return AVERROR(EINVAL);
    }
    // The sink moves first, so a refused seek leaves the recorded position as it was.
    if (target < 0 || !state->sink->Seek(static_cast<std::uint64_t>(target))) {
        return AVERROR(EIO);
    }
    state->position = target;
    return target;
}

// The library's free functions take the address of a pointer in order to null it; here that is
// only the parameter's copy. unique_ptr does not call a deleter for null, so an empty pointer
// never reaches Av().
struct CodecContextFree {
    void operator()(AVCodecContext* c) const { Av().avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { Av().av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { Av().av_packet_free(&p); }
};
struct ScaleFree {
    void operator()(SwsContext* s) const { Av().sws_freeContext(s); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ScalePtr = std::unique_ptr<SwsContext, ScaleFree>;

} // namespace

std::string MissingMovieLibrary() {
    return LoadAv().missing;
}

std::vector<std::string> MovieEncoderNames() {
    std::vector<std::string> names;
    // Must come before any use of Av(), whose pointers may be null while a library is missing.
    if (!MissingMovieLibrary().empty()) {
        return names;
    }
    for (const EncoderEntry& entry : kEncoders) {
        if (Av().avcodec_find_encoder_by_name(entry.codec) != nullptr) {
            names.emplace_back(entry.name);
        }
    }
    return names;
}

// What one open file holds. Create builds it aside and hands it to the MovieFile only once the
// header is written, so a non-null impl is ready for frames and an early return frees whatever was
// made so far.
struct MovieFile::Impl {
    // The I/O context keeps this member's address. It stays valid when Create moves the
    // unique_ptr, because the Impl itself does not move.
    SinkState sink;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVStream* stream = nullptr;
    CodecContextPtr encoder;
    FramePtr picture;
    PacketPtr packet;
    ScalePtr scale;
    MovieFrame layout;      // the stream's frame format, once the first frame came
    bool hasLayout = false;
    // Starts at -1 so that index 0 passes the check for an increasing index.
    std::int64_t lastIndex = -1;
    std::vector<std::vector<std::uint8_t>> packets; // by frame index; empty: not written
    AVCodecParameters* parameters = nullptr;        // of the stream, for decoding

    ~Impl() { Release(); }

    // Copes with a half-built Impl, since Create may give up at any step after allocating it.
    void Release() {
        // The stream belongs to the format context and goes with it, so its pointer is only
        // cleared.
        if (format != nullptr) {
            Av().avformat_free_context(format);
            format = nullptr;
            stream = nullptr;
        }
        // Freeing the format context leaves a caller's I/O context alone, so it is freed here. The
        // buffer is reached through io because the library may have replaced the one Create
        // allocated.
        if (io != nullptr) {
            Av().av_freep(&io->buffer);
            Av().avio_context_free(&io);
        }
        Av().avcodec_parameters_free(&parameters);
        encoder.reset();
        picture.reset();
        packet.reset();
        scale.reset();
    }

    // Writes the packets the encoder has ready.
    bool Drain() {
        // One frame may yield no packet or several. EAGAIN means the encoder wants another frame
        // and EOF that it is flushed; both end the loop as success.
        for (;;) {
            const int got = Av().avcodec_receive_packet(encoder.get(), packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
                return true;
            }
            if (got < 0) {
                return false;
            }
            // WriteFrame set pts to the frame index, and it is still in the encoder's time base
            // here; the rescaling below would change it.
            const std::int64_t index = packet->pts;
            if (index >= 0 && index < std::numeric_limits<std::int32_t>::max()) {
                // Skipped indices become empty entries: with 3 entries held, index 5 grows the
                // vector to 6, and 3 and 4 count as not written.
                if (packets.size() <= static_cast<std::size_t>(index)) {
                    packets.resize(static_cast<std::size_t>(index) + 1);
                }
                packets[static_cast<std::size_t>(index)].assign(packet->data,
                                                                packet->data + packet->size);
            }
            // Writing the header may have given the stream another time base than the one Create
            // asked for.
            Av().av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = Av().av_write_frame(format, packet.get());
            // av_write_frame leaves the packet with the caller, so it is released here, before the
            // result is looked at, for the next round to reuse.
            Av().av_packet_unref(packet.get());
            if (written < 0) {
                return false;
            }
        }
    }

    // avio_flush returns nothing; a sink that failed shows only in io->error. Flushing after the
    // header and after each frame ties a failure to the call that caused it.
    bool Flushed() {
        Av().avio_flush(io);
        return io->error == 0;
    }
};

MovieFile::MovieFile() = default;
MovieFile::~MovieFile() = default;

bool MovieFile::IsOpen() const {
    return impl != nullptr;
}

bool MovieFile::Create(MovieSink* sink, std::int32_t width, std::int32_t height,
                       std::int32_t framesPerSecond, const std::string& encoderName) {
    // An earlier file is closed, unfinished, even if the new one is then refused.
    Close();
    if (!MissingMovieLibrary().empty()) {
        return false;
    }
    Av().av_log_set_level(AV_LOG_ERROR); // failures are answered, not printed
    const AVCodec* codec = EncoderNamed(encoderName);
    if (sink == nullptr || codec == nullptr || width <= 0 || height <= 0 ||
        framesPerSecond <= 0) {
        return false;
    }
    auto made = std::make_unique<Impl>();
    made->sink.sink = sink;
    if (Av().avformat_alloc_output_context2(&made->format, nullptr, "avi", nullptr) < 0) {
        return false;
    }
    auto* buffer = static_cast<std::uint8_t*>(Av().av_malloc(kIoBufferSize));
    if (buffer == nullptr) {
        return false;
    }
    made->io = Av().avio_alloc_context(buffer, kIoBufferSize, 1, &made->sink, nullptr, WritePacket,
                                       SeekSink);
    // Until the I/O context exists nothing owns the buffer, so it is freed by hand here;
    // afterwards Release finds it through io.
    if (made->io == nullptr) {
        Av().av_free(buffer);
        return false;
    }
    made->format->pb = made->io;
    // Tells the library that pb is the caller's, not its own to open or close.
    made->format->flags |= AVFMT_FLAG_CUSTOM_IO;

    made->encoder.reset(Av().avcodec_alloc_context3(codec));
    made->picture.reset(Av().av_frame_alloc());
    made->packet.reset(Av().av_packet_alloc());
    if (!made->encoder || !made->picture || !made->packet) {
        return false;
    }
    AVCodecContext* c = made->encoder.get();
    c->width = width;
    c->height = height;
    // One tick is one frame, so a frame's index serves as its timestamp: at 25 frames per second,
    // index 50 stands at 2 seconds.
    c->time_base = AVRational{1, framesPerSecond};
    c->framerate = AVRational{framesPerSecond, 1};
    c->pix_fmt = PixelFormatFor(codec);
    c->gop_size = 1; // every frame a key frame
    // B-frames would make the encoder hold pictures back and emit packets out of order.
    c->max_b_frames = 0;
    // These two encoders get a fixed quality instead of a bit rate. FF_QP2LAMBDA converts
    // quantiser 2 to the units that global_quality takes.
    if (codec->id == AV_CODEC_ID_MJPEG || codec->id == AV_CODEC_ID_MPEG4) {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 2;
    }
    // Has to be set before avcodec_open2: such a container wants the codec's headers in the stream
    // parameters, not in the packets.
    if ((made->format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (Av().avcodec_open2(c, codec, nullptr) < 0) {
        return false;
    }
    made->stream = Av().avformat_new_stream(made->format, nullptr);
    made->parameters = Av().avcodec_parameters_alloc();
    // Copied after the encoder is opened, since opening it can add header data that a decoder
    // needs. One copy goes to the muxer, the other is kept for DecodeFrame.
    if (made->stream == nullptr || made->parameters == nullptr ||
        Av().avcodec_parameters_from_context(made->stream->codecpar, c) < 0 ||
        Av().avcodec_parameters_from_context(made->parameters, c) < 0) {
        return false;
    }
    made->stream->time_base = c->time_base;
    made->stream->avg_frame_rate = c->framerate;
    made->stream->r_frame_rate = c->framerate;

    AVFrame* p = made->picture.get();
    p->format = c->pix_fmt;
    p->width = width;
    p->height = height;
    // The buffer is sized from the format, width and height set just above.
    if (Av().av_frame_get_buffer(p, 0) < 0) {
        return false;
    }
    if (Av().avformat_write_header(made->format, nullptr) < 0 || !made->Flushed()) {
        return false;
    }
    impl = std::move(made);
    return true;
}

bool MovieFile::WriteFrame(std::int32_t index, const MovieFrame& frame) {
    // Indices may skip but not repeat or go back. Rows may be padded: a 24-bit frame 10 pixels
    // wide needs at least 30 bytes a row, and 32 pass.
    if (!impl || index <= impl->lastIndex || frame.bits == nullptr ||
        (frame.bitsPerPixel != 24 && frame.bitsPerPixel != 32) ||
        frame.width != impl->encoder->width || frame.height != impl->encoder->height ||
        frame.rowBytes < frame.width * (frame.bitsPerPixel / 8)) {
        return false;
    }
    // The converter is built once, for the first frame's pixel format, so later frames must have
    // the same layout. Input and output sizes are equal, so it converts pixels without resizing.
    if (!impl->hasLayout) {
        impl->layout = frame;
        impl->hasLayout = true;
        impl->scale.reset(Av().sws_getContext(
            frame.width, frame.height,
            frame.bitsPerPixel == 24 ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_BGR0, frame.width,
            frame.height, impl->encoder->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr));
    } else if (frame.bitsPerPixel != impl->layout.bitsPerPixel ||
               frame.rowBytes != impl->layout.rowBytes || frame.bottomUp != impl->layout.bottomUp) {
        return false;
    }
    // The encoder may still hold a reference to the last picture's buffer; this call then gives
    // the frame a buffer of its own before it is overwritten.
    if (!impl->scale || Av().av_frame_make_writable(impl->picture.get()) < 0) {
        return false;
    }
    const std::uint8_t* first = frame.bits;
    int stride = frame.rowBytes;
    // Bottom-up rows are read from the last one in memory with a negative stride. With 3 rows of
    // 32 bytes, reading starts at byte 64 and goes on to 32 and 0, which gives the encoder its top
    // row first.
    if (frame.bottomUp) {
        first += static_cast<std::ptrdiff_t>(frame.rowBytes) * (frame.height - 1);
        stride = -stride;
    }
    AVFrame* p = impl->picture.get();
    Av().sws_scale(impl->scale.get(), &first, &stride, 0, frame.height, p->data, p->linesize);
    p->pts = index;
    // Asks for an intra picture, because DecodeFrame decodes a packet without the ones before it.
    p->key_frame = 1;
    p->pict_type = AV_PICTURE_TYPE_I;
    if (Av().avcodec_send_frame(impl->encoder.get(), p) < 0 || !impl->Drain() || !impl->Flushed()) {
        return false;
    }
    // Reached only once the frame's bytes went through to the sink.
    impl->lastIndex = index;
    return true;
}

bool MovieFile::DecodeFrame(std::int32_t index, std::vector<std::uint8_t>* rows) const {
    if (!impl || index < 0 || static_cast<std::size_t>(index) >= impl->packets.size() ||
        impl->packets[static_cast<std::size_t>(index)].empty()) {
        return false;
    }
    const std::vector<std::uint8_t>& bytes = impl->packets[static_cast<std::size_t>(index)];
    // Each call opens a fresh decoder from the saved parameters, so frames can be asked for in any
    // order and the running encoder is not disturbed.
    const AVCodec* codec = Av().avcodec_find_decoder(impl->parameters->codec_id);
    CodecContextPtr decoder(codec != nullptr ? Av().avcodec_alloc_context3(codec) : nullptr);
    PacketPtr packet(Av().av_packet_alloc());
    FramePtr picture(Av().av_frame_alloc());
    if (!decoder || !packet || !picture ||
        Av().avcodec_parameters_to_context(decoder.get(), impl->parameters) < 0 ||
        Av().avcodec_open2(decoder.get(), codec, nullptr) < 0 ||
        Av().av_new_packet(packet.get(), static_cast<int>(bytes.size())) < 0) {
        return false;
    }
    // Copied rather than pointed to, because decoders may read past the end of the data and
    // av_new_packet adds the padding for that.
    std::memcpy(packet->data, bytes.data(), bytes.size());
    packet->flags |= AV_PKT_FLAG_KEY;
    // The null packet marks the end of the stream, so a decoder that delays its output gives up
    // the picture at once.
    if (Av().avcodec_send_packet(decoder.get(), packet.get()) < 0 ||
        Av().avcodec_send_packet(decoder.get(), nullptr) < 0 ||
        Av().avcodec_receive_frame(decoder.get(), picture.get()) < 0) {
        return false;
    }
    const int width = impl->encoder->width;
    const int height = impl->encoder->height;
    // The rows below are sized from the encoder's width and height, so a picture of another size
    // is refused.
    if (picture->width != width || picture->height != height) {
        return false;
    }
    ScalePtr scale(Av().sws_getContext(width, height, static_cast<AVPixelFormat>(picture->format),
                                       width, height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr,
                                       nullptr));
    if (!scale) {
        return false;
    }
    // Set only after all the checks, so a false return leaves the caller's rows unchanged.
    rows->assign(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height), 0);
    std::uint8_t* target = rows->data();
    const int stride = width * 4;
    Av().sws_scale(scale.get(), picture->data, picture->linesize, 0, height, &target, &stride);
    for (std::size_t i = 3; i < rows->size(); i += 4) {
        (*rows)[i] = 0; // the unused byte, as bitmaps hold it
    }
    return true;
}

bool MovieFile::Finish() {
    if (!impl) {
        return false;
    }
    // A null frame tells the encoder that no more will come, and Drain then writes the packets it
    // still held.
    bool ok = Av().avcodec_send_frame(impl->encoder.get(), nullptr) >= 0 && impl->Drain();
    // The call stands before "&& ok", so the trailer is attempted even when draining failed, and
    // the earlier failure still shows in the result.
    ok = Av().av_write_trailer(impl->format) >= 0 && ok;
    ok = impl->Flushed() && ok;
    // Released whatever the outcome: IsOpen is false afterwards, and a second Finish returns
    // false.
    impl.reset();
    return ok;
}

void MovieFile::Close() {
    impl.reset();
}

} // namespace platform
