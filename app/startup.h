// The program's one start-up and shut-down: installs every library's services and runs the
// modules' start-up calls in layer order. The program and the tests of higher folders use it.
#pragma once

#include <string>
#include <vector>

class TFoundationServices;
class TGeometryServices;
class TTrimmingServices;
class TEngineServices;
class TDrawingServices;
class TFrameworkServices;
class TViewsServices;
class TRenderServices;
class TTankServices;
class TDesignDialogServices;
class TStabilityServices;

// Services to install in place of the program's own (test doubles; not owned). A null member
// takes the program's services of that library. The groups of a library answered by several
// are installed in place of the program's after the start-up (DesignServices().views...).
struct TStartOptions {
    TFoundationServices* foundation = nullptr;
    TEngineServices* engine = nullptr;
    TGeometryServices* geometry = nullptr;
    TTrimmingServices* trimming = nullptr;
    TDrawingServices* drawing = nullptr;
    TFrameworkServices* framework = nullptr;
    TViewsServices* views = nullptr;
    TRenderServices* render = nullptr;
    TTankServices* tanks = nullptr;
    TDesignDialogServices* designDialogs = nullptr;
    TStabilityServices* stability = nullptr;
};

// Installs every library's services, then runs the modules' start-up calls library by library
// in layer order (foundation, engine, geometry, design, trimming, sections, drawing,
// framework, document, results, graphs, views, render, tanks, design dialogs). Running it
// again first shuts the program down.
void StartProgram(const TStartOptions& options = {});
// The start-up in reverse, library by library: the modules' state released and the library's
// default services restored. Test doubles must outlive it.
void ShutDownProgram();
bool ProgramStarted();
// The program's run from main's arguments: the windowing application, StartProgram, the main
// frame made for the command line (failing that: 1), the design modules started, the event
// loop, the design modules and the program shut down. The event loop's exit code.
int RunProgram(int argc, char** argv);

// A service operation the program does not provide yet: it keeps its library's fallback until
// the subsystem named arrives.
struct TPendingService {
    const char* operation; // "Library.Operation"
    const char* subsystem; // the folder that will provide it
};
// Every such operation, in library order, and nothing else: the start-up test compares each
// operation of every services header with its group's fallback. A subsystem that lands removes
// its entries as its start-up installs them.
const std::vector<TPendingService>& ServicesAtDefault();
