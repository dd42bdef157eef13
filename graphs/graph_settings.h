// Chart settings and colours: the graph's font and colours in a settings section, generated
// default colours, and the colour shown and set per row of the colour command.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/rgb_colour.h"
#include "foundation/service_seam.h"

class TRegistry;
struct TGraph;

// Applies the stored font (only a valid 76-byte record) and colours; with coloursGiven 0
// generates default colours first.
void LoadGraphSettings(const TRegistry& section, TGraph* graph, std::int32_t coloursGiven,
                       std::int32_t lightBackground);
void SaveGraphSettings(const TRegistry& section, const TGraph* graph);
// Light grey or grey background and a generated colour, one level 5 and one level 0, for
// every curve.
void AssignDefaultGraphColours(TGraph* graph, std::int32_t lightBackground);
// The four words red, green, blue and flag under prefix + "red" and so on.
RGBColour16 ReadGraphColour(const TRegistry& section, const std::string& prefix,
                            const RGBColour16& defaultColour);
void WriteGraphColour(const TRegistry& section, const std::string& prefix,
                      const RGBColour16& colour);
// Row colours of the colour command: 0 the background, a curve its fill colour for type 0,
// else its line colour; another index the background.
RGBColour16 GetGraphCommandColour(std::int32_t index, const TGraph* graph);
void SetGraphCommandColour(const RGBColour16& colour, std::int32_t index, TGraph* graph);
// The colour command: the background and the curves (as many as the picker's list holds) in
// the Colour Picker; OK sets the colours shown and invalidates, Cancel changes nothing.
void ChooseGraphColours(TGraph* graph);

// Levels 0..5 of a generated colour that may be taken: one full and one empty, and none of
// the mixtures that read as muddy.
bool GraphColourLevelsAllowed(int red, int green, int blue);
// The generated colour of levels 0..5, brightened (light background) or dimmed as the default
// colours are.
RGBColour16 GraphLevelColour(int red, int green, int blue, std::int32_t lightBackground);

// The generator of the colour levels: rand() by default; a test installs its own.
class TGraphRandomSource {
public:
    virtual ~TGraphRandomSource() = default;
    virtual int Next();
};
TServiceSeam<TGraphRandomSource>& GraphRandomSource();
