// A block's steps on the record the compiler follows against the same steps
// on CPUState: every sequence of steps and RAM loads, written back at the
// end (or part way, as a store's hook call does), leaves the same load state
// and the same batch.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "tests/core/core_fixture.h"

#include <cstring>
#include <random>
#include <vector>

namespace core_test {
namespace {

constexpr u32 T0 = 8, T1 = 9, A0 = 4, AT = 1, V0 = 2, K0 = 26;
constexpr u32 bit(u32 r) { return 1u << r; }

struct Op {
  enum Kind { step, load, put, port } kind;
  u32 rt, mask;
  u32 addr = 0; // a port read's address and size
  int size = 4;
};

// Reads whose latency differs from RAM's: ROM, GPUSTAT, a CD register's
// byte, an SPU half-word.
const Op kPorts[] = {{Op::port, 0, 0, 0xBFC00100u, 4},
                     {Op::port, 0, 0, 0x1F801814u, 4},
                     {Op::port, 0, 0, 0x1F801801u, 1},
                     {Op::port, 0, 0, 0x1F801C00u, 2}};
Op port(u32 which, u32 rt, u32 mask) {
  Op op = kPorts[which];
  op.rt = rt;
  op.mask = mask;
  return op;
}

class CycBlock : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    sync_now();
    enter_translated_code();
  }

  // The load state bytes, the latency and the batch.
  struct State {
    u8 bytes[36];
    u32 latency, batch;
    bool operator==(const State &) const = default;
  };
  static State state_of(const CPUState &c) {
    State s{};
    std::memcpy(s.bytes, c.load_stall, sizeof s.bytes);
    s.latency = c.pending_latency;
    s.batch = g_psx_cyc_batch;
    return s;
  }

  // Runs ops from `start` both ways and compares. Every record packs, the
  // random sequences included: the kit relies on it. With `any` the loads
  // take their latency at run time, as a polling wait's do: P and Q, the
  // issue cycles the record leaves to run time and the port's difference in
  // charge are followed here as the kit follows them.
  void expect_same(const CPUState &start, const std::vector<Op> &ops, const char *what, bool any = false) {
    CPUState exact = start;
    const u32 batch0 = g_psx_cyc_batch;
    for (const Op &op : ops) {
      if (op.kind == Op::step) psx_cyc_step(&exact, op.mask);
      if (op.kind == Op::load) psx_cyc_ram_load_timing(&exact, (int)op.rt, op.mask);
      if (op.kind == Op::port) psx_cyc_load_timing(&exact, op.addr, op.size, (int)op.rt, op.mask);
    }
    const State want = state_of(exact);

    g_psx_cyc_batch = batch0;
    CPUState held = start;
    ASSERT_TRUE(psx_cyc_block_opens(&held, batch0)) << what;
    PsxCycBlock s = psx_cyc_block_opened();
    u32 last = 5, before = 5, extra = 0;
    auto put = [&] {
      const PsxCycPacked p = psx_cyc_block_pack(s);
      ASSERT_TRUE(p.fits) << what;
      const PsxCycRunFields f = psx_cyc_block_run_fields(s);
      ASSERT_TRUE(f.fits) << what;
      psx_cyc_block_put_packed(&held, p.a, p.b, batch0 + extra);
      psx_cyc_block_put_run_time(&held, psx_cyc_block_run_word(f, last, before));
      s = psx_cyc_block_written(s);
    };
    auto fix = [&] { extra += s.fix && last < s.fix ? 1u : 0u; };
    for (const Op &op : ops) {
      if (op.kind == Op::step) {
        s = psx_cyc_block_step(s, op.mask);
        fix();
      } else if (op.kind == Op::put) {
        put();
      } else {
        ASSERT_TRUE(any || op.kind == Op::load) << what;
        if (s.pend >= PSX_LOAD_REG_NONE && s.lat == PSX_CYC_BLOCK_RUN_LATENCY) before = last;
        s = psx_cyc_block_load(s, op.rt, op.mask, any);
        fix();
        last = op.kind == Op::load ? 5u : 2u + psx_cyc_wait_states(op.addr & 0x1FFFFFFFu, op.size);
        extra += last - 5u;
      }
    }
    put();
    ASSERT_FALSE(s.unknown) << what;
    EXPECT_EQ(state_of(held), want) << what;
  }
};

TEST_F(CycBlock, OpensOnlyInTheUsualState) {
  struct Case {
    const char *what;
    void (*set)(CPUState &);
    bool ok;
  };
  const Case cases[] = {
      {"after reset", [](CPUState &) {}, true},
      {"a count away from the sink", [](CPUState &c) { c.load_stall[T0] = 3; }, true},
      {"a count at the sink", [](CPUState &c) { c.load_sink = T0, c.load_stall[T0] = 3; }, false},
      {"a count at entry 0", [](CPUState &c) { c.load_stall[0] = 1; }, false},
      {"a load pending", [](CPUState &c) { c.pending_load_reg = T0; }, false},
      {"a batch past 2^31", [](CPUState &) { g_psx_cyc_batch = 0x80000000u; }, false},
  };
  for (const Case &c : cases) {
    CPUState s = cpu;
    g_psx_cyc_batch = 0;
    c.set(s);
    EXPECT_EQ(psx_cyc_block_opens(&s, g_psx_cyc_batch), c.ok) << c.what;
  }
  g_psx_cyc_batch = 0;
}

// The out-of-line store asks the packed record whether entry 32 is the
// opening latency without unpacking it: the answer must follow the pack.
TEST_F(CycBlock, APackedRecordSaysWhetherEntry32IsTheOpeningLatency) {
  struct Case {
    const char *what;
    bool written;
    u32 value;
    bool opening;
  };
  const Case cases[] = {
      {"not written back", false, 0, false},
      {"the opening latency", true, PSX_CYC_BLOCK_OPEN_LATENCY, true},
      {"zero", true, 0, false},
      {"a count", true, 2, false},
      {"the largest count", true, 0xFF, false},
  };
  for (const Case &c : cases) {
    PsxCycBlock s = psx_cyc_block_opened();
    if (c.written) psx_cyc_block_write(s, PSX_LOAD_REG_NONE, c.value);
    const u64 b = psx_cyc_block_pack(s).b;
    EXPECT_EQ(psx_cyc_packed_opening_latency(b), c.opening) << c.what;
    EXPECT_EQ((psx_cyc_packed_entry32(b) & 0x100u) != 0, c.written) << c.what;
  }
}

TEST_F(CycBlock, SequencesMatchTheStepsOnCpuState) {
  using K = Op::Kind;
  struct Case {
    const char *what;
    std::vector<Op> ops;
  };
  const Case cases[] = {
      {"plain steps", {{K::step, 0, bit(V0) | bit(A0)}, {K::step, 0, 0}, {K::step, 0, bit(T1)}}},
      {"a load and its shadow",
       {{K::load, T0, bit(A0)}, {K::step, 0, bit(AT)}, {K::step, 0, bit(A0)}, {K::step, 0, bit(V0)},
        {K::step, 0, bit(V0) | bit(T0)}, {K::step, 0, 0}}},
      {"the shadow running out",
       {{K::load, T0, bit(A0)}, {K::step, 0, 0}, {K::step, 0, 0}, {K::step, 0, 0}, {K::step, 0, 0},
        {K::step, 0, 0}, {K::step, 0, 0}, {K::step, 0, 0}}},
      {"back-to-back loads", {{K::load, T0, bit(A0)}, {K::load, T1, bit(A0)}, {K::step, 0, 0}, {K::step, 0, 0}}},
      {"a load onto the one before", {{K::load, T0, bit(A0)}, {K::load, T0, bit(A0)}, {K::step, 0, bit(T0)}}},
      {"a load into register 0", {{K::load, 0, bit(A0)}, {K::step, 0, 0}, {K::step, 0, 0}, {K::load, T0, 0}}},
      {"a load in the shadow of another",
       {{K::load, T0, bit(A0)}, {K::step, 0, 0}, {K::load, K0, bit(A0)}, {K::step, 0, 0}, {K::step, 0, bit(K0)}}},
      {"written back part way",
       {{K::load, T0, bit(A0)}, {K::step, 0, 0}, {K::put, 0, 0}, {K::step, 0, 0}, {K::step, 0, bit(T0)},
        {K::put, 0, 0}, {K::load, T1, bit(T0)}}},
  };
  for (const Case &c : cases) {
    for (u32 sink : {0u, T1, 31u}) {
      CPUState start = cpu;
      start.load_sink = (u8)sink;
      start.load_stall[V0] = 2; // a count the block does not read until it touches it
      start.pending_latency = 0x105;
      expect_same(start, c.ops, c.what);
    }
  }
}

// A polling wait's loads, from RAM or a port, each case with every port's
// latency: shorter, the same and longer than RAM's.
TEST_F(CycBlock, LoadsOfRunTimeLatencyMatchTheStepsOnCpuState) {
  using K = Op::Kind;
  for (u32 w = 0; w < 4; ++w) {
    const Op read = port(w, T0, bit(A0));
    struct Case {
      const char *what;
      std::vector<Op> ops;
    };
    const Case cases[] = {
        {"closed by its touch", {read, {K::step, 0, 0}, {K::step, 0, bit(T0)}, {K::step, 0, 0}}},
        {"a window running out", std::vector<Op>(1, read)},
        {"written back in the window",
         {read, {K::put, 0, 0}, {K::step, 0, 0}, {K::put, 0, 0}, {K::step, 0, 0}, {K::step, 0, 0}, {K::put, 0, 0},
          {K::step, 0, 0}}},
        {"a RAM load in the window", {read, {K::step, 0, 0}, {K::step, 0, 0}, {K::load, T1, bit(A0)}, {K::step, 0, 0}}},
        {"a port read onto the RAM load before",
         {{K::load, T1, bit(A0)}, port(w, T1, bit(A0)), {K::put, 0, 0}, {K::step, 0, bit(T1)}}},
        {"entry 32 owing the latency before",
         {read, {K::step, 0, 0}, {K::step, 0, 0}, {K::load, T1, bit(A0)}, {K::put, 0, 0}, {K::step, 0, 0},
          {K::step, 0, 0}}},
        {"back-to-back reads", {read, port(3 - w, T1, bit(A0)), {K::step, 0, 0}, {K::put, 0, 0}, {K::step, 0, 0}}},
    };
    for (const Case &c : cases) {
      std::vector<Op> ops = c.ops;
      if (ops.size() == 1)
        for (int i = 0; i < 40; ++i) ops.push_back({K::step, 0, 0});
      CPUState start = cpu;
      start.pending_latency = 0x105;
      expect_same(start, ops, c.what, true);
    }
  }
}

TEST_F(CycBlock, RandomSequencesMatchTheStepsOnCpuState) {
  std::mt19937 gen(45);
  auto rng = [&gen] { return (u32)gen(); };
  for (int round = 0; round < 2000; ++round) {
    CPUState start = cpu;
    start.load_sink = (u8)(rng() % 32);
    for (u32 r = 1; r < 32; ++r)
      if (r != start.load_sink && rng() % 4 == 0) start.load_stall[r] = (u8)(rng() % 6);
    start.load_stall[32] = (u8)rng();
    start.last_load_reg = (u8)(rng() % 33);
    start.pending_latency = rng() % 8;
    g_psx_cyc_batch = rng() % 100;
    // Every other round a polling wait's, with port reads among its loads.
    const bool any = round & 1;
    std::vector<Op> ops;
    const u32 n = 1 + rng() % 12;
    for (u32 i = 0; i < n; ++i) {
      const u32 pick = rng() % 8, regs = 1u << (rng() % 32) | 1u << (rng() % 32);
      if (pick < 2)
        ops.push_back(any && rng() % 2 ? port(rng() % 4, rng() % 32, regs) : Op{Op::load, rng() % 32, regs});
      else if (pick < 3)
        ops.push_back({Op::put, 0, 0});
      else
        ops.push_back({Op::step, 0, rng() % 3 ? regs : 0u});
    }
    expect_same(start, ops, "random", any);
    if (HasFailure()) break;
  }
  g_psx_cyc_batch = 0;
}

TEST_F(CycBlock, AnUncachedFetchIsTheCacheModelsMiss) {
  g_psx_icache_active = 1;
  for (const bool after_load : {false, true}) {
    CPUState start = cpu;
    start.load_sink = (u8)T1;
    const u64 count = psx_cycle_count;

    CPUState exact = start;
    g_psx_cyc_batch = 3;
    if (after_load) {
      psx_cyc_ram_load_timing(&exact, (int)T0, bit(A0));
      psx_cyc_step(&exact, 0);
    }
    psx_icache_fetch_miss(&exact, 0xBFC00100u);
    const State want = state_of(exact);
    const u64 want_count = psx_cycle_count;

    psx_cycle_count = count;
    g_psx_cyc_batch = 3;
    CPUState held = start;
    PsxCycBlock s = psx_cyc_block_opened();
    if (after_load) {
      s = psx_cyc_block_ram_load(s, T0, bit(A0));
      s = psx_cyc_block_step(s, 0);
    }
    s = psx_cyc_block_uncached_fetch(s);
    psx_cyc_block_commit(3 + s.c);
    const PsxCycPacked p = psx_cyc_block_pack(psx_cyc_block_committed(s));
    psx_cyc_block_put_packed(&held, p.a, p.b, 0);
    EXPECT_EQ(state_of(held), want) << after_load;
    EXPECT_EQ(psx_cycle_count, want_count) << after_load;
  }
}

TEST_F(CycBlock, TheCommitIsTheFlushInNormalTime) {
  const u32 opened = g_psx_cyc_batch;
  PsxCycBlock s = psx_cyc_block_opened();
  s = psx_cyc_block_step(s, 0);
  s = psx_cyc_block_ram_load(s, T0, bit(A0));
  const u64 before = psx_cycle_count;
  EXPECT_EQ(psx_cyc_block_commit(opened + s.c), 0) << "no deadline reached";
  EXPECT_EQ(psx_cycle_count, before + 9u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  s = psx_cyc_block_committed(s);
  EXPECT_EQ(s.c, 0u);
  FixtureDevice::event_at = psx_cycle_count + 3;
  sync_now();
  while (s.c < 3) s = psx_cyc_block_step(s, 0); // the load's shadow is free
  EXPECT_EQ(psx_cyc_block_commit(s.c), 1) << "the deadline reached";
  EXPECT_FALSE(FixtureDevice::event_at.has_value());
}

} // namespace
} // namespace core_test
