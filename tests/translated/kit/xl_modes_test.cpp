// The one word of reasons that keep translated blocks off their records:
// each state's writer keeps its bit, and the answer on function entry and
// after a call is the one the states give.
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/replay/replay.h"
#include "translated/kit/xl_frame.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

void on_load(u32, u32, u32) {}

struct ModeCase {
  const char *name;
  void (*on)(void);
  void (*off)(void);
  u32 bit;
  bool bios_ok; // BIOS code is never sliced: that reason leaves it on its record
};

const ModeCase kCases[] = {
    {"event stepping", [] { psx_event_step_conservative_set(1); }, [] { psx_event_step_conservative_set(0); },
     PSX_MODES_OFF_CONSERVATIVE, false},
    {"lockstep record", [] { ASSERT_TRUE(ls_shadow_record_begin()); },
     [] { ASSERT_TRUE(ls_shadow_record_end(nullptr, nullptr)); }, PSX_MODES_OFF_LOCKSTEP, false},
    {"lockstep replay", [] { ASSERT_TRUE(ls_shadow_replay_begin()); }, [] { ls_shadow_abort(); },
     PSX_MODES_OFF_LOCKSTEP | PSX_MODES_OFF_REPLAY, false},
    {"device service", [] { psx_in_device_service_set(1); }, [] { psx_in_device_service_set(0); },
     PSX_MODES_OFF_SERVICE, false},
    {"datashard call", [] { psx_ds_recording_set(1); }, [] { psx_ds_recording_set(0); }, PSX_MODES_OFF_DATASHARD,
     false},
    {"leave at checks", [] { xl_leave_at_checks_set(2); }, [] { xl_leave_at_checks_set(0); },
     PSX_MODES_OFF_LEAVE_AT_CHECKS, false},
    {"load trace", [] { xl_trace_set(on_load); }, [] { xl_trace_set(nullptr); }, PSX_MODES_OFF_TRACE, false},
    {"precise slices",
     [] {
       setenv("PSX_PRECISE_SLICE", "1", 1);
       psx_precise_slice_init_from_env();
     },
     [] {
       unsetenv("PSX_PRECISE_SLICE");
       psx_precise_slice_init_from_env();
     },
     PSX_MODES_OFF_PRECISE_SLICE, true},
    {"timing other than the delay model",
     [] { psx_load_timing_mode_put(PSX_LOAD_MODE_DELAY | PSX_LOAD_MODE_POLL_PROOF); },
     [] { psx_load_timing_mode_put(PSX_LOAD_MODE_DELAY); }, PSX_MODES_OFF_NO_LOAD_DELAY, false},
};

class XlModes : public ::testing::Test {
 protected:
  void SetUp() override {
    timing_ = psx_cyc_timing_mode();
    psx_load_timing_mode_put(PSX_LOAD_MODE_DELAY);
    g_psx_cyc_bb_defer = 1;
  }
  void TearDown() override {
    g_psx_cyc_bb_defer = 0;
    psx_load_timing_mode_put(timing_);
  }
  // The word's answer must be the states' for both kinds of code.
  static void expect_answers(bool game, bool bios) {
    EXPECT_EQ(xl_modes_ok_for(false), game);
    EXPECT_EQ(xl_modes_ok_for(true), bios);
    EXPECT_EQ(xl_modes_ok_read_all(false), game);
    EXPECT_EQ(xl_modes_ok_read_all(true), bios);
  }
  s32 timing_ = 0;
};

TEST_F(XlModes, EachWriterKeepsItsBitAndTheAnswerFollows) {
  ASSERT_EQ(g_psx_modes_off, 0u);
  expect_answers(true, true);
  for (const ModeCase &c : kCases) {
    SCOPED_TRACE(c.name);
    c.on();
    EXPECT_EQ(g_psx_modes_off, c.bit);
    expect_answers(false, c.bios_ok);
    c.off();
    EXPECT_EQ(g_psx_modes_off, 0u);
    expect_answers(true, true);
  }
}

TEST_F(XlModes, OutsideTranslatedCodeNoBlockStepsOnItsRecord) {
  g_psx_cyc_bb_defer = 0;
  EXPECT_EQ(g_psx_modes_off, 0u);
  expect_answers(false, false);
}

TEST_F(XlModes, AnUndecidedTimingIsReadWhenNothingElseSaysNo) {
  psx_load_timing_mode_put(-1);
  EXPECT_EQ(g_psx_modes_off, (u32)PSX_MODES_OFF_TIMING_UNDECIDED);
  // Another reason answers first: the timing stays undecided.
  xl_trace_set(on_load);
  EXPECT_FALSE(xl_modes_ok_for(false));
  EXPECT_EQ(g_psx_load_timing_mode, -1);
  xl_trace_set(nullptr);
  // Now the environment's timing is read, and answers.
  const bool delay_alone = timing_ == PSX_LOAD_MODE_DELAY;
  EXPECT_EQ(xl_modes_ok_for(false), delay_alone);
  EXPECT_EQ(g_psx_load_timing_mode, timing_);
  EXPECT_EQ(g_psx_modes_off, delay_alone ? 0u : (u32)PSX_MODES_OFF_NO_LOAD_DELAY);
}

TEST_F(XlModes, PuttingTheKeptModesBackRestoresTheirBitsAlone) {
  const PsxCycModes kept = psx_cyc_keep_modes();
  psx_in_device_service_set(1);
  psx_ls_mode_set(1);
  xl_trace_set(on_load);
  psx_cyc_put_back_modes(kept);
  EXPECT_EQ(g_psx_modes_off, (u32)PSX_MODES_OFF_TRACE);
  xl_trace_set(nullptr);
  expect_answers(true, true);
}

} // namespace
