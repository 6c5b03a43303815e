#pragma once

namespace platform {

// Milliseconds of real time since the process started; processor time would let a
// busy wait drift with the load of the machine.
long ClockMilliseconds();

}  // namespace platform
