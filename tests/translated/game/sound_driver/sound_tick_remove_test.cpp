// The sound tick removal in every run mode: each installed kind undone in a
// critical section, nothing while the timer is off, and a second removal
// that finds no tick.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kRemove = 0x800FF04Cu;
constexpr u32 kEnter = 0x80128CECu, kLeave = 0x80128CFCu, kSlot4 = 0x8010638Cu, kOnSource = 0x8010632Cu;
constexpr u32 kSaved = 0x80106A00u;

struct Call {
  u32 address = 0, a0 = 0, a1 = 0;
  bool operator==(const Call &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Call &c) {
  return os << std::hex << "0x" << c.address << "(0x" << c.a0 << ", 0x" << c.a1 << ")";
}

struct TickState {
  u32 timer_off, prev, slot, halved, source;
  bool operator==(const TickState &) const = default;
};
std::ostream &operator<<(std::ostream &os, const TickState &t) {
  return os << std::hex << "{off " << t.timer_off << ", prev 0x" << t.prev << ", slot " << t.slot << ", halved "
            << t.halved << ", source " << t.source << "}";
}

class SoundTickRemoveTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sound_tick_remove.s"), kRemove);
    const std::pair<u32, u32> args[] = {{kEnter, 0}, {kLeave, 0}, {kSlot4, 1}, {kOnSource, 2}};
    for (const auto &[a, used] : args)
      stub(a, 0x5A, psx_test::kCallerSaved, [this, a = a, used = used](CPUState &, const psx_test::StubCall &at) {
        calls_.push_back({a, used > 0 ? at.gpr[4] : 0, used > 1 ? at.gpr[5] : 0});
      });
  }
  void put(const TickState &t) {
    put_word(guest_sound_tick_timer_off, t.timer_off);
    put_word(guest_sound_tick_prev_handler, t.prev);
    cpu.write_byte(guest_sound_tick_vblank_slot, (u8)t.slot);
    cpu.write_byte(guest_sound_tick_halved, (u8)t.halved);
    cpu.write_byte(guest_sound_tick_source, (u8)t.source);
  }
  TickState get() {
    return {word(guest_sound_tick_timer_off), word(guest_sound_tick_prev_handler),
            cpu.read_byte(guest_sound_tick_vblank_slot) & 0xFFu, cpu.read_byte(guest_sound_tick_halved) & 0xFFu,
            cpu.read_byte(guest_sound_tick_source) & 0xFFu};
  }
  std::vector<Call> calls_;
};

TEST_F(SoundTickRemoveTest, EachInstalledTickIsUndone) {
  const struct {
    const char *what;
    TickState before, after;
    std::vector<Call> inside;
  } cases[] = {
      {"slot 4", {0, kSaved, 1, 1, 0}, {0, kSaved, 0, 0, 127}, {{kSlot4, 0}}},
      {"root counter 2", {0, kSaved, 0, 1, 6}, {0, kSaved, 0, 0, 127}, {{kOnSource, 6, 0}}},
      {"any other source byte removes source 6", {0, kSaved, 0, 0, 3}, {0, kSaved, 0, 0, 127}, {{kOnSource, 6, 0}}},
      {"source 0 gets the saved handler back", {0, kSaved, 0, 0, 0}, {0, 0, 0, 0, 127}, {{kOnSource, 0, kSaved}}},
      {"source 0 with none saved", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 127}, {{kOnSource, 0, 0}}},
      // Both bytes are signed: -1 counts as a set slot byte, -128 and -1 as
      // installed sources that are not 0.
      {"slot byte -1, source -128", {0, kSaved, 0xFF, 1, 0x80}, {0, kSaved, 0, 0, 127}, {{kSlot4, 0}}},
      {"source -1 removes source 6", {0, kSaved, 0, 1, 0xFF}, {0, kSaved, 0, 0, 127}, {{kOnSource, 6, 0}}},
  };
  for (const auto &c : cases) {
    put(c.before);
    in_all_modes([&](RunMode mode) {
      calls_.clear();
      EXPECT_EQ(call(kRemove), 127u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(get(), c.after) << c.what;
      std::vector<Call> expected = {{kEnter}};
      expected.insert(expected.end(), c.inside.begin(), c.inside.end());
      expected.push_back({kLeave});
      EXPECT_EQ(calls_, expected) << c.what;
      calls_.clear(); // a second removal finds no tick
      EXPECT_EQ(call(kRemove), 127u);
      EXPECT_TRUE(calls_.empty()) << c.what;
      EXPECT_EQ(get(), c.after) << c.what;
    });
  }
}

TEST_F(SoundTickRemoveTest, NothingWhileTheTimerIsOffOnlyTheHalvingWithNoTick) {
  const struct {
    TickState before, after;
  } cases[] = {
      {{1, kSaved, 1, 1, 0}, {1, kSaved, 1, 1, 0}},
      {{5, kSaved, 0, 1, 6}, {5, kSaved, 0, 1, 6}},
      {{0, kSaved, 1, 1, 127}, {0, kSaved, 1, 0, 127}},
  };
  for (const auto &c : cases) {
    put(c.before);
    in_all_modes([&](RunMode mode) {
      calls_.clear();
      EXPECT_EQ(call(kRemove), 127u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(get(), c.after);
      EXPECT_TRUE(calls_.empty());
    });
  }
}

} // namespace
