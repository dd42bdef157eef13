// Writes every per-wave result of the benchmark case (each added-resistance method, each
// wave-force version) to a file as exact hexadecimal numbers, one value a line, so that two
// builds of the engine can be compared bit for bit: engine_rao_dump <file>.
#include <cstdio>

#include "bench/engine/wigley_input.h"

namespace {

void Put(std::FILE* out, const char* name, double value) {
    std::fprintf(out, "%s %a\n", name, value);
}

void DumpRun(std::FILE* out, const TAnalysisEngine& engine) {
    for (const TWaveResult& r : engine.Results()) {
        Put(out, "R", r.addedResistance);
        for (int a = 3; a <= 5; a += 2) {
            Put(out, "X", r.motions[a - 1].re);
            Put(out, "X", r.motions[a - 1].im);
            Put(out, "F", r.excitingForces[a].re);
            Put(out, "F", r.excitingForces[a].im);
            for (int b = 3; b <= 5; b += 2) {
                Put(out, "A", r.addedMass[a][b]);
                Put(out, "B", r.damping[a][b]);
                Put(out, "C", r.restoring[a][b]);
            }
        }
        Put(out, "X4", r.motions[3].re);
        Put(out, "X4", r.motions[3].im);
        for (const TSectionCoefficients& c : r.sectionCoefficients) {
            for (double v : c.reals) {
                Put(out, "s", v);
            }
            for (const Complex& v : c.complexes) {
                Put(out, "c", v.re);
                Put(out, "c", v.im);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: engine_rao_dump <file>\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        return 1;
    }
    int ok = 1;
    for (int version = 0; version < 3; ++version) {
        for (int method = 0; method < 3; ++method) {
            TAnalysisEngine engine;
            ok &= bench_engine::EnterWigley(engine) && engine.SetWaveForceChoice(version) &&
                  engine.SetAddedResistanceChoice(method) && engine.CalculateRAOs();
            std::fprintf(out, "run %d %d\n", version, method);
            DumpRun(out, engine);
        }
    }
    std::fclose(out);
    return ok ? 0 : 1;
}
