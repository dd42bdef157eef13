// Movie files read back through ffprobe and ffmpeg.
#include "tests/support/movie_files.h"

#include <cstdint>
#include <map>
#include <sstream>

#include "tests/support/commands.h"

namespace testsupport {

bool ReadMovieInfo(const std::string& path, MovieInfo* info) {
    std::string out;
    // With the wrappers off, ffprobe prints one key=value line per entry, which the loop below
    // splits into the map.
    if (!RunCommand("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                    "format=format_name:stream=codec_name,width,height,r_frame_rate,"
                    "nb_read_frames -of default=noprint_wrappers=1 " +
                        ShellQuoted(path),
                    &out)) {
        return false;
    }
    std::map<std::string, std::string> fields;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            fields[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    const char* const needed[] = {"format_name", "codec_name", "width", "height",
                                  "r_frame_rate", "nb_read_frames"};
    // All six fields must be there before info is touched, so a refusal here leaves the caller's
    // info as it was.
    for (const char* name : needed) {
        if (fields.count(name) == 0) {
            return false;
        }
    }
    info->container = fields["format_name"];
    info->codec = fields["codec_name"];
    info->width = std::stoi(fields["width"]);
    info->height = std::stoi(fields["height"]);
    info->frameRate = fields["r_frame_rate"];
    info->frames = std::stoi(fields["nb_read_frames"]);
    return true;
}

bool DecodeMovieFrame(const std::string& path, int index, platform::PixelImage* image) {
    MovieInfo info;
    std::string out;
    // The size comes first, since the raw frame carries none. The backslash before the comma
    // reaches ffmpeg because the shell leaves single-quoted text alone; a bare comma would end the
    // select filter and start another.
    if (!ReadMovieInfo(path, &info) ||
        !RunCommand("ffmpeg -v error -i " + ShellQuoted(path) + " -vf 'select=eq(n\\," +
                        std::to_string(index) + ")' -frames:v 1 -f rawvideo -pix_fmt rgb24 -",
                    &out)) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(info.width) *
                              static_cast<std::size_t>(info.height);
    // An rgb24 frame is three bytes per pixel without row padding, so 4 x 2 pixels need 24 bytes.
    // An index past the last frame selects nothing and is refused here.
    if (out.size() != count * 3) {
        return false;
    }
    image->width = info.width;
    image->height = info.height;
    image->pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = [&](std::size_t k) {
            // The step through unsigned char matters where char is signed: byte 0xFF would
            // otherwise widen to 0xFFFFFFFF and overwrite the other channels.
            return static_cast<std::uint32_t>(static_cast<unsigned char>(out[i * 3 + k]));
        };
        image->pixels[i] = byte(0) << 16 | byte(1) << 8 | byte(2);
    }
    return true;
}

} // namespace testsupport
