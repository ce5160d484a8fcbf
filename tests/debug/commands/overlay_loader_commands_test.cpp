// The overlay loader commands over a real loopback connection, on the
// loader, the dirty-page map and the device logs the core keeps.
#include "core/bus/bus.h"
#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "devices/dma/dma_debug.h"
#include "devices/dma/dma_trace.h"
#include "overlay/dispatch/dispatch.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drives the overlay loader, dirty-page, event-ring and CD-read commands and checks both their
// replies and their effect on files and loader state. Each test gets a temporary diagnostics
// folder, which is where the dump commands write. Tests prepare state by calling core functions in
// this process, then ask the server about it. Much of that state is global, so the fixture resets
// the dirty map, the blocklist and some switches around each test, and log totals are compared
// with a value taken beforehand.
std::vector<char> file_bytes(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OverlayLoaderCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // An ASSERT stops the test here if the folder cannot be set, since the dump commands would
    // otherwise write somewhere else.
    ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
    dirty_ram_reset_for_boot();
    overlay_loader_native_block_clear();
  }
  void TearDown() override {
    dirty_ram_reset_for_boot();
    overlay_loader_native_block_clear();
    // Interrupt suppression and conservative stepping are global switches that the switch test
    // turns on; left on, they would change how later tests run.
    overlay_loader_set_irq_suppress(0, 0);
    psx_event_step_conservative_set(0);
    plat_diag_dir_set("");
  }
  // Fills [offset, offset + length) with a byte and marks it as code loaded at run time.
  static void load_code(u32 offset, u32 length, u8 fill) {
    std::memset(memory_get_ram_ptr() + offset, fill, length);
    // memset writes to host memory directly and tells the dirty map nothing, so the range has to
    // be marked by hand for the dump to find it.
    dirty_ram_mark_executable_range(offset, length);
  }
  psx_test::TempDir dir;
  psx_test::LiveServer server;
};

TEST_F(OverlayLoaderCommands, DumpWritesEachDirtyRunNamedByItsCrc) {
  // With no dirty page the command still creates its folder but writes nothing into it.
  auto r = server.ask(R"({"id":1,"cmd":"overlay_dump","dir":"ovl"})");
  EXPECT_TRUE(r["regions"].empty());
  EXPECT_TRUE(fs::is_empty(dir / "ovl"));

  load_code(0x2000, 0x1000, 0xAB);   // below the default start page
  load_code(0xA0000, 0x2000, 0x5A);  // two pages, one run
  load_code(0xC0000, 0x2000, 0x5A);  // the same bytes: the same file
  load_code(0x1FF000, 0x1000, 0x11); // the last page of RAM
  r = server.ask(R"({"id":2,"cmd":"overlay_dump","dir":"ovl"})");
  // Four ranges were loaded, but the one at 0x2000 lies below the default start, which leaves
  // three runs.
  ASSERT_EQ(r["regions"].size(), 3u);
  // The checksum covers the whole two-page run, so a dump split at the page boundary would give
  // other names and sizes.
  const u32 crc = crc32_compute(memory_get_ram_ptr() + 0xA0000, 0x2000);
  char name[16];
  std::snprintf(name, sizeof name, "%08X.bin", crc);
  // The name is eight hex digits plus the extension, so its first eight characters are the
  // checksum as the reply prints it.
  EXPECT_EQ(r["regions"][0], nlohmann::json({{"addr", "0x000A0000"}, {"size", 0x2000}, {"crc32", "0x" + std::string(name, 8)},
                                             {"file", name}}));
  EXPECT_EQ(r["regions"][1]["file"], name);
  EXPECT_EQ(r["regions"][2]["addr"], "0x001FF000");
  // Three runs give two files because the runs at 0xA0000 and 0xC0000 have equal bytes and
  // therefore the same name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "ovl"), fs::directory_iterator()), 2);
  const std::vector<char> bytes = file_bytes(dir / "ovl" / name);
  ASSERT_EQ(bytes.size(), 0x2000u);
  EXPECT_EQ((u8)bytes[0x1FFF], 0x5A);

  // Starting from 0 brings in the run at 0x2000, which comes first because runs are listed by
  // rising address.
  r = server.ask(R"({"id":3,"cmd":"overlay_dump","lo":0,"dir":"all"})");
  ASSERT_EQ(r["regions"].size(), 4u);
  EXPECT_EQ(r["regions"][0]["addr"], "0x00002000");
  // Without a dir the dump goes to a folder named overlays, and the default start page applies
  // again.
  r = server.ask(R"({"id":4,"cmd":"overlay_dump"})");
  EXPECT_EQ(r["regions"].size(), 3u);
  EXPECT_TRUE(fs::is_directory(dir / "overlays"));
}

TEST_F(OverlayLoaderCommands, DumpAndFileCommandsRefuseNamesOutsideTheFolder) {
  load_code(0xA0000, 0x1000, 0x5A);
  // The rows cover a parent path, a subfolder, an absolute path and a bare "..", for commands that
  // create folders as well as for those that write one file.
  struct Case {
    const char *line;
  } cases[] = {
      {R"({"id":5,"cmd":"overlay_dump","dir":"../x"})"},
      {R"({"id":5,"cmd":"overlay_dump","dir":"a/b"})"},
      {R"({"id":5,"cmd":"overlay_dump","dir":"/tmp"})"},
      {R"({"id":5,"cmd":"overlay_dump","dir":".."})"},
      {R"({"id":5,"cmd":"event_ring_dump","path":"../e.json"})"},
      {R"({"id":5,"cmd":"overlay_fp_dump","path":"/tmp/fp.json"})"},
      {R"({"id":5,"cmd":"overlay_fp_dump","path":"sub/fp.json"})"},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], false) << c.line;
    EXPECT_EQ(r["error"], "path must be a bare file name in the diagnostics folder") << c.line;
  }
  // Building the name from the temporary folder's own name makes it unlikely that an unrelated
  // sibling exists, which would make the check below fail for no reason.
  const std::string outside = dir.path().filename().string() + "-outside";
  EXPECT_EQ(server.ask(R"({"id":5,"cmd":"overlay_dump","dir":"../)" + outside + "\"}")["ok"], false);
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / outside));
  // The folder must still be empty, which shows that a refused request creates nothing on the way.
  EXPECT_TRUE(fs::is_empty(dir.path()));

  // Files that cannot be created: the dump still lists its runs, the ring
  // dump fails.
  std::ofstream(dir / "plain").put('x');
  // A file where a folder is needed, and a folder where a file is needed, make the open fail even
  // for a privileged user, which removing permissions would not.
  fs::create_directory(dir / "taken.json");
  auto r = server.ask(R"({"id":6,"cmd":"overlay_dump","dir":"plain"})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["regions"].size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(dir / "plain"));
  r = server.ask(R"({"id":6,"cmd":"event_ring_dump","path":"taken.json"})");
  EXPECT_EQ(r["error"], "event_ring file open failed");

  // Without a path the ring dump falls back to event_ring.json.
  r = server.ask(R"({"id":6,"cmd":"event_ring_dump"})");
  EXPECT_EQ(r["file"], "event_ring.json");
  EXPECT_TRUE(fs::exists(dir / "event_ring.json"));
  r = server.ask(R"({"id":7,"cmd":"overlay_fp_dump","path":"fp.json"})");
  EXPECT_EQ(r["file"], "fp.json");
  EXPECT_EQ(r["entries"], 0);
  EXPECT_EQ(file_bytes(dir / "fp.json").size(), 3u); // "[]\n"
}

TEST_F(OverlayLoaderCommands, SwitchesActOnTheLoader) {
  // The rows run in order against the same loader. A rate of 0 or a missing n gives 1, even after
  // a rate of 5, so the old rate is not kept. The granularity word is matched exactly:
  // "Conservative" and "fast" both end up as normal.
  struct Case {
    const char *line;
    const char *member;
    nlohmann::json value;
  } cases[] = {
      {R"({"id":1,"cmd":"overlay_irq_ratelimit","n":0})", "ratelimit", 1},
      {R"({"id":1,"cmd":"overlay_irq_ratelimit","n":5})", "ratelimit", 5},
      {R"({"id":1,"cmd":"overlay_irq_ratelimit"})", "ratelimit", 1},
      {R"({"id":1,"cmd":"overlay_irq_suppress_on"})", "irq_suppress", 1},
      {R"({"id":1,"cmd":"overlay_irq_suppress_off"})", "was_suppressed", 0},
      {R"({"id":1,"cmd":"overlay_native_event_granularity","mode":"conservative"})", "event_granularity", "conservative"},
      {R"({"id":1,"cmd":"overlay_native_event_granularity","mode":"Conservative"})", "event_granularity", "normal"},
      {R"({"id":1,"cmd":"overlay_native_event_granularity","mode":"normal"})", "event_granularity", "normal"},
      {R"({"id":1,"cmd":"overlay_native_event_granularity","mode":"fast"})", "event_granularity", "normal"},
      {R"({"id":1,"cmd":"overlay_diff_on"})", "diff_mode", 1},
      {R"({"id":1,"cmd":"overlay_diff_off"})", "diff_mode", 0},
      {R"({"id":1,"cmd":"overlay_native_off"})", "native_exec", 0},
      {R"({"id":1,"cmd":"overlay_native_on"})", "native_exec", 1},
      {R"({"id":1,"cmd":"event_ring_clear"})", "cleared", true},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], true) << c.line;
    EXPECT_EQ(r[c.member], c.value) << c.line;
  }
  int suppress = 0;
  u32 rate = 0;
  u64 suppressed = 0;
  // The table switched suppression off, yet it reads back as 1 here: setting a rate limit also
  // turns suppression on. The rate of -3 is raised to 1.
  server.ask(R"({"id":1,"cmd":"overlay_irq_ratelimit","n":-3})");
  overlay_loader_get_irq_suppress(&suppress, &rate, &suppressed);
  EXPECT_EQ(suppress, 1);
  EXPECT_EQ(rate, 1u);
  // Conservative mode is set first so that a request without a mode, which must change nothing,
  // would be caught if it fell back to normal.
  server.ask(R"({"id":1,"cmd":"overlay_native_event_granularity","mode":"conservative"})");
  EXPECT_EQ(g_event_step_conservative, 1);
  auto r = server.ask(R"({"id":2,"cmd":"overlay_native_event_granularity"})");
  EXPECT_EQ(r["error"], "missing mode (conservative|normal)");
  EXPECT_EQ(g_event_step_conservative, 1);
  server.ask(R"({"id":1,"cmd":"overlay_native_off"})");
  EXPECT_EQ(overlay_loader_get_native_exec(), 0);
  // Native execution is not restored by TearDown, so the test has to leave it on itself.
  server.ask(R"({"id":1,"cmd":"overlay_native_on"})");
  EXPECT_EQ(overlay_loader_get_native_exec(), 1);
}

TEST_F(OverlayLoaderCommands, BlocklistClearsFirstAndHoldsAtMost64) {
  auto r = server.ask(R"({"id":1,"cmd":"overlay_native_block","addr":"80100000"})");
  r = server.ask(R"({"id":1,"cmd":"overlay_native_block","addr":"80100004"})");
  EXPECT_EQ(r["count"], 2);
  // With both clear and addr the list is emptied before the address is added, so the count is 1,
  // not 0 or 3.
  r = server.ask(R"({"id":1,"cmd":"overlay_native_block","clear":1,"addr":"80100008"})");
  EXPECT_EQ(r["count"], 1);
  EXPECT_EQ(r["blocked"].size(), 1u);
  // Asking the loader directly shows that the address is in force and not just echoed in the
  // reply.
  EXPECT_EQ(overlay_native_blocked(0x80100008u), 1);
  // The addresses are all different, and one is already on the list, so 63 of the 70 fit before
  // the limit of 64. Further requests still get a reply with the full list.
  for (int i = 0; i < 70; ++i)
    r = server.ask(R"({"id":1,"cmd":"overlay_native_block","addr":")" + std::to_string(0x100000 + 4 * i) + "\"}");
  EXPECT_EQ(r["count"], 64);
  EXPECT_EQ(r["blocked"].size(), 64u);
  r = server.ask(R"({"id":1,"cmd":"overlay_native_block","clear":1})");
  EXPECT_EQ(r["count"], 0);
  EXPECT_TRUE(r["blocked"].empty());
}

TEST_F(OverlayLoaderCommands, CdReadLogListsTheNewestHeldRecords) {
  // The log keeps counting across tests in the same process, so totals are compared with this
  // starting value.
  const u32 before = cd_dma_log_get_total();
  // The ten records carry sectors 100 to 109, so a tail of 3 starts at 107 and a tail of 1 at 109.
  for (u32 i = 0; i < 10; ++i) dma_cd_log_append((s32)(100 + i), 0x80100000u + 0x800 * i, 0x800);
  struct Case {
    const char *line;
    int count;
    int first_lba;
  } cases[] = {
      {R"({"id":1,"cmd":"cd_read_log","tail":3})", 3, 107},
      {R"({"id":1,"cmd":"cd_read_log","tail":1})", 1, 109},
      {R"({"id":1,"cmd":"cd_read_log","tail":0})", 0, -1},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["total"], before + 10) << c.line;
    EXPECT_EQ(r["count"], c.count) << c.line;
    ASSERT_EQ(r["entries"].size(), (size_t)c.count) << c.line;
    if (c.count) {
      EXPECT_EQ(r["entries"][0]["lba"], c.first_lba) << c.line;
    }
  }
  auto r = server.ask(R"({"id":1,"cmd":"cd_read_log","tail":-1})");
  // A negative tail asks for everything still held, which is the total until the log reaches 65536
  // records.
  EXPECT_EQ(r["count"], before + 10 < 65536 ? before + 10 : 65536);
  // The last record has i = 9, so its destination is 0x80100000 + 9 * 0x800 = 0x80104800.
  EXPECT_EQ(r["entries"].back(), nlohmann::json({{"lba", 109}, {"dest", "0x80104800"}, {"size", 2048}}));
}

TEST_F(OverlayLoaderCommands, InspectionRepliesEmbedTheLoaderTexts) {
  auto r = server.ask(R"({"id":1,"cmd":"overlay_loader_status"})");
  for (const char *m : {"active", "cache_dir", "game_id", "last_msg", "regions", "dispatch_native", "r0_valid",
                        "gen_fastpath", "irq_skip_nested", "image_warm_pending"})
    EXPECT_TRUE(r.contains(m)) << m;
  EXPECT_FALSE(r.contains("checked")); // nothing checked yet
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_candidates"})")["candidates"].is_array());
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_candidates","pc":"80100000"})")["candidates"].is_array());
  // Before any cache scan the lazy index is empty: the lookup must end.
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_candidates","pc":"80100000","lazy":1})")["candidates"].is_object());
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_native_ring"})").contains("ring"));
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_shadow_dump"})")["shadow"].is_object());
  // Even with no detail recorded, regs must be an empty array rather than null or absent, so a
  // client can loop over it.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"overlay_shadow_detail"})")["detail"]["regs"], nlohmann::json::array());
  r = server.ask(R"({"id":1,"cmd":"overlay_cps_probe","addr":"80123450"})");
  EXPECT_EQ(r["probe_pc"], "0x00123450"); // the loader keeps physical addresses
  EXPECT_EQ(r["count"], 0);

  // Clearing the ring first makes the dumped count exactly the five events recorded here.
  event_ring_clear();
  for (int i = 0; i < 5; ++i) event_ring_record(7, (u8)i);
  r = server.ask(R"({"id":1,"cmd":"event_ring_tail","n":2})");
  EXPECT_FALSE(r["ring"].is_null());
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"event_ring_dump","path":"ev.json"})")["entries"], 5);

  r = server.ask(R"({"id":1,"cmd":"autocompile_status"})");
  EXPECT_EQ(r["autocapture"]["wedged"], 0);
  EXPECT_TRUE(r["compile"].is_object());
  r = server.ask(R"({"id":1,"cmd":"autocompile_run"})");
  EXPECT_EQ(r["started"], 0); // no compile command configured
  EXPECT_TRUE(r["backend"].is_string());
  EXPECT_TRUE(server.ask(R"({"id":1,"cmd":"overlay_capture_dump"})").contains("capture_entries"));
  // Comparing the whole object also fails if the reply gains a member beyond id and ok.
  EXPECT_EQ(server.ask(R"({"id":9,"cmd":"overlay_rescan"})"), nlohmann::json({{"id", 9}, {"ok", true}}));
}

TEST_F(OverlayLoaderCommands, StatusTextsFromOutsideStayOneJsonString) {
  // A quote, a backslash and a tab are legal in a POSIX folder name but would break a JSON string
  // if copied in unescaped.
  const fs::path cache = dir / "we\"ird\\cache\tdir";
  fs::create_directory(cache);
  overlay_loader_attach();
  overlay_loader_init(cache.c_str(), "SLPS_\"01", 0);
  const auto r = server.ask(R"({"id":1,"cmd":"overlay_loader_status"})");
  // The hooks are removed before the checks, so a failed expectation cannot leave this loader
  // installed for later tests.
  overlay_loader_hooks_install(nullptr);
  std::string shown = cache.string();
  // The tab is the fourth character from the end, just before "dir". The quote and the backslash
  // survive unchanged.
  shown[shown.size() - 4] = ' '; // the tab becomes a blank
  EXPECT_EQ(r["cache_dir"], shown);
  EXPECT_EQ(r["game_id"], "SLPS_\"01");
  EXPECT_TRUE(r["last_msg"].is_string());
}

} // namespace
