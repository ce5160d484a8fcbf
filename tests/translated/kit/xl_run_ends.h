// What a run leaves that the harness's mode comparison does not look at:
// the load state, the instruction cache's tags and I_STAT. Collected after
// each run of in_all_modes (each mode cold, then warm; then the
// interpreter's single steps, cold and warm), so every cold run must leave
// the same as every other cold run, and every warm one the same as the
// other warm ones.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace psx_test {

struct RunEnd {
  std::array<u8, sizeof(CPUState::load_stall)> stall;
  u8 sink, last, pending;
  u32 latency, i_stat;
  std::vector<u32> tags;

  static RunEnd of(const CPUState &cpu) {
    RunEnd e{};
    std::memcpy(e.stall.data(), cpu.load_stall, e.stall.size());
    e.sink = cpu.load_sink, e.last = cpu.last_load_reg, e.pending = cpu.pending_load_reg;
    e.latency = cpu.pending_latency, e.i_stat = g_i_stat;
    e.tags.assign(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
    return e;
  }
};

inline void expect_same_run_ends(const std::vector<RunEnd> &ends) {
  for (size_t i = 2; i < ends.size(); ++i) {
    const RunEnd &a = ends[i % 2], &b = ends[i];
    SCOPED_TRACE(testing::Message() << "run " << i << (i % 2 ? " (warm)" : " (cold)"));
    EXPECT_EQ(a.stall, b.stall) << "the load counts";
    EXPECT_EQ(a.sink, b.sink) << "the load sink";
    EXPECT_EQ(a.last, b.last) << "the last load";
    EXPECT_EQ(a.pending, b.pending) << "the pending load";
    EXPECT_EQ(a.latency, b.latency) << "the pending latency";
    EXPECT_EQ(a.i_stat, b.i_stat) << "I_STAT";
    EXPECT_TRUE(a.tags == b.tags) << "the instruction cache's tags";
  }
}

} // namespace psx_test
