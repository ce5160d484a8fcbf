// The interpreted run mode: a back end whose dispatch runs every address
// through the interpreter, a block at a time where one runs (one
// instruction at a time under g_interp_per_instruction), so the guest words
// of a listing give the results the translation must give. Every transfer
// meets the harness's stubs, stops and step budget as a dispatcher turn
// would; calls out of interpreted code come back here through the nested
// dispatch entry. Interrupts come where translated code takes them: at the
// edge of every transfer, with the transfer's target as the resume point.
#include "tests/support/guest_harness.h"
#include "tests/support/guest_sides.h"
#include "tests/support/oracle_block.h"

#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace psx_test {

void GuestHarness::oracle_dispatch(CPUState *, u32 address) { active_->oracle_run(address, 0); }

void GuestHarness::oracle_call(CPUState *, u32 address, u32 return_address) {
  active_->oracle_run(address, return_address);
}

static bool same_pc(u32 a, u32 b) { return ((a ^ b) & 0x1FFFFFFFu) == 0; }

// The calls the interpreted run is inside, a host frame each: where each
// returns to and its sp there. A restored register state (the BIOS's
// context restore) returns to an outer one; the frames inside it unwind.
namespace {
struct OracleFrame {
  u32 return_address, sp;
};
std::vector<OracleFrame> s_frames;
size_t s_unwind_to = SIZE_MAX; // the frame that a restored state returns to
} // namespace

// The outer frame whose return this is, or SIZE_MAX: only a stack popped
// above the innermost call's own sp can be one.
static size_t returning_frame(u32 pc, u32 sp) {
  if (s_frames.empty() || sp <= s_frames.back().sp) return SIZE_MAX;
  for (size_t k = s_frames.size() - 1; k-- > 0;)
    if (s_frames[k].return_address && same_pc(pc, s_frames[k].return_address) && sp == s_frames[k].sp) return k;
  return SIZE_MAX;
}

// Whether translated modes check interrupts on the way into `address`
// before its first instruction: a call out of interpreted code stands for
// a call's edge, and a game row checks on entry; BIOS rows do not.
static bool checks_on_entry(u32 address) {
  return g_psx_dispatch_depth > 0 || psx_game_address_in_text(address);
}

void GuestHarness::oracle_run(u32 address, u32 return_address) {
  bool check = checks_on_entry(address);
  const auto is_ram_code = [this](u32 at) {
    const u32 e = at & 0x1FFFFFFFu;
    for (const auto &[lo, hi] : ram_code_)
      if (e >= lo && e < hi) return true;
    return false;
  };
  // A run's first frame: what a fatal stop's long jump left is stale.
  if (g_psx_dispatch_depth <= 0) {
    s_frames.clear();
    s_unwind_to = SIZE_MAX;
  }
  ++g_psx_dispatch_depth;
  const size_t frame = s_frames.size();
  s_frames.push_back({return_address, cpu.gpr[29]});
  u32 pc = address, from = address;
  bool arrived = true; // by a transfer: a turn of the dispatcher
  for (;;) {
    if (s_unwind_to != SIZE_MAX) {
      // A frame inside this one returned here past its own callers.
      if (s_unwind_to == frame) s_unwind_to = SIZE_MAX;
      break;
    }
    if (arrived && check && pc != 0) {
      oracle_edge_check(&cpu, pc);
      if (g_psx_call_bail) break;
    }
    check = true;
    if (return_address && same_pc(pc, return_address)) break;
    if (arrived && (s_unwind_to = returning_frame(pc, cpu.gpr[29])) != SIZE_MAX) break;
    if (pc == 0) break;
    if (arrived) {
      cpu.pc = 0;
      const u32 stopped = stopped_at_;
      if (turn(pc & 0x1FFFFFFFu)) {
        // A stop reached by a branch back is the turn of an endless loop.
        if (stopped_at_ != stopped && pc <= from) spun_ = true;
        if (g_psx_call_bail) break;
        pc = cpu.pc = cpu.gpr[31];
        psx_rfe_escape_check(&cpu); // a fake kernel's return from exception
        continue;
      }
      if (is_ram_code(pc)) {
        // Code the test put in RAM runs as in the translated modes: through
        // the dirty-RAM dispatch, which checks interrupts its own way.
        if (!dirty_ram_dispatch(&cpu, pc, return_address)) {
          ADD_FAILURE() << "the RAM code at 0x" << std::hex << pc << " was declined";
          spent_ = true;
          unwind();
          break;
        }
        psx_rfe_escape_check(&cpu);
        if (g_psx_call_bail) break;
        from = pc;
        pc = cpu.pc;
        check = false;
        continue;
      }
    }
    if (g_interp_per_instruction && sides_recording()) sides_note(cpu, pc);
    const OracleBlock block = oracle_block(&cpu, pc, return_address);
    if (block.refused) {
      ADD_FAILURE() << oracle_refusal();
      spent_ = true;
      unwind();
      break;
    }
    if (g_psx_call_bail) break;
    from = pc;
    arrived = block.moved;
    pc = block.to;
  }
  // The harness's runs end at the sentinel: a bail that comes back there
  // (a stop, the budget) is over.
  if (g_psx_call_bail && return_address == kSentinelRa) g_psx_call_bail = 0;
  cpu.pc = 0;
  dirty_ram_ld_delay_flush(cpu.gpr);
  s_frames.resize(frame);
  --g_psx_dispatch_depth;
}

} // namespace psx_test
