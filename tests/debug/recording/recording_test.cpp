#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/debug_server.h"
#include "debug/recording/dirty_break.h"
#include "debug/recording/display_ring.h"
#include "debug/recording/fingerprint_ring.h"
#include "debug/recording/frame_history.h"
#include "debug/recording/freeze_sections.h"
#include "debug/recording/pc_probes.h"
#include "debug/recording/phase_sampler.h"
#include "debug/recording/read_watch.h"
#include "gpu/gpu.h"
#include "tests/debug/crash/crash_child.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

CPUState s_cpu;

// Records frames in a child with its own history (the recorder's state is process-wide).
void record_frames(u64 n) {
  debug_server_set_cpu(&s_cpu);
  if (!frame_history_alloc()) _exit(2);
  for (u64 i = 0; i < n; ++i) debug_server_record_frame();
}

TEST(FrameHistory, WrapsAndTheDumpWriterListsTheNewestFrames) {
  const auto run = psx_test::run_in_child([] {
    setenv("PSX_DISPLAY_RING", "0", 1); // 36,001 VRAM copies would only cost time here
    record_frames(36001);
    if (frame_history_slot(0)->frame != 36000) _exit(3);
    static char buf[4 << 20];
    ReportText t;
    report_text_init(&t, buf, sizeof buf);
    freeze_section_frame_history(&t, 3600);
    const auto frames = nlohmann::json::parse(std::string(buf, t.pos));
    if (frames.size() != 3600 || frames.front()["frame"] != 32401 || frames.back()["frame"] != 36000) _exit(4);
    if (frames.back()["verify"] != -1 || frames.back()["last_func"] != "(no tracking)") _exit(5);
  });
  EXPECT_TRUE(run.exited(0)) << run.status;
}

TEST(FrameHistory, DumpWriterPrintsAnEmptyListWithoutFrames) {
  char buf[256];
  for (u32 limit : {0u, 3600u}) {
    ReportText t;
    report_text_init(&t, buf, sizeof buf);
    freeze_section_frame_history(&t, limit);
    EXPECT_EQ(std::string(buf, t.pos), "[]");
  }
}

TEST(FrameHistory, DisabledDisplayStillRecordsTheFrameAndFingerprint) {
  const auto run = psx_test::run_in_child([] {
    gpu_write_gp1(0x03000001u); // display off
    record_frames(1);
    const DisplayRingEntry *e = display_ring_entry(0);
    if (!e || e->valid || e->frame != 0) _exit(3);
    if (!frame_history_find(0) || !frame_history_find(0)->disp_off) _exit(4);
    if (fingerprint_ring_total() != 1 || fingerprint_ring_at(0)->frame != 1) _exit(5);
  });
  EXPECT_TRUE(run.exited(0)) << run.status;
}

TEST(DisplayRing, StoresAtMostSixForty256AndOnlyShownDisplays) {
  struct Case {
    GpuDisplayInfo display;
    int valid, width, height;
  } cases[] = {
      {{0, 0, 704, 480, 0, 0}, 1, 640, 256},
      {{16, 8, 320, 240, 1, 0}, 1, 320, 240},
      {{0, 0, 320, 240, 0, 1}, 0, -1, -1},
      {{0, 0, 0, 240, 0, 0}, 0, -1, -1},
  };
  const auto run = psx_test::run_in_child([&] {
    for (u64 i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
      display_ring_store(i, &cases[i].display);
      const DisplayRingEntry &e = *display_ring_entry(i);
      if (e.valid != cases[i].valid || e.frame != i) _exit(10 + (int)i);
      if (e.valid && (e.width != cases[i].width || e.height != cases[i].height)) _exit(20 + (int)i);
    }
  });
  EXPECT_TRUE(run.exited(0)) << run.status;
}

TEST(PcProbes, ParseKeepsPhysicalAddressesOnceAndAtMostSixteen) {
  pc_probe_clear();
  pc_probe_parse_list("0x80044580,0xA0044580 0x20000000\t0x00000000");
  ASSERT_EQ(pc_probe_count(), 1u);
  EXPECT_EQ(pc_probe_addr(0), 0x44580u);
  std::string many;
  for (int i = 1; i <= 17; ++i) many += std::to_string(0x1000 * i) + " ";
  pc_probe_parse_list(many.c_str());
  EXPECT_EQ(pc_probe_count(), 16u);
  EXPECT_EQ(pc_probe_addr(15), 0xF000u) << "the 17th distinct address is ignored";
  pc_probe_clear();
  pc_probe_arm_intro_defaults(3);
  EXPECT_EQ(pc_probe_count(), 8u);
  EXPECT_EQ(pc_probe_addr(0), 0x6A52Cu);
  pc_probe_clear();
}

TEST(CycleWatch, OnePcInOneCycleCountsOnce) {
  const u64 saved = psx_cycle_count;
  cyc_watch_arm(0x1000, 0, 16);
  debug_server_dirty_break_maybe_pause(0x80001000u, nullptr);
  debug_server_dirty_break_maybe_pause(0xA0001000u, nullptr); // same phys, same cycle
  EXPECT_EQ(cyc_watch_hits(), 1u);
  psx_cycle_count += 10;
  debug_server_dirty_break_maybe_pause(0x80001000u, nullptr);
  EXPECT_EQ(cyc_watch_hits(), 2u);
  // Region mode: the span from anchor to end, in cycles.
  cyc_watch_arm(0x2000, 0x2100, 1);
  debug_server_dirty_break_maybe_pause(0x80002000u, nullptr);
  psx_cycle_count += 250;
  debug_server_dirty_break_maybe_pause(0x80002100u, nullptr);
  ASSERT_EQ(cyc_watch_hits(), 1u);
  EXPECT_EQ(cyc_watch_hit(0)->cycles, 250u);
  EXPECT_FALSE(cyc_watch_armed()) << "disarmed at its hit limit";
  psx_cycle_count = saved;
}

TEST(DirtyBreak, FiresOnceInsideItsRangeAndCaptures) {
  CPUState cpu{};
  cpu.gpr[31] = 0x80012345u;
  cpu.gpr[4] = 4;
  cpu.gpr[29] = 0x801FFF00u;
  dirty_break_arm(0x80100000u, 0x80100100u);
  EXPECT_EQ(debug_server_dirty_break_maybe_pause(0x80100100u, &cpu), 0) << "hi is outside";
  EXPECT_EQ(debug_server_dirty_break_maybe_pause(0x80100010u, &cpu), 1);
  EXPECT_EQ(debug_server_dirty_break_maybe_pause(0x80100010u, &cpu), 0) << "one shot";
  const DirtyBreakState &b = *dirty_break_state();
  EXPECT_EQ(b.target, 0x80100010u);
  EXPECT_EQ(b.ra, 0x80012345u);
  EXPECT_EQ(b.a0, 4u);
  EXPECT_EQ(b.sp, 0x801FFF00u);
}

TEST(PhaseSampler, HotTableProbesSixteenSlotsThenDrops) {
  std::vector<u32> addrs(PHOT_SIZE, 0);
  std::vector<u64> counts(PHOT_SIZE, 0);
  u64 drops = 0;
  phot_add_to(addrs.data(), counts.data(), &drops, 0);
  EXPECT_EQ(drops, 0u) << "address 0 is ignored";
  // Addresses 4,096 words apart share their first probe slot.
  for (u32 i = 0; i < 17; ++i) phot_add_to(addrs.data(), counts.data(), &drops, 0x80000000u + (i << 14));
  phot_add_to(addrs.data(), counts.data(), &drops, 0x80000000u);
  EXPECT_EQ(drops, 1u);
  const u32 home = ((0x80000000u >> 2) * 2481u) & (PHOT_SIZE - 1);
  EXPECT_EQ(addrs[home], 0x80000000u);
  EXPECT_EQ(counts[home], 2u);
}

TEST(PhaseSampler, TickCountsByPhaseWithinItsSecond) {
  const u64 second = 1000000;
  phase_sampler_tick(second * 1000, 1, 0);
  phase_sampler_tick(second * 1000 + 5, 4, 1);
  phase_sampler_tick(second * 1000 + 9, 7, 0);
  const PhaseSlot &s = *phase_slot(second);
  EXPECT_EQ(s.second, second);
  EXPECT_EQ(s.total, 3u);
  EXPECT_EQ(s.interp, 1u);
  EXPECT_EQ(s.gpu, 1u);
  EXPECT_EQ(s.exc, 1u);
  phase_sampler_tick((second + 64) * 1000, 1, 0); // same slot, a later minute
  EXPECT_EQ(phase_slot(second)->total, 1u);
}

TEST(ReadWatch, RecordsReadsInItsWindowDuringTheArmedFrame) {
  read_watch_set_window(0x1000, 0x1100);
  rec_set_frame(static_cast<s64>(debug_frame_count()));
  read_watch_note(0x1000, 7);
  read_watch_note(0x1100, 8); // outside
  read_watch_note(0x10FC, 9);
  ASSERT_EQ(rec_count(), 2u);
  EXPECT_EQ(rec_entry(1)->kind, REC_RAM_READ);
  EXPECT_EQ(rec_entry(1)->value, 9u);
  rec_set_frame(-1);
  read_watch_note(0x1000, 7);
  EXPECT_EQ(rec_count(), 0u);
  read_watch_set_window(0, 0);
}

TEST(ReadWatch, EnvironmentSetsTheWindowAndTheFrame) {
  const auto run = psx_test::run_in_child([] {
    setenv("PSX_READ_WATCH", "0x200,0x100", 1); // high below low: stays off
    read_watch_start_from_env();
    if (g_ram_read_watch_active) _exit(3);
    setenv("PSX_READ_WATCH", "0x100,0x200", 1);
    setenv("PSX_RECORD_FRAME", "0x10", 1);
    read_watch_start_from_env();
    if (!g_ram_read_watch_active || rec_frame() != 16) _exit(4);
  });
  EXPECT_TRUE(run.exited(0)) << run.status;
}

} // namespace
