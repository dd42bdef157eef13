// Corvalind's entry point: starts the application and the program's modules, shows the main
// frame, and shuts the modules down when it closes.
#include "app/startup.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    return RunProgram(application);
}
