// A machine for the GPU library's entry points on top of the driver's:
// the library's listings, its trace print, the interrupt library and the
// A0h:49h stub as stubs, and a driver table of stubs that log every slot
// call in order (the real table stays at guest_gpu_driver_routines).
#pragma once

#include "tests/translated/game/gpu_driver/gpu_driver_fixture.h"

#include <array>

namespace gpu_test {

constexpr u32 kLibPrint = 0x80121BE0u, kInterruptsStart = 0x801062FCu, kGpuCommandStub = 0x80128C1Cu;
constexpr u32 kByteFill = 0x80124F90u, kDriverReset = 0x801246ACu;
constexpr u32 kStubTable = 0x801F0000u;
constexpr u32 kVideoMode = 0x80106D90u, kCopy = 0x8012829Cu;
constexpr u32 stub_routine(u32 offset) { return 0x801F0100u + 4 * offset; }

// An argument register the callee does not read: whatever the caller left
// there matches.
constexpr u32 kAny = 0xA11A11A1u;

// One call as the log saw it: who was called and a0-a3 with the stack word.
struct Call {
  u32 who, a0, a1, a2, a3, stack;
  bool operator==(const Call &o) const {
    const auto same = [](u32 x, u32 y) { return x == y || x == kAny || y == kAny; };
    return who == o.who && same(a0, o.a0) && same(a1, o.a1) && same(a2, o.a2) && same(a3, o.a3) &&
           same(stack, o.stack);
  }
};
inline std::ostream &operator<<(std::ostream &os, const Call &c) {
  return os << std::hex << "0x" << c.who << "(0x" << c.a0 << ", 0x" << c.a1 << ", 0x" << c.a2 << ", 0x" << c.a3
            << " | 0x" << c.stack << ")" << std::dec;
}

class GpuLibraryTest : public GpuDriverTest {
 protected:
  void SetUp() override {
    GpuDriverTest::SetUp();
    load_listing(PSX_LISTING("gpu_library_setup.s"), 0x80121FACu);
    load_listing(PSX_LISTING("gpu_library_transfers.s"), 0x80122390u);
    load_listing(PSX_LISTING("gpu_library_tables.s"), 0x8012274Cu);
    load_listing(PSX_LISTING("gpu_library_drawenv.s"), 0x8012298Cu);
    load_listing(PSX_LISTING("gpu_library_dispenv_apply.s"), 0x80122B58u);
    load_listing(PSX_LISTING("gpu_library_dispenv.s"), 0x80123050u);
    load_listing(PSX_LISTING("gpu_library_env_primitives.s"), 0x801230B4u);
    load_listing(PSX_LISTING("gpu_library_env_packet_rect.s"), 0x80123250u);
    load_listing(PSX_LISTING("gpu_library_env_packet.s"), 0x80123448u);
    load_listing(PSX_LISTING("gpu_library_env_words.s"), 0x801236B8u);
    load_listing(PSX_LISTING("gpu_library_defaults.s"), 0x8012143Cu);
    // The video mode answers video_mode_; the copy copies.
    stub(kVideoMode, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &) { c.gpr[2] = video_mode_; });
    stub(kCopy, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 i = 0; i < s.gpr[6]; ++i) c.write_byte(s.gpr[4] + i, c.read_byte(s.gpr[5] + i));
      c.gpr[2] = s.gpr[4];
    });
    unstub(kRectCheck);
    put_word(guest_gpu_print, kLibPrint);
    logged(kLibPrint, 0);
    logged(kPrint, 0);
    logged(kInterruptsStart, 0);
    logged(kGpuCommandStub, 0);
    logged(kSetDmaCallback, 0);
    for (u32 offset = 0; offset < 64; offset += 4) {
      put_word(kStubTable + offset, stub_routine(offset));
      logged(stub_routine(offset), 0);
    }
    put_word(guest_gpu_driver_table, kStubTable);
  }

  // A stub that logs its call and answers v0.
  void logged(u32 address, u32 v0) {
    stub(address, v0, psx_test::kCallerSaved, [this, address](CPUState &c, const psx_test::StubCall &s) {
      log_.push_back({address, s.gpr[4], s.gpr[5], s.gpr[6], s.gpr[7], c.read_word(s.gpr[29] + 16)});
    });
  }
  // Each mode starts with an empty call log.
  void each_case(const std::function<void(RunMode)> &body) {
    each_mode([&](RunMode mode) {
      log_.clear();
      body(mode);
    });
  }
  // The logged calls, without the stack word unless asked for.
  std::vector<Call> calls(bool with_stack = false) const {
    std::vector<Call> out = log_;
    if (!with_stack)
      for (Call &c : out) c.stack = 0;
    return out;
  }
  // The arguments not given are ones the callee does not read.
  static Call to(u32 who, u32 a0 = kAny, u32 a1 = kAny, u32 a2 = kAny, u32 a3 = kAny, u32 stack = 0) {
    return {who, a0, a1, a2, a3, stack};
  }
  static Call slot(u32 offset, u32 a0 = kAny, u32 a1 = kAny, u32 a2 = kAny, u32 a3 = kAny) {
    return {stub_routine(offset), a0, a1, a2, a3, 0};
  }
  // Fills guest bytes with a pattern that differs per byte.
  void scribble(u32 at, u32 bytes, u8 seed) {
    for (u32 i = 0; i < bytes; ++i) cpu.write_byte(at + i, (u8)(seed + 7 * i));
  }
  bool all_bytes(u32 at, u32 bytes, u8 v) {
    for (u32 i = 0; i < bytes; ++i)
      if ((cpu.read_byte(at + i) & 0xFFu) != v) return false;
    return true;
  }

  std::vector<Call> log_;
  u32 video_mode_ = 0;
};

} // namespace gpu_test
