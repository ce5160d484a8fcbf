// The device event ring and the memory-card traces.
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/diag_rings.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Runs the body with the working directory (the diagnostics folder) in a
// fresh temporary folder.
struct InTempCwd {
  psx_test::TempDir dir;
  // Taken by the member initializer, so it holds the caller's directory before the constructor
  // body moves away from it.
  std::filesystem::path old = std::filesystem::current_path();
  InTempCwd() { std::filesystem::current_path(dir.path()); }
  // A destructor body runs before the members are destroyed, so the process has already left the
  // temporary folder when dir goes.
  ~InTempCwd() { std::filesystem::current_path(old); }
};

size_t count_of(const std::string &text, const std::string &needle) {
  size_t n = 0;
  // The search resumes one character after each match, not after its end, so overlapping matches
  // would count separately.
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

class EventRingTest : public ::testing::Test {
 protected:
  // The ring is global to the process. Clearing it before and after each test makes sequence
  // numbers start at 0 here and leaves no events for other tests.
  void SetUp() override { event_ring_clear(); }
  void TearDown() override { event_ring_clear(); }
};

TEST_F(EventRingTest, FileDumpKeepsTheLast65536Events) {
  // Recording 70000 events overwrites the oldest 70000 - 65536 = 4464, so the dump starts at
  // sequence 4464. Each aux equals its sequence number, which is why the first one kept reads
  // 0x00001170.
  for (u32 i = 0; i < 70000; ++i) event_ring_record_aux(9, 0x18, i);
  InTempCwd cwd;
  // A null name selects event_ring.json in the working directory, and the result is the number of
  // events written.
  EXPECT_EQ(event_ring_dump_file(nullptr), 65536);
  const std::string text = psx_test::read_file(cwd.dir / "event_ring.json");
  EXPECT_EQ(count_of(text, "{\"seq\":"), 65536u);
  EXPECT_EQ(text.rfind("[{\"seq\":4464,", 0), 0u);
  EXPECT_NE(text.find("\"aux\":\"0x00001170\"}"), std::string::npos) << "aux of sequence 4464";
  EXPECT_NE(text.find("{\"seq\":69999,"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), "}]\n");
  // The total counts every event recorded since the clear, including the overwritten ones.
  EXPECT_EQ(event_ring_total(), 70000u);
}

TEST_F(EventRingTest, DumpFileTakesOnlyABareNameInTheDiagnosticsFolder) {
  event_ring_record(1, 0x10);
  InTempCwd cwd;
  std::filesystem::create_directory(cwd.dir / "sub");
  for (const char *bad : {"../escape.json", "sub/x.json", "/tmp/abs.json", "sub\\x.json", "c:x.json", "..",
                          ".", ""})
    EXPECT_EQ(event_ring_dump_file(bad), -1) << bad;
  // The folder is the working directory, so ../escape.json would have landed in its parent.
  // Checking the return value alone would miss a file written before the refusal.
  EXPECT_FALSE(std::filesystem::exists(cwd.dir.path().parent_path() / "escape.json"));
  EXPECT_TRUE(std::filesystem::is_empty(cwd.dir / "sub"));
  EXPECT_EQ(event_ring_dump_file("ring.json"), 1);
  EXPECT_EQ(psx_test::read_file(cwd.dir / "ring.json").rfind("[{\"seq\":0,", 0), 0u);
}

TEST_F(EventRingTest, JsonDumpNamesKindsAndFitsTheBuffer) {
  char buf[4096];
  event_ring_dump_json(buf, sizeof buf, 0);
  EXPECT_STREQ(buf, "{\"total\":0,\"events\":[]}");

  // The first event is expected to carry these three globals as istat, imask and pc, so they are
  // set before it is recorded. They are put back to 0 at the end because later tests share them.
  g_i_stat = 0x5;
  g_i_mask = 0x1;
  g_debug_last_store_pc = 0x80011234u;
  // Kind 12 prints as NONE and kind 10 as DEQ; the 7 comes back as detail and 0xABCD as aux.
  event_ring_record_aux(12, 7, 0xABCD);
  event_ring_record(10, 0x1A);
  const int len = event_ring_dump_json(buf, sizeof buf, 0);
  EXPECT_EQ(len, (int)std::strlen(buf));
  const std::string text = buf;
  EXPECT_EQ(text.rfind("{\"total\":2,\"events\":[{\"seq\":0,", 0), 0u);
  EXPECT_NE(text.find("\"kind\":\"NONE\",\"mode\":\"STATIC\",\"pc\":\"0x80011234\""), std::string::npos);
  EXPECT_NE(text.find("\"istat\":\"0x00000005\",\"imask\":\"0x00000001\",\"detail\":7,\"aux\":\"0x0000ABCD\""),
            std::string::npos);
  EXPECT_NE(text.find("},{\"seq\":1,"), std::string::npos);
  EXPECT_NE(text.find("\"kind\":\"DEQ\""), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "]}");

  // A small buffer takes no event but stays a closed document.
  char small[700];
  for (int i = 0; i < 10; ++i) event_ring_record(1, 0);
  // Five events are requested, but only one fits in 700 bytes. The writer has to stop at a whole
  // event and keep room for the closing brackets, or the text would not parse.
  event_ring_dump_json(small, sizeof small, 5);
  EXPECT_EQ(count_of(small, "{\"seq\":"), 1u);
  EXPECT_EQ(std::string(small).substr(std::strlen(small) - 2), "]}");
  g_i_stat = g_i_mask = 0;
  g_debug_last_store_pc = 0;
}

TEST(CardTraces, ReadSummaryStopsAt32) {
  card_read_summary_reset();
  u8 data[128];
  for (int i = 0; i < 128; ++i) data[i] = (u8)i;
  // The 33 records carry sectors 0 to 32. This trace keeps the first 32 and drops the rest, unlike
  // the event ring, so ring[31] stays at sector 31. Sector 0 passes no data and must read back as
  // zeros.
  for (u16 s = 0; s < 33; ++s) card_read_summary_record(1, 0x52, s, 0x5A, 3, s ? data : nullptr);
  const PsxCardReadRecord *ring = nullptr;
  ASSERT_EQ(card_read_summary_get(&ring), 32);
  EXPECT_EQ(ring[0].data[5], 0u) << "no data given";
  EXPECT_EQ(ring[31].sector, 31u);
  EXPECT_EQ(ring[31].data[15], 15u);
  // The destination is supplied after the read was recorded and goes into the latest record kept.
  card_read_summary_set_dest(0x80100000u);
  EXPECT_EQ(ring[31].dest, 0x80100000u);
  card_read_summary_reset();
  // A null pointer is accepted when only the count is wanted.
  EXPECT_EQ(card_read_summary_get(nullptr), 0);
}

TEST(CardTraces, DataWriteWatchTracesOnlyTheFirstMatchingStore) {
  card_data_writes_reset();
  EXPECT_EQ(card_data_writes_check(0x100, 0x42, 1), 0) << "not armed";
  // Arming gives the byte to look for, then the state, data index and slot that are copied into
  // the record when a store matches.
  card_data_writes_arm(0x42, 5, 17, 1);
  EXPECT_EQ(card_data_writes_check(0x100, 0x41, 1), 0);
  // The halfword 0x1142 matches through its low byte 0x42. The earlier store of 0x41 did not match
  // and left the watch armed, while this hit disarms it.
  EXPECT_EQ(card_data_writes_check(0x200, 0x1142, 2), 1);
  EXPECT_EQ(card_data_writes_check(0x204, 0x42, 1), 0) << "disarmed after the trace";
  const PsxCardWriteRecord *ring = nullptr;
  u64 total = 0;
  u32 head = 0;
  ASSERT_EQ(card_data_writes_get(&ring, &total, &head), 1);
  EXPECT_EQ(total, 1u);
  EXPECT_EQ(head, 1u);
  EXPECT_EQ(ring[0].ram_offset, 0x200u);
  EXPECT_EQ(ring[0].value, 0x1142u);
  EXPECT_EQ(ring[0].state, 5u);
  EXPECT_EQ(ring[0].data_index, 17u);
  EXPECT_EQ(ring[0].width, 2u);
  EXPECT_EQ(ring[0].slot, 1u);
  card_data_writes_reset();
}

} // namespace

namespace {

TEST(LatencyRing, SingleFrameAndUnsetStamps) {
  // The backend name is cut to 15 characters, giving software-render.
  latency_ring_set_backend("software-renderer-long-name");
  latency_ring_frame_begin();
  latency_ring_mark(2);
  latency_ring_mark(3);
  // Stamp 9 must be tolerated without disturbing the results; only 2 and 3 give this frame its
  // times.
  latency_ring_mark(9);
  char buf[2048];
  latency_ring_summary_json(buf, sizeof buf, 1);
  const std::string s = buf;
  EXPECT_EQ(s.rfind("{\"backend\":\"software-render\",\"present_mode\":1,", 0), 0u) << s;
  // A period needs two frames, so a single frame gives n 0 and zeros for all the figures.
  EXPECT_NE(s.find("\"frame_period\":{\"mean_us\":0.0,\"min_us\":0.0,\"max_us\":0.0,\"p50_us\":0.0,"
                   "\"p95_us\":0.0,\"n\":0}"),
            std::string::npos);
  EXPECT_NE(s.find("\"swap_block\":{"), std::string::npos);
  EXPECT_NE(s.find("\"n\":1},\"swap_block\""), std::string::npos) << "input_to_swap from the one frame";
  EXPECT_NE(s.find("\"input_to_paced\":{\"mean_us\":0.0,\"min_us\":0.0,\"max_us\":0.0,\"p50_us\":0.0,"
                   "\"p95_us\":0.0,\"n\":0}}"),
            std::string::npos)
      << "never paced";
  latency_ring_dump_json(buf, sizeof buf, 1);
  const std::string d = buf;
  EXPECT_EQ(d.rfind("[{\"f\":", 0), 0u);
  // Times are relative to the frame's input stamp, hence input 0.0. A stamp that was never set
  // shows as -1.0, so it cannot be taken for a time of zero.
  EXPECT_NE(d.find("\"input\":0.0,\"paced\":-1.0,"), std::string::npos) << d;
  EXPECT_EQ(d.back(), ']');
  EXPECT_EQ(latency_ring_recent_swap_block_us(0), -1.0) << "fewer than 4 samples";
  // Four more frames with both stamps pass the minimum of 4 samples, so the result turns from -1.0
  // into a real duration.
  for (int i = 0; i < 4; ++i) {
    latency_ring_frame_begin();
    latency_ring_mark(2);
    latency_ring_mark(3);
  }
  EXPECT_GE(latency_ring_recent_swap_block_us(4), 0.0);
}

} // namespace
