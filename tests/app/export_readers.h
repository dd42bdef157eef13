// The independent readers of the export tests run as commands: their output, and what
// OpenCASCADE (tests/exchange's iges_reader) found in an IGES file.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// What a reader printed, and whether it ran to its end.
struct TRun {
    bool ok = false;
    std::string output;
};

// The command's standard output, with its standard error unless stderrTo names a file for it.
inline TRun RunCommand(const std::string& command, const std::string& stderrTo = "") {
    TRun run;
    const std::string redirect = stderrTo.empty() ? " 2>&1" : " 2>'" + stderrTo + "'";
    std::FILE* pipe = ::popen((command + redirect).c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What OpenCASCADE found in an IGES file: the load, the entities by type, the transferred
// shapes with their box, and the faces' points on a 5 x 5 parameter grid.
struct TIgesReading {
    int done = 0;
    int fails = -1;
    int warnings = -1; // of the load check
    int entities = -1;
    int shapes = 0;
    double box[6] = {0, 0, 0, 0, 0, 0};
    std::map<int, int> types;
    int faces = 0;
    std::vector<std::array<double, 3>> facePoints;
    // with a surfaces file: the vertices of this file's shapes and the largest distance of
    // one of them to the surfaces' faces
    int ontoVertices = -1;
    double ontoDistance = -1.0;
    std::string output;
    int Count(int type) const {
        const auto it = types.find(type);
        return it == types.end() ? 0 : it->second;
    }
};

inline TIgesReading ReadIges(const std::string& path, const std::string& surfaces = "") {
    TIgesReading r;
    const std::string reader = CORVALIND_IGES_READER;
    if (reader.empty()) {
        ADD_FAILURE() << "the IGES reader is missing: install libocct-data-exchange-dev";
        return r;
    }
    const TRun run = RunCommand(Quoted(reader) + " " + Quoted(path) +
                                (surfaces.empty() ? "" : " " + Quoted(surfaces)));
    r.output = run.output.substr(0, 4000);
    const std::size_t at = run.output.find("status ");
    if (!run.ok || at == std::string::npos) {
        return r;
    }
    std::istringstream in(run.output.substr(at));
    std::string word;
    in >> word >> r.done >> word >> r.fails >> word >> r.entities >> word >> r.shapes >> word;
    for (double& v : r.box) {
        in >> v;
    }
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        words >> word;
        if (word == "type") {
            int type = 0;
            words >> type;
            words >> r.types[type];
        } else if (word == "faces") {
            words >> r.faces;
        } else if (word == "warnings") {
            words >> r.warnings;
        } else if (word == "onto") {
            words >> r.ontoVertices >> r.ontoDistance;
        } else if (word == "point") {
            int face = 0;
            std::array<double, 3> p{};
            words >> face >> p[0] >> p[1] >> p[2];
            r.facePoints.push_back(p);
        }
    }
    return r;
}
