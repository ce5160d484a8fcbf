#include "tests/support/guest_harness.h"

#include "core/bus/bus.h"
#include "core/interp/code_integrity.h"
#include "core/dispatch/dispatch.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_tables.h"

#include <cstring>
#include <vector>

namespace psx_test {

void GuestHarness::SetUp() {
  DispatchTest::SetUp();
  set_bios_rows(nullptr, 0);
  xl_game_tables_install();
  g_xl_leave_at_checks = 0;
  install_turn_hook();
}

void GuestHarness::TearDown() {
  g_xl_leave_at_checks = 0;
  g_xl_spin_turns = 0;
  g_xl_trace = nullptr;
  DispatchTest::TearDown();
}

void GuestHarness::use_kernel_bodies(const PsxBiosKernelBody *rows, u32 count) {
  static PsxBiosBackend backend;
  backend = core_test::kFixtureBackend;
  backend.kernel_bodies = rows;
  backend.kernel_body_count = count;
  activate(&backend);
}

u32 GuestHarness::call(u32 address, std::array<u32, 4> a, std::initializer_list<u32> stack_args) {
  static const int kSaved[] = {16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 30};
  turns_ = 0;
  cpu.gpr[29] -= 16 + 4 * (u32)stack_args.size();
  call_sp_ = cpu.gpr[29];
  u32 at = cpu.gpr[29] + 16;
  for (u32 v : stack_args) {
    cpu.write_word(at, v);
    at += 4;
  }
  for (int i = 0; i < 4; ++i) cpu.gpr[4 + i] = a[i];
  cpu.gpr[31] = kSentinelRa;
  stopped_at_ = 0;
  u32 before[32];
  std::memcpy(before, cpu.gpr, sizeof before);
  psx_dispatch_call(&cpu, address, kSentinelRa);
  for (int r : kSaved) EXPECT_EQ(cpu.gpr[r], before[r]) << "callee-saved register " << r;
  return cpu.gpr[2];
}

void GuestHarness::enter(u32 address) {
  turns_ = 0;
  stopped_at_ = 0;
  call_sp_ = cpu.gpr[29];
  cpu.gpr[31] = kSentinelRa;
  psx_dispatch_call(&cpu, address, kSentinelRa);
}

void GuestHarness::in_both_modes(const std::function<void(RunMode)> &body) {
  const CPUState start = cpu;
  std::vector<u8> ram(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);
  auto run = [&](RunMode mode) {
    for (auto &s : stubs_) s.second.calls.clear();
    cpu = start;
    std::memcpy(memory_get_ram_ptr(), ram.data(), ram.size());
    psx_kernel_bless_note_range(0, PSX_RAM_SIZE);
    stores_.clear();
    loads_.clear();
    gte_.clear();
    g_xl_leave_at_checks = mode == RunMode::resume_everywhere;
    body(mode);
    g_xl_leave_at_checks = 0;
  };
  // Re-entered first: there every guest loop passes the step budget.
  run(RunMode::resume_everywhere);
  if (spent_) return;
  const CPUState resumed = cpu;
  const std::vector<Access> stores_resumed = stores_, loads_resumed = loads_;
  const std::vector<u32> gte_resumed = gte_;
  std::vector<u8> ram_resumed(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);
  run(RunMode::straight);
  EXPECT_EQ(0, std::memcmp(cpu.gpr, resumed.gpr, sizeof cpu.gpr)) << "registers differ between the modes";
  EXPECT_EQ(cpu.hi, resumed.hi);
  EXPECT_EQ(cpu.lo, resumed.lo);
  EXPECT_EQ(0, std::memcmp(memory_get_ram_ptr(), ram_resumed.data(), ram.size()))
      << "RAM differs between the modes";
  EXPECT_TRUE(stores_ == stores_resumed) << "the modes stored differently";
  EXPECT_TRUE(loads_ == loads_resumed) << "the modes loaded differently";
  EXPECT_TRUE(gte_ == gte_resumed) << "the modes ran different GTE commands";
}

} // namespace psx_test
