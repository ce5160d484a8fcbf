// The movie player's machine: the game's gp, the player's listing, a log of
// the calls out in the order they came and readers of the decode state.
#pragma once

#include <string>
#include <vector>

#include "translated/game/movie/guest_game_movie.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

namespace movie_test {

using psx_test::RunMode;
using psx_test::run_mode_name;
using psx_test::StubCall;

constexpr u32 kPlayback = 0x800F9670u, kSetUp = 0x800F98B8u, kStreamStart = 0x800F9940u,
              kCallback = 0x800F99ACu, kNextFrame = 0x800F9ABCu, kTake = 0x800F9B44u, kWait = 0x800F9C40u,
              kDriveStart = 0x800F9D00u;
// Calls out.
constexpr u32 kDecoderReset = 0x8012521Cu, kDecoderCallback = 0x801254B8u, kRingSetUp = 0x80106DACu,
              kRingReset = 0x8010A13Cu, kDriveCommand = 0x801070D8u, kVsync = 0x801060ECu,
              kStreamRead = 0x80109F3Cu, kRingTake = 0x8010A2BCu, kRingRelease = 0x8010A1CCu,
              kConvert = 0x801258DCu, kFill = 0x801224ACu, kReceive = 0x801253FCu, kUpload = 0x801225D4u,
              kPrint = 0x801282DCu, kFileSearch = 0x80108E1Cu, kTableUnpack = 0x80125C2Cu,
              kDecodeStart = 0x80125380u, kPadRead = 0x800E3880u, kDisplaySetUp = 0x801214F0u,
              kDisplayApply = 0x80122B58u, kDisplayEnable = 0x80122290u, kRestartPosition = 0x8010A0D8u;

struct Event {
  u32 at, a0, a1, a2, a3;
  bool operator==(const Event &) const = default;
};

class MovieFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("movie_player.s"), kPlayback);
  }
  // A stub that logs its call; `effect` may set further results.
  void logged(u32 address, u32 v0 = 0, psx_test::StubEffect effect = {}) {
    stub(address, v0, psx_test::kCallerSaved, [this, address, effect](CPUState &c, const StubCall &at) {
      log.push_back({address, at.gpr[4], at.gpr[5], at.gpr[6], at.gpr[7]});
      if (effect) effect(c, at);
    });
  }
  std::vector<Event> of(u32 address) const {
    std::vector<Event> out;
    for (const Event &e : log)
      if (e.at == address) out.push_back(e);
    return out;
  }
  s16 field(u32 offset) { return (s16)half(guest_movie_state + offset); }
  u32 state_word(u32 offset) { return word(guest_movie_state + offset); }
  void put_area(u32 k, s16 x, s16 y, s16 w, s16 h) {
    const u32 a = guest_movie_state + MDS_AREA + 8 * k;
    put_half(a + RECT_X, (u16)x);
    put_half(a + RECT_Y, (u16)y);
    put_half(a + RECT_W, (u16)w);
    put_half(a + RECT_H, (u16)h);
  }
  // The frame-done step of the callback's last slice: done, the other area,
  // the slice at its origin.
  void complete_frame() {
    const u32 s = guest_movie_state;
    put_word(s + MDS_FRAME_DONE, 1);
    const u32 k = word(s + MDS_AREA_INDEX) == 0 ? 1 : 0;
    put_word(s + MDS_AREA_INDEX, k);
    put_half(s + MDS_SLICE + RECT_X, half(s + MDS_AREA + 8 * k + RECT_X));
    put_half(s + MDS_SLICE + RECT_Y, half(s + MDS_AREA + 8 * k + RECT_Y));
  }
  std::vector<Event> log;
};

} // namespace movie_test
