// The calls the stability library makes upward. None is needed yet; the program's start-up
// installs the group all the same, so an operation added here is installed or listed.
#pragma once

class TStabilityServices {
public:
    virtual ~TStabilityServices() = default;
};

TStabilityServices& StabilityServices();                 // the installed services, or the defaults
void SetStabilityServices(TStabilityServices* services); // not owned; nullptr: defaults
bool StabilityServicesInstalled();
