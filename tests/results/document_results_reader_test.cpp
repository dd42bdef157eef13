// The results reader over an analysis document: each validity flag and section option reaches
// its own field of the results state, read anew at every call.
#include "results/document_results_reader.h"

#include <gtest/gtest.h>

#include "document/ondrel_document.h"

namespace {

// Changes one document under a single reader and calls State() after each change, so a state
// cached at construction or at the first call would fail. The flags are set one at a time to catch
// two fields wired to the same flag.
TEST(DocumentResultsReader, StateFollowsTheDocumentsFlagsAndSectionOptions) {
    TOndrelDocument document;
    TDocumentResultsReader reader(document);
    EXPECT_EQ(reader.State().raosCalculated, 0);

    struct Case {
        const char* name;
        std::int32_t TAnalysisFlags::*flag;
        int TResultsState::*field;
    };
    const Case cases[] = {
        {"RAOs", &TAnalysisFlags::RAOsValid, &TResultsState::raosCalculated},
        {"loads", &TAnalysisFlags::LoadsValid, &TResultsState::loadsCalculated},
        {"seakeeping", &TAnalysisFlags::SpectraValid, &TResultsState::seakeepingCalculated},
        {"remote", &TAnalysisFlags::RemoteSpectraValid, &TResultsState::remoteCalculated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.Flags() = TAnalysisFlags{};
        document.Flags().*c.flag = 1;
        const TResultsState state = reader.State();
        // Both loops take references into the same array, so equal addresses mark the one field
        // expected to be 1; copies would never match.
        for (const Case& other : cases) {
            EXPECT_EQ(state.*other.field, &other == &c ? 1 : 0) << other.name;
        }
    }
    // The values differ so that swapped fields show up: 4 is the wave, 7 the section, 2 the mode.
    document.SectionDataOptions() = TSectionDataOptions{4, 7, 2};
    const TResultsState state = reader.State();
    EXPECT_EQ(state.chosenWave, 4);
    EXPECT_EQ(state.chosenSection, 7);
    EXPECT_EQ(state.sectionMode, 2);
}

} // namespace
