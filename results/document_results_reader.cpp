// The results reader over the analysis document.
#include "results/document_results_reader.h"

#include "document/ondrel_document.h"

// The base takes pointers into the document and the member is a reference, so the document must
// outlive the reader.
TDocumentResultsReader::TDocumentResultsReader(TOndrelDocument& document)
    : TEngineResultsReader(&document.Engine(), &document.Environment()), document(document) {}

TResultsState TDocumentResultsReader::State() {
    const TAnalysisFlags& flags = document.Flags();
    const TSectionDataOptions& options = document.SectionDataOptions();
    // The state is returned by value: a caller that keeps it does not see later changes to the
    // flags or options until it calls again.
    TResultsState state;
    state.raosCalculated = flags.RAOsValid;
    state.loadsCalculated = flags.LoadsValid;
    state.seakeepingCalculated = flags.SpectraValid;
    state.remoteCalculated = flags.RemoteSpectraValid;
    state.sectionMode = options.mode;
    state.chosenWave = options.frequency;
    state.chosenSection = options.section;
    return state;
}
