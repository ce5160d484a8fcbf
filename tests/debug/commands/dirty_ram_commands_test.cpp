// The dirty-RAM commands over a real loopback connection.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "debug/recording/dirty_ram_logs.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Plants records directly in the global dirty-RAM logs and counter table, then reads them back
// through server commands and through the JSON files those commands write. The fixture points the
// diagnostics folder at a temporary directory and resets the logs around a test, so sequence
// numbers and totals are known. file_text returns a whole dump file as a string; a file that
// cannot be opened gives an empty one, which matches none of the expected contents.
std::string file_text(const std::filesystem::path &p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DirtyRamCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // Set before any dump command runs, so the files land in the temporary folder.
    ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
    reset_logs();
  }
  void TearDown() override {
    reset_logs();
    plat_diag_dir_set("");
  }
  static void reset_logs() {
    g_dirty_ram_block_log = {};
    g_dirty_ram_flow_log = {};
    g_dirty_ram_insn_log = {};
    // The counters are what the replies give as total, so they must go back to 0 together with the
    // records.
    g_dirty_ram_block_log_seq = g_dirty_ram_flow_log_seq = g_dirty_ram_insn_log_seq = 0;
  }
  // Declared before the server, so it is destroyed after it: the folder outlives the server that
  // writes into it.
  psx_test::TempDir dir;
  psx_test::LiveServer server;
};

TEST_F(DirtyRamCommands, EmptyLogsReportNothingAndDumpAnEmptyList) {
  for (const char *cmd : {"dirty_block_log", "dirty_flow_log", "dirty_insn_log"}) {
    const auto r = server.ask(std::string(R"({"id":3,"cmd":")") + cmd + "\"}");
    EXPECT_EQ(r["ok"], true) << cmd;
    EXPECT_EQ(r["total"], 0) << cmd;
    EXPECT_EQ(r["available"], 0) << cmd;
    EXPECT_EQ(r["emitted"], 0) << cmd;
    EXPECT_TRUE(r["entries"].empty()) << cmd;
  }
  // Without a path the command picks its own file name, and an empty log still produces a file
  // holding a valid empty list.
  const auto r = server.ask(R"({"id":4,"cmd":"dirty_block_dump_file"})");
  EXPECT_EQ(r["entries"], 0);
  EXPECT_EQ(r["file"], "dirty_block_log.json");
  EXPECT_EQ(file_text(dir / "dirty_block_log.json"), "[]\n");
}

TEST_F(DirtyRamCommands, LogFiltersOnRangeAndChangedS0) {
  g_dirty_ram_insn_log = {};
  // The record's seq is one below the log counter. Ten were counted but one is held, which is why
  // total is 10 and available is 1.
  g_dirty_ram_insn_log.seq = 9;
  g_dirty_ram_insn_log.pc = 0x80100010u;
  // Equal values before and after mean s0 did not change, so changed_only drops the record.
  g_dirty_ram_insn_log.before_s0 = g_dirty_ram_insn_log.after_s0 = 5;
  g_dirty_ram_insn_log_seq = 10;
  g_dirty_ram_flow_log = {};
  g_dirty_ram_flow_log.target = 0x80102000u;
  g_dirty_ram_flow_log_seq = 1;
  // Ranges include their low end and exclude their high end: target 0x80102000 passes target_lo
  // 80102000 but not target_hi 80102000. Filters lower emitted and leave available at 1.
  struct Case {
    const char *line;
    int emitted;
  } cases[] = {
      {R"({"id":1,"cmd":"dirty_insn_log","pc_lo":"80100000","pc_hi":"80100020"})", 1},
      {R"({"id":1,"cmd":"dirty_insn_log","pc_lo":"80100000","pc_hi":"80100020","changed_only":1})", 0},
      {R"({"id":1,"cmd":"dirty_insn_log","pc_lo":"80100014"})", 0},
      {R"({"id":1,"cmd":"dirty_flow_log","target_hi":"80102000"})", 0},
      {R"({"id":1,"cmd":"dirty_flow_log","target_lo":"80102000","target_hi":"80102004"})", 1},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["emitted"], c.emitted) << c.line;
    EXPECT_EQ(r["entries"].size(), (size_t)c.emitted) << c.line;
    EXPECT_EQ(r["available"], 1) << c.line;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"dirty_insn_log"})")["total"], 10);
  const auto rec = server.ask(R"({"id":1,"cmd":"dirty_insn_log"})")["entries"][0];
  EXPECT_EQ(rec["pc"], "0x80100010");
  EXPECT_TRUE(rec.contains("k1"));

  g_dirty_ram_insn_log.after_s0 = 6;
  // Reuses the changed_only request by its position in the table, so that row must stay second.
  // With s0 now going from 5 to 6 the record passes.
  EXPECT_EQ(server.ask(cases[1].line)["emitted"], 1);
}

TEST_F(DirtyRamCommands, DumpFilesWriteTheRecordInFileFormOnlyInsideTheFolder) {
  g_dirty_ram_insn_log = {};
  g_dirty_ram_insn_log.seq = 4;
  // Nonzero, so the check below cannot pass on a field that was left at its default.
  g_dirty_ram_insn_log.transferred = 2;
  g_dirty_ram_insn_log_seq = 5;
  auto r = server.ask(R"({"id":2,"cmd":"dirty_insn_dump_file","path":"insn.json"})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["entries"], 1);
  const auto records = nlohmann::json::parse(file_text(dir / "insn.json"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["seq"], 4);
  EXPECT_EQ(records[0]["transferred"], 2);
  EXPECT_FALSE(records[0].contains("k0")) << "the file form leaves the task fields out";

  // In the JSON request \" and \t are escapes, so the file name holds a real quote and a real tab.
  // The reply has to escape them again to parse.
  r = server.ask(R"({"id":3,"cmd":"dirty_insn_dump_file","path":"a\"b\tc.json"})");
  EXPECT_EQ(r["ok"], true) << "a quote in the name still gives a reply that parses";
  EXPECT_EQ(r["file"], "a\"b\tc.json");

  // A parent step, an absolute path and a subfolder are refused alike: a path must be a plain name
  // inside the diagnostics folder.
  for (const char *bad : {"../x.json", "/tmp/x.json", "sub/x.json"}) {
    r = server.ask(std::string(R"({"id":2,"cmd":"dirty_insn_dump_file","path":")") + bad + "\"}");
    EXPECT_EQ(r["ok"], false) << bad;
    EXPECT_NE(r["error"].get<std::string>().find("bare file name"), std::string::npos) << bad;
  }
  // The file that "../x.json" would have named must not exist, whatever the reply said.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.json"));
}

TEST_F(DirtyRamCommands, StatsWithAFullTableStopListingAndCloseEveryList) {
  auto r = server.ask(R"({"id":5,"cmd":"dirty_ram_stats"})");
  ASSERT_EQ(r["ok"], true);
  // The table may already list entries, so the later check asks for growth over this number.
  const size_t base = r["per_pc"].size();
  for (u32 i = 0; i < 4000; ++i) {
    // Addresses four bytes apart give 4000 different keys, and a null slot would mean the table
    // has no room left.
    DirtyRamPcEntry *e = dirty_ram_pc_slot(0x00100000u + i * 4);
    ASSERT_NE(e, nullptr);
    e->entries = 3;
    e->insns = 12;
    e->chain_breaks = 1;
  }
  r = server.ask(R"({"id":5,"cmd":"dirty_ram_stats"})");
  ASSERT_EQ(r["ok"], true);
  // The reply is cut short on purpose, but it must still parse and carry the members that follow
  // the list. That is what the bitmap checks below show.
  const size_t listed = r["per_pc"].size();
  EXPECT_GT(listed, base);
  EXPECT_LT(listed, 4000u) << "stopped near 30 KB";
  EXPECT_EQ(r["per_pc"][0]["hits"].is_number(), true);
  EXPECT_TRUE(r["text_diverged_bitmap_words"].is_array());
  EXPECT_EQ(r["dirty_bitmap_words"].size(), r["text_modified_bitmap_words"].size());
  // reset_logs does not touch this table, so the test empties it itself before the next one runs.
  std::memset(g_dirty_ram_pc_table, 0, sizeof(DirtyRamPcEntry) * DIRTY_RAM_PC_TABLE_SIZE);

  r = server.ask(R"({"id":6,"cmd":"dirty_ram_unsupported"})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_TRUE(r["reason"].is_string());
}

} // namespace
