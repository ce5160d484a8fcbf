// The kernel on the emulated SIO0, pads and memory cards: the device clocks
// raise the port's interrupts while guest code runs with interrupts on, so
// every byte goes through the real exception path, whose entry the driver's
// set-up patches to run from RAM and call the fast data path first.
#pragma once

#include "tests/translated/bios/pads/pads_fixture.h"

#include <functional>

namespace pads_test {

class SioSliceTest : public PadsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Seen after every SIO0 register read, and at every tick of the port
  // (a tick of 0 cycles comes before each I_STAT read).
  static inline std::function<void(u32 address, u32 value)> s_on_read;
  static inline std::function<void(int cycles)> s_on_tick;
};

} // namespace pads_test
