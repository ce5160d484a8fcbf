// The CD-ROM rate, burst and load-tuning commands over a real loopback
// connection, with the front end's switches and edge ring stood in by the test.
#include "debug/commands/commands.h"
#include "debug/commands/load_tuning_commands.h"
#include "disc/cdrom/cdrom.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks that the load commands clamp their arguments, flip the right switch and page through an
// edge ring. The fixture registers pointers to its own members plus two callbacks, so a switch
// command writes straight into loads or sink and the test can read the result there. The callbacks
// imitate a ring that has seen 600 edges and still holds the newest 512. The registration and the
// CD-ROM rate are process-wide, so TearDown undoes both.
constexpr u64 kEdges = 600;
constexpr u64 kHeld = 512;

u64 edge_total() { return kEdges; }

int edge_get(u64 seq, DebugLoadEdge *out) {
  // Sequence 88 is the oldest one served, since 600 - 88 = 512; 87 gives 513 and is refused.
  // Testing seq >= kEdges first keeps the unsigned subtraction from wrapping.
  if (seq >= kEdges || kEdges - seq > kHeld) return 0;
  *out = DebugLoadEdge{(u32)seq * 2, 1000, 1, (u32)(seq & 1), 0, (u32)seq};
  return 1;
}

class LoadTuningCommands : public ::testing::Test {
protected:
  void SetUp() override {
    const DebugLoadTuning tuning = {&loads, &loads_frames, &sink, &sink_active, &sink_frames, edge_total, edge_get};
    debug_commands_set_load_tuning(&tuning);
    rate_before = cdrom_get_instant_rate();
  }
  void TearDown() override {
    // The registered pointers lead into this fixture, so they must be withdrawn before it is
    // destroyed.
    debug_commands_set_load_tuning(nullptr);
    cdrom_set_instant_rate(rate_before);
  }
  int loads = 1, sink = 0, sink_active = 1;
  u64 loads_frames = 77, sink_frames = 5;
  s32 rate_before = 0;
  psx_test::LiveServer server;
};

TEST_F(LoadTuningCommands, InstantRateClampsAndReports) {
  // A request above the limit is cut to 4096, and a following request for 0 still answers 4096
  // rather than 0.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_instant_rate","n":10000})")["instant_max_per_frame"], 4096);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_instant_rate","n":0})")["instant_max_per_frame"], 4096);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_instant_rate","n":12})")["instant_max_per_frame"], 12);
  auto r = server.ask(R"({"id":1,"cmd":"cdrom_bursts","count":0})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_LE(r["bursts"].size(), 1u) << "count 0 asks for one";
  EXPECT_EQ(r["instant_max_per_frame"], 12);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cd_overwrite"})")["overwrites"], 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_timing","reset":1})")["ok"], true);
}

TEST_F(LoadTuningCommands, SwitchesTakeOnlyZeroOrOne) {
  // The rows build on each other and cannot be reordered: 2 leaves loads at its initial 1, 0 then
  // clears it, and -1 leaves the sink at the 1 set by the row before.
  struct Case {
    const char *line;
    int loads, sink;
  } cases[] = {
      {R"({"id":1,"cmd":"turbo_loads","n":2})", 1, 0},
      {R"({"id":1,"cmd":"turbo_loads","n":0})", 0, 0},
      {R"({"id":1,"cmd":"turbo_audio_sink","n":1})", 0, 1},
      {R"({"id":1,"cmd":"turbo_audio_sink","n":-1})", 0, 1},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    // Both commands answer in the same field, so the command name in the line decides which
    // expected value applies.
    EXPECT_EQ(r["enabled"], std::string(c.line).find("loads") != std::string::npos ? c.loads : c.sink) << c.line;
    EXPECT_EQ(loads, c.loads) << c.line;
    EXPECT_EQ(sink, c.sink) << c.line;
  }
  // Without n the commands just report, and the frame counts come through the registered pointers.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"turbo_loads"})")["turbo_frames"], 77);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"turbo_audio_sink"})")["discarded_spu_frames"], 5);
}

TEST_F(LoadTuningCommands, TransitionsListTheHeldEdgesOldestFirst) {
  auto r = server.ask(R"({"id":1,"cmd":"load_transitions","count":512})");
  EXPECT_EQ(r["total"], kEdges);
  ASSERT_EQ(r["edges"].size(), 512u);
  // The listing starts at the oldest held edge, 600 - 512 = 88, and ends at 599.
  EXPECT_EQ(r["edges"][0]["seq"], 88);
  EXPECT_EQ(r["edges"][511]["seq"], 599);
  // edge_get stores the sequence number in the last field of the edge, so load_run repeats it.
  EXPECT_EQ(r["edges"][511]["load_run"], 599);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"load_transitions","count":9999})")["edges"].size(), 512u);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"load_transitions"})")["edges"].size(), 128u);
  debug_commands_set_load_tuning(nullptr);
  r = server.ask(R"({"id":1,"cmd":"load_transitions"})");
  EXPECT_EQ(r["total"], 0);
  // With nothing registered the request still gets a normal reply, but the switch stays at 0.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"turbo_loads","n":1})")["enabled"], 0) << "no front end: nothing to switch";
}

} // namespace
