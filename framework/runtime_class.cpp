// The registry of runtime classes.
#include "framework/runtime_class.h"

#include <map>

namespace {

// Maps class names to factory functions in one process-wide table that registration writes and
// creation reads. The table is built on first use, so a static initialiser in another source file
// can register before main.
std::map<std::string, TPaneFactory>& Factories() {
    static std::map<std::string, TPaneFactory> factories;
    return factories;
}

} // namespace

bool RegisterRuntimeClass(const std::string& name, TPaneFactory factory) {
    if (name.empty() || factory == nullptr) {
        return false;
    }
    Factories()[name] = factory;
    return true;
}

void UnregisterRuntimeClass(const std::string& name) {
    Factories().erase(name);
}

bool IsRuntimeClassRegistered(const std::string& name) {
    return Factories().count(name) != 0;
}

std::unique_ptr<TPaneObject> CreateRuntimeObject(const std::string& name) {
    // Creation never adds an entry, as operator[] would.
    const auto found = Factories().find(name);
    return found != Factories().end() ? found->second() : nullptr;
}
