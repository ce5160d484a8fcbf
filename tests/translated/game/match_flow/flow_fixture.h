// The game-flow state machine's machine: the game's small-data base, the
// handler table as the game's data pairs it, and every callee as a stub that
// logs its arguments (a0-a3 and the three stack words) in call order.
#pragma once

#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/screen_lists/guest_game_screen_lists.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <map>
#include <vector>

namespace flow_test {

// kFlow is both the load address of the listing and the entry that frame() calls. kExit is the
// table entry for states that have no handler of their own.
constexpr u32 kFlow = 0x800F9F9Cu, kExit = 0x800FB138u;
constexpr u32 kPlaceSlot = 0x800F9D70u, kPlaceEntry = 0x800F9DACu, kZoomStart = 0x800F9DE4u;
constexpr u32 kSound = 0x800E40F8u, kSoundStart = 0x80101D3Cu, kGameStateTest = 0x800E3570u;
constexpr u32 kMusicStop = 0x800E47B8u, kMusicOn = 0x800E4A24u, kMatchWin = 0x801B4BE8u;
constexpr u32 kBlackBox = 0x800FB650u, kFadeStart = 0x800FB6D8u, kFadeStep = 0x800FB704u;
constexpr u32 kLoadFile = 0x800E3CDCu, kEnd1 = 0x801BD888u, kEnd2 = 0x801BD8C8u, kEnd3 = 0x801ECC8Cu;
constexpr u32 kCameraInit = 0x800E3E98u, kCameraUpdate = 0x800E3F04u;

// The handler entry the game's table holds for each state.
inline const std::map<u32, u32> &handlers() {
  // States 0 and 11 are absent on purpose of the lookup in SetUp: whatever is missing here gets
  // kExit. Keys are state numbers, so 90 is an ordinary key that sorts last.
  static const std::map<u32, u32> m = {
      {1, 0x800F9FD4u},  {2, 0x800FA060u},  {3, 0x800FA150u},  {4, 0x800FA1A0u},  {5, 0x800FA218u},
      {6, 0x800FA3B8u},  {7, 0x800FA4B8u},  {8, 0x800FA5D0u},  {90, 0x800FA6F8u}, {9, 0x800FA7B4u},
      {10, 0x800FA88Cu}, {12, 0x800FA998u}, {13, 0x800FAD34u}, {14, 0x800FAE18u}, {15, 0x800FAEC4u},
      {16, 0x800FAF44u}, {17, 0x800FAF68u}, {18, 0x800FAF84u}, {19, 0x800FAF9Cu}};
  return m;
}

// One call out: where, a0-a3, the words at sp+16, +20, +24.
struct Call {
  u32 address;
  std::array<u32, 4> a;
  // Under the MIPS calling convention the first 16 bytes at sp are reserved for a0-a3, so the
  // fifth argument starts at sp+16.
  std::array<u32, 3> stack;
  bool operator==(const Call &) const = default;
};
// A sprite placed: slot or entry, view mask, x, y (priority always 0).
struct Placed {
  u32 address, index, mask;
  s32 x, y;
  bool operator==(const Placed &) const = default;
};

class FlowFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("match_states.s"), kFlow);
    // Writes every slot of the table, so no state can jump through a word that was left unset.
    for (u32 s = 0; s < FLOW_TABLE_STATES; ++s) {
      const auto it = handlers().find(s);
      put_word(guest_flow_handlers + 4 * s, it == handlers().end() ? kExit : it->second);
    }
    for (u32 a : {kPlaceSlot, kPlaceEntry, kZoomStart, kSound, kSoundStart, kMusicStop, kMusicOn, kMatchWin,
                  kBlackBox, kFadeStart, kLoadFile, kEnd1, kEnd2, kEnd3, kCameraInit, kCameraUpdate})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &c, const psx_test::StubCall &at) { log(c, at, a); });
    stub(kGameStateTest, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      log(c, at, kGameStateTest);
      // Answers 0 only for question 1 while the game state is 12, and 1 otherwise. Tests steer it
      // through guest_game_state alone.
      c.gpr[2] = ((s16)c.read_half(guest_game_state) == 12 && at.gpr[4] == 1) ? 0u : 1u;
    });
    stub(kFadeStep, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      log(c, at, kFadeStep);
      // The fade's end is decided by the test: each step publishes fade_result, and state 17 moves
      // on when it finds 1.
      c.write_word(guest_fade_done, fade_result);
    });
    // A match in progress: distinct values everywhere the handlers read.
    put_word(guest_zoom_active, 0);
    put_word(guest_split_layout, 0);
    put_word(guest_variant_mode, 0);
    put_word(guest_round_count, 1);
    put_word(guest_flow_wait_frames, 0);
    put_word(guest_time_left, 40);
    put_word(guest_time_left_start, 99);
    put_word(guest_match_time, 1000);
    put_word(guest_match_score(0), 500);
    put_word(guest_match_score(1), 600);
    put_word(guest_match_winner, 0);
    put_word(guest_game_phase, 3);
    put_word(guest_special_out_a, 0);
    put_word(guest_special_out_b, 0);
    put_word(guest_flow_mode, 7);
    put_shalf(guest_game_state, 0);
    // A negative bank id shows sign extension: it must reach the sound call as 0xFFFFFFFD.
    put_shalf(guest_sound_bank_id, -3);
    for (u32 p = 0; p < 2; ++p) {
      put_shalf(guest_player(p) + ROUND_WINS, 0);
      put_word(guest_player(p) + PR_PLAY_STATE, 5);
      put_shalf(guest_player_status(p) + STATUS_HEALTH, 1000);
      put_word(guest_held_buttons(p), 0);
      put_word(guest_pad_pressed(p), 0);
    }
    // Nonzero and different for each entry, so three outcomes can be told apart: 0 is switched
    // off, 1 is switched on by the handlers, and 0x100 + i is never written.
    for (u32 i = 0; i < 60; ++i) put_word(sprite(i) + SPRITE_LIST_ENABLE, 0x100 + i);
  }

  // One frame of the state machine; the calls it made. The stack pointer
  // is put back, so that many frames in a row keep their stack in place.
  const std::vector<Call> &frame() {
    // The log is emptied first, so the helpers below see one frame only. The returned reference is
    // to the member itself and changes with the next frame; copy it to keep it.
    calls.clear();
    const u32 sp = cpu.gpr[29];
    call(kFlow);
    cpu.gpr[29] = sp;
    return calls;
  }
  u32 state() { return word(guest_flow_state); }
  void put_state(u32 s) { put_word(guest_flow_state, s); }
  std::vector<u32> addresses() const {
    std::vector<u32> v;
    for (const auto &c : calls) v.push_back(c.address);
    return v;
  }
  // Collects the first argument of kSound calls only; sounds begun through kSoundStart do not
  // appear and have to be checked in calls.
  std::vector<u32> sounds() const {
    std::vector<u32> v;
    for (const auto &c : calls)
      if (c.address == kSound) v.push_back(c.a[0]);
    return v;
  }
  // Keeps call order and mixes both placing routines, told apart by address. The priority is
  // checked here, on every placement, because Placed has no field for it.
  std::vector<Placed> placed() const {
    std::vector<Placed> v;
    for (const auto &c : calls)
      if (c.address == kPlaceSlot || c.address == kPlaceEntry) {
        EXPECT_EQ(c.stack[0], 0u) << "priority";
        v.push_back({c.address, c.a[0], c.a[1], (s32)c.a[2], (s32)c.a[3]});
      }
    return v;
  }
  std::vector<u32> zooms() const {
    std::vector<u32> v;
    for (const auto &c : calls)
      if (c.address == kZoomStart) v.push_back(c.a[0]);
    return v;
  }

  static u32 sprite(u32 i) { return guest_sprite_list_entry(i); }
  // Returns the raw word, not a flag, so a test can tell a freshly written 1 from SetUp's 0x100 +
  // i.
  u32 enabled(u32 i) { return word(sprite(i) + SPRITE_LIST_ENABLE); }
  u32 scale_x(u32 i) { return half(sprite(i) + SPRITE_LIST_RECORD + SPRITE_SCALE_X); }
  u32 scale_y(u32 i) { return half(sprite(i) + SPRITE_LIST_RECORD + SPRITE_SCALE_Y); }
  s32 sword(u32 a) { return (s32)word(a); }
  s32 shalf(u32 a) { return (s16)half(a); }
  // The narrowing keeps the low 16 bits, so negative values go in as the game stores them and
  // shalf reads them back with their sign.
  void put_shalf(u32 a, s32 v) { put_half(a, (u16)v); }
  s32 wins(u32 p) { return shalf(guest_player(p) + ROUND_WINS); }
  void put_health(u32 p, s32 h) { put_shalf(guest_player_status(p) + STATUS_HEALTH, h); }
  u32 down(u32 p) { return word(guest_player(p) + PR_PLAY_STATE); }

  std::vector<Call> calls;
  // Host-side, so it stays as set across modes until the test changes it.
  u32 fade_result = 0;

 private:
  // The stack words are read through the sp recorded with the call, during the stub, since the
  // caller may reuse those slots for its next call.
  void log(CPUState &c, const psx_test::StubCall &at, u32 address) {
    const u32 sp = at.gpr[29];
    calls.push_back({address,
                     {at.gpr[4], at.gpr[5], at.gpr[6], at.gpr[7]},
                     {c.read_word(sp + 16), c.read_word(sp + 20), c.read_word(sp + 24)}});
  }
};

} // namespace flow_test
