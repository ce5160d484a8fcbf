// The autocompile provider: its output grammar, runs of a fake compiler
// (a shell script) that publishes fixture modules, failure back-off on an
// injected clock, shutdown of a whole process group, and the status text.
#include "tests/overlay/overlay_fixture.h"

#include "overlay/autocompile/autocompile_parts.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/overlay_clock.h"
#include "overlay/modules/modules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace overlay_test;
using psx_test::read_file;
using psx_test::write_file;

namespace {

// Runs the autocompile provider with a shell script in place of the compiler and checks how its
// output, exit status and published modules are judged. A run test writes the script, requests a
// run, then polls as the frame loop would until the provider is no longer busy, and reads the
// outcome from the run record or the status JSON. Back-off is measured on the fake clock, while
// the child process takes real time and is awaited in bounded loops. The later tests call the
// output parser, the JSON escaping, the command check and the compiler search directly, without a
// child.
u64 s_ms = 1000000;
u64 fake_ms() { return s_ms; }

std::string status() {
  char buffer[8192];
  autocompile_status_json(buffer, sizeof buffer);
  return buffer;
}

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

class AutocompileRunTest : public ::testing::Test {
 protected:
  CacheFixture cache;
  psx_test::TempDir work;

  void SetUp() override { overlay_clock_install(fake_ms); }
  void TearDown() override {
    // Shutdown comes first, so that a child left by a failed test ends while the fake clock and
    // the work folders still exist.
    autocompile_shutdown();
    overlay_clock_install(nullptr);
  }

  // Each call overwrites the same compile.sh, so an earlier run must be over. The execute
  // permission is needed because the script is started as a program of its own.
  std::string script(const std::string &body) {
    const fs::path path = work / "compile.sh";
    write_file(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }

  void configure(const std::string &body) {
    autocompile_set_cache_paths(cache.root().c_str(), (work / "overlay_captures.json").c_str());
    // An empty capture list in the form the capture store writes it, so that the path handed to
    // the child names an existing file.
    write_file(work / "overlay_captures.json", "[\n\n]\n");
    autocompile_configure(script(body).c_str(), work.path().c_str());
  }

  // Frames until the run is evaluated; returns the polls it took.
  int finish(int max_polls = 4000) {
    // Polling is what moves a run to its end on the main thread, so sleeping alone would not do.
    // The limit of 4000 polls with 2 ms sleeps allows about 8 seconds.
    int polls = 0;
    while (autocompile_busy() && polls < max_polls) {
      autocompile_poll_main();
      polls++;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return polls;
  }

  u32 fails() { return autocompile_run().fails; }
};

TEST_F(AutocompileRunTest, PublishedModulesArePreparedAsideAndCommittedOnePerFrame) {
  const fs::path staged = work / "staged";
  // One function each, so that both modules add candidates.
  const std::string both = fixture_manifest();
  // The manifest is cut where its second function starts. The first module takes everything before
  // the cut; the second takes the lines ahead of the first function plus everything after the cut.
  const size_t second = both.find("F 80012100");
  const std::string pair = both.substr(0, both.find("F 80012000"));
  cache.install(staged, OVL_FIXTURE_GOOD, "00012000_00000001", both.substr(0, second));
  cache.install(staged, OVL_FIXTURE_TCC, "00012100_00000001", pair + both.substr(second));
  const fs::path out = cache.folder("gcc");
  // Exit code 3 reports a missing capture file. Each module's files are both copied before its
  // line is printed, because the provider may open a module as soon as it is announced.
  configure("test -f \"$PSX_OVERLAY_CAPTURES\" || exit 3\n"
            "for m in 00012000_00000001 00012100_00000001; do\n"
            "  cp '" + staged.string() + "'/$m.ranges '" + staged.string() + "'/$m.so '" + out.string() + "'/\n"
            "  echo \"PSX_SHARD_PUBLISHED " + out.string() + "/$m.so\"\n"
            "done\n"
            "echo 'PSX_SHARD_RESULT ok=2 failed=0 skipped=0 t_ms=12'\n");
  ASSERT_EQ(autocompile_request(), 1);
  EXPECT_EQ(autocompile_request(), 0); // one run at a time
  // The first module gets prepared while no frame runs; none is committed.
  for (int i = 0; i < 2000 && !has(status(), "\"publish_ready\":1,"); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(has(status(), "\"publish_ready\":1,"));
  EXPECT_EQ(overlay_candidate_count(), 0);
  // A module becomes visible only through a poll. This one commits the first module, and the later
  // rise above after_one shows that the second was left for another poll.
  autocompile_poll_main();
  const s32 after_one = overlay_candidate_count();
  EXPECT_GT(after_one, 0);
  finish();
  EXPECT_GT(overlay_candidate_count(), after_one);
  const std::string s = status();
  EXPECT_TRUE(has(s, "\"state\":\"idle\",\"runs\":1,\"fails\":0,\"rescans\":3,\"last_exit\":0")) << s;
  EXPECT_TRUE(has(s, "\"shard_ok\":2,\"shard_fail\":0,\"shard_skipped\":0")) << s;
  EXPECT_TRUE(has(s, "\"publish_prepare_count\":2,")) << s;
}

TEST_F(AutocompileRunTest, RunOutcomes) {
  // A run succeeds only with exit code 0 and a complete, valid result line that reports no failed
  // shards. A malformed result is made good by a valid one after it, but an overlong line or a
  // module that fails to load is not.
  const std::string valid = "echo 'PSX_SHARD_RESULT ok=1 failed=0 skipped=0 t_ms=12'\n";
  struct Case {
    const char *what;
    std::string body;
    bool fails;
  } const cases[] = {
      {"valid result", valid, false},
      {"non-zero exit", valid + "exit 3\n", true},
      {"no result", "echo hello\n", true},
      {"word without =", "echo 'PSX_SHARD_RESULT ok=1 failed=0 skipped=0 done'\n", true},
      {"bad then good", "echo 'PSX_SHARD_RESULT ok=1 failed=0 skipped=0 done'\n" + valid, false},
      {"failed shards", "echo 'PSX_SHARD_RESULT ok=1 failed=1 skipped=0'\n", true},
      {"1024-character line", "printf '%01024d\\n' 0\n" + valid, true},
      {"1023-character line", "printf '%01023d\\n' 0\n" + valid, false},
      {"empty published path", "echo 'PSX_SHARD_PUBLISHED '\n" + valid, false},
      {"module that does not load", "echo 'PSX_SHARD_PUBLISHED /nowhere/x.so'\n" + valid, true},
      {"result without final line feed", "printf 'PSX_SHARD_RESULT ok=1 failed=0 skipped=0'\n", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    configure(c.body);
    // The failure counter runs on through the cases, so only its growth is compared.
    const u32 before = fails();
    // The fake clock stands still here. Without this reset the back-off of a failed case would
    // make the next request return 0.
    autocompile_run().retry_not_before_ms = 0;
    autocompile_run().consecutive_fails = 0;
    ASSERT_EQ(autocompile_request(), 1);
    finish();
    EXPECT_EQ(fails() - before, c.fails ? 1u : 0u);
  }
}

TEST_F(AutocompileRunTest, FailuresBackOffAndWarnOnceWithTheOutput) {
  configure("echo 'compiler said boom'\nexit 1\n");
  testing::internal::CaptureStdout();
  // The wait doubles from 1000 ms. The ninth failure gives 256000; the tenth would give 512000 and
  // is held at 300000.
  const u64 expected_wait[] = {1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000, 300000};
  for (u64 wait : expected_wait) {
    ASSERT_EQ(autocompile_request(), 1);
    finish();
    EXPECT_EQ(autocompile_run().retry_not_before_ms, s_ms + wait);
    // One millisecond before the deadline a request is still refused; at the deadline itself the
    // next round's request is accepted.
    s_ms += wait - 1;
    EXPECT_EQ(autocompile_request(), 0);
    s_ms += 1;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  const size_t warning = out.find("vantrelix: WARNING: overlay autocompile has failed 3 consecutive runs (last exit 1).");
  ASSERT_NE(warning, std::string::npos) << out;
  EXPECT_NE(out.find("  Last compiler output:\ncompiler said boom\n", warning), std::string::npos);
  // The word WARNING starts 11 characters into the first match, so a search from 20 onwards finds
  // only a second warning. Eleven failures must produce just one.
  EXPECT_EQ(out.find("WARNING: overlay autocompile has failed", warning + 20), std::string::npos);
  // The reason keeps the count of 3 from the time of the warning, although eleven runs have failed
  // by now.
  EXPECT_TRUE(has(autocompile_degraded_reason(), "overlay autocompile failed 3 consecutive runs (last exit 1)"));
}

bool process_gone(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  // The process name stands in parentheses and may itself contain blanks or a parenthesis, so the
  // state is looked up after the last one. In "123 (sh) Z" that parenthesis is at index 7 and the
  // state at 9. A zombie counts as gone: it is dead and only waits to be reaped.
  const size_t paren = text.rfind(')');
  return paren != std::string::npos && paren + 2 < text.size() && text[paren + 2] == 'Z';
}

TEST_F(AutocompileRunTest, ShutdownKillsTheShellAndItsSleepingGrandchild) {
  const fs::path pids = work / "pids";
  // The two process numbers go to a temporary name first and are then renamed, so once the file
  // exists it holds both. The final wait keeps the shell alive until it is killed.
  configure("sleep 60 &\necho \"$$ $!\" > '" + pids.string() + ".tmp'\nmv '" + pids.string() + ".tmp' '" +
            pids.string() + "'\nwait\n");
  ASSERT_EQ(autocompile_request(), 1);
  for (int i = 0; i < 2500 && !fs::exists(pids); i++) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  int shell = 0, grandchild = 0;
  std::ifstream(pids) >> shell >> grandchild;
  ASSERT_GT(grandchild, 0);
  const auto start = std::chrono::steady_clock::now();
  autocompile_shutdown();
  // The bound is far below the 60 seconds of the sleep, so a shutdown that merely waited for the
  // child would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(autocompile_busy());
  bool gone = false;
  // The grandchild is not a direct child of this process, so its end may show a little after
  // shutdown returns; allow about 2 seconds.
  for (int i = 0; i < 500 && !gone; i++) {
    gone = process_gone(shell) && process_gone(grandchild);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  EXPECT_TRUE(gone);
}

TEST_F(AutocompileRunTest, ChildGetsItsOwnEnvironmentAndTheProcessKeepsIts) {
  const fs::path env = work / "env";
  // A result with zero shards in each field is valid and does not count as a failure.
  configure("env > '" + env.string() + "'\necho 'PSX_SHARD_RESULT ok=0 failed=0 skipped=0'\n");
  ASSERT_EQ(autocompile_request(), 1);
  finish();
  const std::string seen = read_file(env);
  EXPECT_TRUE(has(seen, "PSX_OVERLAY_CACHE_DIR=" + cache.root().string() + "\n"));
  EXPECT_TRUE(has(seen, "PSX_OVERLAY_CAPTURES=" + (work / "overlay_captures.json").string() + "\n"));
  EXPECT_TRUE(has(seen, "PSX_OVERLAY_LIVE_AUTOCOMPILE=1\n"));
  EXPECT_TRUE(has(seen, "PWD=" + work.path().string()) || has(seen, "PATH="));
  // The extra variables belong to the child alone; setting them in this process would leak them
  // into whatever it starts later.
  EXPECT_EQ(getenv("PSX_OVERLAY_LIVE_AUTOCOMPILE"), nullptr);
  EXPECT_EQ(fails(), 0u);
}

TEST_F(AutocompileRunTest, ArgumentListReachesTheProgramUnchanged) {
  const fs::path args = work / "args";
  const std::string program = script("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args.string() +
                                     "'\necho 'PSX_SHARD_RESULT ok=0 failed=0 skipped=0'\n");
  // The blank, both kinds of quote and the dollar sign would be split or expanded if a shell ever
  // read the argument list. The script prints one argument per line, so a split would show as an
  // extra line.
  const std::string odd = (work / "a b\"c$HOME'd").string();
  const char *argv[] = {program.c_str(), "--captures", odd.c_str(), nullptr};
  autocompile_configure_argv(argv, work.path().c_str());
  ASSERT_EQ(autocompile_request(), 1);
  finish();
  EXPECT_EQ(read_file(args), "--captures\n" + odd + "\n");
  EXPECT_EQ(fails(), 0u);
}

TEST(AutocompileOutput, ResultLineGrammar) {
  struct Case {
    const char *line;
    bool valid;
  } const cases[] = {
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 t_ms=12", true},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0", true},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 \t\r", true},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 a_1=5 b=0", true},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 done", false},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 t_ms=", false},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 t-ms=4", false},
      {"PSX_SHARD_RESULT ok=3 failed=1 skipped=0 t_ms=4x", false},
      {"PSX_SHARD_RESULT ok=3 failed=1", false},
      {"PSX_SHARD_RESULT ok= failed=1 skipped=0", false},
      {"PSX_SHARD_RESULTok=3 failed=1 skipped=0", false},
  };
  for (const Case &c : cases) {
    // The presets of 9 would give 999, so the expected 310, from 3, 1 and 0, proves that the three
    // values were stored. Fields after these three need a name, an equals sign and digits only;
    // trailing blanks are allowed.
    u32 ok = 9, failed = 9, skipped = 9;
    EXPECT_EQ(shard_result_parse(c.line, strlen(c.line), &ok, &failed, &skipped), c.valid) << c.line;
    if (c.valid) { EXPECT_EQ(ok * 100 + failed * 10 + skipped, 310u) << c.line; }
  }
}

TEST(AutocompileOutput, LinesAnnouncementsAndTail) {
  AutocompileRun run;
  // 767 characters is the longest path accepted; one more is counted as a parse failure. The empty
  // announcement is ignored, and the carriage return is not part of the path.
  const std::string longest(767, 'p');
  const std::string text = "PSX_SHARD_PUBLISHED \nPSX_SHARD_PUBLISHED /c/a.so\r\nPSX_SHARD_PUBLISHED " + longest +
                           "\nPSX_SHARD_PUBLISHED " + longest + "p\n" + std::string(1023, 'x') + "\n" +
                           std::string(1024, 'y') + "\n";
  autocompile_take_output(run, text.data(), text.size());
  ASSERT_EQ(run.raw.size(), 2u);
  EXPECT_EQ(run.raw[0], "/c/a.so");
  EXPECT_EQ(run.raw[1], longest);
  EXPECT_EQ(run.parse_fail_run, 2u); // the 768-character path and the 1,024-character line
  const std::string more(9000, 'z');
  autocompile_take_output(run, more.data(), 100);
  // This call alone brings 9000 characters, more than the 8192 that are kept, so the length must
  // stop at the limit.
  autocompile_take_output(run, more.data(), more.size());
  EXPECT_EQ(run.out_len, 8192u);
}

TEST(AutocompileStatus, JsonEscaping) {
  struct Case {
    std::string in;
    int capacity;
    const char *out;
  } const cases[] = {
      {"caf\xE9", 64, "caf\\u00e9"},
      {"a\r\nb\t\"\\", 64, "a\\nb\\t\\\"\\\\"},
      {std::string("\x01", 1), 64, "\\u0001"},
      {"abcdefgh", 12, "abcd"},
  };
  for (const Case &c : cases) {
    char out[64];
    // A byte above 127 is written as the code point of the same value, which keeps the JSON plain
    // ASCII whatever a compiler prints. Carriage returns are dropped. With a capacity of 12 only
    // four characters go in, since room is held back at the end.
    json_escape_into(out, c.capacity, c.in.data(), (int)c.in.size());
    EXPECT_STREQ(out, c.out) << c.in;
  }
}

TEST(AutocompileStatus, UnconfiguredStatus) {
  const std::string s = status();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(s.rfind("{\"degraded\":0,\"degraded_reason\":\"\",\"configured\":0,\"state\":\"idle\",", 0), 0u) << s;
  EXPECT_TRUE(has(s, "\"publish_prepare_last_us\":0,\"output_tail\":\"\"}"));
}

TEST(AutocompileConfigure, QuotedInterpreterWithBlanksIsLookedUpWhole) {
  autocompile_configure("\"/no such/python\" -m x", nullptr);
  EXPECT_STREQ(autocompile_degraded_reason(),
               "overlay autocompile interpreter \"/no such/python\" does not resolve on PATH; every compile run will "
               "fail and overlay execution will stay in the interpreter.");
  // An interpreter that cannot be found degrades the provider but does not undo its configuration.
  EXPECT_EQ(autocompile_configured(), 1);
}

TEST(AutocompileConfigure, RelativeFlagValueResolvesAgainstTheWorkingFolder) {
  psx_test::TempDir work;
  fs::create_directories(work / "inc");
  // One value follows its flag after a blank and the other after an equals sign. The folder inc
  // exists below the working folder, so only the missing second path is reported.
  autocompile_configure("sh x.py --runtime-include inc --didediiler=tools/missing", work.path().c_str());
  const std::string reason = autocompile_degraded_reason();
  EXPECT_TRUE(has(reason, "--didediiler \"tools/missing\" does not exist (resolved to \"" +
                              (work / "tools/missing").string() + "\")"))
      << reason;
}

TEST(AutocompileToolchain, FindsACompilerOnPath) {
  psx_test::TempDir bin;
  // An empty file with execute permission is enough, so the search goes by name and permission and
  // does not start the compiler. The nonexistent first folder on the path is passed over.
  write_file(bin / "clang", "");
  fs::permissions(bin / "clang", fs::perms::owner_all);
  psx_test::ScopedEnv path("PATH", "/nonexistent:" + bin.path().string());
  EXPECT_EQ(autocompile_toolchain_available(), 1);
}

TEST(AutocompileToolchain, EmptyPathHasNone) {
  psx_test::ScopedEnv path("PATH", std::string());
  EXPECT_EQ(autocompile_toolchain_available(), 0);
}

} // namespace
