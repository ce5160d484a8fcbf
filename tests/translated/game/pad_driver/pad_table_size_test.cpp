// The size of a port's capability tables from its counts, in every run mode.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kTableSize = 0x8012A9F8u, kRec = guest_pad_port1_record;

class GamePadTableSizeTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_table_size.s"), kTableSize);
  }
};

TEST_F(GamePadTableSizeTest, ModesActuatorsAlignmentAndListBytesAddUp) {
  struct Case {
    u32 modes, actuators, list_bytes, size;
  };
  const Case cases[] = {
      {0, 0, 0, 4},                      // the alignment word alone
      {1, 1, 0, 16},                     // one mode takes a word, one actuator rounds to 8
      {3, 2, 104, 8 + 12 + 4 + 104},     // 128 exactly: the largest that is built
      {4, 2, 105, 8 + 12 + 4 + 105},     // 129: too large
      {255, 255, 0xFFFFFFF0u, 1776},     // 8-bit counts, a 32-bit sum that wraps
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      cpu.write_byte(kRec + PADREC_MODE_COUNT, (u8)c.modes);
      cpu.write_byte(kRec + PADREC_ACTUATOR_COUNT, (u8)c.actuators);
      put_word(kRec + PADREC_LIST_BYTES_NEEDED, c.list_bytes);
      EXPECT_EQ(call(kTableSize, {kRec}), c.size) << c.modes << "/" << c.actuators << " "
                                                 << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
