/*
 * Ends child processes in different ways and checks the JSON report that the crash code leaves
 * behind. The CrashReport cases pass a body to run_in_child; handlers, exit origin and CPU pointer
 * are set inside that child, so nothing carries over to the next case. The parent then checks how
 * the child ended and reads its files, which exist until the ChildRun goes out of scope. The
 * reason member tells which path wrote the report. The ReportText cases need no child and call the
 * bounded text builder directly.
 */
#include "debug/crash/crash.h"
#include "debug/crash/report_text.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "platform/paths/paths.h"
#include "tests/debug/crash/crash_child.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

using psx_test::run_in_child;

constexpr const char *kReport = "psx_last_run_report.json";

// Sixteen upper-case hex digits after 0x, the form in which the report gives fault addresses; the
// comparison is by text, so both must keep the same padding.
std::string ptr_text(const void *p) {
  char text[32];
  snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
  return text;
}

TEST(CrashReport, NormalExitWritesTheAtexitReportWithItsOrigin) {
  const struct {
    const char *origin;
    const char *expected;
  } cases[] = {{nullptr, "unknown"}, {"tcp_quit", "tcp_quit"}};
  for (const auto &c : cases) {
    const auto run = run_in_child([&] {
      psx_crash_trace_install_handlers();
      psx_crash_trace_set_exit_origin(c.origin);
      // It has to be exit here: the report comes from an atexit handler, which _exit would skip.
      exit(0);
    });
    ASSERT_TRUE(run.exited(0));
    const auto report = run.report();
    EXPECT_EQ(report["reason"], "atexit");
    EXPECT_EQ(report["exit_origin"], c.expected);
    EXPECT_FALSE(report.contains("seh"));
    EXPECT_GT(report["native_stack"]["total_frames"], 0);
    EXPECT_TRUE(report["unknown_dispatch_tail"]["entries"].is_array());
  }
}

// Started from a folder someone else can write in, the program leaves the
// report beside itself, and a link planted where the report goes is
// replaced, never written through.
TEST(CrashReport, TheReportGoesIntoTheDiagnosticsFolderThroughNoLink) {
  const auto run = run_in_child([] {
    // A link target is resolved from the folder holding the link, so ../victim inside logs and
    // victim in the working folder both name the same file.
    if (mkdir("logs", 0755) != 0 || symlink("../victim", "logs/psx_last_run_report.json") != 0 ||
        symlink("victim", kReport) != 0)
      _exit(3);
    FILE *victim = fopen("victim", "w");
    if (!victim || fputs("precious", victim) < 0 || fclose(victim) != 0) _exit(4);
    plat_diag_dir_set("logs");
    psx_crash_trace_install_handlers();
    exit(0);
  });
  ASSERT_TRUE(run.exited(0));
  EXPECT_EQ(run.read("victim"), "precious");
  const nlohmann::json report = nlohmann::json::parse(run.read("logs/psx_last_run_report.json"), nullptr, false);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["reason"], "atexit");
  struct stat st;
  // lstat looks at the entry itself; stat would follow a link and report the type of its target.
  ASSERT_EQ(lstat((run.dir + "/logs/psx_last_run_report.json").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode)) << "the planted link is gone";
  ASSERT_EQ(lstat((run.dir + "/" + kReport).c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the working folder is not written";
}

TEST(CrashReport, InterruptOnlyAsksForTheOrderlyExit) {
  const auto run = run_in_child([] {
    psx_crash_trace_install_handlers();
    // raise comes back once the handler has run, so the lines after it see what the handler did
    // and did not do.
    raise(SIGINT);
    // The handler wrote nothing; the poll below stands for the host turn.
    if (access(kReport, F_OK) == 0) _exit(3);
    while (!psx_crash_trace_exit_requested()) usleep(1000);
    FILE *cards = fopen("cards.flushed", "w");
    if (cards) fclose(cards);
    exit(0);
  });
  ASSERT_TRUE(run.exited(0));
  EXPECT_TRUE(run.has("cards.flushed"));
  EXPECT_EQ(run.report()["reason"], "atexit");

  // A second signal ends the process at once with code 0 and without a report. Reaching _exit(7)
  // would mean that the second one was merely noted like the first.
  const auto twice = run_in_child([] {
    psx_crash_trace_install_handlers();
    raise(SIGTERM);
    raise(SIGTERM);
    _exit(7);
  });
  EXPECT_TRUE(twice.exited(0));
  EXPECT_FALSE(twice.has(kReport));
}

TEST(CrashReport, OutsideTextsAreEscapedSoTheReportParses) {
  // Quotes and backslashes survive the round trip, newline and tab are dropped, and an empty or
  // null reason becomes (unknown).
  const struct {
    const char *reason, *expected;
  } cases[] = {{"say \"hi\"", "say \"hi\""}, {"two\nlines\t!", "twolines!"},
               {"back\\slash", "back\\slash"}, {"", "(unknown)"}, {nullptr, "(unknown)"}};
  for (const auto &c : cases) {
    const auto run = run_in_child([&] { psx_crash_trace_write(c.reason, nullptr, 0); });
    ASSERT_TRUE(run.exited(0));
    EXPECT_EQ(run.report()["reason"], c.expected);
  }
  // The parser undoes the escaping, so the raw file text is searched for the backslash before the
  // quote.
  const auto run = run_in_child([] { psx_crash_trace_write("q\"", nullptr, 0); });
  EXPECT_NE(run.read(kReport).find("\"reason\": \"q\\\"\""), std::string::npos);
}

TEST(CrashReport, MemoryFaultsNameTheAccessAndTheAddress) {
  // Mapping a page and releasing it gives an address that was valid and no longer is. The child
  // inherits this layout through fork, so touching the address there faults.
  void *page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  munmap(page, 4096);
  const struct {
    bool write;
    const char *access;
  } cases[] = {{true, "write"}, {false, "read"}};
  for (const auto &c : cases) {
    const auto run = run_in_child([&] {
      psx_crash_trace_install_handlers();
      // volatile keeps the compiler from dropping the read whose result is unused. The offset of
      // 16 shows that the exact address is reported and not the start of the page.
      volatile unsigned char *p = static_cast<unsigned char *>(page) + 16;
      if (c.write) *p = 1;
      else (void)*p;
    });
    // The handler writes its report and the process still dies from the signal, so a parent
    // process sees the real cause.
    ASSERT_TRUE(run.killed_by(SIGSEGV));
    const auto report = run.report();
    EXPECT_EQ(report["reason"], "seh");
    EXPECT_EQ(report["seh"]["access"], c.access);
    EXPECT_EQ(report["seh"]["fault_addr"], ptr_text(static_cast<unsigned char *>(page) + 16));
    // 0x0B is 11, the number of SIGSEGV.
    EXPECT_EQ(report["seh"]["code"], "0x0000000B");
    EXPECT_TRUE(report["seh"]["stack_scan"].is_array());
  }
}

TEST(CrashReport, OtherSignalsCarryNoFaultAddress) {
  const auto trap = run_in_child([] {
    psx_crash_trace_install_handlers();
    raise(SIGTRAP);
  });
  ASSERT_TRUE(trap.killed_by(SIGTRAP));
  EXPECT_EQ(trap.report()["seh"]["access"], "?");
  EXPECT_EQ(trap.report()["seh"]["fault_addr"], ptr_text(nullptr));

  const auto abrt = run_in_child([] {
    psx_crash_trace_install_handlers();
    abort();
  });
  ASSERT_TRUE(abrt.killed_by(SIGABRT));
  // SIGABRT is signal 6. It is reported under its number and has no seh member, unlike the trap
  // above.
  EXPECT_EQ(abrt.report()["reason"], "signal_6");
  EXPECT_FALSE(abrt.report().contains("seh"));
}

TEST(CrashReport, GuestContextAndItsPeeks) {
  // The jump target is decoded from the word at ra - 8. For 0x0C008000 the opcode is jal and the
  // 26-bit field is 0x8000; times 4 that is 0x20000, and the top four bits of the code address
  // make it 0x80020000. With ra = 4 there is no word 8 bytes before it, and the addiu is no jump,
  // so both give address and length 0.
  const struct {
    u32 ra;
    u32 word_before;  // the instruction at ra - 8
    const char *target;
    int len;
  } cases[] = {{4, 0, "0x00000000", 0},
               {0x80010008, 0x0C008000, "0x80020000", 64},  // jal 0x80020000
               {0x80010008, 0x24020001, "0x00000000", 0}};  // addiu: no jump
  for (const auto &c : cases) {
    const auto run = run_in_child([&] {
      static CPUState cpu;
      cpu.gpr[31] = c.ra;
      cpu.pc = 0x80012340;
      // ra - 8 is 0x80010000, which lies at offset 0x10000 in RAM.
      memcpy(g_psx_ram + 0x10000, &c.word_before, 4);
      debug_server_set_cpu(&cpu);
      psx_crash_trace_write("peek", nullptr, 0);
    });
    const auto report = run.report();
    EXPECT_EQ(report["cpu"]["pc"], "0x80012340");
    EXPECT_EQ(report["cpu"]["gpr"].size(), 32u);
    EXPECT_EQ(report["ram_peeks"]["jal_target"]["addr"], c.target);
    EXPECT_EQ(report["ram_peeks"]["jal_target"]["len"], c.len);
    EXPECT_EQ(report["ram_peeks"]["scratchpad"]["len"], 1024);
  }
  // The CPU pointer was set only in the earlier children, so this new child has none: cpu is null
  // and the peek addresses are 0.
  const auto none = run_in_child([] { psx_crash_trace_write("no cpu", nullptr, 0); });
  EXPECT_NE(none.read(kReport).find("  \"cpu\": null,\n"), std::string::npos);
  EXPECT_EQ(none.report()["ram_peeks"]["ra"]["addr"], "0x00000000");
}

TEST(CrashReport, FatalHaltReportsOnceAndExitsWithOneWhileNoServerListens) {
  const auto run = run_in_child([] {
    psx_crash_trace_install_handlers();
    psx_fatal_halt("scheduler fault");
  });
  ASSERT_TRUE(run.exited(1));
  EXPECT_EQ(run.report()["reason"], "scheduler fault");

  const auto again = run_in_child([] {
    psx_crash_trace_install_handlers();
    psx_crash_trace_fatal_halt("first");
    // The first halt returns after writing its report. With that file removed, any later one would
    // show, whether from the second halt or from the exit.
    unlink(kReport);
    psx_fatal_halt("second");
  });
  ASSERT_TRUE(again.exited(1));
  EXPECT_FALSE(again.has(kReport));
}

TEST(ReportText, APieceIsKeptWholeOrDropped) {
  char buf[16];
  ReportText t;
  report_text_init(&t, buf, sizeof buf);
  EXPECT_TRUE(report_text_piece(&t, "abcdef"));
  EXPECT_FALSE(report_text_piece(&t, "0123456789"));  // 6 + 10 leaves no room for the zero
  // 6 + 9 characters and the terminating zero fill the 16 bytes exactly. The text also shows that
  // the refused piece left nothing behind.
  EXPECT_TRUE(report_text_piece(&t, "012345678"));
  EXPECT_STREQ(buf, "abcdef012345678");
}

TEST(ReportText, EscapeModes) {
  const struct {
    const char *in;
    size_t max;
    int mode;
    // The two modes differ on control characters: one removes a newline, so a and b join, the
    // other puts a blank in its place. The last case is cut at max = 3.
    const char *out;
  } cases[] = {{"a\"b\\c", 64, REPORT_ESC_DROP_CONTROLS, "a\\\"b\\\\c"},
               {"a\nb\x01 c", 64, REPORT_ESC_DROP_CONTROLS, "ab c"},
               {"a\nb c", 64, REPORT_ESC_BLANK_BELOW_21, "a b c"},
               {"abcdef", 3, REPORT_ESC_DROP_CONTROLS, "abc"}};
  for (const auto &c : cases) {
    char buf[64];
    ReportText t;
    report_text_init(&t, buf, sizeof buf);
    report_text_begin(&t);
    report_text_escaped(&t, c.in, c.max, c.mode);
    report_text_end(&t);
    EXPECT_STREQ(buf, c.out) << c.in;
  }
}

} // namespace
