// The shell's screen routines in every run mode, against a scripted GPU
// status word: the set-up and clear sequences word for word, both swaps,
// the ready wait's register contract and both field-wait methods (region 2
// reads 0, so a non-zero method is the status method).
#include "translated/bios/shell/guest_bios_shell.h"
#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/support/guest_harness.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;
using psx_test::StubCall;

// kWait doubles as the load address of the one listing; the other three are entry points within
// it.
constexpr u32 kWait = 0x80031428u, kClear = 0x8003144Cu, kField = 0x800315A8u, kSetup = 0x80031694u;
constexpr u32 kCallback = 0x80070000u;
constexpr u32 kGp0 = 0x1F801810u, kGp1 = 0x1F801814u;
constexpr u32 kReady = 0x04000000u, kBit31 = 0x80000000u, kBit13 = 0x00002000u;

// GPUSTAT reads `before` until the callback has run `flip_after` times,
// then `after`; ready (bit 26) reads clear for the first `busy` reads. The
// vertical-blank flag rises with the callback's `irq_after`th call.
struct FakeStatus {
  // The switch to `after` depends on the callback count, not on the number of reads, so a wait
  // that polled without calling back would never see it. The default ~0u keeps `before` in force.
  u32 before = kReady, after = kReady, flip_after = ~0u, busy = 0, reads = 0, callbacks = 0;
  // Compared for equality, so the flag rises once, and with the default it stays down.
  u32 irq_after = ~0u;
};
// File-level because the port hooks are plain functions that cannot capture the fixture. Each mode
// run assigns a whole new value, which also returns both counters to zero.
FakeStatus s_st;
MmioDevices s_ports;

u32 read_status() {
  const u32 v = s_st.callbacks >= s_st.flip_after ? s_st.after : s_st.before;
  // Counting from zero, busy = 2 hides bit 26 from the first two reads and shows it on the third;
  // the other bits come through untouched.
  return s_st.reads++ < s_st.busy ? v & ~kReady : v;
}

// Expected and recorded stores both pass through here, so the width and the last field are equal
// on both sides and a comparison rests on order, port and value.
Access st(u32 address, u32 value) { return {4, address, value, 0}; }

class ShellScreenTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("shell_screen.s"), kWait);
    // Copying the current table first keeps the handlers of the other devices; only the three GPU
    // entries are replaced.
    s_ports = *g_mmio_devices;
    s_ports.gpu_read_gpustat = read_status;
    s_ports.gpu_write_gp0 = [](u32) {};
    s_ports.gpu_write_gp1 = [](u32) {};
    mmio_devices_install(&s_ports);
    cpu.gpr[29] = 0x801FFF00u;
    // The callback has no guest code behind it. It counts its calls, which drives read_status(),
    // and can raise bit 0 of I_STAT, the vertical blank.
    stub(kCallback, 0, psx_test::kCallerSaved, [](CPUState &, const StubCall &) {
      if (++s_st.callbacks == s_st.irq_after) g_i_stat |= 1u;
    });
    record_stores();
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
  std::vector<Access> gpu_stores() {
    std::vector<Access> out;
    for (const Access &a : mmio_stores()) {
      // Dropping the segment bits lets a store through 0xBF801814 match the same port written as
      // 0x1F801814.
      const u32 p = a.address & 0x1FFFFFFFu;
      if (p == kGp0 || p == kGp1) out.push_back(st(p, a.value));
    }
    return out;
  }
};

TEST_F(ShellScreenTest, DisplaySetUpSendsTheModeForTheStandardAndTheDrawingArea) {
  // The modes differ in bit 3, the PAL bit, and 5 next to 1 shows that any non-zero flag selects
  // it.
  for (const auto &[flag, mode] : {std::pair{0u, 0x08000027u}, {5u, 0x0800002Fu}, {1u, 0x0800002Fu}}) {
    in_all_modes([&](RunMode) {
      s_st = {.busy = 1};
      call(kSetup, {flag});
      const std::vector<Access> want = {st(kGp1, 0),           st(kGp1, mode),          st(kGp1, 0x06C60260u),
                                        st(kGp1, 0x0703FC10u), st(kGp1, 0x05000800u),   st(kGp0, 0xE3000000u),
                                        st(kGp0, 0xE4077E7Fu), st(kGp0, 0xE5000000u)};
      EXPECT_EQ(gpu_stores(), want) << flag;
    });
  }
}

TEST_F(ShellScreenTest, ClearFillsTheShownAreaAndSwapsMoveDrawingToTheOtherArea) {
  struct Case {
    u32 mode, buffer_before, buffer_after;
    std::vector<Access> gpu;
  };
  // Mode 0 fills at x 0 whichever buffer is current. A non-zero mode toggles the buffer: 0 to 1
  // shows x 0x280 and draws at 0, 1 to 0 the reverse. The fill word takes the colour's low 24 bits
  // under command 0x02, and 0x01E00280 is 480 lines by 640 pixels. For the second area the right
  // edge is 0x280 + 0x27F = 0x4FF, whose low ten bits, 0x0FF, appear in 0xE4077CFF.
  const Case cases[] = {
      {0, 0, 0, {st(kGp0, 0x02336699u), st(kGp0, 0), st(kGp0, 0x01E00280u)}},
      {0, 1, 1, {st(kGp0, 0x02336699u), st(kGp0, 0), st(kGp0, 0x01E00280u)}},
      {1, 0, 1,
       {st(kGp1, 0x05000280u), st(kGp0, 0xE3000000u), st(kGp0, 0xE4077E7Fu), st(kGp0, 0xE5000000u),
        st(kGp0, 0x02336699u), st(kGp0, 0), st(kGp0, 0x01E00280u)}},
      {7, 1, 0,
       {st(kGp1, 0x05000000u), st(kGp0, 0xE3000280u), st(kGp0, 0xE4077CFFu), st(kGp0, 0xE5000280u),
        st(kGp0, 0x02336699u), st(kGp0, 0x00000280u), st(kGp0, 0x01E00280u)}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      s_st = {.busy = 2};
      put_word(shell_draw_buffer, c.buffer_before);
      // An arbitrary pattern, so that any write to the parity by the clear would be noticed.
      put_word(shell_field_parity, 0x5A5A5A5Au);
      call(kClear, {c.mode, 0xFF336699u});
      EXPECT_EQ(gpu_stores(), c.gpu) << c.mode << " from " << c.buffer_before;
      EXPECT_EQ(word(shell_draw_buffer), c.buffer_after);
      EXPECT_EQ(word(shell_field_parity), 0x5A5A5A5Au);
      EXPECT_EQ(word(0x801FFEF4u), 0xFF336699u) << "the colour in the caller's a1 slot (the call reserves 16 bytes)";
    });
  }
}

TEST_F(ShellScreenTest, ReadyWaitPollsUntilBit26AndChangesOnlyA0V0V1) {
  for (const u32 busy : {0u, 3u}) {
    in_all_modes([&](RunMode) {
      s_st = {.busy = busy};
      for (u32 r = 1; r < 32; ++r)
        if (r != 29) cpu.gpr[r] = 0x11110000u + r;
      std::array<u32, 32> before;
      std::copy(std::begin(cpu.gpr), std::end(cpu.gpr), before.begin());
      // The arguments repeat the pattern already placed in registers 4 to 7; other values would
      // make the comparison with `before` fail for 5 to 7.
      EXPECT_EQ(call(kWait, {0x11110004u, 0x11110005u, 0x11110006u, 0x11110007u}), kReady);
      EXPECT_EQ(s_st.reads, busy + 1);
      for (u32 r = 5; r < 26; ++r) EXPECT_EQ(cpu.gpr[r], before[r]) << "register " << r;
    });
  }
}

// The bus answers 0 to a word read of expansion region 2, never the host's
// signature, so a0 = 1 always takes the status method.
TEST_F(ShellScreenTest, StatusMethodTestsBeforeCallingAndFlipsTheParity) {
  struct Case {
    u32 flag, before, after, callbacks, flag_after;
  };
  // Parity 0 waits for bit 31 set with bit 13 clear, a non-zero parity for the opposite pair. One
  // matching bit is not enough: with parity 0, both bits set still costs a callback. Afterwards
  // the parity is its logical inverse, so 7 becomes 0 just as 1 does.
  const Case cases[] = {
      {0, kBit31, kBit31, 0, 1},          {0, 0, kBit31, 1, 1},           {0, kBit31 | kBit13, kBit31, 1, 1},
      {0, kBit13, kBit31, 1, 1},          {1, kBit13, kBit13, 0, 0},      {1, kBit31, kBit13, 1, 0},
      {1, 0, kBit13, 1, 0},               {1, kBit31 | kBit13, kBit13, 1, 0}, {7, kBit13, kBit13, 0, 0},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      // The status turns right after one callback, so a count of 0 proves it was tested before the
      // first call.
      s_st = {.before = kReady | c.before, .after = kReady | c.after, .flip_after = 1};
      put_word(shell_field_parity, c.flag);
      const u32 mask = g_i_mask;
      call(kField, {1, kCallback});
      EXPECT_EQ(s_st.callbacks, c.callbacks) << c.flag << " " << std::hex << c.before;
      EXPECT_EQ(word(shell_field_parity), c.flag_after);
      EXPECT_EQ(g_i_mask, mask);
    });
  }
}

TEST_F(ShellScreenTest, InterruptMethodRestoresTheMaskAndAcknowledgesOnlyTheBlank) {
  in_all_modes([&](RunMode) {
    s_st = {.irq_after = 2};
    // The blank's bit is clear in this mask, so a wait that enabled it and left it on would be
    // caught.
    g_i_mask = 0x0000040Cu;
    g_i_stat = 0x00000012u;
    cpu.cop0[12] &= ~1u; // as the shell runs: guest interrupts off
    put_word(shell_field_parity, 1);
    call(kField, {0, kCallback});
    // The first call raises nothing, so the wait has to go round again before it sees the flag.
    EXPECT_EQ(s_st.callbacks, 2u);
    EXPECT_EQ(g_i_mask, 0x0000040Cu);
    EXPECT_EQ(g_i_stat, 0x00000012u) << "the other pending flags stay";
    EXPECT_EQ(word(shell_field_parity), 1u) << "the parity is the status method's alone";
    // Both registers are globals outside the fixture's own state, so they are cleared before the
    // next mode runs.
    g_i_stat = 0;
    g_i_mask = 0;
  });
}

} // namespace
