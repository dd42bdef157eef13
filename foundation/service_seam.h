// One shape for the calls a lower library makes upward. Each such library declares one
// services class whose virtual operations default to the library's silent fallback, and
// reaches it through a TServiceSeam; the program's start-up installs the real services.
//
//   class TDesignServices {                   // design/design_services.h
//   public:
//       virtual ~TDesignServices() = default;
//       virtual void InvalidateView(int view) {}
//   };
//   TDesignServices& DesignServices();        // the installed services, or the defaults
//   void SetDesignServices(TDesignServices* services);   // not owned; nullptr: defaults
//   bool DesignServicesInstalled();
#pragma once

template <class Services>
class TServiceSeam {
public:
    // The installed services, or the library's defaults.
    Services& Get() { return installed != nullptr ? *installed : defaults; }
    // Installs `services` (not owned; nullptr restores the defaults).
    void Install(Services* services) { installed = services; }
    bool IsInstalled() const { return installed != nullptr; }

private:
    Services defaults;
    Services* installed = nullptr;
};
