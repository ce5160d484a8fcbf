// The core fixture plus a cleared memory map: scratchpad, ROM, I/O registers
// and root counters zeroed, no SR watched, game not started, and fixture
// devices behind the port decode.
#pragma once

#include "tests/core/core_fixture.h"
#include "tests/core/bus/fake_devices.h"

namespace core_test {

class BusTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static u32 get_ram_word(u32 offset);
};

} // namespace core_test
