// The RAM-size set-up in every run mode, the guest code of ram_size.s
// interpreted included.
#include "core/bus/bus.h"
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::Access;
using psx_test::RunMode;

// Only the routine at kRamSize is loaded as guest code. The print is a stub answering 23, which
// lets the tests recognise its result when the routine hands it on.
constexpr u32 kRamSize = 0xBFC062A8u, kPrint = 0xBFC04F64u;

class RamSizeTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("ram_size.s"), kRamSize);
    stub(kPrint, 23);
    // Register and size word start from known values, so a refused size can be shown to have left
    // both alone.
    psx_write_word(bios_ram_size_register, 0xB88u);
    put_word(bios_ram_size_mb, 2);
    record_stores();
  }
};

TEST_F(RamSizeTest, TheFourSizesSetBitsEightToTenAndTheWordAtSixty) {
  struct Case {
    u32 size, reg;
  };
  // Starting from 0xB88, only bits 8 to 10 change: 000 for 2, 100 for 4, 011 for 8 and 111 for 16.
  // Bit 11 and the low byte 0x88 stay, hence 0x888 for size 2.
  for (const Case c : {Case{2, 0x888}, Case{4, 0xC88}, Case{8, 0xB88}, Case{16, 0xF88}}) {
    SCOPED_TRACE(c.size);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRamSize, {c.size}), 23u) << "the print's result";
      EXPECT_EQ(psx_read_word(bios_ram_size_register), c.reg);
      // For size 8 the new value equals the starting 0xB88, so only the store log can show that
      // the write took place.
      EXPECT_EQ(mmio_stores(), (std::vector<Access>{{4, bios_ram_size_register, c.reg, 0xBFC06304u}}));
      EXPECT_EQ(word(bios_ram_size_mb), c.size);
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], bios_text_ram_size);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], c.size);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[31], psx_test::kSentinelRa) << "a tail jump";
    });
  }
}

TEST_F(RamSizeTest, AnyOtherSizeWritesNothingAndPrintsTheRefusal) {
  struct Case {
    u32 size, a1;
  };
  // The a1 given to the refusal's print is not the size: it is 4 for sizes up to 5 and 0xF88 for 9
  // and 32. The two values with the top bit set fall in with the small ones, as in a signed
  // comparison.
  for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 4}, Case{5, 4}, Case{(u32)-2, 4}, Case{9, 0xF88},
                       Case{32, 0xF88}, Case{0x80000000u, 4}}) {
    SCOPED_TRACE((s32)c.size);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRamSize, {c.size}), 23u);
      EXPECT_TRUE(mmio_stores().empty());
      EXPECT_EQ(psx_read_word(bios_ram_size_register), 0xB88u);
      EXPECT_EQ(word(bios_ram_size_mb), 2u);
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], bios_text_ram_size_refused);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], c.a1);
    });
  }
}

} // namespace
