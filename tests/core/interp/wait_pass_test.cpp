// A wait's pass stands as the last one began only with every register as it
// was, but for the counter register, moved by exactly its step.
#include "core/interp/wait_skip/wait_skip.h"
#include "tests/core/core_fixture.h"

#include <vector>

namespace core_test {
namespace {

using WaitPassTest = CoreTest;

TEST_F(WaitPassTest, TheRegistersMatchButForTheCounterMovedByItsStep) {
  const u32 key[3] = {0x80105000u, 0x80105040u, 7u};
  struct Move {
    u32 reg, delta;
  };
  struct Case {
    const char *what;
    u32 reg;
    s32 step;
    std::vector<Move> moves; // since the pass began
    bool stands;
  };
  const Case cases[] = {
      {"nothing moved, no counter", 0, 0, {}, true},
      {"the counter moved by its step", 9, -1, {{9, 0xFFFFFFFFu}}, true},
      {"the last register counts up", 31, 4, {{31, 4}}, true},
      {"the counter stood still", 9, -1, {}, false},
      {"the counter moved by another amount", 9, -1, {{9, 2}}, false},
      {"the counter and another register moved", 9, -1, {{9, 0xFFFFFFFFu}, {8, 1}}, false},
      {"the first register after zero moved", 0, 0, {{1, 1}}, false},
      {"the last register moved, no counter", 0, 0, {{31, 0x80000000u}}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = 0x1000u * r;
    PsxWaitPass pass{};
    const PsxWaitLast none{};
    psx_wait_pass_mark(&pass, key, &cpu, 100u, 5u, &none);
    for (const Move &m : c.moves) cpu.gpr[m.reg] += m.delta;
    PsxWaitLast last{};
    last.len = 99;
    psx_wait_pass_repeats(&pass, key, &cpu, c.reg, c.step, 130u, 8u, &last);
    EXPECT_EQ(last.len, c.stands ? 30u : 0u) << "measured only where the machine stands as the pass began";
    EXPECT_EQ(last.aux_len, c.stands ? 3u : 0u);
  }
}

} // namespace
} // namespace core_test
