/*
 * Feeds made-up readings to the freeze watchdog and checks the dump and heartbeat files it writes.
 * A rule alters a healthy default reading, feed passes the readings on one by one, and the wall
 * value of each serves as its time stamp, so no real waiting is needed. Bodies run in a child
 * process because the watchdog keeps its ring and its armed state between passes; the parent reads
 * the files afterwards. Where a dump should hold stack walks, the passes run on a second thread
 * while the registered thread waits. The last tests use the real watchdog thread and the real
 * stack walk.
 */
#include "debug/freeze/freeze.h"
#include "debug/freeze/dump_ring.h"
#include "debug/freeze/main_stack.h"
#include "platform/modal/modal.h"
#include "platform/paths/paths.h"
#include "platform/stack_walk/stack_walk.h"
#include "tests/debug/crash/crash_child.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Exported with a plain name so that a stack walk can name it.
extern "C" __attribute__((noinline, used)) void freeze_test_spinning_target(std::atomic<bool> *stop) {
  while (!stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Every flush to disk made in this program, counted on the way to the system's.
static std::atomic<int> s_fsyncs{0};
// Defining fsync in the program takes precedence over the library's; RTLD_NEXT finds the one
// behind it. The pointer is looked up once, and the call is passed on, so files are still flushed.
extern "C" int fsync(int fd) {
  static const auto system_fsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  ++s_fsyncs;
  return system_fsync(fd);
}

namespace {

using Rule = std::function<void(int, FreezeReading &)>;

// Passes i = 0..count-1 with a reading built by the rule; wall = first + i.
void feed(int first, int count, const Rule &rule) {
  // The defaults are a healthy machine: frame, function and instruction count all move with each
  // pass. store_pc stands still throughout, so a rule has to stop just the function and the
  // instruction count to look like a spin. The rule runs last and can override any default.
  for (int i = 0; i < count; ++i) {
    FreezeReading r{};
    r.sample.wall = first + i;
    r.sample.frame = static_cast<u64>(first + i);
    r.sample.cur_fn = 0x80010000u + static_cast<u32>(first + i);
    r.sample.store_pc = 0x80020000u;
    r.sample.dirty_insns = static_cast<u64>(first + i) * 7;
    rule(first + i, r);
    freeze_watchdog_pass(&r);
  }
}

// The passes run on a helper thread while this (the watched) thread waits,
// as the watchdog runs beside the emulation thread.
void feed_from_watchdog_thread(int first, int count, const Rule &rule) {
  // This registers the calling thread as the one to be walked, so it has to happen here and not
  // inside the helper. The join then keeps the watched thread blocked for the whole run.
  ASSERT_EQ(plat_stack_walk_target_self(), 0);
  std::thread watchdog([&] { feed(first, count, rule); });
  watchdog.join();
}

std::vector<std::string> dumps_in(const std::string &dir) {
  std::vector<std::string> names;
  // A folder that cannot be opened counts as one without dumps. readdir gives no fixed order, so
  // callers that compare names sort them first.
  if (DIR *d = opendir(dir.c_str())) {
    while (const dirent *e = readdir(d))
      if (std::string(e->d_name).rfind("psx_freeze_dump_", 0) == 0) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

nlohmann::json only_dump(const psx_test::ChildRun &run) {
  const auto names = dumps_in(run.dir);
  EXPECT_EQ(names.size(), 1u);
  // Without this return names[0] could be read from an empty list. The result is then a null
  // value, which the is_object checks of callers catch.
  if (names.size() != 1) return {};
  return nlohmann::json::parse(run.read(names[0]));
}

// The frame number stays at 42 while the other values go on moving, so the frames alone decide the
// verdict.
const Rule kStanding = [](int, FreezeReading &r) { r.sample.frame = 42; };
// Frames still advance here; what stands still is the place in the guest code and its instruction
// count.
const Rule kSpinning = [](int, FreezeReading &r) {
  r.sample.cur_fn = 0x80031000u;
  r.sample.dirty_insns = 99;
};

TEST(FreezeDump, KindDecidesTheStackMembers) {
  struct Case {
    const char *name;
    Rule rule;
    const char *kind;
    bool one_walk;       // main_stack holds a walk
    size_t samples;      // walks in main_stack_samples
  } cases[] = {
      {"standing frames", kStanding, "hard_freeze", true, 0},
      {"frames advance, guest spins", kSpinning, "spin_freeze", false, 8},
      {"60 frames, 2,000,000 re-entries",
       [](int i, FreezeReading &r) {
         // Scaled to the 19 steps between the first and the twentieth sample: at i = 19 the frame
         // is 60 and the re-entry count 2,000,000, about 33,333 a frame.
         r.sample.frame = static_cast<u64>(i) * 60 / 19;
         r.sample.exc_re = static_cast<u64>(i) * 2000000 / 19;
       },
       "reentry_storm", false, 8},
      {"9 frames in 19 samples", [](int i, FreezeReading &r) { r.sample.frame = static_cast<u64>(i) * 9 / 19; },
       "slow_frames", false, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The verdict falls at the twentieth pass. The five passes after it see the same trouble and
    // must not add a second dump, which only_dump checks.
    const auto run = psx_test::run_in_child([&] { feed_from_watchdog_thread(0, 25, c.rule); });
    ASSERT_TRUE(run.exited(0));
    const nlohmann::json dump = only_dump(run);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["wedge_kind_name"], c.kind);
    EXPECT_EQ(dump["backend"], "psx-runtime");
    EXPECT_EQ(dump["heartbeat_ring"].size(), 20u) << "the ring at the pass that dumped";
    // A hard freeze stores one walk in main_stack; the kinds where the thread still runs store 8
    // walks in main_stack_samples and leave main_stack empty.
    EXPECT_EQ(dump["main_stack"].empty(), !c.one_walk);
    ASSERT_EQ(dump["main_stack_samples"].size(), c.samples);
    for (const auto &walk : dump["main_stack_samples"]) EXPECT_FALSE(walk.empty());
    EXPECT_TRUE(dump["frame_history"].is_array());
    EXPECT_EQ(dump["cpu"]["gpr"].size(), 32u);
  }
}

TEST(FreezeDump, OneDumpPerEpisodeUntilAHealthyEvaluation) {
  const auto run = psx_test::run_in_child([] {
    // feed runs directly on the child's own thread and no thread was registered for walking, hence
    // the empty main_stack checked below.
    feed(0, 40, kStanding);                                 // one episode
    feed(40, 30, [](int, FreezeReading &) {});              // healthy: frames advance
    feed(70, 30, [](int, FreezeReading &r) { r.sample.frame = 7; });
  });
  ASSERT_TRUE(run.exited(0));
  const auto names = dumps_in(run.dir);
  ASSERT_EQ(names.size(), 2u);
  for (const auto &name : names) {
    const auto dump = nlohmann::json::parse(run.read(name));
    EXPECT_EQ(dump["wedge_kind"], 1);
    EXPECT_EQ(dump["main_stack"], nlohmann::json::array()) << "no watched thread to walk";
  }
}

// A machine that keeps stalling and recovering: the dumps go to the
// diagnostics folder and only the newest few are kept there.
TEST(FreezeDump, AWatchdogThatKeepsTogglingKeepsAFewDumpsInTheDiagnosticsFolder) {
  const auto run = psx_test::run_in_child([] {
    ASSERT_EQ(plat_diag_dir_set("logs"), 0);
    for (int episode = 0; episode < 12; ++episode) {
      // Episodes start 60 apart but use 50 passes, and the gap matters. In episode 1 the frame
      // stands at 60; at wall 78 the sample 19 back has frame 49, and 11 frames still pass as
      // healthy. At wall 79 the difference is 0, so the dump is stamped 79 and not earlier as slow
      // frames.
      feed(episode * 60, 25, [episode](int, FreezeReading &r) { r.sample.frame = static_cast<u64>(episode) * 60; });
      feed(episode * 60 + 25, 25, [](int, FreezeReading &) {}); // healthy: re-armed
    }
  });
  ASSERT_TRUE(run.exited(0));
  EXPECT_TRUE(dumps_in(run.dir).empty()) << "none in the working folder";
  auto names = dumps_in(run.dir + "/logs");
  std::sort(names.begin(), names.end());
  // Each episode's dump is stamped with the sample that found it, 19 into it.
  std::vector<std::string> newest;
  // The last episode gives 11 * 60 + 19 = 679. The stamps kept all have three digits, so sorting
  // the names as text also sorts them by age.
  for (int episode = 12 - FREEZE_DUMPS_KEPT; episode < 12; ++episode)
    newest.push_back("psx_freeze_dump_psx-runtime_" + std::to_string(episode * 60 + 19) + ".json");
  EXPECT_EQ(names, newest);
}

TEST(FreezeDump, FatalDumpIsKindFourOnceAndEndsTheWatchdogsDumps) {
  const auto run = psx_test::run_in_child([] {
    ASSERT_EQ(plat_stack_walk_target_self(), 0);
    // The watched thread is registered and waiting, yet the fatal dump holds no walks: both stack
    // members must be empty.
    std::thread crashing([] {
      freeze_heartbeat_fatal_dump("first");
      freeze_heartbeat_fatal_dump("second");
      // Thirty standing passes would normally give a hard freeze dump. After a fatal dump they
      // give none, and the second fatal call adds none either.
      feed(100, 30, kStanding);
    });
    crashing.join();
  });
  ASSERT_TRUE(run.exited(0));
  const nlohmann::json dump = only_dump(run);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["wedge_kind"], 4);
  EXPECT_EQ(dump["wedge_kind_name"], "fatal");
  EXPECT_EQ(dump["main_stack"], nlohmann::json::array());
  EXPECT_EQ(dump["main_stack_samples"], nlohmann::json::array());
}

// A fatal stop writes its dump from wherever it is, a signal handler too;
// it makes room among the old ones as every dump does.
TEST(FreezeDump, FatalDumpsAreKeptToAFewToo) {
  const auto run = psx_test::run_in_child([] {
    ASSERT_EQ(plat_diag_dir_set("logs"), 0);
    // Creating the folder must succeed here, which shows that plat_diag_dir_set only records the
    // name.
    ASSERT_EQ(mkdir("logs", 0755), 0);
    // Six old dumps, 100 to 105, lie there before the fatal one. Expecting 103 as the oldest left
    // means that 100, 101 and 102 were removed and 103, 104, 105 and the new dump stay.
    for (int stamp = 100; stamp < 106; ++stamp)
      std::ofstream("logs/psx_freeze_dump_psx-runtime_" + std::to_string(stamp) + ".json") << "{}";
    freeze_heartbeat_fatal_dump("fatal");
  });
  ASSERT_TRUE(run.exited(0));
  auto names = dumps_in(run.dir + "/logs");
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), static_cast<size_t>(FREEZE_DUMPS_KEPT));
  EXPECT_EQ(names[0], "psx_freeze_dump_psx-runtime_103.json") << "the oldest went";
  EXPECT_EQ(nlohmann::json::parse(run.read("logs/" + names.back()))["wedge_kind_name"], "fatal");
}

// While a modal box waits for the player the frames stand: a pause, not a
// freeze, and no dump; a freeze after it is reported as before.
TEST(FreezeDump, NoneWhileAModalBoxIsUp) {
  const auto run = psx_test::run_in_child([] {
    // First the real path: a reading taken while a box is up has to carry the modal flag. The
    // passes after it set the flag by hand.
    plat_modal_begin();
    FreezeReading taken;
    freeze_reading_take(&taken, 0);
    plat_modal_end();
    // The exit code tells the parent which check in the child failed.
    if (!taken.sample.modal) _exit(4);
    feed(0, 40, [](int, FreezeReading &r) {
      r.sample.frame = 42;
      r.sample.modal = 1;
    });
    if (!dumps_in(".").empty()) _exit(3);
    // The frame stands at 42 during the box and after it, so the modal flag alone held the verdict
    // back. The twentieth pass without a box is 40 + 19 = 59, the stamp expected below.
    feed(40, 25, kStanding);
  });
  ASSERT_TRUE(run.exited(0));
  const nlohmann::json dump = only_dump(run);
  EXPECT_EQ(dump["wedge_kind_name"], "hard_freeze");
  EXPECT_EQ(dump["wall_clock_epoch"], 59) << "judged on the window after the box";
}

TEST(FreezeHeartbeat, ListsTheStoredSamplesOldestFirst) {
  // Five passes leave the ring of 64 partly filled, 70 make it wrap. Then the six oldest samples
  // are gone and the list runs from frame 6 to 69.
  for (int passes : {5, 70}) {
    SCOPED_TRACE(passes);
    const auto run = psx_test::run_in_child([passes] { feed(0, passes, [](int, FreezeReading &) {}); });
    ASSERT_TRUE(run.exited(0));
    const auto hb = nlohmann::json::parse(run.read("psx_freeze_heartbeat.json"));
    const auto &ring = hb["ring"];
    const int held = passes < 64 ? passes : 64;
    ASSERT_EQ(ring.size(), static_cast<size_t>(held));
    for (int i = 0; i < held; ++i) EXPECT_EQ(ring[i]["frame"], passes - held + i);
    EXPECT_EQ(hb["frame_count"], passes - 1);
    EXPECT_EQ(hb["fatal"], nullptr);
    EXPECT_EQ(hb["scratchpad"].get<std::string>().size() % 2, 0u);
  }
}

TEST(FreezeHeartbeat, PollingReaderNeverSeesAPartialFile) {
  const auto run = psx_test::run_in_child([] {
    // One pass before the reader starts, so that the file exists at its first read.
    feed(0, 1, [](int, FreezeReading &) {});
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0}, reads{0};
    std::thread reader([&] {
      while (!stop) {
        std::ifstream in("psx_freeze_heartbeat.json");
        std::stringstream text;
        text << in.rdbuf();
        // Empty or cut-off text is not valid JSON, so a reader that caught the file half written
        // would count it as bad.
        if (!nlohmann::json::accept(text.str())) ++bad;
        ++reads;
      }
    });
    feed(1, 150, [](int, FreezeReading &) {});
    stop = true;
    reader.join();
    // Zero reads would prove nothing, so that fails as well.
    if (bad != 0 || reads == 0) _exit(3);
  });
  EXPECT_TRUE(run.exited(0));
}

// The heartbeat is rewritten many times a second: beside the program, never
// through a link someone planted there, and with one flush to disk each.
TEST(FreezeHeartbeat, RewrittenInTheDiagnosticsFolderThroughNoLinkWithOneFlushEach) {
  const auto run = psx_test::run_in_child([] {
    ASSERT_EQ(plat_diag_dir_set("logs"), 0);
    if (mkdir("logs", 0755) != 0 || symlink("../victim", "logs/psx_freeze_heartbeat.json") != 0) _exit(3);
    std::ofstream("victim") << "precious";
    // The count starts here, so flushes made while setting up are left out. Ten passes must then
    // give exactly ten.
    s_fsyncs = 0;
    feed(0, 10, [](int, FreezeReading &) {});
    if (s_fsyncs != 10) _exit(4);
  });
  ASSERT_TRUE(run.exited(0)) << "status " << run.status;
  // The old text shows that the heartbeat replaced the link and did not write through it.
  EXPECT_EQ(run.read("victim"), "precious");
  EXPECT_FALSE(run.has("psx_freeze_heartbeat.json"));
  EXPECT_EQ(nlohmann::json::parse(run.read("logs/psx_freeze_heartbeat.json"))["ring"].size(), 10u);
}

TEST(FreezeWatchdog, StartKeepsThirtyOneCharactersOfTheBackendAndBeats) {
  const auto run = psx_test::run_in_child([] {
    // The name has 40 characters and the heartbeat shows the first 31. A second start changes
    // nothing, so the name from the first call stays.
    freeze_heartbeat_start("0123456789012345678901234567890123456789");
    freeze_heartbeat_start("second-call-ignored");
    // The heartbeat comes from the watchdog's own thread, so the child polls for the file, for
    // about 2 seconds at most (100 times 20 ms), before it ends.
    for (int i = 0; i < 100 && access("psx_freeze_heartbeat.json", F_OK) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  ASSERT_TRUE(run.exited(0));
  const auto hb = nlohmann::json::parse(run.read("psx_freeze_heartbeat.json"));
  EXPECT_EQ(hb["backend"], "0123456789012345678901234567890");
}

TEST(FreezeStackWalk, NamesAFunctionOfTheWalkedThread) {
  const auto run = psx_test::run_in_child([] {
    std::atomic<bool> ready{false}, stop{false};
    std::thread target([&] {
      // The target registers itself before it sets ready; the walk below must not begin without a
      // registered thread.
      plat_stack_walk_target_self();
      ready = true;
      freeze_test_spinning_target(&stop);
    });
    while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    char buf[64 * 1024];
    ReportText t;
    report_text_init(&t, buf, sizeof buf);
    freeze_main_stack_json(&t);
    // The target is released after the walk is done, so the function to be named is still running
    // during it. The join is needed because destroying a joinable thread ends the program.
    stop = true;
    target.join();
    // The text is taken by its length t.pos and parsed as an array of frames.
    const auto walk = nlohmann::json::parse(std::string(buf, t.pos));
    bool named = false;
    // Frames without a symbol are skipped. The name has to stand at the start of the symbol text,
    // but more may follow it.
    for (const auto &f : walk)
      if (f.contains("symbol") && f["symbol"].get<std::string>().find("freeze_test_spinning_target") == 0) named = true;
    if (!named) _exit(4);
  });
  EXPECT_TRUE(run.exited(0));
}

} // namespace
