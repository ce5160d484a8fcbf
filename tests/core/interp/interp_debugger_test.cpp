// The interpreter debugger's fixed answers: nothing to step, no breakpoint,
// no trace.
#include "core/interp/interp.h"
#include "core/interp/interp_debugger.h"

#include <gtest/gtest.h>

namespace core_test {
namespace {

TEST(InterpDebugger, EveryEntryAnswersThatNothingIsThere) {
  CPUState cpu{};
  cpu.pc = 0x80010000u;
  interp_init();
  interp_trace_enable(1);
  // The calls run while this table is built, in the order listed, so the removal and the trace
  // count are asked for after a breakpoint was requested and tracing was switched on.
  struct Case {
    const char *name;
    int got, want;
  } cases[] = {
      {"step", interp_step(&cpu), 0},
      {"run", interp_run(&cpu, 100), 0},
      {"break add", interp_break_add(0x80010000u), -1},
      {"hit", interp_hit_breakpoint(0x80010000u), 0},
      {"break remove", interp_break_remove(0x80010000u), 0},
      {"trace count", interp_trace_count(), 0},
  };
  for (const Case &c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  // The odd starting values 7 and 9 show that a refused read leaves both outputs untouched.
  u32 pc = 7, word = 9;
  EXPECT_EQ(interp_trace_get(0, &pc, &word), 0);
  EXPECT_EQ(pc, 7u);
  EXPECT_EQ(word, 9u);
  interp_break_clear_all();
  EXPECT_EQ(cpu.pc, 0x80010000u) << "nothing ran";
}

} // namespace
} // namespace core_test
