// A run of kernel code (below 64 KiB) goes on across a transfer that the
// dispatcher would only hand back to the interpreter, and ends where the
// dispatcher would do something else (a row that may run): the walk of a
// handler list leaves the machine as a run ending at every transfer did,
// with an interrupt landing anywhere in it.
#include "core/interp/interp.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/guest_fn.h"
#include "tests/core/interp/interp_fixture.h"
#include "core/cpu/cycles.h"
#include "core/cpu/device_schedule.h"

#include <vector>

namespace core_test {
namespace {

#define WALK 0x80002900u
#define NATIVE_FN 0x400u
#define NATIVE_TAIL 0x410u

// A line-3 event at a set cycle.
u64 s_irq_at = 0;
u32 irq_distance() {
  if (!s_irq_at) return 0xFFFFFFFFu;
  return s_irq_at > psx_cycle_count ? (u32)(s_irq_at - psx_cycle_count) : 0;
}
void irq_advance(u32) {
  if (s_irq_at && psx_cycle_count >= s_irq_at) {
    s_irq_at = 0;
    psx_irq_raise(3, 0);
  }
}
const PsxDeviceClock kIrqClock[] = {{irq_distance, irq_advance, nullptr}};

std::vector<u64> s_delivered_at;
u32 s_native_calls = 0;

void handler(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  s_delivered_at.push_back(psx_get_cycle_count());
  FixtureKernel::ack(cpu, g_i_stat);
  FixtureKernel::kernel_return(cpu);
}

// A kernel function with a row: its RAM words say otherwise.
void native_fn(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  ++s_native_calls;
  psx_cyc_charge(9);
  cpu->gpr[2] = 7;
  fn_leave(cpu, cpu->gpr[31]);
}

// The walk's last jump: a row too.
void native_tail(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  cpu->gpr[3] = 0x77u;
  fn_leave(cpu, cpu->gpr[31]);
}

const PsxBiosDispatchEntry kRows[] = {
    {NATIVE_FN, native_fn},
    {NATIVE_TAIL, native_tail},
    {FIXTURE_BEV_HANDLER & 0x1FFFFFFFu, handler},
    {FIXTURE_HANDLER & 0x1FFFFFFFu, handler},
};

struct Outcome {
  u32 gpr[32], hi, lo, i_stat, native_calls;
  u64 cycles;
  std::vector<u64> delivered_at;
  bool operator==(const Outcome &) const = default;
};

class DirtyRamLow : public InterpTest {
 protected:
  DirtyRamLowTest low_test = nullptr;

  void SetUp() override {
    InterpTest::SetUp();
    low_test = dirty_ram_set_low_interpreted(nullptr);
    dirty_ram_set_low_interpreted(low_test);
    set_bios_rows(kRows, 4);
    psx_device_clocks_install(kIrqClock, 1);
  }
  void TearDown() override {
    dirty_ram_set_low_interpreted(low_test);
    s_irq_at = 0;
    InterpTest::TearDown();
  }

  // Eight records, their functions in turn the two kernel functions and
  // the one with a row.
  void put_list() {
    static const u32 kFns[] = {0x80002A00u, 0x80002A10u, NATIVE_FN};
    put_word(0x80003000u, 0x80003010u);
    for (u32 i = 0; i < 8; ++i) {
      const u32 rec = 0x80003010u + 16 * i;
      put_word(rec, i == 7 ? 0 : rec + 16);
      put_word(rec + 4, kFns[i % 3]);
      put_word(rec + 8, 0x100u * (i + 1));
    }
    put_word(NATIVE_FN, 0x03E00008u);     // jr ra
    put_word(NATIVE_FN + 4, 0x24020064u); // li v0, 100
    put_word(NATIVE_TAIL, 0x03E00008u);     // jr ra
    put_word(NATIVE_TAIL + 4, 0x24030055u); // li v1, 0x55
  }

  // The walk from a cold start, with line 3 raised `irq_after` cycles in
  // (0: never), the run going on across transfers or not.
  Outcome walk(bool go_on, bool per_instruction, u32 irq_after, u64 *runs, u64 *went_on) {
    g_interp_per_instruction = per_instruction;
    load_program("kernel_list_walk.s", WALK);
    put_list();
    dirty_ram_mark_executable_range(0, 0x4000u);
    psx_icache_reset();
    for (u32 &r : cpu.gpr) r = 0;
    cpu.gpr[29] = 0x801FFF00u;
    cpu.hi = cpu.lo = 0;
    g_i_stat = 0;
    g_i_mask = 0x8u;
    s_delivered_at.clear();
    s_native_calls = 0;
    dirty_ram_set_low_interpreted(go_on ? low_test : nullptr);
    const u64 start = psx_get_cycle_count(), runs0 = g_dirty_ram_blocks_run, on0 = g_dirty_ram_low_goes_on;
    s_irq_at = irq_after ? start + irq_after : 0;
    psx_devices_schedule_changed();
    psx_devices_mmio_sync();
    psx_dispatch(&cpu, WALK);
    Outcome o{};
    for (int i = 0; i < 32; ++i) o.gpr[i] = cpu.gpr[i];
    o.hi = cpu.hi;
    o.lo = cpu.lo;
    o.i_stat = g_i_stat;
    o.native_calls = s_native_calls;
    o.cycles = psx_get_cycle_count() - start;
    for (u64 c : s_delivered_at) o.delivered_at.push_back(c - start);
    *runs = g_dirty_ram_blocks_run - runs0;
    *went_on = g_dirty_ram_low_goes_on - on0;
    g_interp_per_instruction = 0;
    return o;
  }
};

TEST_F(DirtyRamLow, AKernelRunGoesOnWhereTheDispatcherWouldInterpretAndLeavesWhatEndingAtEveryTransferLeft) {
  ASSERT_NE(low_test, nullptr) << "the BIOS back end names its test";
  for (const bool per_instruction : {false, true})
  for (u32 irq_after : {0u, 9u, 40u, 150u, 261u, 333u, 390u}) {
    SCOPED_TRACE(testing::Message() << (per_instruction ? "by instructions, " : "by blocks, ") << irq_after);
    u64 runs_ended = 0, runs_on = 0, went_on = 0, none = 0;
    const Outcome ended = walk(false, per_instruction, irq_after, &runs_ended, &none);
    const Outcome on = walk(true, per_instruction, irq_after, &runs_on, &went_on);
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(on, ended);
    // Ten records' worth of sums: the functions' results, the slot loads.
    EXPECT_EQ(on.gpr[19], 8u) << "records walked";
    EXPECT_EQ(on.gpr[17], 3u * 3 + 3u * 10 + 2u * 7) << "the row ran, not its RAM words";
    EXPECT_EQ(on.gpr[18], 0x100u * 36) << "each slot load reached its target's first instruction";
    EXPECT_EQ(on.native_calls, 2u);
    EXPECT_EQ(on.gpr[3], 0x77u) << "the last jump's row ran";
    EXPECT_EQ(on.delivered_at.size(), irq_after ? 1u : 0u);
    EXPECT_GT(went_on, 20u);
    EXPECT_LT(runs_on * 3, runs_ended) << "fewer interpreter runs";
  }
}

} // namespace
} // namespace core_test
