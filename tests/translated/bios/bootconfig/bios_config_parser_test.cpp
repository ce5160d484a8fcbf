// The boot configuration parser in every run mode, the guest code of
// config_parser.s and of the helpers it calls interpreted included, over
// texts in the kernel buffer at 0x8598.
#include "core/bus/bus.h"
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/support/guest_harness.h"

#include <cstring>
#include <string>

namespace {

using psx_test::RunMode;

constexpr u32 kParser = 0xBFC06AE4u, kPrint = 0xBFC04F64u;
constexpr u32 kKeyword = 0x80100000u, kDestination = 0x80100100u, kUntouched = 0xDDDD0000u;

class ConfigParserTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("config_parser.s"), kParser);
    load_listing(PSX_LISTING("boot_helpers.s"), 0xBFC0699Cu);
    stub(kPrint, 31);
  }
  // The text with its NUL, and bytes after it that must not be read as a
  // value; the keyword; the destination as the start-up leaves it.
  void text(const std::string &t, const std::string &keyword = "K") {
    u8 *ram = memory_get_ram_ptr();
    std::memset(ram + bios_exec_header_buffer, 0, BIOS_EXEC_HEADER_BYTES);
    std::memcpy(ram + bios_exec_header_buffer, t.c_str(), t.size() + 1);
    std::memcpy(ram + bios_exec_header_buffer + t.size() + 1, "=77\n", 4);
    std::memcpy(ram + (kKeyword & 0x1FFFFFu), keyword.c_str(), keyword.size() + 1);
    put_word(kDestination, kUntouched);
  }
};

TEST_F(ConfigParserTest, TheValueOfTheFirstLineWithTheKeywordIsStoredAndPrinted) {
  struct Case {
    const char *text;
    u32 value;
  };
  const Case cases[] = {
      {"K=1A\n", 0x1A},
      {"K = 1a", 0x1A},
      {"K=\n 20", 0x20},
      {"K\t=\t7F\r\n", 0x7F},
      {"A=1\nK=7\nK=9", 7},
      {"A=1\r\nK=3", 3},
      {"K=123456789", 0x23456789},
      {"K=0000fFfF ", 0xFFFF},
      {"K=", 0},
      {"K = \n", 0},
      {"K", 0},
      {"K  ", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    text(c.text);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kParser, {kDestination, kKeyword}), 31u) << "the print's result";
      EXPECT_EQ(word(kDestination), c.value);
      const auto &print = stub_calls(kPrint);
      ASSERT_EQ(print.size(), 1u);
      EXPECT_EQ(print[0].gpr[4], bios_text_config_value);
      EXPECT_EQ(print[0].gpr[5], kKeyword);
      EXPECT_EQ(print[0].gpr[6], c.value);
      EXPECT_EQ(print[0].gpr[31], psx_test::kSentinelRa) << "a tail jump";
    });
  }
}

TEST_F(ConfigParserTest, AnythingOutOfPlaceStoresAndPrintsNothing) {
  for (const char *t : {"KX=5", "K=5Z", " K=7", "K=-1", "K=0x10", "K:5", "A=1\nB=2", "", "k=5", "xK=5",
                        "\xE9K=5", "K\xE9=5", "K=\xE9"}) { // a byte 0x80-0xFF is no blank, '=' or digit
    SCOPED_TRACE(t);
    text(t);
    in_all_modes([&](RunMode) {
      call(kParser, {kDestination, kKeyword});
      EXPECT_EQ(word(kDestination), kUntouched);
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(ConfigParserTest, LongerKeywordsMatchOverTheirWholeLength) {
  struct Case {
    const char *keyword;
    u32 value;
  };
  for (const Case c : {Case{"TCB", 4}, Case{"EVENT", 0x10}, Case{"STACK", 0x801FFF00u}, Case{"EVENTS", kUntouched},
                       Case{"\xC9X", 2}}) {
    SCOPED_TRACE(c.keyword);
    text("TCB = 4\nEVENT = 10\nSTACK = 801FFF00\nBOOT = cdrom:\\GAME.EXE;1\n\xC9X = 2\n", c.keyword);
    in_all_modes([&](RunMode) {
      call(kParser, {kDestination, kKeyword});
      EXPECT_EQ(word(kDestination), c.value);
    });
  }
}

} // namespace
