// The stage records' empty routine: back at once, nothing changed.
#include "tests/generated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kEmpty = 0x800EFD0Cu;

class StageContactTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("stage_contact.s"), kEmpty);
    fill_records();
  }
};

TEST_F(StageContactTest, EmptyRoutineReturnsAtOnce) {
  in_all_modes([&](RunMode mode) {
    record_stores();
    // The records are copied before the call in each mode, so a change is caught by comparison as
    // well as by the store log.
    const std::vector<u8> both[2] = {record_bytes(0), record_bytes(1)};
    // Each register gets a value of its own, r5 for instance 0x5055. r0 is fixed at zero, and sp
    // and ra belong to the call itself.
    for (u32 r = 1; r < 32; ++r)
      if (r != 29 && r != 31) cpu.gpr[r] = 0x1000u * r + 0x55u;
    const u32 a0 = cpu.gpr[4];
    EXPECT_EQ(call(kEmpty, {a0, cpu.gpr[5], cpu.gpr[6], cpu.gpr[7]}), cpu.gpr[2]) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(stores().empty());
    EXPECT_EQ(record_bytes(0), both[0]);
    EXPECT_EQ(record_bytes(1), both[1]);
  });
}

} // namespace
