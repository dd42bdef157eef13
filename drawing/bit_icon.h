// One-bit glyphs and the icon list: TBitIcon, a square one-bit image of 12, 16 or 32 pixels with
// a hot spot (from hexadecimal text, monochrome bitmaps and files), TIconList with the built-in
// glyphs 1 to 10, BuildIconImages with the images 11 to 73, and the drawing of the
// application's list on the current port. Ids count from 1.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"

class TFile;

bool IsValidIconSide(int side); // 12, 16 or 32

// Rows top to bottom, ((side + 15) / 16) x 2 bytes each, the leftmost pixel in the top bit;
// stored with 0 bits ink and 1 bits background. Hexadecimal image text has two digits a byte
// in the same order with 1 bits ink: 48 digits give 12 pixels, 64 give 16, 256 give 32.
class TBitIcon {
public:
    TBitIcon() = default;
    virtual ~TBitIcon() = default;
    TBitIcon(const TBitIcon&) = default;
    TBitIcon& operator=(const TBitIcon&) = default;

    // False, and the image as it was, for another length or a digit that is not hexadecimal.
    bool SetFromHexString(const std::string& text);
    bool SetFromHex(const std::string& text, std::int32_t x, std::int32_t y);
    // A monochrome bitmap of side x side, or the cell (from 1, left to right) of a strip of
    // such cells; false, and the image as it was, for any other bitmap.
    bool SetFromBitmap(platform::ObjectHandle bitmap);
    bool SetFromStripCell(platform::ObjectHandle bitmap, int cell);
    bool SetFromBitmapResource(int resourceId, std::int32_t x, std::int32_t y);
    bool SetFromBitmapCell(int resourceId, int cell, std::int32_t x, std::int32_t y);
    bool SetSide(int newSide);
    // Sets both when each lies in 0..side; otherwise leaves the hot spot alone.
    bool SetHotSpot(std::int32_t x, std::int32_t y);
    void GetHotSpot(std::int32_t* x, std::int32_t* y) const;
    int Side() const { return side; }
    const TDynArray<std::uint8_t>& Rows() const { return rows; }

    bool CreateMonoBitmap(platform::OwnedObject* bitmap) const;
    // Ink in the context's text colour combined by AND with what lies under it; background
    // untouched. On a printer each pixel covers n x n device pixels, n the pixels per point
    // (times 3/4 above 5).
    void Draw(platform::Dc* context, std::int32_t x, std::int32_t y, bool useHotSpot) const;
    void DrawAt(std::int32_t x, std::int32_t y) const; // on the current port
    void DrawAtHotSpot(std::int32_t x, std::int32_t y) const;

    // The rows (for the side given: 12, 16 or 32), then hot spot y and x as 16-bit values.
    // Write answers false for another side or an image of another side; Read false, and the
    // image as it was, when the file ends early.
    bool Write(TFile* file, int forSide) const;
    bool Read(TFile* file, int forSide);

private:
    TDynArray<std::uint8_t> rows;
    int side = 0;
    std::int32_t hotX = 0;
    std::int32_t hotY = 0;
};

class TIconList {
public:
    TIconList() = default;
    virtual ~TIconList() = default;
    TIconList(const TIconList&) = delete;
    TIconList& operator=(const TIconList&) = delete;

    // Adds the glyphs 1 to 10; the program's list adds the images 11 to 73 after them.
    virtual void Build();
    // Ids below 1 are refused; a list shorter than id first grows to id with empty images.
    bool SetIconFromHex(int id, const std::string& text, std::int32_t x, std::int32_t y);
    bool SetIconFromBitmapResource(int id, int resourceId, std::int32_t x, std::int32_t y);
    bool SetIconFromBitmapCell(int id, int resourceId, int cell, std::int32_t x, std::int32_t y);
    TBitIcon* GetIcon(int id); // null outside 1..Count()
    const TBitIcon* GetIcon(int id) const;
    int Count() const { return icons.Count(); }

private:
    TBitIcon* Reach(int id);
    TDynArray<TBitIcon> icons;
};

// Adds the images 11 to 73; false when one could not be stored.
bool BuildIconImages(TIconList* list);

// The application's icon list (the drawing services'); null until installed.
TIconList* GetIconList();
// The application's images on the current port; nothing for an id the list does not hold.
void DrawIcon(int id, std::int32_t x, std::int32_t y);
void DrawIconAtHotSpot(int id, std::int32_t x, std::int32_t y);
void DrawIconOffset(int baseId, int offset, std::int32_t x, std::int32_t y);
void DrawIconOffsetAtHotSpot(int baseId, int offset, std::int32_t x, std::int32_t y);
// (x, y, x + side, y + side), moved by minus the hot spot with useHotSpot; no printer scaling.
platform::Rect GetIconRect(int id, std::int32_t x, std::int32_t y, bool useHotSpot);
bool PointInIcon(int id, std::int32_t x, std::int32_t y, platform::Point point, bool useHotSpot);
