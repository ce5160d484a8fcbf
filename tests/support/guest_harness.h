// A guest machine for translated-code tests: RAM, ROM and the dispatcher with
// the collected tables, calls of guest routines until they return to a
// sentinel, and the two run modes every case goes through.
#pragma once

#include "tests/core/dispatch_fixture.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace psx_test {

// The return address no routine owns: a call is over when pc reaches it.
constexpr u32 kSentinelRa = 0x80F0F000u;

enum class RunMode { straight, resume_everywhere };

// What a stub overwrites unless told otherwise: at, v1, a0-a3, t0-t9, so a
// value wrongly kept in one across a guest call shows.
constexpr u32 kCallerSaved = 0x0300FFFAu;
// The value a clobbered register gets: its number in the low byte.
constexpr u32 kClobberBase = 0xC10B0000u;

// The registers a stub found at its call.
struct StubCall {
  std::array<u32, 32> gpr;
};
// Runs after the clobber and v0; may set further results.
using StubEffect = std::function<void(CPUState &, const StubCall &)>;

class GuestHarness : public core_test::DispatchTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Calls the routine at `address` with a0-a3 (further arguments from
  // sp + 16 of a frame the harness reserves) until it returns to the
  // sentinel; returns v0. Fails the test when a callee-saved register
  // (s0-s7, fp, gp, sp) differs afterwards.
  u32 call(u32 address, std::array<u32, 4> a = {}, std::initializer_list<u32> stack_args = {});

  // Runs `body` once per mode, from the same machine state, and fails when
  // the modes leave different registers or RAM.
  void in_both_modes(const std::function<void(RunMode)> &body);

  // Activates a back end with the fixture image and these kernel bodies
  // (static storage), so kernel keys pass the blessing against the ROM.
  static void use_kernel_bodies(const PsxBiosKernelBody *rows, u32 count);

  // A host routine at a guest address: records the call, overwrites the
  // `clobber` registers, sets v0, runs `effect` and returns to ra.
  void stub(u32 address, u32 v0, u32 clobber = kCallerSaved, StubEffect effect = {});
  const std::vector<StubCall> &stub_calls(u32 address);

  // Dispatcher turns one call() may take before the test fails as stuck in
  // a guest loop. Resume-everywhere mode makes every branch a turn, and
  // in_both_modes runs it first.
  void set_step_budget(u64 turns) { budget_ = turns; }
  bool budget_spent() const { return spent_; }

  void put_half(u32 addr, u16 v) { cpu.write_half(addr, v); }
  u32 half(u32 addr) { return cpu.read_half(addr) & 0xFFFFu; }

 private:
  struct Stub {
    u32 v0, clobber;
    StubEffect effect;
    std::vector<StubCall> calls;
  };
  void install_turn_hook();
  static int on_turn(CPUState *cpu, u32 address);
  int turn(u32 address);

  std::map<u32, Stub> stubs_;
  u64 budget_ = 1000000, turns_ = 0;
  bool spent_ = false;
  u32 call_sp_ = 0;
};

} // namespace psx_test
