// The TFile typed readers and text fields over any file, in an order the input chooses (and
// positions anywhere, past the end too). Properties: no read or skip carries the position
// past the end, text fields give Windows-1252 characters within their field size, and an
// array read that fails leaves the array as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/file.h"
#include "foundation/windows_1252.h"
#include "fuzz/fuzz_support.h"

namespace {

// Text read from a field of fieldSize bytes holds at most fieldSize - 1 of them.
void CheckText(const std::string& text, int fieldSize) {
    fuzz::Check(Utf8ToWindows1252(text).size() < static_cast<std::size_t>(fieldSize),
                "a text field keeps at most its size less one");
    fuzz::Check(Windows1252ToUtf8(Utf8ToWindows1252(text)) == text,
                "a text field gives Windows-1252 characters only");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInput input(data, size);
    const int steps = input.Int(1, 24);
    std::string plan;
    for (int i = 0; i < steps; ++i) {
        plan += static_cast<char>(input.Byte());
    }
    const std::string path = fuzz::ScratchFolder() + "/typed.bin";
    if (!fuzz::WriteScratchFile(path, input.Rest())) {
        return 0;
    }
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    std::int32_t long32 = 0;
    std::uint32_t ulong32 = 0;
    std::int16_t short16 = 0;
    double real = 0.0;
    std::uint8_t byte = 0;
    char c = 0;
    std::string text;
    RGBColour16 colour;
    PtrArray values;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const auto step = static_cast<unsigned char>(plan[i]);
        const bool inside = file.GetPosition() <= file.GetLength();
        const int fieldSize = 2 + step / 16 * 16; // 2, 18, ..., 242: the program's fields
        switch (step % 16) {
        case 0:
            file.ReadLong(&long32);
            break;
        case 1:
            file.ReadULong(&ulong32);
            break;
        case 2:
            file.ReadShort(&short16);
            break;
        case 3:
            file.ReadFloat(&real);
            break;
        case 4:
            file.ReadByte(&byte);
            break;
        case 5:
            file.ReadChar(&c);
            break;
        case 6:
            file.ReadBoolean(&long32);
            break;
        case 7:
            if (file.ReadText(&text, fieldSize) == 0) {
                CheckText(text, fieldSize);
            }
            break;
        case 8:
            if (file.ReadChars(&text, fieldSize) == 0) {
                CheckText(text, fieldSize + 1);
            }
            break;
        case 9:
            file.ReadColour(&colour);
            break;
        case 10:
            if (file.ReadFileSpec(&text) == 0) {
                CheckText(text, 70);
            }
            break;
        case 11: {
            const int before = values.Count();
            const bool clean = file.GetLastError() == 0; // the last error stays until cleared
            if (file.ReadLongArray(&values, long32) != 0 && clean) {
                fuzz::Check(values.Count() == before, "a failed array read keeps the array");
            }
            break;
        }
        case 12:
            file.SkipLongs(long32);
            break;
        case 13:
            file.SetPosition(step / 16 % 4, long32);
            break;
        case 14:
            file.ReadStr255(&text);
            break;
        default:
            file.ReadBooleanByte(&byte);
            break;
        }
        if (step % 16 != 13) {
            fuzz::Check(!inside || file.GetPosition() <= file.GetLength(),
                        "no read carries the position past the end");
        }
    }
    file.Close();
    return 0;
}
