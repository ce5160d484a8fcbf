// A wait's pass stands as the last one began only with every register as it
// was, but for the counter register, moved by exactly its step; it repeats
// the pass before only when no event can have landed in it.
#include "core/interp/wait_skip/wait_skip.h"
#include "core/bus/bus.h"
#include "core/cpu/cycles.h"
#include "core/cpu/cycles_synced.h"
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

// A pass that reached the deadline standing as it began may have had an
// event land between two of its reads, where a later read's catch-up hides
// it: it repeats only when it ended before that deadline.
TEST_F(WaitPassTest, APassRepeatsOnlyWhenItEndedBeforeTheDeadlineItBeganWith) {
  const u32 key[3] = {0x80031000u, 0, 0};
  struct Case {
    const char *what;
    u64 due; // past the pass's start; 0: the next commit catches up
    bool repeats;
  };
  const Case cases[] = {{"the deadline after the pass", 91, true},
                        {"the deadline at the pass's end", 90, false},
                        {"the deadline inside the pass", 40, false},
                        {"a catch-up at the next commit", 0, false}};
  const u64 saved = psx_next_service_cycle;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const u64 at = psx_devices_synced_cycle();
    PsxWaitPass pass{};
    PsxWaitLast before{};
    before.len = 90;
    before.until = ~0ull;
    psx_next_service_cycle = c.due ? at + c.due : 0;
    psx_wait_pass_mark(&pass, key, &cpu, at, 0, &before);
    PsxWaitLast last{};
    EXPECT_EQ(psx_wait_pass_repeats(&pass, key, &cpu, 0, 0, at + 90, 0, &last), c.repeats ? 1 : 0);
    EXPECT_EQ(last.len, 90u) << "measured all the same";
  }
  psx_next_service_cycle = saved;
}

// A pass that counts a root counter against a time-out takes its count into
// a register: that register may move, every other must stand, the count
// was read once in the pass, and the passes like it end before the counter
// wraps (or reaches its target), after which its count starts over.
TEST_F(WaitPassTest, ACountingPassFreesItsCountRegisterAndEndsBeforeTheCounterWraps) {
  const u32 key[3] = {0x8012A600u, 0, 0};
  struct Case {
    const char *what;
    u32 moved; // the register moved since the pass began
    int reads; // of counter 2's count in the pass
    bool repeats;
  };
  const Case cases[] = {{"the count register moved, one read", 4, 1, true},
                        {"another register moved", 5, 1, false},
                        {"no count read", 4, 0, false},
                        {"two count reads", 4, 2, false}};
  const u64 saved = psx_next_service_cycle;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    timers_init();
    timers_write(0x1F801124u, 0); // counter 2 on the system clock from 0, no target
    const u64 at = psx_devices_synced_cycle();
    psx_next_service_cycle = at + 1000;
    PsxWaitPass pass{};
    PsxWaitLast before{};
    before.len = 90;
    before.until = ~0ull;
    psx_wait_pass_mark(&pass, key, &cpu, at, 0, &before);
    cpu.gpr[c.moved] += 7;
    for (int i = 0; i < c.reads; ++i) timers_read(0x1F801120u);
    PsxWaitLast last{};
    EXPECT_EQ(psx_wait_pass_repeats_counting(&pass, key, &cpu, 4, 2, at + 90, 0, &last), c.repeats ? 1 : 0);
    if (c.repeats) {
      EXPECT_EQ(last.until, at + 0x10000u) << "the passes end before the counter wraps";
    }
    cpu.gpr[c.moved] -= 7;
  }
  psx_next_service_cycle = saved;
  timers_init();
}

} // namespace
} // namespace core_test
