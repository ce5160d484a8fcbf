// The console streams in every run mode, over a fake console device whose
// input is scripted and whose output is recorded: character and line
// routines, string output, the counted write, the start-up and the standard
// streams.
#include "translated/bios/console/guest_bios_console.h"
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <string>

namespace files_test {
namespace {

constexpr u32 kLine = kScratch + 0x400;
constexpr u32 kConsole = 2; // the fake console's device number

// Descriptor 0 is opened with mode 1 for input and descriptor 1 with mode 2 for output, both on
// the fake console in the first device row. Routines under test then reach the script and the
// recorded output through the device's transfer call.
class ConsoleTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    number_descriptors();
    make_device(kConsole, "tty");
    install_device(kConsole, 0);
    open_by_host(0, 1, kConsole);
    open_by_host(1, 2, kConsole);
    // Reads take the next scripted bytes (0 when none are left); writes
    // append to the output.
    device_answers(kConsole, BIOS_DEV(transfer_op), 0, 0, [this](CPUState &m, const StubCall &c) {
      // The device gets the descriptor's address in a0, the direction in a1 (2 is a write) and the
      // byte count in a2; the buffer's address comes from the descriptor itself.
      const u32 buffer = m.read_word(c.gpr[4] + BIOS_FD(buffer));
      u32 moved = 0;
      for (; moved < c.gpr[6]; ++moved) {
        if (c.gpr[5] == 2) {
          output_ += (char)m.read_byte(buffer + moved);
        } else if (next_ < input_.size()) {
          put_text(buffer + moved, std::string(1, input_[next_++]));
        } else {
          // A read past the script's end stops short, so an empty script returns 0 bytes, which
          // the input routines see as a failed read.
          break;
        }
      }
      m.gpr[2] = moved;
    });
  }
  // A fresh script and an empty output, at the start of each run.
  void script(const std::string &input) {
    // These members live in the host, not in guest memory, so each run has to call this itself or
    // it would go on from the last run's place and output.
    input_ = input;
    next_ = 0;
    output_.clear();
  }

  std::string input_, output_;
  size_t next_ = 0;
};

// A tab fills up to the next multiple of 8: from column 13 it writes 16 - 13 = 3 blanks. A
// carriage return passed in directly counts as a column, 5 to 6; the line feed is what sets the
// column back to 0. Tabs return 0, the other characters 1.
TEST_F(ConsoleTest, TheConsoleOutputExpandsTabsTurnsALineFeedIntoACarriageReturnAndCountsColumns) {
  struct Case {
    u32 c, column;
    const char *output;
    u32 column_after, result;
  };
  const Case cases[] = {
      {'\t', 0, "        ", 8, 0}, {'\t', 3, "     ", 8, 0}, {'\t', 13, "   ", 16, 0},
      {'\n', 5, "\r", 0, 1},        {'A', 5, "A", 6, 1},        {'\r', 5, "\r", 6, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.c);
    put_word(bios_console_column, c.column);
    in_all_modes([&](RunMode) {
      script("");
      EXPECT_EQ(call(kConsoleOut, {c.c}), c.result);
      EXPECT_EQ(output_, c.output);
      EXPECT_EQ(word(bios_console_column), c.column_after);
    });
  }
}

TEST_F(ConsoleTest, TheStringOutputGoesThroughTheConsoleOutputAndPrintsANullPointerAsTheImagesText) {
  struct Case {
    const char *text, *output;
  };
  // Checks the image's own text first, since the null case below expects exactly these characters.
  EXPECT_EQ(text_at(bios_rom_null_text), "(null)");
  for (const Case &c : {Case{"ab\n", "ab\r"}, Case{"", ""}, Case{nullptr, "(null)"}, Case{"\xE9" "a", "\xE9" "a"}}) {
    if (c.text) put_text(kLine, c.text);
    in_all_modes([&](RunMode) {
      script("");
      call(kStringOut, {c.text ? kLine : 0u});
      EXPECT_EQ(output_, c.output);
    });
  }
}

// The two routines differ in how they widen the byte: 0xC1 comes back as 0xFFFFFFC1 from one and
// as 0xC1 & 0x7F = 0x41 from the other. Masking is what lets the second tell a read 0xFF from no
// byte.
TEST_F(ConsoleTest, TheCharacterInputsGiveTheByteOrMinusOneWhenNothingWasRead) {
  struct Case {
    const char *input;
    u32 byte, console_byte;
  };
  const Case cases[] = {
      {"A", 0x41, 0x41},
      {"\xC1", 0xFFFFFFC1u, 0x41},          // sign-extended, or its low 7 bits
      {"\xFF", 0xFFFFFFFFu, 0x7F},          // the character input cannot tell 0xFF from nothing
      {"", 0xFFFFFFFFu, 0xFFFFFFFFu},       // a failed read
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    in_all_modes([&](RunMode) {
      script(c.input);
      EXPECT_EQ(call(kCharIn, {0}), c.byte);
      // The first call used up the byte, so the script is set again for the second.
      script(c.input);
      EXPECT_EQ(call(kConsoleIn), c.console_byte);
      // Index 1 is the second transfer, made by kConsoleIn, which is given no descriptor and has
      // to choose 0 by itself.
      EXPECT_EQ(device_calls(kConsole, BIOS_DEV(transfer_op))[1].gpr[4], fd(0)) << "descriptor 0";
    });
  }
}

// From 0x1241 the low byte 0x41 goes out as "A", and the result is the count of 1.
TEST_F(ConsoleTest, TheCharacterOutputWritesTheLowByteToTheGivenDescriptor) {
  in_all_modes([&](RunMode) {
    script("");
    EXPECT_EQ(call(kCharOut, {0x1241, 1}), 1u);
    EXPECT_EQ(output_, "A");
    EXPECT_EQ(device_calls(kConsole, BIOS_DEV(transfer_op))[0].gpr[4], fd(1));
  });
}

// In "abc\bd" the backspace takes the 'c' back and echoes backspace, blank, backspace to wipe it
// from the screen, so the line is "abd". A line holds 125 characters: the 126th 'x' is dropped
// with a bell, and the carriage return still ends the line.
TEST_F(ConsoleTest, TheLineInputEchoesEditsAndEndsTheLine) {
  struct Case {
    std::string input, line, echo;
  };
  const Case cases[] = {
      {"abc\bd\r", "abd", "abc\b \bd\r"},
      {"\bx\r", "x", "\ax\r"},                   // nothing to take back: the bell
      {"\x7F\r", "\x7F", "\x7F\r"},              // delete on an empty line is stored
      {"\x16\t\r", "\t", "        \r"},          // Ctrl-V: the tab itself, echoed as blanks
      {"a\tb\n", "a b", "a b\r"},                // a tab is a blank; a line feed ends too
      {"\x01z\r", "z", "\az\r"},                 // another control character: the bell
      {std::string(126, 'x') + "\r", std::string(125, 'x'), std::string(125, 'x') + "\a\r"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    put_word(bios_console_column, 0);
    in_all_modes([&](RunMode) {
      script(c.input);
      EXPECT_EQ(call(kLineIn, {kLine}), kLine);
      EXPECT_EQ(text_at(kLine), c.line);
      EXPECT_EQ(output_, c.echo);
      // A line feed through the console output gives both the echoed carriage return and column 0,
      // whereas a carriage return sent as it is would have counted a column.
      EXPECT_EQ(word(bios_console_column), 0u);
    });
  }
}

// The kernel call is replaced by a fake that returns 0, so its arguments can be read: 0xFF arrives
// as 0xFFFFFFFF. A count of 0 must make no call.
TEST_F(ConsoleTest, TheCountedWritePassesEachByteSignExtendedToB03Dh) {
  kernel_call(0xB0, 0x3D, 0);
  put_text(kLine, "a\xFF" "b");
  for (u32 count : {3u, 0u}) {
    in_all_modes([&](RunMode) {
      call(kCountedWrite, {kLine, count});
      const auto &calls = kernel_calls(0xB0, 0x3D);
      // Also keeps the loop below from indexing past the calls that were made.
      ASSERT_EQ(calls.size(), count);
      const u32 bytes[] = {0x61, 0xFFFFFFFFu, 0x62};
      for (u32 i = 0; i < count; ++i) {
        EXPECT_EQ(calls[i].gpr[4], bytes[i]);
        EXPECT_EQ(calls[i].gpr[31], 0xBFC046B8u) << "its resume point";
      }
    });
  }
}

// Both installer calls, A0:98h and A0:99h, are faked to put device 3 in the row the old console
// had. Calls to device 3 therefore show what happened after the installation, and calls to
// kConsole what happened before it.
class ConsoleStartTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    number_descriptors();
    // The console installers put device 3, another "tty", in the first row.
    make_device(3, "tty");
    for (u32 fn : {0x98u, 0x99u}) {
      kernel_call(0xA0, fn, 0, psx_test::kCallerSaved,
                  [this](CPUState &, const StubCall &) { install_device(3, 0); });
    }
    // Any value but 0 will do, so that a column of 0 afterwards proves the start-up reset it.
    put_word(bios_console_column, 5);
    record_stores();
  }
};

// Kind 0 goes through A0:99h and kind 1 through A0:98h, and the other installer must stay unused.
// Device 3 is opened twice, once for each standard stream.
TEST_F(ConsoleStartTest, KindsZeroAndOneReinstallTheConsoleAndOpenTheStandardStreams) {
  struct Case {
    u32 kind, installer, other;
  };
  for (const Case &c : {Case{0, 0x99, 0x98}, Case{1, 0x98, 0x99}}) {
    SCOPED_TRACE(c.kind);
    // The fake installers put device 3 in this row, so each case puts the old console back for the
    // start-up to remove.
    install_device(kConsole, 0);
    number_descriptors();
    in_all_modes([&](RunMode) {
      call(kConsoleStart, {c.kind});
      EXPECT_EQ(post_codes(), (std::vector<u32>{3, 4, 5, 6}));
      EXPECT_EQ(device_calls(kConsole, BIOS_DEV(remove_op)).size(), 1u) << "the old console removed";
      EXPECT_EQ(kernel_calls(0xA0, c.installer).size(), 1u);
      EXPECT_TRUE(kernel_calls(0xA0, c.other).empty());
      EXPECT_EQ(fd_word(0, BIOS_FD(mode)), 1u) << "standard input";
      EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 2u) << "standard output";
      EXPECT_EQ(fd_word(1, BIOS_FD(device)), bios_device_table);
      const auto &open = device_calls(3, BIOS_DEV(open_op));
      ASSERT_EQ(open.size(), 2u);
      // The device's open gets what follows the device name in the path, which is nothing here.
      EXPECT_EQ(text_at(open[0].gpr[5]), "") << "the path " << text_at(bios_rom_console_path);
      EXPECT_EQ(word(bios_console_column), 0u);
    });
  }
}

// The old console is removed before the kind is looked at, so kind 2 ends with no installer called
// and both standard descriptors closed. Codes 5 and 6 belong to the steps it does not reach.
TEST_F(ConsoleStartTest, AnotherKindStopsAfterTheRemoval) {
  in_all_modes([&](RunMode) {
    call(kConsoleStart, {2});
    EXPECT_EQ(post_codes(), (std::vector<u32>{3, 4}));
    EXPECT_EQ(device_calls(kConsole, BIOS_DEV(remove_op)).size(), 1u);
    EXPECT_TRUE(kernel_calls(0xA0, 0x98).empty());
    EXPECT_TRUE(kernel_calls(0xA0, 0x99).empty());
    EXPECT_EQ(fd_word(0, BIOS_FD(mode)), 0u);
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
  });
}

TEST_F(ConsoleStartTest, WhenStandardInputDoesNotOpenStandardOutputIsNotTried) {
  device_answers(3, BIOS_DEV(open_op), 1, 16);
  in_all_modes([&](RunMode) {
    call(kConsoleStart, {0});
    // A second call would be the one for standard output.
    EXPECT_EQ(device_calls(3, BIOS_DEV(open_op)).size(), 1u);
    EXPECT_EQ(fd_word(1, BIOS_FD(mode)), 0u);
  });
}

// Descriptors 0 and 1 are on the console and 5 is on device 0, which gives two closes on one
// device and one on the other. The caller's a0 has to last through all of this, as A0:3Ah receives
// it, and that call's result becomes the routine's own.
TEST_F(ConsoleTest, TheStreamResetClosesEveryDescriptorRestartsTheConsoleAndEndsInA03Ah) {
  make_device(0, "ab");
  open_by_host(5, 1, 0);
  put_word(bios_console_kind, 1);
  // With the real start-up replaced, nothing opens the standard streams again, so the closed
  // descriptors can still be seen after the call.
  stub(kConsoleStart, 0);
  kernel_call(0xA0, 0x3A, 0x3A3A);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kStreamReset, {0x1234}), 0x3A3Au);
    for (u32 n : {0u, 1u, 5u}) EXPECT_EQ(fd_word(n, BIOS_FD(mode)), 0u) << n;
    EXPECT_EQ(device_calls(kConsole, BIOS_DEV(close_op)).size(), 2u);
    EXPECT_EQ(device_calls(0, BIOS_DEV(close_op)).size(), 1u);
    ASSERT_EQ(stub_calls(kConsoleStart).size(), 1u);
    EXPECT_EQ(stub_calls(kConsoleStart)[0].gpr[4], 1u) << "the stored kind";
    EXPECT_EQ(kernel_calls(0xA0, 0x3A)[0].gpr[4], 0x1234u);
  });
}

} // namespace
} // namespace files_test
