/*
 * Checks the results and the timing of multiply, divide, GTE commands and unaligned loads and
 * stores. Starting an operation sets a ready mark ahead of the clock, and a later stall call
 * charges whatever part of that wait is left. The tests therefore measure time as a difference
 * from a mark, with batched cycles included, and compare the ready marks with the committed
 * counter.
 */
#include "core/cpu/cpu.h"
#include "core/bus/bus.h"
#include "core/cpu/cycles.h"
#include "core/cpu/muldiv_inline.h"
#include "tests/core/core_fixture.h"

namespace core_test {
namespace {

class Arith : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The base reset leaves the service deadline uncomputed, which would make the first charge
    // commit and run the devices at once; syncing sets a real deadline.
    sync_now();
  }
};

TEST_F(Arith, MultiplyLatencyByOperandMagnitude) {
  struct S {
    s32 x;
    u32 cycles;
  };
  // The values straddle the band edges: -0x800 to 0x7FF costs 7, while 0x800 and -0x801 already
  // cost 10, and 0x100000 costs 14.
  for (S c : {S{0, 7}, S{-1, 7}, S{0x7FF, 7}, S{-0x800, 7}, S{0x800, 10}, S{-0x801, 10},
              S{0xFFFFF, 10}, S{0x100000, 14}, S{INT32_MIN, 14}, S{INT32_MAX, 14}})
    EXPECT_EQ(psx_mult_latency_s(c.x), c.cycles) << c.x;
  struct U {
    u32 x;
    u32 cycles;
  };
  // Unsigned 0xFFFFFFFF is a large operand and costs 14, where the same bits taken as signed -1
  // cost 7.
  for (U c : {U{0, 7}, U{0x7FF, 7}, U{0x800, 10}, U{0xFFFFF, 10}, U{0x100000, 14},
              U{0xFFFFFFFF, 14}})
    EXPECT_EQ(psx_mult_latency_u(c.x), c.cycles) << std::hex << c.x;
}

TEST_F(Arith, DivideResultsIncludingTheUnguardedCases) {
  struct Case {
    bool is_signed;
    u32 n, d, lo, hi;
  };
  // Dividing by zero leaves the dividend in hi and all ones in lo, except that a negative signed
  // dividend gives 1. Signed quotients truncate towards zero, so -7 / 2 is -3 with remainder -1.
  // 0x80000000 / -1 overflows and keeps 0x80000000 with remainder 0.
  const Case cases[] = {
      {true, 7, 0, 0xFFFFFFFF, 7},
      {true, (u32)-7, 0, 1, 0xFFFFFFF9},
      {true, 0, 0, 0xFFFFFFFF, 0},
      {true, (u32)-7, 2, (u32)-3, (u32)-1},
      {true, 7, (u32)-2, (u32)-3, 1},
      {true, 0x80000000, 0xFFFFFFFF, 0x80000000, 0},
      {false, 1234, 0, 0xFFFFFFFF, 1234},
      {false, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0xFFFFFFFF},
      {false, 0xFFFFFFFF, 16, 0x0FFFFFFF, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.n << " / " << c.d);
    if (c.is_signed)
      psx_op_div(&cpu, c.n, c.d);
    else
      psx_op_divu(&cpu, c.n, c.d);
    EXPECT_EQ(cpu.lo, c.lo);
    EXPECT_EQ(cpu.hi, c.hi);
    EXPECT_EQ(cpu.muldiv_ready_cycle, psx_cycle_count + PSX_DIV_LATENCY);
  }
}

TEST_F(Arith, MultiplyResults) {
  // The product is -0xC0000000, or 0xFFFFFFFF40000000 in 64 bits. The first operand picks the
  // latency: -3 gives 7 although the second operand is large.
  psx_op_mult(&cpu, (u32)-3, 0x40000000);
  EXPECT_EQ(cpu.hi, 0xFFFFFFFFu);
  EXPECT_EQ(cpu.lo, 0x40000000u);
  EXPECT_EQ(cpu.muldiv_ready_cycle, psx_cycle_count + 7);
  psx_op_multu(&cpu, 0xFFFFFFFF, 0xFFFFFFFF);
  EXPECT_EQ(cpu.hi, 0xFFFFFFFEu);
  EXPECT_EQ(cpu.lo, 1u);
  EXPECT_EQ(cpu.muldiv_ready_cycle, psx_cycle_count + 14);
}

TEST_F(Arith, MfloWaitsForTheUnit) {
  struct Case {
    u32 ahead;
    u64 charged;
  };
  // Ten cycles of remaining wait are charged in full, but a single one is not charged.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{10, 10}}) {
    SCOPED_TRACE(c.ahead);
    cpu.muldiv_ready_cycle = psx_cycle_count + c.ahead;
    u64 mark = psx_get_cycle_count();
    psx_muldiv_stall(&cpu);
    EXPECT_EQ(since(mark), c.charged);
  }
  // The one-cycle case moves the ready mark instead of charging.
  cpu.muldiv_ready_cycle = psx_cycle_count + 1;
  psx_muldiv_stall(&cpu);
  EXPECT_EQ(cpu.muldiv_ready_cycle, psx_cycle_count);
}

// Translated code keeps its cycles in the batch, the interpreter commits
// them sooner: a multiply read three cycles later stalls the same either way.
TEST_F(Arith, TheUnitsCountCyclesStillInTheBatch) {
  for (bool batched : {false, true}) {
    SCOPED_TRACE(batched);
    sync_now();
    const u64 start = psx_get_cycle_count();
    // The batch is written directly here, so its limit, which psx_cyc_charge would otherwise set,
    // is given by hand.
    if (batched) g_psx_cyc_batch = 2, g_psx_cyc_batch_limit = 0x1000;
    else psx_advance_cycles(2);
    psx_op_mult(&cpu, 3, 5); // ready 7 cycles on
    if (batched) g_psx_cyc_batch += 3;
    else psx_advance_cycles(3);
    psx_muldiv_stall(&cpu);
    // The multiply starts at 2 and is ready at 9; the read comes at 5, so the stall adds 4. The
    // GTE wait below runs the same way: set at 9, ready at 15, read at 11, 4 more charged.
    EXPECT_EQ(psx_get_cycle_count() - start, 2u + 7u);
    psx_gte_set(&cpu, 6);
    if (batched) g_psx_cyc_batch += 2;
    else psx_advance_cycles(2);
    psx_gte_stall(&cpu);
    EXPECT_EQ(psx_get_cycle_count() - start, 2u + 7u + 6u);
    // Advancing by zero commits whatever the batch still holds.
    psx_advance_cycles(0);
  }
}

TEST_F(Arith, MfloStallSpendsTheLoadShadow) {
  cpu.load_sink = 8;
  cpu.load_stall[8] = 4;
  cpu.muldiv_ready_cycle = psx_cycle_count + 3;
  psx_muldiv_stall(&cpu);
  // The 3 cycles waited take the sink's count from 4 to 1. The second wait is longer than the one
  // cycle left, and the count stops at 0 instead of wrapping.
  EXPECT_EQ(cpu.load_stall[8], 1);
  cpu.muldiv_ready_cycle = psx_cycle_count + 5;
  psx_muldiv_stall(&cpu);
  EXPECT_EQ(cpu.load_stall[8], 0);
}

TEST_F(Arith, GteCommandsWaitForThePreviousOne) {
  EXPECT_EQ(psx_gte_cmd_latency(0x0180001), 14u); // RTPS
  EXPECT_EQ(psx_gte_cmd_latency(0x03F), 38u);
  EXPECT_EQ(psx_gte_cmd_latency(0x002), 0u);

  u64 start = psx_get_cycle_count();
  psx_gte_set(&cpu, 14);
  EXPECT_EQ(since(start), 0u);
  // The first command found the unit idle and cost nothing; this one waits out its 14 cycles, then
  // holds the unit for 22 more.
  psx_gte_set(&cpu, 22);
  EXPECT_EQ(since(start), 14u);
  EXPECT_EQ(cpu.gte_ready_cycle, start + 14 + 22);

  u64 mark = psx_get_cycle_count();
  psx_gte_read(&cpu, 3);
  EXPECT_EQ(since(mark), 22u);
  EXPECT_EQ(cpu.pending_latency, 22u);
  EXPECT_EQ(cpu.pending_load_reg, 3);

  mark = psx_get_cycle_count();
  psx_gte_stall(&cpu);
  psx_gte_read(&cpu, 40); // out-of-range destinations go to the sink
  EXPECT_EQ(since(mark), 0u);
  EXPECT_EQ(cpu.pending_latency, 0u);
  EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
}

// The little-endian MIPS I table, s = address & 3.
TEST_F(Arith, PartialLoadsAndStores) {
  const u32 w = 0xA1B2C3D4, rt = 0x11223344;
  struct Case {
    u32 s, lwl, lwr, swl, swr;
  };
  const Case cases[] = {
      {0, (rt & 0x00FFFFFF) | (w << 24), w, (w & 0xFFFFFF00) | (rt >> 24), rt},
      {1, (rt & 0x0000FFFF) | (w << 16), (rt & 0xFF000000) | (w >> 8), (w & 0xFFFF0000) | (rt >> 16),
       (w & 0x000000FF) | (rt << 8)},
      {2, (rt & 0x000000FF) | (w << 8), (rt & 0xFFFF0000) | (w >> 16), (w & 0xFF000000) | (rt >> 8),
       (w & 0x0000FFFF) | (rt << 16)},
      {3, w, (rt & 0xFFFFFF00) | (w >> 24), rt, (w & 0x00FFFFFF) | (rt << 24)},
  };
  // For s = 1, lwl gives 0xC3D43344, lwr 0x11A1B2C3, swl 0xA1B21122 and swr 0x223344D4.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.s);
    u32 a = 0x80000100 + c.s;
    put_ram_word(0x100, w);
    EXPECT_EQ(psx_lwl(&cpu, a, rt, 8, 0), c.lwl);
    EXPECT_EQ(psx_lwr(&cpu, a, rt, 8, 0), c.lwr);
    psx_swl(&cpu, a, rt);
    EXPECT_EQ(psx_read_word(0x80000100), c.swl);
    // The swl above changed the word, so it is restored before swr merges into it.
    put_ram_word(0x100, w);
    psx_swr(&cpu, a, rt);
    EXPECT_EQ(psx_read_word(0x80000100), c.swr);
  }
}

TEST_F(Arith, PartialLoadsUseTheLoadTiming) {
  enter_translated_code();
  u64 mark = psx_get_cycle_count();
  psx_lwl(&cpu, 0x80000103, 0, 8, 0);
  EXPECT_EQ(since(mark), 8u);
  EXPECT_EQ(cpu.pending_load_reg, 8);
  mark = psx_get_cycle_count();
  // Unlike the load, the partial store charges no cycles.
  psx_swr(&cpu, 0x80000100, 0);
  EXPECT_EQ(since(mark), 0u);
}

} // namespace
} // namespace core_test
