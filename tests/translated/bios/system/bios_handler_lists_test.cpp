// The interrupt-handler list set-up in every run mode, the guest code of
// handler_lists.s interpreted included.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kSetUp = 0xBFC06A38u, kClear = 0xBFC06084u;
// What the stubbed allocation answers. It is also the value the routine must publish and pass to
// the clear.
constexpr u32 kHeads = 0x80104000u;

class HandlerListsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("handler_lists.s"), kSetUp);
    // The block clear, as the C library does it.
    stub(kClear, 0, psx_test::kCallerSaved & ~(1u << 4 | 1u << 5), [](CPUState &m, const psx_test::StubCall &c) {
      // The mask above leaves a0 and a1 out of the registers the stub spoils, so the guest code
      // may still rely on both after the clear. The loop counts bytes: a1 = 32 clears 8 words.
      for (u32 i = 0; i < c.gpr[5]; ++i) m.write_byte(c.gpr[4] + i, 0);
    });
    // Twelve words, each nonzero and different: the 32 bytes of the heads and 16 beyond them. A
    // word that was not cleared, or one cleared too far, shows by its value.
    for (u32 a = kHeads; a < kHeads + 48; a += 4) put_word(a, 0xBB000000u | a);
    // Nonzero markers, so the failure test can tell an untouched slot from one overwritten with
    // the null answer.
    put_word(bios_systab_handler_lists, 0x1111u);
    put_word(bios_systab_handler_lists_size, 0x2222u);
  }
};

TEST_F(HandlerListsTest, SetUpPublishesFourClearedHeads) {
  kernel_call(0xB0, 0x00, kHeads);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kSetUp), bios_systab_handler_lists) << "v0 is left at the table's address";
    EXPECT_EQ(word(bios_systab_handler_lists), kHeads);
    EXPECT_EQ(word(bios_systab_handler_lists_size), BIOS_HANDLER_HEADS_BYTES);
    for (u32 a = kHeads; a < kHeads + BIOS_HANDLER_HEADS_BYTES; a += 4) EXPECT_EQ(word(a), 0u) << std::hex << a;
    EXPECT_EQ(word(kHeads + 32), 0xBB000000u | (kHeads + 32)) << "nothing past the heads";
    EXPECT_EQ(kernel_calls(0xB0, 0x00)[0].gpr[4], 32u);
    // This has to be an ASSERT, since the two checks below index the first call.
    ASSERT_EQ(stub_calls(kClear).size(), 1u);
    EXPECT_EQ(stub_calls(kClear)[0].gpr[4], kHeads);
    EXPECT_EQ(stub_calls(kClear)[0].gpr[5], 32u);
  });
}

TEST_F(HandlerListsTest, AFailedAllocationLeavesBothSlots) {
  kernel_call(0xB0, 0x00, 0);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kSetUp), 0u);
    EXPECT_EQ(word(bios_systab_handler_lists), 0x1111u);
    EXPECT_EQ(word(bios_systab_handler_lists_size), 0x2222u);
    EXPECT_TRUE(stub_calls(kClear).empty());
  });
}

} // namespace
