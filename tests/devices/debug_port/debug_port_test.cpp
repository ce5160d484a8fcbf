// The host side of the BIOS debug port: lines on standard error with
// --verbose, and the stop byte that ends the run with the last of them.
#include <gtest/gtest.h>

#include "devices/debug_port/debug_port.h"
#include "platform/verbose/verbose.h"

#include <string>

namespace {

void put(const std::string &text) {
  // The cast keeps each byte's value where char is signed: '\xFF' has to arrive as 0xFF.
  for (char c : text) debug_port_write((u8)c);
}

// The port's pending text, its kept lines and the verbose switch outlive a test, so both ends of
// each test reset them. Otherwise lines from one test could turn up in the stop message of the
// next.
class DebugPortCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    debug_port_reset();
    plat_verbose_set(1);
  }
  void TearDown() override {
    debug_port_reset();
    plat_verbose_set(0);
  }
};

TEST_F(DebugPortCapture, EachCompleteLineGoesToStandardErrorEscaped) {
  ::testing::internal::CaptureStderr();
  put("ready\n");
  // A backslash is doubled, and the other bytes outside printable text become \x and two hex
  // digits. The carriage return is escaped like the rest, and only the newline ends the line.
  put("a\x01\\\xFF\tb\r\n");
  // Text without a newline stays pending, so it must be absent from the capture below.
  put("pending");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vantrelix: bios: ready\n"
            "vantrelix: bios: a\\x01\\\\\\xFF\\x09b\\x0D\n");
}

TEST_F(DebugPortCapture, WithoutVerboseTheLinesAreOnlyKept) {
  plat_verbose_set(0);
  ::testing::internal::CaptureStderr();
  put("ReduZERE\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // The leading ^ also proves that no "bios:" line came out before the fatal message.
  EXPECT_EXIT(debug_port_stop(0), ::testing::ExitedWithCode(1),
              "^vantrelix: FATAL: the BIOS stopped the program; its last lines on the debug port:\n  ReduZERE\n$");
}

TEST_F(DebugPortCapture, TextWithoutNewlinesGoesOutInBoundedParts) {
  ::testing::internal::CaptureStderr();
  // 500 characters make two full parts of 240. The last 20 stay pending and are not printed.
  put(std::string(500, 'x'));
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string part = "vantrelix: bios: " + std::string(240, 'x') + "\n";
  EXPECT_EQ(err, part + part);
}

TEST_F(DebugPortCapture, TheStopByteEndsTheRunWithThePendingAndTheLastLines) {
  EXPECT_EXIT(
      {
        for (int i = 0; i < 20; ++i) put("line " + std::to_string(i) + "\n");
        put("halted");
        debug_port_stop(0);
      },
      ::testing::ExitedWithCode(1),
      "vantrelix: bios: halted\n"
      "vantrelix: FATAL: the BIOS stopped the program; its last lines on the debug port:\n"
      "  line 5\n  line 6\n  line 7\n  line 8\n  line 9\n  line 10\n  line 11\n  line 12\n  line 13\n"
      "  line 14\n  line 15\n  line 16\n  line 17\n  line 18\n  line 19\n  halted\n");
}

TEST_F(DebugPortCapture, AStopWithNothingWrittenSaysSoAlone) {
  // With no lines to list, the message also loses its "its last lines" clause, which the anchors
  // at both ends check.
  EXPECT_EXIT(debug_port_stop(0), ::testing::ExitedWithCode(1),
              "^vantrelix: FATAL: the BIOS stopped the program\n$");
}

} // namespace
