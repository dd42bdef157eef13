// Shared by the document tests: the document's state as one byte string: every setting as the
// data file holds it, the flags, the section display options, the engine's ship input, the
// zero point and the remote-location marker.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "design/zero_point.h"
#include "document/analysis_data_file.h"
#include "document/ondrel_document.h"
#include "foundation/file.h"
#include "sections/down_flooding.h"
#include "tests/document/data_files.h"

template <class T> void AppendBytes(std::vector<char>* bytes, const T& value) {
    const auto* raw = reinterpret_cast<const char*>(&value);
    bytes->insert(bytes->end(), raw, raw + sizeof(T));
}

inline std::vector<char> DocumentSnapshot(TOndrelDocument& document) {
    const std::string path = testing::TempDir() + "/snapshot.qvd";
    TFile file(path);
    EXPECT_EQ(SaveAnalysisDataFile(&file, document.CurrentSettings()), 1);
    std::vector<char> bytes = Bytes(path);
    AppendBytes(&bytes, document.Flags());
    AppendBytes(&bytes, document.SectionDataOptions());
    const TShipParameters& ship = document.Engine().InputShip();
    for (double v : {ship.pitchGyradius, ship.rollGyradius, ship.lcbUsed, ship.transverseG,
                     ship.depthG, ship.rollDampingRatio}) {
        AppendBytes(&bytes, v);
    }
    AppendBytes(&bytes, GetZeroPoint());
    if (DownFloodingPointCount() >= 1) {
        AppendBytes(&bytes, DownFloodRecordAt(0).position);
    }
    return bytes;
}
