#pragma once

#include <functional>

namespace platform {

// Milliseconds of real time since the process started; processor time would let a
// busy wait drift with the load of the machine.
long ClockMilliseconds();

// Every reading of the clock goes through this one function. Tests put their own in
// place, to end a timed wait at once; the function returns the one it replaces, and an
// empty one puts the real clock back. Read and replaced on the window's thread only.
using Clock = std::function<long()>;
Clock SetClock(Clock clock);

}  // namespace platform
