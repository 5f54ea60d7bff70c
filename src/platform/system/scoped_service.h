#pragma once

namespace hv {

// Installs a service (any class with static Current() and Install()) for a scope and puts the
// previous one back, so a test cannot leak its fake into the next test.
template <class Service>
class ScopedService {
 public:
  explicit ScopedService(Service* service) : previous_(Service::Current()) {
    Service::Install(service);
  }
  ~ScopedService() { Service::Install(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Service* previous_;
};

}  // namespace hv
