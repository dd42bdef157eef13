// Page counts of PDF files and what poppler's tools read in them.
#include "tests/support/pdf_pages.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/commands.h"

namespace testsupport {
namespace {

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The ampersand entity comes last, so that "&amp;lt;" ends as the text "&lt;" and not as "<".
    // Searching on from at + 1 passes over the character just put in, so "&amp;amp;" gives
    // "&amp;".
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), plain);
        }
    }
    return text;
}

} // namespace

int PdfPageCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string pdf = text.str();
    int count = 0;
    // The search matches the page tree's "/Type /Pages" as well, so twelve characters are compared
    // to leave those out. It sees the raw bytes, so only objects written uncompressed are counted.
    // A file that did not open gives an empty string and the count 0.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        count += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return count;
}

bool ReadPdfInfo(const std::string& path, PdfInfo* info) {
    std::string out;
    if (!RunCommand("pdfinfo " + ShellQuoted(path), &out)) {
        return false;
    }
    std::smatch m;
    const std::regex pages(R"(Pages:\s+(\d+))");
    const std::regex size(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)");
    if (!std::regex_search(out, m, pages)) {
        return false;
    }
    // Set before the size is looked for, so info counts as filled only when the function returns
    // true.
    info->pages = std::stoi(m[1]);
    if (!std::regex_search(out, m, size)) {
        return false;
    }
    info->width = std::stod(m[1]);
    info->height = std::stod(m[2]);
    return true;
}

std::string PdfText(const std::string& path) {
    std::string out;
    // The result is not checked: a failed run gives whatever text arrived before it failed,
    // possibly none.
    RunCommand("pdftotext " + ShellQuoted(path) + " -", &out);
    return out;
}

std::vector<PdfWord> PdfWords(const std::string& path) {
    std::string out;
    std::vector<PdfWord> words;
    if (!RunCommand("pdftotext -bbox " + ShellQuoted(path) + " -", &out)) {
        return words;
    }
    // One pattern finds both page openings and words, so the matches come in document order. A
    // page opening leaves the groups unmatched, which is how the loop tells the two apart. Word
    // text cannot hold a bare "<", as it is escaped there.
    const std::regex word(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), word), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            // Counted at the opening tag, before the page's words, so the first page's words get
            // 1.
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                         Unescaped(m[5])});
    }
    return words;
}

int PdfImageCount(const std::string& path) {
    std::string out;
    if (!RunCommand("pdfimages -list " + ShellQuoted(path), &out)) {
        return -1;
    }
    // Two heading lines, then one line per image.
    int lines = 0;
    for (char c : out) {
        lines += c == '\n' ? 1 : 0;
    }
    // Two newlines mean a readable file without images, 0; five mean three images. Fewer than two
    // means that the heading itself is missing, which is kept apart from 0 as -1.
    return lines >= 2 ? lines - 2 : -1;
}

namespace {

// A binary PPM: "P6", width, height, 255 (comment lines among them), then rows of RGB bytes.
bool ParsePpm(const std::string& ppm, platform::PixelImage* image) {
    std::istringstream in(ppm);
    const auto field = [&in](std::string* out) {
        // Reads the next word split at white space. A word that starts with "#" opens a comment,
        // so the rest of its line is dropped and the next word is tried.
        while (in >> *out && (*out)[0] == '#') {
            std::string rest;
            std::getline(in, rest);
        }
        return static_cast<bool>(in);
    };
    std::string magic;
    std::string w;
    std::string h;
    std::string m;
    if (!field(&magic) || !field(&w) || !field(&h) || !field(&m)) {
        return false;
    }
    // Exactly one white-space byte parts the header from the pixels. Skipping more would eat a
    // first pixel whose red byte happens to be 0x20 or 0x0A.
    in.get();
    const int width = std::atoi(w.c_str());
    const int height = std::atoi(h.c_str());
    // atoi gives 0 for a word that is no number, so such sizes are refused here too. The maximum
    // must be 255 because the loop below takes one byte per channel.
    if (magic != "P6" || width <= 0 || height <= 0 || m != "255") {
        return false;
    }
    image->width = width;
    image->height = height;
    image->pixels.assign(std::size_t(width) * height, 0);
    for (std::uint32_t& pixel : image->pixels) {
        unsigned char rgb[3];
        // Data that ends early returns false with the image already sized and its remaining pixels
        // 0.
        if (!in.read(reinterpret_cast<char*>(rgb), 3)) {
            return false;
        }
        pixel = (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
    }
    return true;
}

} // namespace

bool RenderPdfPage(const std::string& path, int page, int dpi, platform::PixelImage* image) {
    const std::string n = std::to_string(page);
    std::string out;
    // The same number as first and last page limits the output to one image; without an output
    // name pdftoppm writes it to standard output.
    return RunCommand("pdftoppm -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " +
                          ShellQuoted(path),
                      &out) &&
           ParsePpm(out, image);
}

bool RenderPdfPageText(const std::string& path, int page, int dpi, platform::PixelImage* image) {
    const std::string n = std::to_string(page);
    std::string out;
    // The two filter switches drop vector drawing and images, leaving the text. The quiet switch
    // matters because messages on standard output would mix with the image that goes there.
    return RunCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -dFILTERVECTOR -dFILTERIMAGE "
                      "-sDEVICE=ppmraw -r" +
                          std::to_string(dpi) + " -dFirstPage=" + n + " -dLastPage=" + n +
                          " -o - " + ShellQuoted(path),
                      &out) &&
           ParsePpm(out, image);
}

} // namespace testsupport
