#pragma once
// Mesa's drivers keep some allocations for the life of the process (made at start-up and when a
// draw first meets a new state) and drop their code when the context goes away, so a leak
// checker sees leaks it cannot even name. Allocations made while one of these guards lives
// (driver start-up and shut-down, shader builds, the draw calls themselves) are not checked.

#if defined(__SANITIZE_ADDRESS__)
#define FW_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_LEAK_CHECKER 1
#endif
#endif

#ifdef FW_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

/// Keeps the GL driver's own allocations out of the leak report while it lives.
class DriverAllocations {
 public:
#ifdef FW_LEAK_CHECKER
  DriverAllocations() {
    __lsan_disable();
  }
  ~DriverAllocations() {
    __lsan_enable();
  }
#else
  // Written out, so a guard that does nothing still reads as used.
  DriverAllocations() {}
  ~DriverAllocations() {}
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace app
