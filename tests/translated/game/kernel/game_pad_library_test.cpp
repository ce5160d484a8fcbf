// The controller library's start-up, stop, kernel patches and port release
// against a fake kernel: a B0 table whose entry 5Bh is E, handler lists in
// guest memory, in every run mode.
#include "translated/game/kernel/guest_game_kernel.h"
#include "core/irq/irq.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Start-up looks up the kernel's B0 table, takes E from entry 5Bh, clears two runs of words at
// fixed offsets from E and captures the addresses of a start and a stop routine there. It then
// links the release record into the priority 1 handler list and starts the service, and stop
// undoes the link and clears the active flag. The fakes keep a real linked list in guest memory,
// so the tests can follow it. The record's verifier and handler are also called on their own,
// against the machine's interrupt and serial port registers.
constexpr u32 kTable = 0x00001000u, kE = 0x00003000u, kHead1 = 0x00000E08u;
constexpr u32 kLink = 0x80129390u, kUnlink = 0x80129408u, kHandler = 0x80129440u, kVerifier = 0x801294A8u;
constexpr u32 kRecord = guest_vblank_release_record, kOther = 0x00002000u;

class PadLibraryFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Entries are four bytes wide, so 5Bh lies at 0x5B * 4 = 0x16C.
    put_word(kTable + 0x16C, kE);
    kernel_call(0xB0, 0x57, kTable);
    kernel_call(0xA0, 0x44, 0);
    kernel_call(0xB0, 0x5B, 1);
    kernel_call(0xB0, 0x12, 0);
    kernel_call(0xB0, 0x13, 0);
    kernel_call(0xB0, 0x14, 0);
    kernel_call(0xB0, 0x15, 0);
    // The kernel's record lists: one head per priority, 8 bytes apart.
    kernel_call(0xC0, 0x02, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      // Priority 1 gives 0xE08 - 8 + 8 = 0xE08, the head that list1() walks.
      const u32 head = kHead1 - 8u + 8u * c.gpr[4];
      // The first word of a record is its link. The old head has to be copied there before the
      // head is overwritten, or the rest of the list is lost.
      m.write_word(c.gpr[5], m.read_word(head));
      m.write_word(head, c.gpr[5]);
      m.gpr[2] = 0;
    });
    kernel_call(0xC0, 0x03, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      u32 link = kHead1 - 8u + 8u * c.gpr[4];
      m.gpr[2] = 0;
      // link is the address of the word that points to r, either the head or the link of the
      // record before, so removal works the same way in both places. A record that is not found
      // leaves the result at 0.
      for (u32 r = m.read_word(link); r != 0; link = r, r = m.read_word(r)) {
        if (r != c.gpr[5]) continue;
        m.write_word(link, m.read_word(r));
        m.gpr[2] = r;
        break;
      }
    });
    stub(kE + 0x884, 0x51);
    stub(kE + 0x894, 0x52);
    put_word(guest_pad_library_active, 0x1234u);
  }
  std::vector<psx_test::Access> patch_stores() {
    std::vector<psx_test::Access> out;
    // Segment bits are masked off so that cached and uncached addresses compare equal. The
    // unsigned subtraction turns an address below E into a huge number, so one comparison checks
    // both ends.
    for (const auto &a : stores())
      if ((a.address & 0x1FFFFFFFu) - kE < 0x1000u) out.push_back({a.width, a.address & 0x1FFFFFFFu, a.value, 0});
    return out;
  }
  std::vector<u32> list1() {
    std::vector<u32> out;
    // The limit of 8 ends the walk even when a record links to itself.
    for (u32 r = word(kHead1); r != 0 && out.size() < 8; r = word(r)) out.push_back(r);
    return out;
  }
};

class PadLibraryTest : public PadLibraryFixture {
 protected:
  void SetUp() override {
    PadLibraryFixture::SetUp();
    load_listing(PSX_LISTING("game_kernel.s"), 0x80128C0Cu);
  }
};

// Both start-up forms: the combined one hands its arguments to B0 15h, the
// other to B0 12h (the service's two receive buffers); the rest is the same.
TEST_F(PadLibraryTest, StartUpPatchesTheKernelLinksTheReleaseAndStartsTheServiceWithItsArguments) {
  struct Form {
    u32 routine, service;
    std::array<u32, 4> args;
  };
  for (const Form &f : {Form{0x80129208u, 0x15, {0x20000001u, 0x801AA6B0u, 0xA2u, 0xA3u}},
                        Form{0x80129298u, 0x12, {0x801AA6B0u, 34u, 0x801AA6D4u, 34u}}}) {
    // The stop at the end of each run clears the flag; an odd value here shows that start-up
    // itself writes the 1.
    put_word(guest_pad_library_active, 0x1234u);
    in_all_modes([&](RunMode mode) {
      cpu.cop0[12] = 0x401u;
      record_stores();
      EXPECT_EQ(call(f.routine, {f.args[0], f.args[1], f.args[2], f.args[3]}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_pad_library_active), 1u);
      std::vector<psx_test::Access> want;
      // The order counts as well: nine zero words from E + 0x62C to E + 0x64C come first, then
      // eleven from E + 0x594 to E + 0x5BC.
      for (u32 i = 0; i < 9; ++i) want.push_back({4, kE + 0x62C + 4 * i, 0, 0});
      for (u32 i = 0; i < 11; ++i) want.push_back({4, kE + 0x594 + 4 * i, 0, 0});
      EXPECT_EQ(patch_stores(), want);
      EXPECT_EQ(word(guest_kernel_pad_start_routine), kE + 0x884);
      EXPECT_EQ(word(guest_kernel_pad_stop_routine), kE + 0x894);
      const auto &b57 = kernel_calls(0xB0, 0x57);
      ASSERT_EQ(b57.size(), 2u);
      // Each patch looks the table up for itself, and the return addresses tell the two apart:
      // 0x80129594 lies inside the eleven-word patch, which starts at 0x80129574.
      EXPECT_EQ(b57[0].gpr[31], 0x8012960Cu);
      EXPECT_EQ(b57[1].gpr[31], 0x80129594u);
      ASSERT_FALSE(kernel_calls(0xB0, f.service).empty()) << std::hex << f.routine;
      // 0x15 ^ 0x12 is 7, which turns 0x15 into 0x12 and 0x12 into 0x15, so this is the other
      // form's service.
      EXPECT_TRUE(kernel_calls(0xB0, f.service ^ (0x15 ^ 0x12)).empty()) << "only its own service call";
      const auto &set_up = kernel_calls(0xB0, f.service).back().gpr;
      EXPECT_EQ((std::array<u32, 4>{set_up[4], set_up[5], set_up[6], set_up[7]}), f.args);
      EXPECT_EQ(kernel_calls(0xB0, 0x5B).back().gpr[4], 0u);
      EXPECT_EQ(list1(), std::vector<u32>{kRecord});
      EXPECT_EQ(word(kRecord + HANDLER_RECORD_HANDLER), kHandler);
      EXPECT_EQ(word(kRecord + HANDLER_RECORD_VERIFIER), kVerifier);
      EXPECT_EQ(cpu.cop0[12] & 0x401u, 0x401u) << "interrupts on again";
      EXPECT_EQ(call(0x801291F8u), 1u);
      EXPECT_EQ(call(0x80129358u), 1u) << "stop";
      EXPECT_EQ(stub_calls(kE + 0x894).size(), 1u);
      EXPECT_TRUE(list1().empty());
      EXPECT_EQ(call(0x801291F8u), 0u);
    });
  }
}

TEST_F(PadLibraryTest, TheElevenWordPatchReturnsWithInterruptsStillOff) {
  in_all_modes([&](RunMode) {
    cpu.cop0[12] = 0x401u;
    call(0x80129574u);
    // The patch enters a critical section and does not leave it, so its caller has to turn
    // interrupts on again.
    EXPECT_EQ(cpu.cop0[12] & 1u, 0u);
  });
}

// Before any start-up the captured routine words are 0: no jump is made.
// The guest word there is a plain jump through the register, which would
// go to address 0, so this runs without the listing.
TEST_F(PadLibraryFixture, StopAndSeparateStartBeforeAnyStartUpReturnWithoutAJump) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x80129328u), 1u);
    EXPECT_EQ(call(0x80129358u), 1u);
    EXPECT_TRUE(stub_calls(kE + 0x884).empty());
    // Only the jump is left out; the kernel services are still called.
    EXPECT_FALSE(kernel_calls(0xB0, 0x13).empty());
    EXPECT_FALSE(kernel_calls(0xB0, 0x14).empty());
  });
}

TEST_F(PadLibraryTest, TheVerifierReadsTheMaskFirstAndTheStatusOnlyWhenItsBitIsSet) {
  put_word(guest_vblank_release_status_pointer, 0x1F801070u);
  struct Case {
    u32 mask, stat, v0;
  };
  // The last case has two status bits pending and still expects 1, so the result is a yes or no
  // and not the raw status.
  for (const Case &c : {Case{0x0, 0x1, 0}, Case{0x1, 0x0, 0}, Case{0x7F1, 0x1, 1}, Case{0x1, 0x3, 1}}) {
    in_all_modes([&](RunMode mode) {
      put_word(0x1F801074u, c.mask);
      cpu.write_word(0x1F801070u, 0); // acknowledge all
      if (c.stat & 1u) psx_irq_raise(0, 0);
      if (c.stat & 2u) psx_irq_raise(1, 0);
      record_loads_and_gte();
      EXPECT_EQ(call(kVerifier), c.v0) << c.mask << " " << c.stat;
      if (mode == RunMode::interpreted) return; // the interpreter logs no loads
      std::vector<u32> io;
      // The loads of the words that hold the register addresses are dropped, which leaves the
      // register reads in their order.
      for (const auto &a : loads())
        if (psx_test::is_mmio(a.address)) io.push_back(a.address & 0x1FFFFFFFu);
      const std::vector<u32> want = c.mask & 1u ? std::vector<u32>{0x1F801074u, 0x1F801070u}
                                                : std::vector<u32>{0x1F801074u};
      EXPECT_EQ(io, want) << "I_MASK first, I_STAT only with its bit set";
    });
  }
}

// The countdown starts at 10, so its first value is 9, never the -1 that ends it at once.
TEST_F(PadLibraryTest, TheHandlerDeselectsThePortWaitsOnItsStackWordAndReturnsZero) {
  put_word(guest_vblank_release_sio_pointer, 0x1F801040u);
  in_all_modes([&](RunMode) {
    record_stores();
    put_half(0x1F80104Au, 0x1003u);
    EXPECT_EQ(call(kHandler), 0u);
    EXPECT_EQ(half(0x1F80104Au), 0u);
    // The countdown lies in the handler's own frame, below the caller's sp, and can still be read
    // after the return. It has run from 10 down to -1.
    EXPECT_EQ(word(cpu.gpr[29] - 16u), 0xFFFFFFFFu);
  });
}

TEST_F(PadLibraryTest, UnlinkOfARecordNotLinkedAndARepeatedLinkKeepTheList) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kUnlink), 1u);
    EXPECT_TRUE(list1().empty());
    EXPECT_EQ(call(kLink), 1u);
    put_word(kRecord, kOther); // another record behind it
    put_word(kOther, 0);
    // Pushing a record that is already the head would make it link to itself and lose kOther, and
    // list1() would return kRecord eight times.
    EXPECT_EQ(call(kLink), 1u);
    EXPECT_EQ(list1(), (std::vector<u32>{kRecord, kOther}));
  });
}

} // namespace
