// The site-record JSON of the dirty-RAM dispatch and the interpreter log's
// marker record.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/hooks/host_frames/host_frames.h"

#include <gtest/gtest.h>

#include <string>

namespace core_test {
namespace {

// The tests move this by hand, and fake_frames hands it to the recorder as the host frame count. A
// site's frame therefore closes only when a test changes the number and notes that site again.
u64 s_frame;
u64 fake_frames() { return s_frame; }

class DirtyRamReport : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_[0] = g_site_interp;
    saved_[1] = g_site_dd954;
    saved_[2] = g_site_dd264;
    // The site records are globals shared with the code under test, so each test starts from blank
    // ones and the old values come back in TearDown. A frame of 0xFFFFFFFF means none seen yet;
    // the JSON prints it as 4294967295.
    g_site_interp = g_site_dd954 = g_site_dd264 = DirtySiteStats{{}, 0, 0, 0xFFFFFFFFu, 0};
    psx_host_frame_count_install(fake_frames);
  }
  void TearDown() override {
    g_site_interp = saved_[0];
    g_site_dd954 = saved_[1];
    g_site_dd264 = saved_[2];
    psx_host_frame_count_install(nullptr);
    // The marker test leaves the log frozen, which would make later markers vanish.
    g_insn_log_frozen = 0;
  }
  static std::string json(int size) {
    std::string b((size_t)size, '\0');
    // The writer returns the length it wrote, so the string is cut to the text without its
    // terminator.
    b.resize((size_t)dirty_ram_re954_json(b.data(), size));
    return b;
  }
  DirtySiteStats saved_[3];
};

TEST_F(DirtyRamReport, SitesAreWrittenInOrderWithTheLast32FramesOldestFirst) {
  // Frame f has f + 1 entries at 0x8001A954; frames 0-33 close, 34 is open.
  for (s_frame = 0; s_frame <= 34; ++s_frame)
    for (u64 k = 0; k <= s_frame; ++k) dirty_site_note(&g_site_dd954);
  // The loop has left s_frame at 35, so this note falls in frame 35. It goes to another site and
  // does not close frame 34 of the first one.
  dirty_site_note(&g_site_dd264);
  const std::string j = json(1 << 16);
  // The later keys are searched with a leading newline, so a match must stand at the start of a
  // line.
  const size_t interp = j.find("  \"reentry_interp_8001A954\": {"), dd954 = j.find("\n  \"dispatch_8001A954\": {"),
               dd264 = j.find("\n  \"dispatch_80046264\": {");
  ASSERT_NE(interp, std::string::npos);
  ASSERT_NE(dd954, std::string::npos);
  ASSERT_NE(dd264, std::string::npos);
  EXPECT_EQ(interp, 0u);
  EXPECT_LT(dd954, dd264);
  // The length counts the closing newline, which the check of the last four characters relies on.
  const std::string line = j.substr(dd954 + 1, j.find('\n', dd954 + 1) - dd954);
  // The maximum covers closed frames only: frame 33 gave 34 entries, while the 35 of open frame 34
  // show up as cur_count. Of the 34 closed frames the last 32 are kept, so the history begins at
  // frame 2 with 3 entries.
  EXPECT_NE(line.find("\"max_per_frame\":34,\"cur_frame\":34,\"cur_count\":35,\"history\":[{\"f\":2,\"n\":3,"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("{\"f\":33,\"n\":34,"), std::string::npos);
  EXPECT_EQ(line.find("{\"f\":1,"), std::string::npos) << "only 32 frames are kept";
  EXPECT_EQ(line.substr(line.size() - 4), "]},\n");
  EXPECT_NE(j.find("\"cur_frame\":4294967295,\"cur_count\":0,\"history\":[]},\n"), std::string::npos)
      << "the interpreter's record has seen no frame";
}

TEST_F(DirtyRamReport, ASmallBufferDropsHistoryAndStaysTerminated) {
  for (s_frame = 0; s_frame < 40; ++s_frame) dirty_site_note(&g_site_interp);
  const int sizes[] = {1, 20, 150, 400};
  for (const int size : sizes) {
    SCOPED_TRACE(size);
    // Eight marker bytes follow the stated size, so a write past the end changes one of them. With
    // size 1 there is room for the terminator alone and n must be 0.
    std::string b((size_t)size + 8, '#');
    const int n = dirty_ram_re954_json(b.data(), size);
    ASSERT_LT(n, size);
    EXPECT_EQ(b[(size_t)n], '\0');
    EXPECT_EQ(b[(size_t)size], '#') << "nothing written past the buffer";
  }
  EXPECT_EQ(json(150).find("{\"f\""), std::string::npos) << "under 96 bytes left: no history entry";
}

TEST_F(DirtyRamReport, TheLogMarkerIsKeptUnlessTheLogIsFrozen) {
  s_frame = 7;
  // The log is global and its sequence runs on between tests, so the check is relative to the last
  // record.
  const u64 seq = dirty_ram_log_last().seq;
  dirty_ram_log_marker(0x11u, 0x22u, 60);
  DirtyRamLogRecord r = dirty_ram_log_last();
  EXPECT_EQ(r.seq, seq + 1);
  EXPECT_EQ(r.a, 0x11u);
  EXPECT_EQ(r.b, 0x22u);
  // The frame comes from the installed counter, not from the marker's third argument.
  EXPECT_EQ(r.frame, 7u);
  EXPECT_EQ(r.kind, 4u);
  g_insn_log_frozen = 1;
  dirty_ram_log_marker(0x33u, 0x44u, 61);
  EXPECT_EQ(dirty_ram_log_last().a, 0x11u);
}

} // namespace
} // namespace core_test
