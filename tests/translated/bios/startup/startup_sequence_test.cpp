// The start-up sequence from the boot entry to the start of the executable:
// the order of its calls and POST codes, the shell, the checkpoints and
// their fatal codes, the RAM clear and the boot configuration file. Every
// case runs in every mode, the listings beside this file interpreted
// included.
#include "tests/translated/bios/startup/startup_fixture.h"

#include <algorithm>

namespace startup_test {
namespace {

using psx_test::StubCall;

// The log of a boot without a configuration file, up to the start.
const std::vector<std::string> kDefaultBoot = {
    // The boot entry builds both paths.
    "text copy 801ffe28 cdrom:", "append 801ffe28 \\SYSTEM.CNF;1", "text copy 801ffe78 cdrom:",
    "append 801ffe78 \\PSX.EXE;1",
    // The kernel installed, its first table calls, the version line.
    "post 1", "spu", "post 2", "kernel image", "post 3", "a0 table", "stubs", "C0 1Ch", "C0 07h", "B0 18h",
    "post 4", "spu", "I_MASK 0", "I_STAT 0", "C0 12h c0ffee", "post 5", "copy 801ffdb8 bfc09c14 8",
    "fill 801ffdc0 0 39", "print bfc09aa4", "post 6", "spu", "print bfc09b00",
    // The first kernel set-up with the default words.
    "heap 8dd8 2000", "lists", "C0 01h 0", "C0 0Ch 3", "events 10", "threads 1 4", "C0 00h 1",
    // The shell, the CD-ROM layer, the post-shell hook's message.
    "spu", "checkpoint", "post 7", "copy 80030000 bfc0a500 8000", "copy 80038000 bfc12500 8000",
    "copy 80040000 bfc1a500 3d44", "flush", "shell", "post 8", "I_MASK 0", "I_STAT 0", "cd init", "checkpoint",
    "print bfc09b10", "checkpoint", "post 9", "checkpoint",
    // No configuration file: the defaults.
    "open cdrom:\\SYSTEM.CNF;1 1", "checkpoint", "text copy add8 cdrom:\\PSX.EXE;1",
    // The second kernel set-up, the RAM clear, the load.
    "checkpoint", "print bfc09b00", "heap 8dd8 2000", "lists", "C0 01h 0", "C0 0Ch 3", "events 10",
    "threads 1 4", "C0 00h 1", "cd events", "print bfc09b70", "checkpoint", "fast fill a0010000 0 1efda8",
    "load add8 8d98", "print bfc09b84 80012340 80011000 5000", "print bfc09bb0 80012340 801fff00",
    "print bfc09bd8 801fff00", "checkpoint"};

class StartupSequenceTest : public StartupTest {};

TEST_F(StartupSequenceTest, WithoutAConfigurationFileTheDefaultExecutableStartsWithTheDefaultWords) {
  // The shell's intro returns, or the boot skip takes the jump as done and
  // goes on at the return address: either way the copy and the flush come
  // first and POST 8 follows.
  for (u32 clobber : {psx_test::kCallerSaved, 0u}) {
    SCOPED_TRACE(clobber ? "intro" : "boot skip");
    stub(kShell, 0, clobber, [this](CPUState &, const StubCall &) { note("shell"); });
    boot([&] {
      EXPECT_EQ(stopped_at(), kStart & 0x1FFFFFFFu);
      EXPECT_EQ(log(), kDefaultBoot);
      EXPECT_EQ(stop_regs().gpr[4], 0x8D98u);
      EXPECT_EQ(stop_regs().gpr[5], 1u);
      EXPECT_EQ(stop_regs().gpr[6], 0u);
      EXPECT_EQ(first_sr_, 0x40000804u) << "interrupt enable and the hardware line's mask bit cleared";
      EXPECT_EQ(cpu.cop0[12], 0x40000804u) << "inside the critical section";

      const StubCall &shell = stub_calls(kShell).at(0);
      EXPECT_EQ(shell.gpr[4], 7u);
      EXPECT_EQ(shell.gpr[29], kSequenceSp) << "the hand-off's caller's stack";
      EXPECT_EQ(shell.gpr[31], 0xBFC06E40u) << "and its return address";

      EXPECT_EQ(text_at(0xADD8u), "cdrom:\\PSX.EXE;1");
      EXPECT_EQ(word(0x180u), 0u) << "no argument text";
      EXPECT_EQ(word(0xAE88u), 4u);
      EXPECT_EQ(word(0xAE8Cu), 16u);
      EXPECT_EQ(word(0xAE90u), 0x801FFF00u);
      EXPECT_EQ(word(0x8DB8u), 0x801FFF00u) << "stack base";
      EXPECT_EQ(word(0x8DBCu), 0u) << "stack size";
      // The RAM clear: from 0x10000 up to the stack pointer.
      EXPECT_EQ(word(0xFFFCu), 0x5AFE5AFEu);
      EXPECT_EQ(word(0x10000u), 0u);
      EXPECT_EQ(word(kSequenceSp - 4), 0u);
      EXPECT_EQ(word(kSequenceSp + 0x70), 0x801FFE28u) << "the frame above the stack pointer keeps the path";
    });
  }
}

TEST_F(StartupSequenceTest, TheVersionLineIsTheEightRomBytesAndZerosSixtyFiveInAll) {
  boot([&] {
    std::vector<u8> expected(kVersionBytes, kVersionBytes + 8);
    expected.resize(65, 0);
    EXPECT_EQ(version_line_, expected);
    EXPECT_EQ(*host(kSequenceSp + 0x10 + 65), 0xAA) << "nothing behind it";
  });
}

TEST_F(StartupSequenceTest, EachCheckpointThatReturnsAgainRaisesTheCodeOfItsStage) {
  struct Case {
    bool file;
    u32 call; // the checkpoint answering 1
    u32 code;
  };
  const Case cases[] = {{true, 1, 0x385}, {true, 2, 0x399}, {true, 3, 0x386}, {true, 4, 0x387},
                        {true, 5, 0x38F}, {true, 6, 0x390}, {true, 7, 0x388}, {true, 8, 0x389},
                        {true, 9, 0x38B}, {false, 5, 0x391}, {false, 6, 0x388}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << c.call << (c.file ? " with" : " without") << " a file");
    if (c.file) cfg_file_ = "BOOT = cdrom:\\GAME.EXE;1\n";
    else cfg_file_.reset();
    checkpoint_answers_ = {{c.call, 1}};
    boot([&] {
      EXPECT_EQ(stopped_at(), kFatal & 0x1FFFFFFFu);
      EXPECT_EQ(stop_regs().gpr[4], c.code);
      EXPECT_EQ(stub_calls(0xBFC066B0u).size(), c.call) << "no checkpoint after the fatal one";
    });
  }
}

TEST_F(StartupSequenceTest, AFailedLoadIsFatal) {
  load_result_ = 0;
  boot([&] {
    EXPECT_EQ(stopped_at(), kFatal & 0x1FFFFFFFu);
    EXPECT_EQ(stop_regs().gpr[4], 0x38Au);
    EXPECT_EQ(log().back(), "load add8 8d98");
  });
}

TEST_F(StartupSequenceTest, AProgramThatReturnsIsReportedAndFatal) {
  program_returns_ = true;
  boot([&] {
    EXPECT_EQ(stopped_at(), kFatal & 0x1FFFFFFFu);
    EXPECT_EQ(stop_regs().gpr[4], 0x38Cu);
    const std::vector<std::string> tail(log().end() - 3, log().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"checkpoint", "start 8d98 1 0", "print bfc09c04"}));
  });
}

// What the boot configuration step leaves for the second kernel set-up and
// the load: the executable path, the argument text and the three words.
struct CfgCase {
  const char *name;
  std::optional<std::string> file;
  std::optional<s32> read_count;
  std::string path;
  std::optional<std::string> argument; // none: 0x180 keeps what it held
  u32 threads, events, stack;
  bool closed;
};

const std::string kLongArgument(200, 'a');
const std::string kLongPath(200, 'p');
const char kDefaultPath[] = "cdrom:\\PSX.EXE;1";

const CfgCase kCfgCases[] = {
    {"only a boot line", "BOOT = cdrom:\\GAME.EXE;1\n", {}, "cdrom:\\GAME.EXE;1", "", 0, 0, 0, true},
    {"every keyword", "TCB = 8\nEVENT = 20\nSTACK = 801FF000\nBOOT = cdrom:\\GAME.EXE;1\n", {},
     "cdrom:\\GAME.EXE;1", "", 8, 0x20, 0x801FF000u, true},
    {"the boot keyword mid-line", "TCB=4 BOOT=cdrom:\\A.EXE\n", {}, "", "", 4, 0, 0, true},
    {"the path on the line after the =", "BOOT =\n\tcdrom:\\B.EXE;1\n", {}, "cdrom:\\B.EXE;1", "", 0, 0, 0, true},
    {"a TAB starts the argument", "BOOT=cdrom:\\C.EXE;1\targ one\n", {}, "cdrom:\\C.EXE;1", "arg one", 0, 0, 0, true},
    {"a space starts the argument", "BOOT=cdrom:\\C.EXE;1 -x 2\r\n", {}, "cdrom:\\C.EXE;1", "-x 2", 0, 0, 0, true},
    {"codes 1-8, 11 and 12 belong to the path", "BOOT=a\x01\x08\x0B\x0C" "b c\n", {}, "a\x01\x08\x0B\x0C" "b", "c",
     0, 0, 0, true},
    {"CR LF line ends", "TCB = 8\r\nBOOT = cdrom:\\D.EXE;1\r\nEVENT = 20\r\n", {}, "cdrom:\\D.EXE;1", "", 8, 0x20,
     0, true},
    {"an argument of 200 characters", "BOOT=p " + kLongArgument + "\n", {}, "p", kLongArgument.substr(0, 127), 0,
     0, 0, true},
    // Bytes 0x80-0xFF read as negative: never a line end, a space character or "=".
    {"a high byte before the boot line", "\xE9X\nBOOT=cdrom:\\H.EXE;1\n", {}, "cdrom:\\H.EXE;1", "", 0, 0, 0, true},
    {"a high byte after the keyword", "BOOT\xE9=cdrom:\\H.EXE;1\n", {}, "", "", 0, 0, 0, true},
    {"high bytes in the path", "BOOT=\xE9\xEA\n", {}, "\xE9\xEA", "", 0, 0, 0, true},
    {"an argument of high bytes up to the text's end", "BOOT=p \xE9\xEA", {}, "p", "\xE9\xEA", 0, 0, 0, true},
    {"a file that does not open", {}, {}, kDefaultPath, "", 4, 16, 0x801FFF00u, false},
    {"an empty read", "", {}, kDefaultPath, {}, 4, 16, 0x801FFF00u, false},
    // Built soundly where the guest code went wrong:
    {"a path of 200 characters stops at 127", "BOOT=" + kLongPath + " arg\n", {}, kLongPath.substr(0, 127), "arg",
     0, 0, 0, true},
    {"the text ending after the keyword", "BOOT  ", {}, "", "", 0, 0, 0, true},
    {"a failed read", "BOOT=cdrom:\\F.EXE;1\n", -1, kDefaultPath, {}, 4, 16, 0x801FFF00u, false},
    {"a count above the buffer", "BOOT=cdrom:\\G.EXE;1\n", 0x1000, "cdrom:\\G.EXE;1", "", 0, 0, 0, true},
};

TEST_F(StartupSequenceTest, TheBootConfigurationSetsPathArgumentAndWords) {
  for (const CfgCase &c : kCfgCases) {
    SCOPED_TRACE(c.name);
    cfg_file_ = c.file;
    read_count_ = c.read_count;
    boot([&] {
      ASSERT_EQ(stopped_at(), kStart & 0x1FFFFFFFu);
      EXPECT_EQ(text_at(0xADD8u), c.path);
      if (c.argument) {
        EXPECT_EQ(text_at(0x180u), *c.argument);
      } else {
        EXPECT_EQ(word(0x180u), 0x41414141u) << "the argument text of the earlier boot stays";
      }
      EXPECT_EQ(word(0x200u), 0x0BADF00Du) << "the argument text stays in its 128 bytes";
      EXPECT_EQ(word(0xAE58u), 0xC0DEC0DEu) << "the path stays in its 128 bytes";
      EXPECT_EQ(*host(0x8598u + 0x1000u), 'Z') << "the terminator stays in the buffer";
      EXPECT_EQ(word(0xAE88u), c.threads);
      EXPECT_EQ(word(0xAE8Cu), c.events);
      EXPECT_EQ(word(0xAE90u), c.stack);
      EXPECT_EQ(word(0x8DB8u), c.stack) << "the stack base is the word, even when it is 0";
      EXPECT_EQ(word(0x8DBCu), 0u);
      // The second kernel set-up reads the words as the step left them.
      const std::vector<std::string> &l = log();
      EXPECT_EQ(*std::find_if(l.rbegin(), l.rend(), [](const std::string &e) { return e.starts_with("events"); }),
                "events " + hex(c.events));
      EXPECT_EQ(*std::find_if(l.rbegin(), l.rend(), [](const std::string &e) { return e.starts_with("threads"); }),
                "threads 1 " + hex(c.threads));
      EXPECT_EQ(std::count(l.begin(), l.end(), "close 3"), c.closed ? 1 : 0);
    });
  }
}

} // namespace
} // namespace startup_test
