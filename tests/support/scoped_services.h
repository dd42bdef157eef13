// A test double of a library's services, installed for its lifetime:
//   struct CountingTicks : ScopedServices<TFoundationServices, SetFoundationServices> {...};
#pragma once

template <class Services, void (*Install)(Services*)> class ScopedServices : public Services {
public:
    ScopedServices() { Install(this); }
    ~ScopedServices() override { Install(nullptr); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;
};
