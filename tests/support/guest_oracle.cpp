// The interpreted run mode: a back end whose dispatch runs every address
// through the interpreter, one instruction at a time, so the guest words of
// a listing give the results the translation must give. Every transfer
// meets the harness's stubs, stops and step budget as a dispatcher turn
// would; calls out of interpreted code come back here through the nested
// dispatch entry.
#include "tests/support/guest_harness.h"

#include "core/dispatch/dispatch.h"
#include "core/interp/dirty_ram.h"
#include "core/interp/interp.h"

#include <gtest/gtest.h>

namespace psx_test {

void GuestHarness::oracle_dispatch(CPUState *, u32 address) { active_->oracle_run(address, 0); }

void GuestHarness::oracle_call(CPUState *, u32 address, u32 return_address) {
  active_->oracle_run(address, return_address);
}

static bool same_pc(u32 a, u32 b) { return ((a ^ b) & 0x1FFFFFFFu) == 0; }

void GuestHarness::oracle_run(u32 address, u32 return_address) {
  ++g_psx_dispatch_depth;
  g_unsupported_seen = 0;
  u32 pc = address, from = address;
  bool arrived = true; // by a transfer: a turn of the dispatcher
  for (;;) {
    if (return_address && same_pc(pc, return_address)) break;
    if (pc == 0) break;
    if (arrived) {
      cpu.pc = 0;
      const u32 stopped = stopped_at_;
      if (turn(pc & 0x1FFFFFFFu)) {
        // A stop reached by a branch back is the turn of an endless loop.
        if (stopped_at_ != stopped && pc <= from) spun_ = true;
        if (g_psx_call_bail) break;
        pc = cpu.gpr[31];
        continue;
      }
    }
    u32 next = pc + 4;
    const int moved = exec_one_fetched(&cpu, pc, fetch_word(pc), &next);
    if (g_unsupported_seen) {
      ADD_FAILURE() << "the interpreter refused 0x" << std::hex << g_unsupported_insn << " at 0x"
                    << g_unsupported_pc << ": " << g_unsupported_reason;
      spent_ = true;
      unwind();
      break;
    }
    if (g_psx_call_bail) break;
    from = pc;
    arrived = moved != 0;
    pc = moved ? cpu.pc : next;
  }
  // The harness's runs end at the sentinel: a bail that comes back there
  // (a stop, the budget) is over.
  if (g_psx_call_bail && return_address == kSentinelRa) g_psx_call_bail = 0;
  cpu.pc = 0;
  dirty_ram_ld_delay_flush(cpu.gpr);
  --g_psx_dispatch_depth;
}

} // namespace psx_test
