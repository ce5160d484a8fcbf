// The steps a block off its record runs in one call: each step's issue
// cycle (spent by the sink's overlap while it lasts), the end of the overlap
// windows of the registers it names, and the retirement of the load before
// it, as the interpreter steps them one instruction at a time.
#include "core/cpu/cycles.h"
#include "translated/kit/xl_frame.h"

#include <gtest/gtest.h>

#include <string.h>

#include <array>
#include <vector>

namespace {

// A steps word: the count, then up to three registers per step.
using Steps = std::vector<std::vector<u32>>;
u64 steps_word(const Steps &steps) {
  u64 w = steps.size();
  u32 i = 0;
  for (const std::vector<u32> &regs : steps) {
    u32 k = 0;
    for (u32 r : regs) w |= (u64)r << (3 + 15 * i + 5 * k++);
    ++i;
  }
  return w;
}

u32 mask_of(const std::vector<u32> &regs) {
  u32 m = 0;
  for (u32 r : regs) m |= 1u << r;
  return m;
}

struct Start {
  u8 pending, sink, last;
  u32 latency;
  std::vector<std::pair<u32, u8>> stalls; // entries other than 0
};

CPUState start_state(const Start &s) {
  CPUState cpu{};
  cpu.pending_load_reg = s.pending;
  cpu.pending_latency = s.latency;
  cpu.load_sink = s.sink;
  cpu.last_load_reg = s.last;
  for (auto [r, v] : s.stalls) cpu.load_stall[r] = v;
  return cpu;
}

struct Timing {
  u8 stall[33];
  u8 sink, last, pending;
  u32 latency, batch;
};

Timing timing_of(const CPUState &cpu) {
  Timing t{};
  memcpy(t.stall, cpu.load_stall, sizeof t.stall);
  t.sink = cpu.load_sink;
  t.last = cpu.last_load_reg;
  t.pending = cpu.pending_load_reg;
  t.latency = cpu.pending_latency;
  t.batch = g_psx_cyc_batch;
  return t;
}

void expect_same(const Timing &a, const Timing &b) {
  for (u32 r = 0; r < 33; ++r) EXPECT_EQ(a.stall[r], b.stall[r]) << "entry " << r;
  EXPECT_EQ(a.sink, b.sink);
  EXPECT_EQ(a.last, b.last);
  EXPECT_EQ(a.pending, b.pending);
  EXPECT_EQ(a.latency, b.latency);
  EXPECT_EQ(a.batch, b.batch);
}

// Inside translated code's nesting, and outside it with a batch below its
// limit (where each charge stays in the batch too).
class CpuRunTest : public ::testing::TestWithParam<s32> {
 protected:
  void SetUp() override {
    g_psx_cyc_bb_defer = GetParam();
    g_psx_cyc_batch_limit = 1000;
  }
  void TearDown() override {
    g_psx_cyc_bb_defer = 0;
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
  }
};

TEST_P(CpuRunTest, ALoadRetiresAfterTheFirstStepAndItsOverlapSpendsTheNextIssues) {
  // A load of r5 with latency 3 pending, the sink at entry 0 with nothing
  // left: the first step charges, ends r2's window and retires the load
  // (r5 = 3, the sink r5); the next three spend the overlap (3 -> 0), the
  // last one ending r5's window as well.
  CPUState cpu = start_state({5, 0, PSX_LOAD_REG_NONE, 3, {{2, 4}, {32, 9}}});
  g_psx_cyc_batch = 10;
  xl_cpu_run(&cpu, steps_word({{2}, {}, {7}, {5}}), 0);
  EXPECT_EQ(cpu.load_stall[2], 0u);
  EXPECT_EQ(cpu.load_stall[5], 0u) << "its window ended by the last step";
  EXPECT_EQ(cpu.load_sink, 5u);
  EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
  EXPECT_EQ(cpu.last_load_reg, PSX_LOAD_REG_NONE) << "the later steps retired nothing";
  EXPECT_EQ(cpu.load_stall[PSX_LOAD_REG_NONE], 3u) << "entry 32 takes the latency at each empty retire";
  EXPECT_EQ(g_psx_cyc_batch, 10u + 1u);
}

TEST_P(CpuRunTest, AStepNamingNoRegisterKeepsEntryZeroWhereTheSinkLies) {
  // Entry 0 as the sink (a load cancelled into it): a field of 0 names no
  // register, so its overlap of 2 spends two issues and the third charges.
  CPUState cpu = start_state({PSX_LOAD_REG_NONE, 0, 0, 5, {{0, 2}, {4, 6}}});
  g_psx_cyc_batch = 20;
  xl_cpu_run(&cpu, steps_word({{}, {0, 0, 0}, {4}}), 0);
  EXPECT_EQ(cpu.load_stall[0], 0u);
  EXPECT_EQ(cpu.load_stall[4], 0u);
  EXPECT_EQ(g_psx_cyc_batch, 21u);
}

TEST_P(CpuRunTest, EveryRunLeavesWhatTheInterpretersStepsLeave) {
  const Start starts[] = {
      {PSX_LOAD_REG_NONE, 0, PSX_LOAD_REG_NONE, 5, {}},
      {PSX_LOAD_REG_NONE, 3, 3, 5, {{3, 4}, {32, 5}}},
      {8, 0, PSX_LOAD_REG_NONE, 5, {{8, 2}, {0, 1}}},
      {31, 6, 6, 2, {{6, 1}, {31, 3}, {9, 7}}},
      {PSX_LOAD_REG_NONE, 0, 0, 7, {{0, 3}, {1, 2}}},
      {12, 12, 12, 4, {{12, 2}}},
      {PSX_LOAD_REG_NONE, 0, PSX_LOAD_REG_NONE, 0, {{32, 0}}},
  };
  const std::vector<Steps> runs = {
      {},
      {{}},
      {{3}},
      {{8, 3, 31}},
      {{}, {}, {}, {}},
      {{8}, {8}, {8}, {8}},
      {{6}, {}, {9, 1}, {31}},
      {{12}, {1, 2, 3}, {}, {6, 12}},
      {{}, {31, 30, 29}},
  };
  for (size_t si = 0; si < std::size(starts); ++si) {
    for (size_t ri = 0; ri < runs.size(); ++ri) {
      SCOPED_TRACE(testing::Message() << "start " << si << ", run " << ri);
      CPUState stepped = start_state(starts[si]);
      g_psx_cyc_batch = 30;
      for (const std::vector<u32> &regs : runs[ri]) psx_cyc_step(&stepped, mask_of(regs));
      const Timing want = timing_of(stepped);

      CPUState run = start_state(starts[si]);
      g_psx_cyc_batch = 30;
      xl_cpu_run(&run, steps_word(runs[ri]), 0);
      expect_same(timing_of(run), want);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NestingAndOutside, CpuRunTest, ::testing::Values(1, 0));

// The counter, the batch and its limit.
struct Clock {
  u64 count;
  u32 batch, limit;
  bool operator==(const Clock &) const = default;
};
Clock clock_now() { return {psx_cycle_count, g_psx_cyc_batch, g_psx_cyc_batch_limit}; }

// Outside the nesting, the deadline `ahead` cycles away and `opened` single
// charges already in the batch.
void open_batch(u32 ahead, u32 opened) {
  psx_cycle_count = 5000;
  psx_next_service_cycle = 5000 + ahead;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  for (u32 i = 0; i < opened; ++i) psx_cyc_charge(1);
}

// Outside the nesting a charge into an empty batch sets its limit from the
// next deadline (at most 64 cycles), and the charge that reaches the limit
// commits the batch. Runs of 0-4 charging steps after 0-62 cycles already
// in the batch, the deadline 5 to 1000 cycles ahead (no run reaches it):
// the counter, the batch and its limit as the steps one by one leave them.
TEST(CpuRunOutsideTest, ChargesFromAnEmptyOrFillingBatchLeaveWhatTheStepsOneByOneLeave) {
  const u64 count0 = psx_cycle_count, next0 = psx_next_service_cycle;
  g_psx_cyc_bb_defer = 0;
  for (const u32 ahead : {5u, 6u, 9u, 40u, 63u, 64u, 65u, 70u, 1000u})
    for (const u32 opened : {0u, 1u, 2u, 3u, 59u, 60u, 61u, 62u}) {
      if (opened + 4 >= ahead) continue;
      for (u32 n = 0; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << ahead << " ahead, " << opened << " in the batch, " << n << " steps");
        const auto start = [&] {
          open_batch(ahead, opened);
          return start_state({PSX_LOAD_REG_NONE, 0, PSX_LOAD_REG_NONE, 0, {}});
        };
        CPUState stepped = start();
        for (u32 i = 0; i < n; ++i) psx_cyc_step(&stepped, 0);
        const Clock want = clock_now();
        const Timing want_timing = timing_of(stepped);

        CPUState run = start();
        xl_cpu_run(&run, steps_word(Steps(n)), 0);
        EXPECT_EQ(clock_now(), want);
        expect_same(timing_of(run), want_timing);
      }
    }
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count = count0;
  psx_next_service_cycle = next0;
}

// Steps that name registers, with a load pending into one they name or into
// another, or the sink's overlap still running, from a batch filled up to
// and past the point where the run reaches its limit: the load state, the
// counter and the batch as the steps one by one leave them.
TEST(CpuRunOutsideTest, RunsOverLoadsAtTheBatchLimitLeaveWhatTheStepsLeave) {
  const u64 count0 = psx_cycle_count, next0 = psx_next_service_cycle;
  g_psx_cyc_bb_defer = 0;
  const Start starts[] = {
      {5, 0, PSX_LOAD_REG_NONE, 3, {{5, 1}}},
      {9, 0, PSX_LOAD_REG_NONE, 4, {{5, 2}}},
      {PSX_LOAD_REG_NONE, 5, 5, 2, {{5, 2}, {32, 2}}},
      {7, 5, 5, 6, {{5, 1}, {7, 3}}},
  };
  const std::vector<Steps> runs = {
      {{5}}, {{}, {5}}, {{2, 3, 4}, {}, {5, 9}}, {{9}, {}, {}, {5, 6, 7}}, {{}, {}, {}, {}},
  };
  for (const u32 opened : {0u, 1u, 2u, 59u, 60u, 61u, 62u, 63u})
    for (size_t si = 0; si < std::size(starts); ++si)
      for (size_t ri = 0; ri < runs.size(); ++ri) {
        SCOPED_TRACE(testing::Message() << opened << " in the batch, start " << si << ", run " << ri);
        open_batch(1000, opened);
        CPUState stepped = start_state(starts[si]);
        for (const std::vector<u32> &regs : runs[ri]) psx_cyc_step(&stepped, mask_of(regs));
        const Clock want = clock_now();
        const Timing want_timing = timing_of(stepped);

        open_batch(1000, opened);
        CPUState run = start_state(starts[si]);
        xl_cpu_run(&run, steps_word(runs[ri]), 0);
        EXPECT_EQ(clock_now(), want);
        expect_same(timing_of(run), want_timing);
      }
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count = count0;
  psx_next_service_cycle = next0;
}

// A line fetch with no step left to run, through the small call and through
// the run of no steps: a tag that holds pc costs nothing; a cold line of
// cached code fills from the word at pc to the line's end (the words before
// it stay invalid) and commits the batch with 7 - w cycles, ending the
// overlap at the sink; uncached code keeps no line and costs 4; with the
// cache model off nothing is looked up.
class FetchLineTest : public CpuRunTest {
 protected:
  void SetUp() override {
    CpuRunTest::SetUp();
    memcpy(saved_tags_, g_psx_icache_tv, sizeof saved_tags_);
    saved_active_ = g_psx_icache_active;
    saved_count_ = psx_cycle_count;
    saved_next_ = psx_next_service_cycle;
    psx_next_service_cycle = ~0ull;
  }
  void TearDown() override {
    memcpy(g_psx_icache_tv, saved_tags_, sizeof saved_tags_);
    g_psx_icache_active = saved_active_;
    psx_cycle_count = saved_count_;
    psx_next_service_cycle = saved_next_;
    CpuRunTest::TearDown();
  }

 private:
  u32 saved_tags_[PSX_ICACHE_WORDS];
  s32 saved_active_;
  u64 saved_count_, saved_next_;
};

TEST_P(FetchLineTest, TheLookupAloneFillsAndChargesAsTheGuestFetches) {
  struct Case {
    u32 pc;
    bool held, cache_on;
    u32 fill; // cycles the fetch costs
  };
  const Case cases[] = {
      {0x80041000u, true, true, 0},  {0x8004100Cu, true, true, 0},  {0x80041000u, false, true, 7},
      {0x80041004u, false, true, 6}, {0x80041008u, false, true, 5}, {0x0004100Cu, false, true, 4},
      {0xBFC01234u, false, true, 4}, {0x80041008u, false, false, 0}, {0x80041008u, true, false, 0},
  };
  using Fetch = void (*)(CPUState *, u32);
  const std::array<std::pair<const char *, Fetch>, 2> fetches = {{
      {"the small call", [](CPUState *cpu, u32 pc) { xl_fetch_line(cpu, pc); }},
      {"the run of no steps", [](CPUState *cpu, u32 pc) { xl_cpu_run(cpu, 0, pc); }},
  }};
  for (const auto &[name, fetch] : fetches) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << name << " at " << std::hex << c.pc << (c.held ? " held" : " cold")
                                      << (c.cache_on ? "" : ", cache off"));
      psx_icache_reset();
      g_psx_icache_active = c.cache_on;
      const u32 base = c.pc & ~0xFu, w = (c.pc >> 2) & 3u;
      u32 *tags = &g_psx_icache_tv[(c.pc & 0xFF0u) >> 2];
      if (c.held)
        for (u32 i = 0; i < 4; ++i) tags[i] = base + 4u * i;
      const std::array<u32, 4> tags_before = {tags[0], tags[1], tags[2], tags[3]};
      CPUState cpu = start_state({PSX_LOAD_REG_NONE, 6, PSX_LOAD_REG_NONE, 2, {{6, 2}, {9, 3}}});
      psx_cycle_count = 1000;
      g_psx_cyc_batch = 5;
      g_psx_cyc_batch_limit = 1000;

      fetch(&cpu, c.pc);

      const bool filled = c.fill != 0;
      EXPECT_EQ(psx_cycle_count + g_psx_cyc_batch, 1005u + c.fill);
      EXPECT_EQ(g_psx_cyc_batch, filled ? 0u : 5u) << "a fill commits the batch with it";
      EXPECT_EQ(cpu.load_stall[6], filled ? 0u : 2u) << "a fill ends the overlap at the sink";
      EXPECT_EQ(cpu.load_sink, filled ? 0u : 6u);
      EXPECT_EQ(cpu.load_stall[9], 3u);
      const bool cached_fill = filled && c.pc < 0xA0000000u;
      for (u32 i = 0; i < 4; ++i) {
        if (!cached_fill)
          EXPECT_EQ(tags[i], tags_before[i]) << "word " << i;
        else if (i >= w)
          EXPECT_EQ(tags[i], base + 4u * i) << "word " << i;
        else
          EXPECT_EQ(tags[i] & 2u, 2u) << "word " << i << " stays invalid";
      }
    }
  }
}

// A run's steps, then its line fetch of a cold line at word 1 (6 cycles):
// a load of r5 (latency 3) pending, the sink at entry 0 with nothing left.
// The first step charges and retires the load (r5's overlap 3, the sink
// r5); a second spends one of it and retires nothing (entry 32 takes the
// latency); the fill ends the overlap where the sink then lies. The same in
// conservative time, where each charge is committed at once.
TEST_P(FetchLineTest, TheFillAfterTheStepsEndsTheOverlapTheirRetireLeft) {
  struct Case {
    Steps run;
    bool conservative;
    u32 charged; // by the steps
    u8 last;
  };
  const Case cases[] = {
      {{{2}}, false, 1, 5},
      {{{2}, {}}, false, 1, PSX_LOAD_REG_NONE},
      {{{2}, {7}, {}}, false, 1, PSX_LOAD_REG_NONE},
      {{{2}, {5}, {}}, false, 2, PSX_LOAD_REG_NONE},
      {{{2}}, true, 1, 5},
      {{{2}, {5}, {}}, true, 2, PSX_LOAD_REG_NONE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.run.size() << " steps" << (c.conservative ? ", conservative" : ""));
    psx_icache_reset();
    g_psx_icache_active = 1;
    CPUState cpu = start_state({5, 0, PSX_LOAD_REG_NONE, 3, {{2, 4}, {32, 9}}});
    psx_cycle_count = 1000;
    g_psx_cyc_batch = 5;
    g_psx_cyc_batch_limit = 1000;
    psx_event_step_conservative_set(c.conservative);
    if (c.conservative) psx_cyc_batch_flush();

    xl_cpu_run(&cpu, steps_word(c.run), 0x80041004u);
    psx_event_step_conservative_set(0);

    EXPECT_EQ(psx_cycle_count, 1005u + c.charged + 6u);
    EXPECT_EQ(g_psx_cyc_batch, 0u);
    EXPECT_EQ(cpu.load_stall[5], 0u);
    EXPECT_EQ(cpu.load_stall[2], 0u);
    EXPECT_EQ(cpu.load_sink, 0u);
    EXPECT_EQ(cpu.last_load_reg, c.last);
    EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
    EXPECT_EQ(cpu.load_stall[PSX_LOAD_REG_NONE], c.run.size() > 1 ? 3u : 9u);
    for (u32 i = 1; i < 4; ++i) EXPECT_EQ(g_psx_icache_tv[((0x80041004u & 0xFF0u) >> 2) + i], 0x80041000u + 4u * i);
  }
}

INSTANTIATE_TEST_SUITE_P(NestingAndOutside, FetchLineTest, ::testing::Values(1, 0));

} // namespace
