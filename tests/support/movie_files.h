// Reading written movie files back in tests with ffmpeg's ffprobe and ffmpeg.
#pragma once

#include <string>

#include "platform/draw_types.h"

namespace testsupport {

// What ffprobe reads of the first video stream, its frames counted by decoding them.
struct MovieInfo {
    std::string container; // format_name, "avi"
    std::string codec;     // codec_name
    int width = 0;
    int height = 0;
    std::string frameRate; // r_frame_rate, "10/1"
    int frames = 0;        // nb_read_frames
};
// False when ffprobe is missing or cannot read the file.
bool ReadMovieInfo(const std::string& path, MovieInfo* info);

// Frame `index` (from 0) decoded by ffmpeg, as pixels 0x00RRGGBB; false when it cannot be.
bool DecodeMovieFrame(const std::string& path, int index, platform::PixelImage* image);

} // namespace testsupport
