#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "tests/core/core_fixture.h"

#include <cstring>

namespace core_test {
namespace {

constexpr int T0 = 8, T1 = 9, A0 = 4, AT = 1, K0 = 26;
constexpr u32 bit(int r) { return 1u << r; }

class LoadTiming : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    sync_now();
    enter_translated_code();
  }
};

TEST_F(LoadTiming, BackToBackRamLoadsCharge8Then6AndCloseTheFirstWindow) {
  put_ram_word(0x1000, 0x11111111);
  put_ram_word(0x1004, 0x22222222);
  u64 mark = psx_get_cycle_count();
  EXPECT_EQ(psx_cyc_load_word(&cpu, 0x80001000, T0, bit(A0)), 0x11111111u);
  EXPECT_EQ(since(mark), 1u + 7u);
  EXPECT_EQ(cpu.pending_load_reg, T0);
  EXPECT_EQ(cpu.pending_latency, 5u);

  mark = psx_get_cycle_count();
  EXPECT_EQ(psx_cyc_load_word(&cpu, 0x80001004, T1, bit(A0)), 0x22222222u);
  EXPECT_EQ(since(mark), 1u + 5u);
  EXPECT_EQ(cpu.last_load_reg, T0) << "the first load retired here";
  EXPECT_EQ(cpu.load_stall[T0], 0) << "and its overlap window closed at once";
  EXPECT_EQ(cpu.pending_load_reg, T1);
}

TEST_F(LoadTiming, IndependentInstructionsRunInTheShadowOfALoad) {
  psx_cyc_load_word(&cpu, 0x80001000, T0, bit(A0));
  u64 mark = psx_get_cycle_count();
  psx_cyc_step(&cpu, bit(AT)); // delay slot pays its issue cycle
  EXPECT_EQ(since(mark), 1u);
  EXPECT_EQ(cpu.load_stall[T0], 5);
  EXPECT_EQ(cpu.load_sink, T0);

  mark = psx_get_cycle_count();
  for (int i = 0; i < 5; ++i) psx_cyc_step(&cpu, bit(AT) | bit(A0));
  EXPECT_EQ(since(mark), 0u);
  psx_cyc_step(&cpu, bit(AT));
  EXPECT_EQ(since(mark), 1u) << "the sixth pays again";
}

TEST_F(LoadTiming, TouchingTheLoadedRegisterEndsTheWindow) {
  psx_cyc_load_word(&cpu, 0x80001000, T0, bit(A0));
  psx_cyc_step(&cpu, 0);
  psx_cyc_step(&cpu, bit(T0) | bit(T1));
  EXPECT_EQ(cpu.load_stall[T0], 0);
  u64 mark = psx_get_cycle_count();
  psx_cyc_step(&cpu, 0);
  EXPECT_EQ(since(mark), 1u);
}

TEST_F(LoadTiming, LoadOntoThePrecedingLoadsRegisterCancelsItsRetirement) {
  psx_cyc_load_word(&cpu, 0x80001000, T0, bit(A0));
  u64 mark = psx_get_cycle_count();
  psx_cyc_load_word(&cpu, 0x80001004, T0, bit(A0));
  EXPECT_EQ(since(mark), 1u + 5u);
  EXPECT_EQ(cpu.last_load_reg, 0);
  EXPECT_EQ(cpu.load_stall[0], 0);
  EXPECT_EQ(cpu.load_stall[T0], 0);
  EXPECT_EQ(cpu.pending_load_reg, T0);
}

// LW k0,0(k0) with OR at,zero,k0 in its delay slot, written the way the
// translator emits a load whose delay slot reads the destination.
TEST_F(LoadTiming, DelaySlotReadingTheDestinationSeesTheOldValue) {
  put_ram_word(0x2000, 0xCAFEBABE);
  cpu.gpr[K0] = 0x80002000;
  u64 mark = psx_get_cycle_count();
  u32 loaded = psx_cyc_load_word(&cpu, cpu.gpr[K0], K0, bit(K0));
  psx_cyc_step(&cpu, bit(AT) | bit(K0));
  cpu.gpr[AT] = cpu.gpr[0] | cpu.gpr[K0];
  cpu.gpr[K0] = loaded;
  EXPECT_EQ(cpu.gpr[AT], 0x80002000u);
  EXPECT_EQ(cpu.gpr[K0], 0xCAFEBABEu);
  EXPECT_EQ(since(mark), 1u + 7u + 1u);
}

// The inlined RAM path and the general routine must account identically.
TEST_F(LoadTiming, FastPathMatchesTheGeneralRoutine) {
  CPUState slow = cpu;
  struct Op {
    bool load;
    int rt;
    u32 mask;
  };
  const Op ops[] = {{true, T0, bit(A0)},  {false, 0, bit(AT)}, {true, T1, bit(A0)},
                    {true, T1, bit(T1)},  {false, 0, bit(T1)}, {false, 0, 0},
                    {true, AT, bit(A0)},  {false, 0, 0},       {false, 0, 0},
                    {true, T0, bit(AT)},  {false, 0, bit(T0)}, {false, 0, 0}};
  u64 fast_cycles = 0, slow_cycles = 0;
  for (const Op &op : ops) {
    u64 mark = psx_get_cycle_count();
    if (op.load)
      psx_cyc_load_word(&cpu, 0x80000100, op.rt, op.mask);
    else
      psx_cyc_step(&cpu, op.mask);
    fast_cycles += since(mark);
    mark = psx_get_cycle_count();
    if (op.load)
      psx_cyc_load_word_slow(&slow, 0x80000100, op.rt, op.mask);
    else
      psx_cyc_step(&slow, op.mask);
    slow_cycles += since(mark);
    ASSERT_EQ(std::memcmp(cpu.load_stall, slow.load_stall, 36), 0);
    ASSERT_EQ(cpu.pending_latency, slow.pending_latency);
  }
  EXPECT_EQ(fast_cycles, slow_cycles);
}

TEST_F(LoadTiming, AccessesOutsidePlainRamTakeTheBus) {
  u8 *ram = memory_get_ram_ptr();
  for (u32 i = 0; i < 4; ++i) ram[i] = (u8)(0xA0 + i);
  ram[PSX_RAM_SIZE - 2] = 0x11;
  ram[PSX_RAM_SIZE - 1] = 0x22;
  // A misaligned word at the top of RAM stays inside the array.
  EXPECT_EQ(psx_cyc_load_word(&cpu, 0x801FFFFE, T0, 0), psx_read_word(0x801FFFFE));
  EXPECT_EQ(psx_cyc_load_half(&cpu, 0x801FFFFF, T0, 0), psx_read_half(0x801FFFFF));
  // KSEG2 is not RAM even though its low bits look like it.
  EXPECT_EQ(psx_cyc_load_word(&cpu, 0xC0000000, T0, 0), psx_read_word(0xC0000000));
  EXPECT_NE(psx_cyc_load_word(&cpu, 0xC0000000, T0, 0), 0xA3A2A1A0u);
  // Mirrors and segments of RAM read the same word.
  for (u32 a : {0x00000000u, 0x80000000u, 0xA0000000u, 0x80600000u})
    EXPECT_EQ(psx_cyc_load_word(&cpu, a, T0, 0), 0xA3A2A1A0u) << std::hex << a;
  EXPECT_EQ(psx_cyc_load_half(&cpu, 0x80000002, T0, 0), 0xA3A2u);
}

TEST_F(LoadTiming, RecordersForceTheSlowPathWithTheSameTiming) {
  put_ram_word(0x40, 0x12345678);
  psx_ls_mode_set(1);
  u64 mark = psx_get_cycle_count();
  EXPECT_EQ(psx_cyc_load_word(&cpu, 0x80000040, T0, 0), 0x12345678u);
  EXPECT_EQ(since(mark), 8u);
}

TEST_F(LoadTiming, WaitStatesByRegion) {
  struct Case {
    u32 addr;
    int size;
    u32 latency; // base 2 + wait states
  };
  const Case cases[] = {
      {0x80001000, 4, 5},  {0x1F801C00, 4, 38}, {0x1F801DFE, 2, 18}, {0x1F801800, 1, 8},
      {0x1F801802, 2, 14}, {0x1F801810, 4, 3},  {0x1F801824, 4, 3},  {0x1F801044, 4, 3},
      {0x1F801070, 4, 3},  {0x1F8010F0, 4, 3},  {0x1F801010, 4, 3},  {0x1F801104, 4, 3},
      {0x1F801400, 4, 2},  {0x1F802000, 1, 2},  {0xBFC00000, 4, 2},  {0x1F000000, 4, 2},
      // Each range's first and last bytes and its neighbours', every width.
      {0x007FFFFC, 4, 5},  {0x00800000, 4, 2},  {0x1F800FFC, 4, 2},  {0x1F801000, 1, 3},
      {0x1F801023, 1, 3},  {0x1F801020, 4, 3},  {0x1F801024, 4, 2},  {0x1F80103C, 4, 2},
      {0x1F801040, 2, 3},  {0x1F80105F, 1, 3},  {0x1F801060, 4, 2},  {0x1F80106C, 4, 2},
      {0x1F801077, 1, 3},  {0x1F801078, 4, 2},  {0x1F801080, 4, 3},  {0x1F8010FF, 1, 3},
      {0x1F80113E, 2, 3},  {0x1F801140, 4, 2},  {0x1F8017FC, 4, 2},  {0x1F80180F, 1, 8},
      {0x1F80180C, 4, 26}, {0x1F801814, 4, 3},  {0x1F801818, 4, 2},  {0x1F80181C, 2, 2},
      {0x1F801820, 4, 3},  {0x1F801827, 1, 3},  {0x1F801828, 4, 2},  {0x1F801BFC, 4, 2},
      {0x1F801FFF, 1, 18}, {0x1F801FFC, 4, 38}, {0x1F801C01, 2, 18}, {0x1F802FFF, 1, 2},
      {0x1F803000, 4, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.addr);
    cpu.pending_load_reg = PSX_LOAD_REG_NONE;
    cpu.last_load_reg = PSX_LOAD_REG_NONE;
    std::memset(cpu.load_stall, 0, sizeof cpu.load_stall);
    u64 mark = psx_get_cycle_count();
    psx_cyc_load_timing(&cpu, c.addr, c.size, T0, 0);
    EXPECT_EQ(cpu.pending_latency, c.latency);
    EXPECT_EQ(since(mark), 1u + c.latency + 2u);
  }
}

TEST_F(LoadTiming, ScratchpadChargesOnlyTheIssueCycle) {
  u64 mark = psx_get_cycle_count();
  psx_cyc_load_word(&cpu, 0x1F800010, T0, 0);
  EXPECT_EQ(since(mark), 1u);
  EXPECT_EQ(cpu.pending_latency, 0u);
  EXPECT_EQ(cpu.pending_load_reg, T0);
}

// A scratchpad load reads its bytes in any segment, costs its issue cycle
// alone (none in a load's shadow), retires the load before it (into entry 0
// when it loads that load's register) and ends the overlap window, with a
// recorder on or off alike.
TEST_F(LoadTiming, ScratchpadLoadsBySizeAndWhatComesBefore) {
  enum Before { NOTHING, RAM_LOAD_T0, RAM_LOAD_T0_THEN_STEP };
  struct Case {
    u32 addr;
    int size;
    Before before;
    int rt;
    u32 value;
    u64 cycles;
    u8 last_load_reg;
  };
  const Case cases[] = {
      {0x1F800010, 4, NOTHING, T1, 0x44332211u, 1, PSX_LOAD_REG_NONE},
      {0x9F800012, 2, RAM_LOAD_T0, T1, 0x4433u, 1, T0},
      {0xBF800013, 1, RAM_LOAD_T0, T0, 0x44u, 1, 0},
      {0x1F8003FC, 4, RAM_LOAD_T0_THEN_STEP, T1, 0xDDCCBBAAu, 0, PSX_LOAD_REG_NONE},
      {0x9F8003FE, 2, RAM_LOAD_T0_THEN_STEP, T0, 0xDDCCu, 0, PSX_LOAD_REG_NONE},
  };
  u8 *pad = memory_get_scratchpad_ptr();
  const u8 bytes[] = {0x11, 0x22, 0x33, 0x44};
  const u8 top[] = {0xAA, 0xBB, 0xCC, 0xDD};
  std::memcpy(pad + 0x10, bytes, 4);
  std::memcpy(pad + 0x3FC, top, 4);
  for (const int ls_mode : {0, 1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << c.addr << " ls_mode " << ls_mode);
      g_ls_mode = 0;
      std::memset(cpu.load_stall, 0, sizeof cpu.load_stall);
      cpu.load_sink = 0;
      cpu.pending_load_reg = PSX_LOAD_REG_NONE;
      cpu.last_load_reg = PSX_LOAD_REG_NONE;
      if (c.before != NOTHING) psx_cyc_load_word(&cpu, 0x80001000, T0, bit(A0));
      if (c.before == RAM_LOAD_T0_THEN_STEP) psx_cyc_step(&cpu, bit(AT));
      g_ls_mode = ls_mode;
      const u64 mark = psx_get_cycle_count();
      const u32 v = c.size == 4   ? psx_cyc_load_word(&cpu, c.addr, c.rt, bit(A0))
                    : c.size == 2 ? psx_cyc_load_half(&cpu, c.addr, c.rt, bit(A0))
                                  : psx_cyc_load_byte(&cpu, c.addr, c.rt, bit(A0));
      g_ls_mode = 0;
      EXPECT_EQ(v, c.value);
      EXPECT_EQ(since(mark), c.cycles);
      EXPECT_EQ(cpu.pending_load_reg, c.rt);
      EXPECT_EQ(cpu.pending_latency, 0u);
      EXPECT_EQ(cpu.last_load_reg, c.last_load_reg);
      EXPECT_EQ(cpu.load_sink, 0);
      EXPECT_EQ(cpu.load_stall[T0], 0) << "the read ends the window";
      u64 next = psx_get_cycle_count();
      psx_cyc_step(&cpu, 0);
      EXPECT_EQ(since(next), 1u) << "nothing left to overlap";
    }
  }
}

TEST_F(LoadTiming, ByteAndGteLoadsReadRamDirectlyOrThroughTheBus) {
  put_ram_word(0x1FFFFC, 0x44332211);
  u64 mark = psx_get_cycle_count();
  EXPECT_EQ(psx_cyc_load_byte(&cpu, 0x801FFFFF, T0, 0), 0x44u);
  EXPECT_EQ(since(mark), 8u);
  psx_cyc_step(&cpu, 0); // retires the byte load
  mark = psx_get_cycle_count();
  EXPECT_EQ(psx_cyc_lwc2_read(&cpu, 0x801FFFFC), 0x44332211u);
  EXPECT_EQ(since(mark), 1u + 3u) << "base 1 + RAM 3, no issue cycle of its own";
  EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
  EXPECT_EQ(psx_cyc_lwc2_read(&cpu, 0x801FFFFE), psx_read_word(0x801FFFFE));
}

TEST_F(LoadTiming, LoadDelayOffChargesNothing) {
  expect_in_fresh_process("PSX_LOAD_DELAY", "0", [] {
    CPUState c;
    psx_cpu_reset(&c);
    psx_devices_service_to_now();
    g_psx_cyc_bb_defer = 1;
    u64 mark = psx_get_cycle_count();
    psx_cyc_load_word(&c, 0x80000000, T0, bit(A0));
    psx_cyc_load_half(&c, 0x80000010, T1, bit(A0));
    psx_cyc_load_word_slow(&c, 0x1F801C00, T0, 0);
    psx_cyc_load_byte(&c, 0x80000003, T0, 0);
    u8 zero[33] = {};
    return psx_get_cycle_count() == mark && std::memcmp(c.load_stall, zero, 33) == 0 &&
           c.pending_load_reg == PSX_LOAD_REG_NONE;
  });
}

TEST_F(LoadTiming, MmioWaitOffLeavesBaseAndIssue) {
  expect_in_fresh_process("PSX_MMIO_WAIT", "0", [] {
    CPUState c;
    psx_cpu_reset(&c);
    psx_devices_service_to_now();
    g_psx_cyc_bb_defer = 1;
    psx_cyc_load_timing(&c, 0x1F801C00, 4, T0, 0);
    return c.pending_latency == 2u && psx_get_cycle_count() == 1u + 2u + 2u;
  });
}

TEST_F(LoadTiming, PollProofAddsToEveryRamLoad) {
  expect_in_fresh_process("PSX_POLL_PROOF", "3", [] {
    CPUState c;
    psx_cpu_reset(&c);
    psx_devices_service_to_now();
    g_psx_cyc_bb_defer = 1;
    psx_cyc_load_word(&c, 0x80000000, T0, 0);
    u64 ram = psx_get_cycle_count();
    psx_cyc_load_word(&c, 0x1F800000, T1, 0);
    return ram == 8u + 3u && psx_get_cycle_count() == ram + 1u;
  });
}

} // namespace
} // namespace core_test
