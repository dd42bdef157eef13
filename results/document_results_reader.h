// TDocumentResultsReader: the results reader over an analysis document's engine and
// environment record, its state read from the document's validity flags and section data
// options at every call.
#pragma once

#include "results/results_reader.h"

class TOndrelDocument;

class TDocumentResultsReader final : public TEngineResultsReader {
public:
    explicit TDocumentResultsReader(TOndrelDocument& document);
    TResultsState State() override;

private:
    TOndrelDocument& document;
};
