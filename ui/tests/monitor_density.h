#pragma once

#include <windows.h>

namespace loa::testing {

// As the program's manifest asks: every window at its own monitor's density, which a test
// program without that manifest asks for itself. Windows before 10 (1703) have no such
// call and keep the system's.
inline void BecomeAwareOfEachMonitorsDensity() {
  using SetAwareness = BOOL(WINAPI*)(HANDLE);
  const auto set = reinterpret_cast<SetAwareness>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
  if (set != nullptr) set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)));
}

}  // namespace loa::testing
