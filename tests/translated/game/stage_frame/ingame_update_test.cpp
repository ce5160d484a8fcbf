// The in-game update: the set-up, round-start and running-frame call
// sequences with their return points and arguments, the scratchpad stack,
// the phase word, the object-logic gates and the once-per-round end check.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"

namespace {

using namespace stage_test;

// Runs the in-game update with its callees replaced by logging stubs, so a test sees which calls
// are made, in what order, with which arguments, and what the update itself stores. The phase word
// picks the path: 0 runs the set-up, 1 starts a round, 2 and 3 run a frame, and the other tested
// values do nothing. The step tables hold the expected calls, frame_steps joins the frame's pieces
// to suit the gates, and steps() puts the log in the same form for comparison. Set-up and round
// start move the phase on, so tests put it back or build on the move.
constexpr u32 kUpdate = 0x800E6AFCu;
constexpr u32 kFlow = 0x800F9F9Cu, kScreenSetup = 0x800E35A8u, kSpriteSet = 0x800FC428u;
constexpr u32 kFileLoad = 0x800E3CDCu, kMusicStart = 0x800E4844u, kMusicStop = 0x800E47B8u;
constexpr u32 kVoiceStop = 0x800E45E0u, kPlayerReset = 0x800F3F98u, kRoundCallee = 0x801B38D4u;
constexpr u32 kFirstLoaded = 0x801ED1BCu;

// A call as its target and the value of ra. A MIPS jal leaves its own address plus 8 in ra, so
// 0x800E6B5C in the first set-up step means a jal at 0x800E6B54. This tells apart two calls to the
// same target, such as the two kPlayerReset steps.
struct Step {
  u32 at, ret;
  bool operator==(const Step &) const = default;
};
[[maybe_unused]] std::ostream &operator<<(std::ostream &o, const Step &s) {
  return o << std::hex << s.at << "->" << s.ret;
}

// 0x800F518C stands here and in kRoundSteps, so a stub with an effect on it acts in both phases.
const std::vector<Step> kSetupSteps = {
    {0x800E4FE4u, 0x800E6B5Cu}, {0x800E39D4u, 0x800E6B64u}, {0x800FC284u, 0x800E6B6Cu}, {0x800E5C2Cu, 0x800E6B74u},
    {0x800E6FC4u, 0x800E6B7Cu}, {0x800F81A0u, 0x800E6B84u}, {0x800F518Cu, 0x800E6B8Cu}, {0x801ED1BCu, 0x800E6B94u},
    {0x801F396Cu, 0x800E6B9Cu}, {0x801F3DECu, 0x800E6BA4u}, {0x801EDC74u, 0x800E6BACu}, {kFileLoad, 0x800E6C18u},
    {0x801DD85Cu, 0x800E6C20u}, {0x801DD6B0u, 0x800E6C28u}, {0x801DD8B4u, 0x800E6C30u}, {0x801DDD98u, 0x800E6C38u},
    {0x801DDE50u, 0x800E6C40u}, {kSpriteSet, 0x800E6C58u},  {0x801DDF38u, 0x800E6C60u}, {0x801C8630u, 0x800E6C68u},
    {0x800F2518u, 0x800E6C70u}, {0x800F733Cu, 0x800E6C78u}, {0x800FC58Cu, 0x800E6C80u}, {0x800FC3C8u, 0x800E6C88u},
    {kScreenSetup, 0x800E6C98u}, {0x800E6724u, 0x800E6CA0u},
};
// The kPlayerReset steps at indexes 3 and 4 are also checked by position, so a step added before
// them shifts those checks.
const std::vector<Step> kRoundSteps = {
    {0x800E5E34u, 0x800E6CF0u}, {0x800E5C6Cu, 0x800E6CF8u}, {kRoundCallee, 0x800E6D00u}, {kPlayerReset, 0x800E6D10u},
    {kPlayerReset, 0x800E6D18u}, {0x800EAEA8u, 0x800E6D20u}, {0x801C8728u, 0x800E6D28u}, {0x801B61D4u, 0x800E6D30u},
    {0x801B6250u, 0x800E6D38u}, {0x801B6324u, 0x800E6D40u}, {0x800F546Cu, 0x800E6D48u}, {0x800F518Cu, 0x800E6D50u},
    {kMusicStart, 0x800E6D90u},
};
// The first two entries read sp and then switch it, so the steps after them run on the scratchpad
// stack until kRestore.
const std::vector<Step> kFrameHead = {
    {kGetStack, 0x800E6DA8u},   {kSetStack, 0x800E6DB8u},   {0x800F5418u, 0x800E6DC0u},
    {0x800E68ECu, 0x800E6DC8u}, {0x801E42E8u, 0x800E6DD0u}, {0x800E6A54u, 0x800E6DD8u},
};
const std::vector<Step> kLogicBefore = {
    {0x800EEC08u, 0x800E6DF4u}, {0x801E633Cu, 0x800E6DFCu}, {0x801DE8E8u, 0x800E6E04u}, {0x800F25B0u, 0x800E6E0Cu},
    {0x801DED34u, 0x800E6E14u}, {0x801B39B8u, 0x800E6E1Cu}, {0x800F08E4u, 0x800E6E24u}, {0x801C8910u, 0x800E6E2Cu},
    {0x800EAEF0u, 0x800E6E34u}, {0x800EB05Cu, 0x800E6E3Cu}, {0x800EBD6Cu, 0x800E6E44u}, {0x800EAEA8u, 0x800E6E4Cu},
};
// Alternatives for one place in the object logic: a frame that runs the logic has kSpecialPass
// when the game state is 12 and kContactPass otherwise.
constexpr Step kContactPass = {0x800EEC78u, 0x800E6E68u}, kSpecialPass = {0x800EF74Cu, 0x800E6E78u};
const std::vector<Step> kLogicMiddle = {
    {0x800F18F8u, 0x800E6E80u}, {0x801E1F84u, 0x800E6E88u}, {0x801CA970u, 0x800E6E90u}, {0x800F5500u, 0x800E6E98u},
    {0x801CB780u, 0x800E6EA0u}, {0x801CB990u, 0x800E6EA8u}, {0x801D84F4u, 0x800E6EB0u}, {0x800F01B0u, 0x800E6EB8u},
};
// Expected on odd loop counts: with the logic running, 1 and 3 add this step while 0 and 2 leave
// it out.
constexpr Step kDistance = {0x800EFB60u, 0x800E6ED8u};
const std::vector<Step> kLogicAfter = {
    {0x800F3154u, 0x800E6EE0u}, {0x800E605Cu, 0x800E6EE8u}, {0x800F460Cu, 0x800E6EF0u}, {0x801B88A4u, 0x800E6EF8u},
    {0x801C846Cu, 0x800E6F00u}, {0x801C3D1Cu, 0x800E6F08u}, {0x801B64B4u, 0x800E6F10u}, {0x801C8A84u, 0x800E6F18u},
    {0x800E69C8u, 0x800E6F20u}, {0x800EEC20u, 0x800E6F28u},
};
// Expected in every running frame, even one that skips the object logic.
const std::vector<Step> kFlowSteps = {{0x800F9E14u, 0x800E6F30u}, {kFlow, 0x800E6F38u}};
const std::vector<Step> kEndSteps = {{kMusicStop, 0x800E6F94u}, {kVoiceStop, 0x800E6F9Cu}, {kVoiceStop, 0x800E6FA4u}};
constexpr Step kRestore = {kSetStack, 0x800E6FB0u};

void append(std::vector<Step> &to, const std::vector<Step> &from) { to.insert(to.end(), from.begin(), from.end()); }

// The running frame as the gates shape it.
std::vector<Step> frame_steps(bool logic, bool special, bool distance, bool ends) {
  std::vector<Step> v = kFrameHead;
  if (logic) {
    append(v, kLogicBefore);
    v.push_back(special ? kSpecialPass : kContactPass);
    append(v, kLogicMiddle);
    if (distance) v.push_back(kDistance);
    append(v, kLogicAfter);
  }
  append(v, kFlowSteps);
  // The end steps follow the flow and precede the restore, so the last four calls are then the
  // music stop, two voice stops and the stack switch.
  if (ends) append(v, kEndSteps);
  v.push_back(kRestore);
  return v;
}

class IngameUpdateTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("ingame_update.s"), kUpdate);
    for (const auto *list : {&kSetupSteps, &kRoundSteps, &kLogicBefore, &kLogicMiddle, &kLogicAfter, &kEndSteps})
      for (const Step &s : *list) logged(s.at);
    // The two stack routines keep the fixture's stubs, which really read and set sp. A plain
    // logging stub would leave sp in place and the scratchpad checks would fail.
    for (const Step &s : kFrameHead)
      if (s.at != kGetStack && s.at != kSetStack) logged(s.at);
    for (const Step &s : {kContactPass, kSpecialPass, kDistance, kFlowSteps[0]}) logged(s.at);
    // flow_phase_ is read when the stub runs, so a test can set it after SetUp without stubbing
    // again. At -1 the phase is left alone.
    logged(kFlow, 0, [this](CPUState &c, const StubCall &) {
      if (flow_phase_ >= 0) c.write_word(guest_game_phase, (u32)flow_phase_);
    });
    // The set-up must pass the first of these pointers to kFileLoad as a1 and store the second in
    // guest_sprite_set_address.
    put_word(guest_overlay_address, 0x80070000u);
    put_word(guest_load_address, 0x80123450u);
    // The start value differs from the current one, so the copy made at a round start shows as 7
    // becoming 99.
    put_word(guest_time_left_start, 99);
    put_word(guest_time_left, 7);
    // With both healths and the time above zero, an even loop count and state 3, a frame takes the
    // contact pass, omits kDistance and does not end the round.
    put_shalf(guest_player_status(0) + STATUS_HEALTH, 1000);
    put_shalf(guest_player_status(1) + STATUS_HEALTH, 1000);
    put_word(guest_main_loop_count, 0);
    put_shalf(guest_game_state, 3);
  }
  // Reflects the latest run only, because run() clears calls_ first.
  std::vector<Step> steps() const {
    std::vector<Step> v;
    for (const Call &c : calls_) v.push_back({c.at, c.ra});
    return v;
  }
  u32 phase() { return word(guest_game_phase); }
  void put_time_up() { put_word(guest_time_left, 0); }
  int flow_phase_ = -1;
};

TEST_F(IngameUpdateTest, SetupRunsInOrderAndCentresTheView) {
  struct Case {
    s16 layout;
    u32 x, y;
  };
  // Layout 0 gives 160 and 120. Layout 1 halves x to 80, and the other nonzero values, 2 and -1,
  // halve y to 60.
  const Case cases[] = {{0, 160, 120}, {1, 80, 120}, {2, 160, 60}, {-1, 160, 60}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.layout);
    put_shalf(guest_second_view, k.layout);
    put_word(guest_game_phase, 0);
    put_word(guest_flow_state, 5);
    put_word(guest_round_count, 3);
    put_word(guest_stage_start_word, 9);
    // The phase is put once per case, outside the lambda, so the checks hold only if every mode
    // starts again from phase 0.
    in_all_modes([&](RunMode mode) {
      run(kUpdate);
      EXPECT_EQ(steps(), kSetupSteps) << mode_name(mode);
      EXPECT_EQ(first_call(kFirstLoaded)->a[0], 3u);
      // The next loaded entry gets what the one before left.
      EXPECT_EQ(first_call(0x801F396Cu)->a[0], psx_test::kClobberBase | 4u);
      EXPECT_EQ(first_call(kFileLoad)->a[0], guest_ingame_code_name);
      EXPECT_EQ(first_call(kFileLoad)->a[1], 0x80070000u);
      // The halfword is sign-extended: layout -1 arrives as 0xFFFFFFFF, not 0xFFFF.
      EXPECT_EQ(first_call(kScreenSetup)->a[0], (u32)(s32)k.layout);
      EXPECT_EQ(word(guest_cull_x_limit), k.x);
      EXPECT_EQ(word(guest_cull_y_limit), k.y);
      EXPECT_EQ(word(guest_sprite_set_address), 0x80123450u);
      EXPECT_EQ(word(guest_flow_state), 1u);
      EXPECT_EQ(word(guest_round_count), 0u);
      EXPECT_EQ(word(guest_stage_start_word), 0u);
      EXPECT_EQ(phase(), 1u);
      for (const Call &c : calls_) EXPECT_EQ(c.s0, 1u);
    });
  }
}

TEST_F(IngameUpdateTest, SetupAndRoundStartStoreTheRereadPhasePlusOne) {
  // A callee that moves the phase: the update adds 1 to what it finds.
  logged(0x800E6724u, 0, [](CPUState &c, const StubCall &) { c.write_word(guest_game_phase, 6); });
  // The set-up also calls this address, but with the phase still 0, so the test for 1 limits the
  // write to the round start. There 40 is found and 41 stored.
  logged(0x800F518Cu, 0, [](CPUState &c, const StubCall &) {
    if (c.read_word(guest_game_phase) == 1) c.write_word(guest_game_phase, 40);
  });
  put_word(guest_game_phase, 0);
  run(kUpdate);
  EXPECT_EQ(phase(), 7u);
  put_word(guest_game_phase, 1);
  run(kUpdate);
  EXPECT_EQ(phase(), 41u);
}

TEST_F(IngameUpdateTest, ThreeCallsSetUpStartARoundAndRunTheFrame) {
  put_word(guest_game_phase, 0);
  // Filled with values other than the expected ones, so that a reset which is left out shows up
  // after the second call.
  put_word(pr(0, PR_PLAY_STATE), 90);
  put_word(pr(1, PR_PLAY_STATE), 91);
  put_shalf(pr(0, PR_SOUND_GUARD), 999);
  put_shalf(pr(1, PR_SOUND_GUARD), 999);
  put_word(guest_flow_mode, 0);
  put_word(guest_round_end_latch, 1);
  put_word(guest_sound_fade_volume, 95);
  run(kUpdate);
  ASSERT_EQ(phase(), 1u);
  in_all_modes([&](RunMode mode) {
    run(kUpdate);
    EXPECT_EQ(steps(), kRoundSteps) << mode_name(mode);
    EXPECT_EQ(word(guest_time_left), 99u);
    EXPECT_EQ(first_call(kRoundCallee)->s0, guest_players);
    // first_call finds only the earlier of the two resets, so both are taken by index to check
    // players 0 and 1.
    EXPECT_EQ(calls_[3].a[0], 0u);
    EXPECT_EQ(calls_[4].a[0], 1u);
    EXPECT_EQ(first_call(kMusicStart)->a[0], 1u);
    EXPECT_EQ(first_call(kMusicStart)->a[1], 0u);
    for (u32 p = 0; p < 2; ++p) {
      EXPECT_EQ(word(pr(p, PR_PLAY_STATE)), 0u);
      EXPECT_EQ(shalf(pr(p, PR_SOUND_GUARD)), 0);
    }
    EXPECT_EQ(word(guest_flow_mode), 1u);
    EXPECT_EQ(word(guest_round_end_latch), 0u);
    EXPECT_EQ(word(guest_sound_fade_volume), 0u);
    EXPECT_EQ(phase(), 2u);
  });
  // The third call stores 3 before it moves the stack.
  u32 phase_seen = 0;
  logged(0x800F5418u, 0, [&](CPUState &c, const StubCall &) { phase_seen = c.read_word(guest_game_phase); });
  // Continues from the memory the round start left: phase 2, latch 0 and time 99, hence a frame
  // without the end steps.
  run(kUpdate);
  EXPECT_EQ(steps(), frame_steps(true, false, false, false));
  EXPECT_EQ(phase_seen, 3u);
  EXPECT_EQ(phase(), 3u);
}

TEST_F(IngameUpdateTest, OtherPhasesCallNothingAndStoreOnlyTheFrame) {
  for (s32 p : {4, -1, 0x7FFFFFFF}) {
    SCOPED_TRACE(p);
    put_word(guest_game_phase, (u32)p);
    in_all_modes([&](RunMode mode) {
      record_stores();
      const u32 sp = cpu.gpr[29];
      run(kUpdate);
      EXPECT_TRUE(calls_.empty()) << mode_name(mode);
      ASSERT_EQ(stores().size(), 3u);
      for (const psx_test::Access &s : stores()) {
        EXPECT_LT(s.address, sp);
        // The frame is 32 bytes below a 16-byte argument area, so the lowest address allowed is sp
        // - 48.
        EXPECT_GE(s.address, sp - 16 - 32); // the harness's argument area, then the frame
      }
      EXPECT_EQ(phase(), (u32)p);
    });
  }
}

TEST_F(IngameUpdateTest, RunningFrameGatesItsObjectLogic) {
  struct Case {
    s32 skip;
    s16 state;
    u32 turns;
    bool logic, special, distance;
  };
  // Only a skip flag of exactly 1 stops the logic; 2 and -1 let it run. State 12 selects the
  // special pass, while -12 does not.
  const Case cases[] = {
      {0, 3, 0, true, false, false}, {1, 12, 1, false, false, false}, {2, 12, 2, true, true, false},
      {0, 0, 3, true, false, true},  {-1, 11, 1, true, false, true},  {1, 3, 3, false, false, false},
      {0, -12, 0, true, false, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "skip " << k.skip << " state " << k.state << " turns " << k.turns);
    put_word(guest_update_skip_flag, (u32)k.skip);
    put_shalf(guest_game_state, k.state);
    put_word(guest_main_loop_count, k.turns);
    put_word(guest_game_phase, 3);
    in_all_modes([&](RunMode mode) {
      const u32 sp = cpu.gpr[29];
      run(kUpdate);
      EXPECT_EQ(steps(), frame_steps(k.logic, k.special, k.distance, false)) << mode_name(mode);
      // The saved value is sp inside the update, after its own frame is opened, and the last
      // kSetStack call must get the same value back.
      EXPECT_EQ(word(guest_saved_stack), sp - 16 - 32);
      // Leaves out the first two calls and the last. kGetStack and kSetStack are logged with the
      // old sp, since the stub notes the call before it changes sp.
      for (size_t i = 2; i + 1 < calls_.size(); ++i) {
        EXPECT_LE(calls_[i].sp, SCRATCH_STACK_TOP);
        EXPECT_GE(calls_[i].sp, 0x1F800000u);
        EXPECT_EQ(calls_[i].s0, 1u);
      }
      EXPECT_EQ(calls_[1].a[0], SCRATCH_STACK_TOP);
      EXPECT_EQ(calls_.back().a[0], sp - 16 - 32);
      EXPECT_EQ(phase(), 3u);
    });
  }
}

TEST_F(IngameUpdateTest, FrameRestoresTheStackWhenTheFlowMovesThePhase) {
  for (int moved : {1, 0}) {
    SCOPED_TRACE(moved);
    flow_phase_ = moved;
    put_time_up();
    put_word(guest_round_end_latch, 0);
    put_word(guest_game_phase, 2);
    in_all_modes([&](RunMode mode) {
      run(kUpdate); // the harness checks sp and s0 came back
      EXPECT_EQ(steps(), frame_steps(true, false, false, true)) << mode_name(mode);
      // The flow's value must survive to the return: a store of 3 after the flow call would
      // overwrite 1 or 0 and lose the change of phase.
      EXPECT_EQ(phase(), (u32)moved);
    });
  }
}

TEST_F(IngameUpdateTest, RoundEndsOnAZeroHealthOrTheTimeUp) {
  struct Case {
    s16 health0, health1;
    s32 time, latch;
    bool fires;
  };
  // The tests are for exactly zero: health -1 or -5 and time -1 do not end the round. Any nonzero
  // latch blocks the end, and a latch of 2 stays 2 rather than becoming 1.
  const Case cases[] = {
      {1000, 1000, 7, 0, false}, {1000, 0, 7, 0, true},  {0, 1000, 7, 0, true},     {1000, 1000, 0, 0, true},
      {-1, 1000, 7, 0, false},   {1000, -5, -1, 0, false}, {0, 0, 0, 1, false},     {1, 1, 0, 2, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << k.health0 << "/" << k.health1 << " time " << k.time << " latch " << k.latch);
    put_shalf(guest_player_status(0) + STATUS_HEALTH, k.health0);
    put_shalf(guest_player_status(1) + STATUS_HEALTH, k.health1);
    put_word(guest_time_left, (u32)k.time);
    put_word(guest_round_end_latch, (u32)k.latch);
    put_word(guest_game_phase, 3);
    in_all_modes([&](RunMode mode) {
      run(kUpdate);
      EXPECT_EQ(steps(), frame_steps(true, false, false, k.fires)) << mode_name(mode);
      EXPECT_EQ(word(guest_round_end_latch), k.fires ? 1u : (u32)k.latch);
      // Leaves only this mode's lambda; the remaining modes still run.
      if (!k.fires) return;
      const size_t n = calls_.size();
      // Counted from the end, where n - 1 is the stack restore, so these are the voice stops for 0
      // and 1.
      EXPECT_EQ(calls_[n - 3].a[0], 0u);
      EXPECT_EQ(calls_[n - 2].a[0], 1u);
    });
  }
}

TEST_F(IngameUpdateTest, EndCheckFiresOncePerRound) {
  put_word(guest_round_end_latch, 0);
  auto stops = [&] {
    // Put before each run because the round start below reloads the time with 99, which would keep
    // the last check from firing.
    put_time_up();
    put_word(guest_game_phase, 3);
    run(kUpdate);
    return first_call(kMusicStop) != nullptr;
  };
  EXPECT_TRUE(stops());
  EXPECT_FALSE(stops());
  put_word(guest_game_phase, 1);
  run(kUpdate); // a new round re-arms it
  EXPECT_TRUE(stops());
}

} // namespace
