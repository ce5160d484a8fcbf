// The frame, RAM, freeze-check, run-control and frame-history commands,
// asked over a real loopback connection.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/debug_server.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "debug/commands/commands.h"
#include "debug/crash/crash.h"
#include "debug/recording/dirty_break.h"
#include "debug/recording/frame_history.h"
#include "tests/debug/crash/crash_child.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// Exercises memory access, run control, watch ranges and frame history through server requests,
// often after changing the same globals directly. Counters and rings carry over between tests, so
// expectations are relative to a saved value, or the test puts the state back itself. Tests that
// need a recorded frame or end the process run in a child, which reports through its exit code and
// the files it leaves.
class RunCommands : public ::testing::Test {
protected:
  psx_test::LiveServer server;
};

TEST_F(RunCommands, ReadRamClampsItsLengthAndReadsEveryAddressForm) {
  // One byte serves each row: the address comes as prefixed hex, as bare hex and as the number
  // 2148532224, which is 0x80100000.
  g_psx_ram[0x100000] = 0xAB;
  // Lengths of 0 and -5 become 1, and 3000000 is cut to 2097152, the 2 MB size of RAM. The reply
  // carries two hex digits for each byte.
  struct Case {
    const char *line;
    int len;
  } cases[] = {
      {R"({"cmd":"read_ram","id":1,"addr":"0x80100000","len":0})", 1},
      {R"({"cmd":"read_ram","id":1,"addr":"80100000","len":-5})", 1},
      {R"({"cmd":"dump_ram","id":1,"addr":2148532224})", 1},
      {R"({"cmd":"read_ram","id":1,"addr":"0x80100000","len":3000000})", 2097152},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["addr"], "0x80100000");
    EXPECT_EQ(r["len"], c.len);
    const std::string hex = r["hex"];
    ASSERT_EQ(hex.size(), 2u * c.len);
    EXPECT_EQ(hex.substr(0, 2), "ab");
  }
  EXPECT_EQ(server.ask(R"({"cmd":"read_ram","id":2})")["error"], "missing addr");
}

TEST_F(RunCommands, WriteRamStoresTheLowByte) {
  // The value 0x1234 is wider than a byte, so 0x34 is stored and the rest dropped.
  EXPECT_EQ(server.ask(R"({"cmd":"write_ram","id":3,"addr":"0x80100010","val":"0x1234"})")["ok"], true);
  EXPECT_EQ(g_psx_ram[0x100010], 0x34);
  EXPECT_EQ(server.ask(R"({"cmd":"write_ram","id":3,"addr":"0x80100010"})")["error"], "missing val");
  const auto words = server.ask(R"({"cmd":"mem_words","id":4,"addr":"0x80100010","count":999})");
  EXPECT_EQ(words["words"].size(), 256u);
  // The word reads 0x00000034, so the write touched one byte and left its three neighbours at
  // zero. The requested 999 words are cut to 256.
  EXPECT_EQ(words["words"][0], "0x00000034");
}

TEST_F(RunCommands, FrameAndRecordingReplies) {
  // The id may be a hex string and comes back as the number 16.
  EXPECT_EQ(server.ask(R"({"cmd":"frame","id":"0x10"})")["id"], 16);
  // A range whose end lies before its start is answered with an empty list, not an error.
  const auto fp = server.ask(R"({"cmd":"frame_fingerprint","id":5,"frame_lo":100,"frame_hi":99})");
  EXPECT_EQ(fp["entries"], nlohmann::json::array());
  EXPECT_TRUE(fp.contains("total") && fp.contains("available"));
  // Without a frame the command disarms and answers -1. The last request of the test uses this so
  // that no recording stays armed for later tests.
  EXPECT_EQ(server.ask(R"({"cmd":"record_frame","id":6})")["armed_frame"], -1);
  EXPECT_EQ(server.ask(R"({"cmd":"record_frame","id":6,"frame":12})")["armed_frame"], 12);
  const auto dump = server.ask(R"({"cmd":"record_frame_dump","id":7,"offset":5})");
  EXPECT_EQ(dump["total"], 0);
  EXPECT_EQ(dump["entries"], nlohmann::json::array());
  server.ask(R"({"cmd":"record_frame","id":6})");
}

TEST_F(RunCommands, GetRegistersNeedsACpu) {
  // The CPU registered below is a local, so the old pointer has to go back before the test returns
  // or the server would keep a dangling one.
  CPUState *saved = debug_cpu_ptr;
  debug_server_set_cpu(nullptr);
  EXPECT_EQ(server.ask(R"({"cmd":"get_registers","id":8})")["error"], "no cpu");
  CPUState cpu{};
  cpu.gpr[31] = 0x80001234u;
  cpu.pc = 0x80010000u;
  debug_server_set_cpu(&cpu);
  const auto r = server.ask(R"({"cmd":"get_registers","id":8})");
  EXPECT_EQ(r["gpr"][31], "0x80001234");
  EXPECT_EQ(r["pc"], "0x80010000");
  debug_server_set_cpu(saved);
}

TEST_F(RunCommands, FreezeCheckWindowAndMachineRings) {
  // Windows are held between 1 and 65536, and the reply echoes the value used rather than the one
  // requested.
  for (auto [window, echoed] : {std::pair{0, 1}, {100000, 65536}, {300, 300}}) {
    const auto r = server.ask(R"({"cmd":"freeze_check","id":9,"window":)" + std::to_string(window) + "}");
    EXPECT_EQ(r["window"], echoed);
    EXPECT_EQ(r["hist"], nlohmann::json::array());
  }
  // The sequence number runs on across tests. After 40 notes the ring holds the newest 32, oldest
  // first: from a start of 0 they would be 8 to 39.
  const u64 saved = g_d44_seq;
  for (int i = 0; i < 40; ++i) d44_note(static_cast<u32>(i), static_cast<u32>(i + 1));
  const auto d44 = server.ask(R"({"cmd":"d44_ring","id":10})");
  const u64 total = g_d44_seq;
  ASSERT_EQ(d44["entries"].size(), 32u);
  EXPECT_EQ(d44["entries"][0]["seq"], total - 32);
  EXPECT_EQ(d44["entries"][31]["seq"], total - 1);
  EXPECT_GE(total, saved + 40);
  const auto disp = server.ask(R"({"cmd":"disp_ring","id":11,"count":1000})");
  EXPECT_LE(disp["entries"].size(), 128u);
  // The frame filter applies within the newest count records only.
  const u64 irq_saved = g_irqctx_seq;
  // Writes 20 records by hand, ten for frame 5 followed by ten for frame 1000. The newest 10 are
  // all outside frames 0 to 10, so nothing is emitted; looking back 20 reaches the ten that match.
  for (u64 k = 0; k < 20; ++k) {
    // The mask turns the running sequence into a slot, which works for a ring whose size is a
    // power of two.
    PsxIrqCtxRecord &e = g_irqctx_ring[(irq_saved + k) & (PSX_IRQCTX_RING_SIZE - 1)];
    e = PsxIrqCtxRecord{};
    e.seq = irq_saved + k;
    e.frame = k < 10 ? 5 : 1000;
  }
  g_irqctx_seq = irq_saved + 20;
  const std::string window = R"(,"frame_lo":0,"frame_hi":10})";
  EXPECT_EQ(server.ask(R"({"cmd":"irqctx_ring","id":12,"count":10)" + window)["emitted"], 0);
  EXPECT_EQ(server.ask(R"({"cmd":"irqctx_ring","id":12,"count":20)" + window)["emitted"], 10);
  // Moving the sequence back takes the made-up records out of the window that later requests read.
  g_irqctx_seq = irq_saved;
}

TEST_F(RunCommands, SavestateAndTurbo) {
  // A missing slot or op is named in the error, the op must match in lower case, and slot 12 is
  // well formed but turned down when the request is made.
  struct Case {
    const char *line;
    const char *error;
  } cases[] = {
      {R"({"cmd":"savestate","id":13,"op":"save"})", "missing slot"},
      {R"({"cmd":"savestate","id":13,"slot":2})", "missing op"},
      {R"({"cmd":"savestate","id":13,"slot":2,"op":"Save"})", "op must be save|load"},
      {R"({"cmd":"savestate","id":13,"slot":12,"op":"save"})",
       "savestate request refused (LLE run cannot load states; check slot / configuration / netplay host)"},
  };
  for (const Case &c : cases) EXPECT_EQ(server.ask(c.line)["error"], c.error) << c.line;
  // Any nonzero value, such as 5, is reported as 1. The switch is also accepted under the name
  // "on", and the test uses that to leave turbo off.
  EXPECT_EQ(server.ask(R"({"cmd":"turbo","id":14,"enabled":5})")["enabled"], 1);
  EXPECT_EQ(server.ask(R"({"cmd":"turbo_state","id":14})")["enabled"], 1);
  EXPECT_EQ(server.ask(R"({"cmd":"turbo","id":14,"on":0})")["enabled"], 0);
  EXPECT_EQ(server.ask(R"({"cmd":"turbo","id":14})")["error"], "missing enabled");
}

TEST_F(RunCommands, RemovedCommandsAnswerTheirFixedErrors) {
  for (const char *name : {"pause", "continue", "step", "run_to_frame"}) {
    const auto r = server.ask(std::string(R"({"cmd":")") + name + R"(","id":15})");
    EXPECT_EQ(r["ok"], false);
    // rfind with position 0 matches at the start of the text alone, so the error has to begin with
    // the command's own name.
    EXPECT_EQ(r["error"].get<std::string>().rfind(std::string(name) + " is removed", 0), 0u) << name;
  }
}

// Every command that takes a range names the end its request left out.
TEST_F(RunCommands, RangeCommandsNameTheMissingEnd) {
  // Each row supplies one end of the range, and the error must name the other one, for four
  // commands that share these argument names.
  struct Case {
    const char *args, *error;
  } cases[] = {{R"("hi":"0x80100100")", "missing lo"}, {R"("lo":"0x80100000")", "missing hi"}};
  for (const char *name : {"dirty_break_range", "rtrace_arm", "wtrace_arm", "wtrace_range"}) {
    for (const Case &c : cases) {
      const auto r = server.ask(std::string(R"({"id":17,"cmd":")") + name + R"(",)" + c.args + "}");
      EXPECT_EQ(r["ok"], false) << name;
      EXPECT_EQ(r["error"], c.error) << name << " " << c.args;
    }
  }
}

TEST_F(RunCommands, DirtyBreakRearmKeepsHitsAndClearsTheCapture) {
  CPUState cpu{};
  cpu.gpr[31] = 0x80005555u;
  server.ask(R"({"cmd":"dirty_break_range","id":16,"lo":"0x80100000","hi":"0x80100100"})");
  // Calls the break check directly, as if code at the start of the range were about to run. The
  // return value 1 means it fired, and the return address is captured from gpr[31].
  ASSERT_EQ(debug_server_dirty_break_maybe_pause(0x80100000u, &cpu), 1);
  const auto fired = server.ask(R"({"cmd":"dirty_break_state","id":16})");
  // The hit count is remembered instead of being compared with a constant, because re-arming does
  // not reset it.
  const u64 hits = fired["hits"];
  EXPECT_EQ(fired["ra"], "0x80005555");
  server.ask(R"({"cmd":"dirty_break_range","id":16,"lo":"0x80200000","hi":"0x80200100"})");
  const auto rearmed = server.ask(R"({"cmd":"dirty_break_state","id":16})");
  // The new range starts with no captured target or return address, while the hit count carries
  // on.
  EXPECT_EQ(rearmed["hits"], hits);
  EXPECT_EQ(rearmed["ra"], "0x00000000");
  EXPECT_EQ(rearmed["target"], "0x00000000");
  EXPECT_EQ(rearmed["active"], true);
  EXPECT_EQ(rearmed["paused"], false);
  // A range whose two ends are equal is refused.
  EXPECT_EQ(server.ask(R"({"cmd":"dirty_break_range","id":16,"lo":"0x10","hi":"0x10"})")["error"], "invalid range");
  server.ask(R"({"cmd":"dirty_break_clear","id":16})");
  EXPECT_EQ(server.ask(R"({"cmd":"dirty_break_state","id":16})")["active"], false);
}

TEST_F(RunCommands, HistoryAndFrameRanges) {
  // The rest of the test relies on an empty history, so a nonzero count stops it here.
  const auto h = server.ask(R"({"cmd":"history","id":17})");
  ASSERT_EQ(h["count"], 0) << "nothing records frames in this process";
  EXPECT_EQ(h["oldest"], 0);
  EXPECT_EQ(h["newest"], 0);
  // Both ends are included: 10 to 210 is 201 frames and is refused, while 10 to 209 is exactly the
  // permitted 200.
  EXPECT_EQ(server.ask(R"({"cmd":"frame_range","id":18,"start":10,"end":210})")["error"],
            "max 200 frames per request");
  const auto range = server.ask(R"({"cmd":"frame_range","id":18,"start":10,"end":209})");
  ASSERT_EQ(range["frames"].size(), 200u);
  EXPECT_EQ(range["frames"][0]["available"], false);
  const auto ts = server.ask(R"({"cmd":"frame_timeseries","id":19,"start":3,"end":4})");
  // Frames that are not held appear as null here, whereas frame_range lists them as objects with
  // available set to false.
  EXPECT_EQ(ts["ts"], nlohmann::json::parse("[null,null]"));
  EXPECT_EQ(server.ask(R"({"cmd":"frame_range","id":18,"start":5,"end":4})")["frames"], nlohmann::json::array());
  EXPECT_EQ(server.ask(R"({"cmd":"get_frame","id":20,"frame":0})")["error"], "frame not in buffer");
  EXPECT_EQ(server.ask(R"({"cmd":"first_failure","id":21})")["frame"], -1);
}

TEST_F(RunCommands, SnapshotsSetAndClear) {
  EXPECT_EQ(server.ask(R"({"cmd":"set_snapshot","id":22,"slot":4,"addr":"0x1000"})")["error"], "invalid slot (0-3)");
  server.ask(R"({"cmd":"set_snapshot","id":22,"slot":1,"addr":"0x80001000"})");
  auto snaps = server.ask(R"({"cmd":"get_snapshots","id":23})")["snapshots"];
  EXPECT_EQ(snaps[1]["addr"], "0x80001000");
  EXPECT_EQ(snaps[1]["active"], 1);
  // Setting address 0 is how a slot is cleared, so address 0 itself cannot be watched.
  server.ask(R"({"cmd":"set_snapshot","id":22,"slot":1,"addr":"0"})");
  snaps = server.ask(R"({"cmd":"get_snapshots","id":23})")["snapshots"];
  EXPECT_EQ(snaps[1]["addr"], "0x00000000");
  EXPECT_EQ(snaps[1]["active"], 0);
}

TEST_F(RunCommands, PhaseProfileWindowAndEmptyHotList) {
  // The window is held between 1 and 62 seconds.
  for (auto [window, used] : {std::pair{0, 1}, {-3, 1}, {100, 62}}) {
    const auto r = server.ask(R"({"cmd":"phase_profile","id":24,"window":)" + std::to_string(window) + "}");
    EXPECT_EQ(r["window_s"], used);
  }
  const auto hot = server.ask(R"({"cmd":"phase_hot","id":25})");
  EXPECT_EQ(hot["set"], "native");
  EXPECT_EQ(hot["top"], nlohmann::json::array());
  EXPECT_EQ(server.ask(R"({"cmd":"phase_hot","id":25,"set":"static"})")["set"], "static");
}

// A recorded history in a child of its own: the snapshot windows of one frame.
TEST(RunCommandsHistory, ReadFrameRamServesOnlyWholeSnapshotWindows) {
  // Recording a frame changes the process-wide history, which the tests above expect to be empty,
  // so it happens in a child. Results come back as exit codes.
  const auto run = psx_test::run_in_child([] {
    setenv("PSX_DISPLAY_RING", "0", 1);
    psx_test::LiveServer server;
    static CPUState cpu;
    debug_server_set_cpu(&cpu);
    server.ask(R"({"cmd":"set_snapshot","id":1,"slot":0,"addr":"0x1000"})");
    // This window lies near the top of the address space, which gives the wrap-around row below
    // something to match against.
    server.ask(R"({"cmd":"set_snapshot","id":1,"slot":1,"addr":"0xFFFFFF00"})");
    // The byte has to be in place before the frame is recorded, because read_frame_ram returns
    // what the snapshot captured.
    g_psx_ram[0x1070] = 0x5A;
    debug_server_record_frame();
    // Windows are 128 bytes long. From 0x1070, 16 bytes end exactly at 0x1080 and are served,
    // while 17 run over and are refused. A length of 200 is cut to 128 first, so it fits when it
    // starts at 0x1000.
    struct Case {
      const char *line;
      bool served;
      int len;
    } cases[] = {
        {R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0x1070","len":16})", true, 16},
        {R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0x1070","len":17})", false, 0},
        {R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0x1000","len":0})", true, 1},
        {R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0x1000","len":200})", true, 128},
        // Past the end of the address space: must not wrap into the window.
        {R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0xFFFFFFF0","len":128})", false, 0},
    };
    // Codes 10 to 14 name the row whose ok value was wrong, and 60 to 64 the row whose length was
    // wrong. Codes 3 to 5 belong to the checks after the loop.
    int code = 10;
    for (const Case &c : cases) {
      const auto r = server.ask(c.line);
      if (r["ok"] != c.served) _exit(code);
      if (c.served && r["len"] != c.len) _exit(code + 50);
      ++code;
    }
    if (server.ask(R"({"cmd":"read_frame_ram","id":2,"frame":0,"addr":"0x1070","len":1})")["hex"] != "5a") _exit(3);
    if (server.ask(R"({"cmd":"history","id":3})")["count"] != 1) _exit(4);
    if (server.ask(R"({"cmd":"get_frame","id":3,"frame":0})")["last_func"] != "(no tracking)") _exit(5);
  });
  EXPECT_TRUE(run.exited(0)) << run.status;
}

TEST(RunCommandsQuit, RepliesThenLeavesThroughTheOrderlyExit) {
  const auto run = psx_test::run_in_child([] {
    // Installed before anything else so that the exit at the end of the child leaves a crash
    // report for the parent to read.
    psx_crash_trace_install_handlers();
    const int port = psx_test::free_loopback_port();
    debug_server_start(port);
    // The client needs its own thread because this thread has to keep polling the server; waiting
    // for the reply here would block both sides.
    std::thread client([port] {
      std::ofstream("reply.txt") << psx_test::exchange(port, "{\"cmd\":\"quit\",\"id\":26}\n");
    });
    // Polls until the quit command has raised the exit request, sleeping a millisecond between
    // turns instead of spinning.
    while (!psx_crash_trace_exit_requested()) {
      debug_server_poll();
      usleep(1000);
    }
    // Joining waits until the client has its reply and has written the file, so the parent finds
    // it complete.
    client.join(); // the host turn would leave on its next poll
    debug_server_shutdown();
    // exit runs the atexit handlers, which _exit would skip; the parent expects a report whose
    // reason is "atexit".
    exit(0);
  });
  ASSERT_TRUE(run.exited(0));
  EXPECT_EQ(psx_test::parse_reply(run.read("reply.txt")), nlohmann::json::parse(R"({"id":26,"ok":true})"));
  // The origin names the quit command as the cause, even though the process left through an
  // ordinary exit.
  EXPECT_EQ(run.report()["exit_origin"], "tcp_quit");
  EXPECT_EQ(run.report()["reason"], "atexit");
}

} // namespace
