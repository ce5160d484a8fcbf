// The harness's view of every dispatcher turn: stub routines at guest
// addresses and the step budget.
#include "tests/support/guest_harness.h"

#include "core/bios_hle.h"
#include "core/dispatch.h"

#include <gtest/gtest.h>

namespace psx_test {

static GuestHarness *s_active = nullptr;

static u32 key_of(u32 address) { return address & 0x1FFFFFFFu; }

void GuestHarness::stub(u32 address, u32 v0, u32 clobber, StubEffect effect) {
  stubs_[key_of(address)] = Stub{v0, clobber, std::move(effect), {}};
}

void GuestHarness::install_turn_hook() {
  s_active = this;
  g_psx_bios_hle_hook = on_turn;
}

const std::vector<StubCall> &GuestHarness::stub_calls(u32 address) { return stubs_.at(key_of(address)).calls; }

int GuestHarness::on_turn(CPUState *, u32 address) { return s_active ? s_active->turn(address) : 0; }

int GuestHarness::turn(u32 address) {
  if (spent_ || ++turns_ > budget_) {
    if (!spent_) ADD_FAILURE() << "step budget of " << budget_ << " turns spent at 0x" << std::hex << address;
    spent_ = true;
    // Back to the sentinel at the call's stack, unwinding nested loops.
    cpu.gpr[31] = kSentinelRa;
    cpu.gpr[29] = call_sp_;
    g_psx_call_bail = 1;
    return 1;
  }
  auto it = stubs_.find(address);
  if (it == stubs_.end()) return 0;
  Stub &s = it->second;
  StubCall c;
  std::copy(cpu.gpr, cpu.gpr + 32, c.gpr.begin());
  s.calls.push_back(c);
  for (u32 m = s.clobber & ~1u; m; m &= m - 1) cpu.gpr[__builtin_ctz(m)] = kClobberBase | (u32)__builtin_ctz(m);
  cpu.gpr[2] = s.v0;
  if (s.effect) s.effect(cpu, c);
  return 1;
}

} // namespace psx_test
