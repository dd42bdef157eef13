// The calls the design dialogs make upward. None is needed yet; the program's start-up
// installs the group all the same, so an operation added here is installed or listed.
#pragma once

class TDesignDialogServices {
public:
    virtual ~TDesignDialogServices() = default;
};

TDesignDialogServices& DesignDialogServices(); // the installed services, or the defaults
void SetDesignDialogServices(TDesignDialogServices* services); // not owned; nullptr: defaults
bool DesignDialogServicesInstalled();
