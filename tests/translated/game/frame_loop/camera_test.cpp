// The camera: the set-up's links and start pose in the guest order, and the
// update's matrices built afresh from the default one each time.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <array>

namespace {

using psx_test::RunMode;

constexpr u32 kSetup = 0x800E3E98u, kUpdate = 0x800E3F04u;
constexpr u32 kCoordinate = 0x80112DFCu, kRotation = 0x8010C22Cu, kView = 0x8011479Cu;

class CameraTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Register 28 is the global pointer, which has to be in place before the guest code runs
    // because that code may address its data relative to it.
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("camera.s"), kSetup);
    stub(kCoordinate, 0);
    // The rotation: nine elements from the three angles, the rest untouched.
    stub(kRotation, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      // Each element tells both its angle and its index. Element 4 is the second angle plus 0x400,
      // so a swapped angle or a misplaced element gives a different value.
      for (u32 k = 0; k < 9; ++k) c.write_half(at.gpr[5] + 2 * k, (u16)(half(at.gpr[4] + 2 * (k % 3)) + 0x100 * k));
    });
    // The coordinate record is copied at the moment of the call. Checking memory after the update
    // could not tell whether the record was filled before or after the view was made.
    stub(kView, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      for (u32 k = 0; k < 9; ++k) at_view[k] = word(guest_camera_coordinate + 4 * k);
    });
    // Every word of the default matrix differs, so a word copied to the wrong place is noticed.
    for (u32 k = 0; k < 8; ++k) put_word(guest_default_matrix + 4 * k, 0xD0D00000u + k);
  }
  std::array<u32, 9> at_view{};
};

TEST_F(CameraTest, SetUpLinksTheRecordsAndStoresTheStartPoseInOrder) {
  in_all_modes([&](RunMode mode) {
    record_stores();
    call(kSetup);
    SCOPED_TRACE(run_mode_name(mode));
    ASSERT_EQ(stub_calls(kCoordinate).size(), 1u);
    EXPECT_EQ(stub_calls(kCoordinate)[0].gpr[4], 0u);
    EXPECT_EQ(stub_calls(kCoordinate)[0].gpr[5], guest_camera_coordinate);
    std::vector<std::array<u32, 3>> guest;
    // Stores outside this address range are left out. The ones kept are compared as a sequence, so
    // their order matters as well as their values.
    for (const auto &s : stores())
      if (s.address >= 0x80100000u && s.address < 0x80190000u) guest.push_back({s.width, s.address, s.value});
    // Each row is width, address and value. 0xF830 is -2000 as a signed halfword, the z of the
    // start position.
    const std::vector<std::array<u32, 3>> expected = {
        {4, guest_camera_view + CAMERA_VIEW_LINK, guest_camera_coordinate},
        {2, guest_camera_position, 0},      {2, guest_camera_position + 2, 0},
        {2, guest_camera_position + 4, 0xF830}, {2, guest_camera_angles, 0},
        {2, guest_camera_angles + 2, 0},     {2, guest_camera_angles + 4, 0},
    };
    EXPECT_EQ(guest, expected);
  });
}

TEST_F(CameraTest, AnUpdateStartsFromTheDefaultMatrixAndTakesThePosition) {
  const struct {
    bool after_setup;
    u16 angles[3], position[3];
  } cases[] = {
      {true, {0, 0, 0}, {0, 0, 0}},
      {false, {0x400, 0xF000, 7}, {0xFFFF, 0x7FFF, 0x8000}},
      {false, {1, 2, 3}, {100, 0xFF00, 0}},
  };
  for (const auto &c : cases) {
    // Twenty marked words cover more than the update writes, so that word 9, just past the local
    // matrix, can later be shown to be untouched.
    for (u32 k = 0; k < 20; ++k) put_word(guest_camera_coordinate + 4 * k, 0xC0C0C000u + k);
    for (u32 k = 0; k < 8; ++k) put_word(guest_camera_rotation + 4 * k, 0xEEEEEEEEu); // nothing carried over
    for (u32 k = 0; k < 3; ++k) {
      put_half(guest_camera_angles + 2 * k, c.angles[k]);
      put_half(guest_camera_position + 2 * k, c.position[k]);
    }
    in_all_modes([&](RunMode mode) {
      // The set-up replaces the position and angles stored above, so this case expects z = 0xF830
      // and not the zero from its row.
      if (c.after_setup) call(kSetup);
      call(kUpdate);
      SCOPED_TRACE(testing::Message() << c.position[0] << " " << run_mode_name(mode));
      static constexpr u16 kStartPose[3] = {0, 0, 0xF830}, kNoAngles[3] = {};
      const u16 *pos = c.after_setup ? kStartPose : c.position;
      const u16 *ang = c.after_setup ? kNoAngles : c.angles;
      for (u32 k = 0; k < 8; ++k) EXPECT_EQ(word(guest_camera_view + 4 * k), 0xD0D00000u + k) << k;
      for (u32 k = 0; k < 9; ++k)
        EXPECT_EQ(half(guest_camera_rotation + 2 * k), (u16)(ang[k % 3] + 0x100 * k)) << k;
      // The nine elements fill 18 bytes. The next halfword is the upper half of word 4,
      // 0xD0D00004, and still holds 0xD0D0 from the default matrix.
      EXPECT_EQ(half(guest_camera_rotation + 18), 0xD0D0u) << "the default's bytes 18-19";
      for (u32 k = 5; k < 8; ++k) EXPECT_EQ(word(guest_camera_rotation + 4 * k), 0xD0D00000u + k) << k;
      EXPECT_EQ(word(guest_camera_coordinate), 0u);
      for (u32 k = 0; k < 5; ++k)
        EXPECT_EQ(word(guest_camera_coordinate + 4 + 4 * k), word(guest_camera_rotation + 4 * k)) << k;
      // The halfword positions are widened with their sign: 0x8000 becomes 0xFFFF8000. They start
      // at byte 24, after the leading word and the five words copied from the rotation.
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(guest_camera_coordinate + 24 + 4 * k), (u32)(s32)(s16)pos[k]) << k;
      EXPECT_EQ(word(guest_camera_coordinate + 36), 0xC0C0C009u) << "past the local matrix";
      ASSERT_EQ(stub_calls(kRotation).size(), 1u);
      EXPECT_EQ(stub_calls(kRotation)[0].gpr[4], guest_camera_angles);
      EXPECT_EQ(stub_calls(kRotation)[0].gpr[5], guest_camera_rotation);
      ASSERT_EQ(stub_calls(kView).size(), 1u);
      EXPECT_EQ(stub_calls(kView)[0].gpr[4], guest_camera_view);
      EXPECT_EQ(at_view[0], 0u) << "the record is complete before the view is made";
      EXPECT_EQ(at_view[8], (u32)(s32)(s16)pos[2]);
    });
  }
}

} // namespace
