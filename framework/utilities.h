// Plain functions many parts of the program share: quicksorts over any indexed collection,
// reals compared within a tolerance, the saved element colours, an arrow on the current port
// and a text's width in a standard font.
#pragma once

#include <cstdint>
#include <string>

// The key of item i of a collection being sorted.
class TSortKey {
public:
    virtual ~TSortKey() = default;
    virtual double KeyOf(std::int16_t i) = 0;
};

// Exchanges items i and j of a collection being sorted.
class TSortSwap {
public:
    virtual ~TSortSwap() = default;
    virtual void SwapItems(std::int16_t i, std::int16_t j) = 0;
};

// Sorts items first..last in place: a quicksort with a middle pivot, not stable. Nothing is
// asked of either interface when last <= first.
void SortByKey(std::int16_t first, std::int16_t last, bool ascending, TSortKey& key,
               TSortSwap& swap);
// By key 1, then within each run whose key-1 values are equal within 0.0001, by key 2.
void SortByTwoKeys(std::int16_t first, std::int16_t last, bool ascending1, bool ascending2,
                   TSortKey& key1, TSortKey& key2, TSortSwap& swap);
// As SortByTwoKeys, then by key 3 within runs equal in keys 1 and 2; the last index examined.
std::int16_t SortByThreeKeys(std::int16_t first, std::int16_t last, bool ascending1,
                             bool ascending2, bool ascending3, TSortKey& key1, TSortKey& key2,
                             TSortKey& key3, TSortSwap& swap);

// |a - b| < tolerance, strictly.
bool EqualWithin(double a, double b, double tolerance);

// The design drawing's element colours in settings section "Palette", one 8-byte value per
// element named by list 5001 and "Saved Palette" 1 once saved. Loading keeps an element's
// colour when its value is missing or of another size.
void LoadSavedPalette();
void SavePalette();

// An arrow from (x1, y1) to (x2, y2) on the current port, clipped to the current view's
// drawing rectangle: a 2-pixel shaft stopping 8 pixels short of a filled 50-degree head.
void DrawArrow(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

// The text's width on the current port in standard font 0..5 at the point size, plus 8; the
// port's font is restored.
std::int16_t TextWidthInFont(const std::string& text, std::int16_t fontIndex,
                             std::int16_t pointSize);
