// A machine with its devices and one dispatchable frame loop, with rewind
// configured over it and its notices recorded.
#pragma once

#include <string>
#include <vector>

#include "savestate/rewind/rewind.h"
#include "savestate/rewind/rewind_state.h"
#include "tests/core/dispatch/dispatch_fixture.h"

namespace savestate_test {

#define REWIND_FRAME_LOOP 0x800E6200u

extern std::vector<std::string> g_rewind_notices;

class RewindTest : public core_test::DispatchTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sizes rewind (depth and interval snapped) and configures it.
  void configure(u32 depth, u32 interval);
  // One frame: counted, then the safe point at the frame loop.
  void frame();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

} // namespace savestate_test
