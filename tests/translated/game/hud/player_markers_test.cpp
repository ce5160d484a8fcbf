// The player markers: the flash sprite, the countdown and event markers over
// the projected position, and the countdown reset that hides the marker, in
// every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kMarkers = 0x800F3C04u;
constexpr u32 kLoadMatrix = 0x80112E98u;
constexpr u32 kProject = 0x8010C1BCu;
// Four adjacent halfwords in the player record: two counters that run down, a blink counter that
// runs up, and the kind that picks the event image.
constexpr u32 kFlash = 0x56Au;
constexpr u32 kBlink = 0x56Cu;
constexpr u32 kEventTimer = 0x56Eu;
constexpr u32 kEventKind = 0x570u;

class PlayerMarkersTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("player_markers.s"), kMarkers);
    stub(kLoadMatrix, 0);
    // The screen position: x + 7, y - z of the point, so each part shows.
    stub(kProject, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      // Registers 4 and 5 are the first two MIPS argument registers. The first points to the
      // point's three halfwords, the second to the pair that receives the screen position.
      const s16 x = (s16)c.read_half(s.gpr[4]), y = (s16)c.read_half(s.gpr[4] + 2),
                z = (s16)c.read_half(s.gpr[4] + 4);
      c.write_half(s.gpr[5], (u16)(x + 7));
      c.write_half(s.gpr[5] + 2, (u16)(y - z));
    });
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(pr(i, kFlash), 0);
      put_half(pr(i, kBlink), 0);
      put_shalf(pr(i, kEventTimer), 0);
      // The high halves are set on purpose: the point is made of halfwords, so 0x10064 must arrive
      // as 100 and 0x203E8 as 1000.
      put_word(pr(i, PR_BODY_T(0)), 0x10000u + 100 * (i + 1));
      put_word(pr(i, PR_BODY_T(1)), 0x20000u + 1000);
      put_word(pr(i, PR_BODY_T(2)), 30 + i);
      // Equal to guest_countdown_start, which means that no countdown runs; a test starts one by
      // writing a different value.
      put_word(guest_player_countdown(i), 5);
    }
    put_word(guest_countdown_start, 5);
    for (u32 base : {guest_flash_sprites, guest_countdown_sprites, guest_event_sprites})
      for (u32 a = base; a < base + 2 * SPRITE_BYTES; a += 4) put_word(a, 0x6B6B6B6Bu);
  }
  // The projected position that the stub gives for player p. The routine raises the point 280
  // above the body before projecting it, so player 0 is at (107, 690) and player 1 at (207, 689).
  s16 sx(u32 p) { return (s16)(100 * (p + 1) + 7); }
  s16 sy(u32 p) { return (s16)(1000 - 280 - (s32)(30 + p)); }
};

// The counter belongs to player 1 but the sprite to player 0: each view flashes for the other
// player's counter. From 10 the sprite is drawn on ten calls; the eleventh finds 0, hides it and
// leaves the counter at 0. The position is written on that call too.
TEST_F(PlayerMarkersTest, FlashSpriteForTenCalls) {
  for (s16 view : {(s16)0, (s16)1}) {
    put_shalf(guest_second_view, view);
    put_shalf(pr(1, kFlash), 10);
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      for (u32 n = 0; n < 11; ++n) {
        call(kMarkers, {0});
        const u32 s = sprite(guest_flash_sprites, 0);
        EXPECT_EQ(word(s), n < 10 ? 0u : SPRITE_HIDDEN) << m << " call " << n;
        EXPECT_EQ(shalf(s + SPRITE_POS_X), view ? 30 : 80) << m;
        EXPECT_EQ(shalf(s + SPRITE_POS_Y), 80) << m;
      }
      EXPECT_EQ(shalf(pr(1, kFlash)), 0) << m;
      EXPECT_EQ(word(sprite(guest_flash_sprites, 1)), 0x6B6B6B6Bu) << m;
      const auto &pt = stub_calls(kProject);
      // The position is projected once per call, even though neither the countdown nor the event
      // marker is up here.
      ASSERT_EQ(pt.size(), 11u) << m;
      // Register 29 is the stack pointer, so these are addresses in the caller's frame: the point
      // at +16, the screen pair at +56 and two further outputs. The matrix handed to kLoadMatrix
      // sits between them at +24, and comparing it with the same pointer shows that both calls
      // share one frame.
      EXPECT_EQ((std::array<u32, 4>{arg(pt[0], 0), arg(pt[0], 1), arg(pt[0], 2), arg(pt[0], 3)}),
                (std::array<u32, 4>{pt[0].gpr[29] + 16, pt[0].gpr[29] + 56, pt[0].gpr[29] + 64, pt[0].gpr[29] + 68}))
          << m;
      EXPECT_EQ(arg(stub_calls(kLoadMatrix)[0], 0), pt[0].gpr[29] + 24) << m;
    });
  }
}

TEST_F(PlayerMarkersTest, CountdownMarkerBlinksWhileTheOtherCountdownRuns) {
  // The real reset has to run in this test, since its effect on the marker is what the last checks
  // look at.
  unstub(kPlayerReset);
  put_word(guest_player_countdown(0), 3);  // player 0's runs: player 1's view shows it
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    std::vector<u32> shown;
    for (u32 n = 0; n < 8; ++n) {
      call(kMarkers, {1});
      shown.push_back(word(sprite(guest_countdown_sprites, 1)));
    }
    const u32 H = SPRITE_HIDDEN;
    // Blink values 1..8 after the increment.
    EXPECT_EQ(shown, (std::vector<u32>{H, 0, 0, H, H, 0, 0, H})) << m;
    EXPECT_EQ(half(pr(1, kBlink)), 8u) << m;
    EXPECT_EQ(shalf(sprite(guest_countdown_sprites, 1) + SPRITE_POS_X), sx(1)) << m;
    EXPECT_EQ(shalf(sprite(guest_countdown_sprites, 1) + SPRITE_POS_Y), sy(1)) << m;
    EXPECT_EQ(word(sprite(guest_countdown_sprites, 0)), 0x6B6B6B6Bu) << m;
    // The reset puts the countdown back at its start: the next call hides it.
    call(kPlayerReset, {0});
    call(kMarkers, {1});
    EXPECT_EQ(word(sprite(guest_countdown_sprites, 1)), H) << m;
    // The blink counter advances only while the other player's countdown runs, so the hiding call
    // leaves it at 8.
    EXPECT_EQ(half(pr(1, kBlink)), 8u) << m;
  });
}

// Kind 1 has its own image, and the other kinds share the second one. The anchor is half the
// width, 84 / 2 = 42 and 104 / 2 = 52, which centres the image on the projected point.
TEST_F(PlayerMarkersTest, EventMarkerImageAndCountdown) {
  struct Case {
    s16 kind;
    u8 u, v;
    u16 clut_x, width, centre;
  } cases[] = {{1, 152, 40, 256, 84, 42}, {2, 104, 176, 112, 104, 52}, {0, 104, 176, 112, 104, 52}};
  for (const Case &c : cases) {
    put_shalf(pr(0, kEventKind), c.kind);
    put_shalf(pr(0, kEventTimer), 4);
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      std::vector<u32> shown;
      for (u32 n = 0; n < 5; ++n) {
        call(kMarkers, {0});
        shown.push_back(word(sprite(guest_event_sprites, 0)));
      }
      const u32 H = SPRITE_HIDDEN, s = sprite(guest_event_sprites, 0);
      // Bit 1 of the lowered timer decides the blink, so 3 and 2 draw while 1 and 0 hide. The
      // fifth call finds 0 and must not count below it.
      EXPECT_EQ(shown, (std::vector<u32>{0, 0, H, H, H})) << m;  // timer 3, 2, 1, 0, then stopped
      EXPECT_EQ(shalf(pr(0, kEventTimer)), 0) << m;
      EXPECT_EQ(cpu.read_byte(s + SPRITE_U), c.u) << m;
      EXPECT_EQ(cpu.read_byte(s + SPRITE_V), c.v) << m;
      EXPECT_EQ(half(s + SPRITE_CLUT_X), c.clut_x) << m;
      EXPECT_EQ(half(s + SPRITE_CLUT_Y), 507u) << m;
      EXPECT_EQ(half(s + SPRITE_WIDTH), c.width) << m;
      EXPECT_EQ(half(s + SPRITE_ANCHOR_X), c.centre) << m;
      EXPECT_EQ(shalf(s + SPRITE_POS_X), sx(0)) << m;
      EXPECT_EQ(shalf(s + SPRITE_POS_Y), sy(0)) << m;
      EXPECT_EQ(word(sprite(guest_event_sprites, 1)), 0x6B6B6B6Bu) << m;
    });
  }
}

TEST_F(PlayerMarkersTest, NegativeCountersAndAPositionAboveAndLeftOfTheScreen) {
  // Player 1 at (-300, 100, 50): the point (-300, -180, 50) projects to
  // (-293, -230). Player 0's flash counter -1 and timer -1 are nonzero, so
  // both markers run; kind -1 is another kind; the second view -1 is split.
  put_word(pr(1, PR_BODY_T(0)), (u32)-300);
  put_word(pr(1, PR_BODY_T(1)), 100);
  put_word(pr(1, PR_BODY_T(2)), 50);
  put_shalf(pr(0, kFlash), -1);
  put_shalf(pr(1, kEventTimer), -1);
  put_shalf(pr(1, kEventKind), -1);
  put_shalf(guest_second_view, -1);
  put_word(guest_player_countdown(0), 3);
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    call(kMarkers, {1});
    const u32 flash = sprite(guest_flash_sprites, 1), count = sprite(guest_countdown_sprites, 1),
              event = sprite(guest_event_sprites, 1);
    // Negative counters are lowered as well, moving away from zero, because the test is for
    // nonzero and not for positive.
    EXPECT_EQ(shalf(pr(0, kFlash)), -2) << m;
    EXPECT_EQ(word(flash), 0u) << m;
    EXPECT_EQ(shalf(flash + SPRITE_POS_X), 30) << m;
    // The blink counter is 1 after this call, a hidden phase, yet the position is still written.
    EXPECT_EQ(shalf(count + SPRITE_POS_X), -293) << m;
    EXPECT_EQ(shalf(count + SPRITE_POS_Y), -230) << m;
    EXPECT_EQ(shalf(pr(1, kEventTimer)), -2) << m;
    EXPECT_EQ(word(event), 0u) << m; // -2 has bit 1 set
    // Kind -1 takes the image that kinds 0 and 2 use.
    EXPECT_EQ(cpu.read_byte(event + SPRITE_U), 104u) << m;
    EXPECT_EQ(half(event + SPRITE_WIDTH), 104u) << m;
    EXPECT_EQ(shalf(event + SPRITE_POS_X), -293) << m;
    EXPECT_EQ(shalf(event + SPRITE_POS_Y), -230) << m;
  });
}

} // namespace
