// Corvalind's entry point: the program's run, from the start-up unit.
#include "app/startup.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
