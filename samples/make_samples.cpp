// Writes the sample designs into the folder given as the only argument (samples/ of the
// repository when run by hand).
#include <cstdio>
#include <string>

#include "samples/sample_designs.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    for (const std::string& name : SampleDesignNames()) {
        const std::string path = folder + name;
        if (WriteSampleDesign(name, path) == 0) {
            std::fprintf(stderr, "make_samples: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
