// The interpreted/translated boundary probe: per-frame sums, the detail
// records, the JSON and the trip.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_xprobe.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/interp/interp.h"

#include <gtest/gtest.h>

#include <string>

namespace core_test {
namespace {

// The probe sums by this number, so a test opens a new frame by changing it before the next note.
u64 s_frame;
u64 fake_frames() { return s_frame; }

// The default of 1 MiB leaves ample room, so the searches see untruncated text.
std::string xprobe_json(int size = 1 << 20) {
  std::string b((size_t)size, '\0');
  b.resize((size_t)dirty_ram_xprobe_json(b.data(), size));
  return b;
}

class Xprobe : public ::testing::Test {
 protected:
  void SetUp() override {
    psx_host_frame_count_install(fake_frames);
    // Arming also starts a test from empty sums, so records of an earlier test do not show up in
    // the JSON.
    dirty_ram_xprobe_arm(0, 0, 0);
  }
  void TearDown() override {
    psx_host_frame_count_install(nullptr);
    // The depth is a global that the first test raises to 2; other tests would see it in their
    // maximum.
    g_mixed_depth = 0;
  }
  CPUState cpu{};
};

TEST_F(Xprobe, ProbedCallsAreSummedPerFrameAndKeptInDetail) {
  s_frame = 1000;
  // The two registers hold different values so that the records show which was read: a0 before the
  // call, v0 after it.
  cpu.gpr[4] = 0xA0A0u;
  cpu.gpr[2] = 0x2222u;
  // The last argument tells the side of the call: 0 notes it before, as site 20, and 1 after, as
  // site 21. Both count as crossings, hence "cr":2 for frame 1000.
  dirty_ram_xprobe_call_note(&cpu, 0x8001A954u, 0x80010008u, 0);
  // The second note sees depth 2, which gives "dmax":2 and makes 1000 the first frame with any
  // depth.
  g_mixed_depth = 2;
  dirty_ram_xprobe_call_note(&cpu, 0x8001A954u, 0x80010008u, 1);
  // An address that is not probed is neither counted nor kept, so "cr" stays at 2.
  dirty_ram_xprobe_call_note(&cpu, 0x80012345u, 0x80010010u, 0); // not a probed target
  s_frame = 1001;
  g_mixed_depth = 0;
  dirty_ram_xprobe_call_note(&cpu, 0x80046264u, 0x80010020u, 0);
  const std::string j = xprobe_json();
  EXPECT_NE(j.find("{\"f\":1000,\"cr\":2,\"a954\":2,\"dmax\":2,"), std::string::npos) << j.substr(0, 600);
  EXPECT_NE(j.find("{\"f\":1001,\"cr\":1,\"a954\":0,\"dmax\":0,"), std::string::npos)
      << "the frame being summed is pushed first";
  EXPECT_NE(j.find("    \"trip_frame\": 1001,\n"), std::string::npos);
  EXPECT_NE(j.find("    \"first_depth_frame\": 1000,\n"), std::string::npos);
  EXPECT_NE(j.find("\"op\":\"RES\",\"site\":20,\"src\":\"0x80010008\",\"tgt\":\"0x8001A954\",\"ds\":\"0x0000A0A0\""),
            std::string::npos)
      << "before the call: a0";
  EXPECT_NE(j.find("\"site\":21,\"src\":\"0x80010008\",\"tgt\":\"0x8001A954\",\"ds\":\"0x00002222\""),
            std::string::npos)
      << "after the call: v0";
  EXPECT_EQ(j.find("0x80012345"), std::string::npos);
  const size_t detail = j.find("\"detail\": [");
  ASSERT_NE(detail, std::string::npos);
  // The search starts at the detail list, since the same address could also match in an earlier
  // section.
  EXPECT_NE(j.find("\"tgt\":\"0x80046264\"", detail), std::string::npos);
  EXPECT_NE(j.find("\"ist\":\"0x", detail), std::string::npos);
  EXPECT_EQ(j.substr(j.size() - 3), "]\n}");
}

TEST_F(Xprobe, ASmallBufferIsNeverOverrun) {
  s_frame = 2000;
  // Notes alternate between before and after a call, which fills both kinds of record.
  for (int i = 0; i < 40; ++i) dirty_ram_xprobe_call_note(&cpu, 0x8004DFA0u, 0x80010000u, i & 1);
  const int sizes[] = {1, 64, 300, 700};
  for (const int size : sizes) {
    SCOPED_TRACE(size);
    std::string b((size_t)size + 8, '#');
    const int n = dirty_ram_xprobe_json(b.data(), size);
    ASSERT_LT(n, size);
    EXPECT_EQ(b[(size_t)n], '\0');
    EXPECT_EQ(b[(size_t)size], '#');
  }
}

TEST_F(Xprobe, TooManyCrossingsInAFrameStopThePlayOnceWarm) {
  // The trip ends the process, so this runs in a child. Eight crossings in frame 5 must pass and
  // eight in frame 10 must exit with code 1; the closing exit with 0 makes the test fail if no
  // trip happens.
  EXPECT_EXIT(
      {
        dirty_ram_xprobe_arm(3, 0, 10);
        s_frame = 5; // before the warm-up: never trips
        for (int i = 0; i < 8; ++i) dirty_ram_xprobe_call_note(&cpu, 0x8001C1ACu, 0x80010000u, 0);
        s_frame = 10;
        for (int i = 0; i < 8; ++i) dirty_ram_xprobe_call_note(&cpu, 0x8001C1ACu, 0x80010000u, 0);
        std::exit(0);
      },
      testing::ExitedWithCode(1), "xprobe: interp<->compiled boundary onset trip");
}

} // namespace
} // namespace core_test
