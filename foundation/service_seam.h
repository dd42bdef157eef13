// One shape for the calls a lower library makes upward. Each such library declares, per library
// that answers its calls, one services class whose virtual operations default to the silent
// fallback, and reaches each through a TServiceSeam; the program's start-up installs the real
// services group by group. A library answered by one library has one group:
//
//   class TEngineServices {                    // engine/engine_services.h
//   public:
//       virtual ~TEngineServices() = default;
//       virtual TEngineProgress& Progress();   // answered by document
//   };
//   TEngineServices& EngineServices();         // the installed services, or the defaults
//   void SetEngineServices(TEngineServices* services);   // not owned; nullptr: defaults
//
// A library answered by several holds one seam per answering library in one struct, so a call
// names the library that answers it and the start-up installs a group at once:
//
//   class TSectionTankServices { ... };        // sections/section_services.h: tanks answers
//   struct TSectionSeams {
//       TServiceSeam<TSectionFrameworkServices> framework;
//       TServiceSeam<TSectionTankServices> tanks;
//   };
//   TSectionSeams& SectionServices();          // SectionServices().tanks->TankCount()
//
// Every operation still at its fallback after the start-up is listed in ServicesAtDefault
// (app/startup.h), and the start-up test probes each one.
#pragma once

template <class Services> class TServiceSeam {
public:
    // The installed services, or the library's defaults.
    Services& Get() { return installed != nullptr ? *installed : defaults; }
    Services* operator->() { return &Get(); }
    // Installs `services` (not owned; nullptr restores the defaults).
    void Install(Services* services) { installed = services; }
    bool IsInstalled() const { return installed != nullptr; }
    // The fallbacks, whatever is installed.
    Services& Defaults() { return defaults; }

private:
    Services defaults;
    Services* installed = nullptr;
};

// One double that stands in for every group of a library: installed in each seam (nullptr
// restores each default), and whether any seam holds an installed group.
template <class All, class... Groups>
void InstallInEvery(All* services, TServiceSeam<Groups>&... seams) {
    (seams.Install(services), ...);
}
template <class... Groups> bool AnyInstalled(const TServiceSeam<Groups>&... seams) {
    return (seams.IsInstalled() || ...);
}
