// The sound tick-rate selection in every run mode: the timer-off flag, the
// tick kind and the rate for rates, negative codes and the six named
// settings through a synthesised case table, under each video mode.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kSelect = 0x8010104Cu, kVideoMode = 0x80106D90u;
constexpr u32 kCase50 = 0x801010D0u, kCase60 = 0x801010F4u, kCase120 = 0x80101114u, kCase240 = 0x80101124u,
              kCaseField = 0x80101134u, kCaseField2 = 0x8010114Cu;
// Each code its own case, in an order of the table's choosing.
constexpr u32 kCases[6] = {kCase240, kCase50, kCaseField2, kCase60, kCase120, kCaseField};

struct TickSetting {
  u32 timer_off, mode, rate;
  bool operator==(const TickSetting &) const = default;
};
std::ostream &operator<<(std::ostream &os, const TickSetting &o) {
  return os << "{off " << o.timer_off << ", mode " << (s32)o.mode << ", rate " << (s32)o.rate << "}";
}

// What the case block a code reaches leaves, under video mode v.
TickSetting named(u32 off, u32 code, u32 v) {
  switch (kCases[code]) {
  case kCase50: return {off, v == 1 ? 5u : 50u, 50};
  case kCase60: return {off, v == 0 ? 5u : 60u, 60};
  case kCase120: return {off, code, 120};
  case kCase240: return {off, code, 240};
  default: return {off, code, v == 1 ? 50u : 60u};
  }
}

class SoundTickRateTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sound_tick_rate.s"), kSelect);
    for (u32 i = 0; i < 6; ++i) put_word(guest_tick_rate_cases + 4 * i, kCases[i]);
  }
  TickSetting select(u32 code, u32 video) {
    stub(kVideoMode, video);
    put_word(guest_sound_tick_timer_off, 0x77);
    put_word(guest_sound_tick_mode, 0x77);
    put_word(guest_sound_tick_rate, 0x77);
    call(kSelect, {code});
    return {word(guest_sound_tick_timer_off), word(guest_sound_tick_mode), word(guest_sound_tick_rate)};
  }
};

TEST_F(SoundTickRateTest, RatesFlagsAndNegativeCodes) {
  const struct {
    u32 code;
    TickSetting expected;
  } cases[] = {
      {0x10F0, {1, 240, 240}},   {6, {0, 6, 6}},           {(u32)-1, {0, 0xFFFFFFFFu, 60}},
      {0x2000, {0, 0x2000, 0x2000}}, {0x1FFF, {1, 0xFFF, 0xFFF}}, {0x80000000u, {0, 0x80000000u, 60}},
  };
  for (const auto &c : cases)
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(select(c.code, 0), c.expected) << psx_test::run_mode_name(mode) << std::hex << ", code 0x" << c.code;
      EXPECT_EQ(stub_calls(kVideoMode).size(), 1u);
    });
}

// Codes 0-5, with the flag or without, under NTSC, PAL and an unknown mode.
TEST_F(SoundTickRateTest, TheNamedSettingsFollowTheTableAndTheVideoMode) {
  for (u32 flag : {0u, 0x1000u})
    for (u32 code = 0; code < 6; ++code)
      for (u32 video : {0u, 1u, 2u})
        in_all_modes([&](RunMode mode) {
          EXPECT_EQ(select(flag | code, video), named(flag ? 1 : 0, code, video))
              << psx_test::run_mode_name(mode) << ", code " << code << ", flag " << flag << ", video " << video;
        });
  in_all_modes([&](RunMode) { EXPECT_EQ(select(0x3000, 1), named(1, 0, 1)); }); // flag and code 0
}

// A case entered from outside, as the computed jump leaves for it, runs on
// to the common return through the frame its function opened.
TEST_F(SoundTickRateTest, ACaseEnteredByItsAddressRunsToTheReturn) {
  const struct {
    u32 entry, video;
    TickSetting expected;
  } cases[] = {{kCase120, 0, {0x77, 4, 120}}, {kCase50, 1, {0x77, 5, 50}}, {kCaseField, 1, {0x77, 4, 50}}};
  constexpr u32 kCaller = 0x80170000u;
  stop_at(kCaller);
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_sound_tick_timer_off, 0x77);
      put_word(guest_sound_tick_mode, 4);
      put_word(guest_sound_tick_rate, 0x77);
      const u32 sp = cpu.gpr[29];
      cpu.gpr[29] = sp - 24; // the function's frame: s0 and the link
      put_word(sp - 24 + 16, 0x5050u);
      put_word(sp - 24 + 20, kCaller);
      cpu.gpr[4] = c.video;
      enter(c.entry);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(stopped_at(), kCaller & 0x1FFFFFFFu);
      EXPECT_EQ(stop_regs().gpr[29], sp);
      EXPECT_EQ(stop_regs().gpr[16], 0x5050u);
      EXPECT_EQ((TickSetting{word(guest_sound_tick_timer_off), word(guest_sound_tick_mode),
                             word(guest_sound_tick_rate)}),
                c.expected);
    });
  }
}

} // namespace
