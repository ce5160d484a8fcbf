// A wait run twice from one machine state, with the skip of its passes and
// pass by pass, and where each run left: its result, cycles, registers,
// RAM, I_STAT and the passes and cycles skipped.
#pragma once

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/bus/cpu_record.h"
#include "core/interp/wait_skip/wait_skip.h"
#include "core/irq/irq_regs.h"

#include <gtest/gtest.h>

#include <vector>

namespace psx_test {

struct WaitLeave {
  u32 v0;
  u64 cycles;
  std::vector<u32> gpr;
  std::vector<u8> ram;
  u32 i_stat;
  u64 skipped, skipped_cycles;
};

// run() starts the wait and returns v0, with the bus's own store accessors
// (a recorder's keep the skip off); the CPU goes back to where it was.
template <class Run> WaitLeave wait_leave(CPUState &cpu, bool skip, Run run) {
  const CPUState before = cpu;
  cpu.write_byte = psx_write_byte, cpu.write_half = psx_write_half, cpu.write_word = psx_write_word;
  psx_cpu_store_accessors_changed(&cpu);
  psx_wait_skip_enable(skip);
  const u64 start = psx_get_cycle_count(), passes = g_wait_skip_passes, skipped = g_wait_skip_cycles;
  const u32 v0 = run();
  WaitLeave out{v0,
                psx_get_cycle_count() - start,
                std::vector<u32>(cpu.gpr, cpu.gpr + 32),
                std::vector<u8>(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE),
                g_i_stat,
                g_wait_skip_passes - passes,
                g_wait_skip_cycles - skipped};
  psx_wait_skip_enable(1);
  cpu = before;
  psx_cpu_store_accessors_changed(&cpu);
  return out;
}

// The run with the skip left where the one pass by pass did.
inline void expect_same_leave(const WaitLeave &skipped, const WaitLeave &stepped) {
  EXPECT_EQ(stepped.skipped, 0u);
  EXPECT_EQ(skipped.v0, stepped.v0);
  EXPECT_EQ(skipped.cycles, stepped.cycles);
  EXPECT_EQ(skipped.gpr, stepped.gpr);
  EXPECT_TRUE(skipped.ram == stepped.ram) << "RAM differs";
  EXPECT_EQ(skipped.i_stat, stepped.i_stat);
}

} // namespace psx_test
