// A guest machine for translated-code tests: RAM, ROM and the dispatcher with
// the collected tables, calls of guest routines until they return to a
// sentinel, and the two run modes every case goes through.
#pragma once

#include "tests/core/dispatch_fixture.h"

#include <array>
#include <functional>

namespace psx_test {

// The return address no routine owns: a call is over when pc reaches it.
constexpr u32 kSentinelRa = 0x80F0F000u;

enum class RunMode { straight, resume_everywhere };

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

  void put_half(u32 addr, u16 v) { cpu.write_half(addr, v); }
  u32 half(u32 addr) { return cpu.read_half(addr) & 0xFFFFu; }
};

} // namespace psx_test
