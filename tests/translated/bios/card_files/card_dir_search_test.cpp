// The directory scan and the card device's first and next directory entry.
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "tests/translated/bios/card_files/card_files_fixture.h"

#include <vector>

namespace card_files_test {
namespace {

constexpr u32 kDesc = 0x80070000u, kPattern = 0x80071000u, kRecord = 0x80072000u;
constexpr u32 kRecordBytes = 0x40;
const std::string k20 = "ABCDEFGHIJKLMNOPQRST";
const std::string kUnterminated = "UVWXYZUVWXYZUVWXYZUVWX"; // 22 bytes, to the entry's end

class CardSearchTest : public CardFilesTest {
 protected:
  void SetUp() override {
    CardFilesTest::SetUp();
    const struct {
      u32 state;
      std::string name;
    } port1[15] = {{0x51, "AB"},  {0x51, "ABC"}, {0x51, "ABD"},        {0x51, "abc"}, {0x51, "ABCD"},
                   {0xA1, "ABX"}, {0x52, "ABC"}, {0x51, ""},           {0x51, "AXC"}, {0x51, k20},
                   {0x51, kUnterminated}, {0xA1, "ZZ"}, {0xA0, "ABC"}, {0x53, "A"},   {0x51, "Q"}};
    for (u32 e = 0; e < 15; ++e) {
      set_entry(1, e, port1[e].state, 0x100 * (e + 1), -1, port1[e].name);
      set_entry(0, e, 0xA0, 0, -1, "");
    }
    set_entry(0, 2, 0x51, 0x2000, -1, "PORT0");
    put_word(kDesc + BIOS_FD(unit), 0x10);
    cpu.write_byte(BiosCardSearchPattern + 20, 0x5A); // the CD path buffer's first byte
  }
  void set_pattern(const std::string &p) {
    for (u32 i = 0; i <= p.size(); ++i) cpu.write_byte(kPattern + i, i < p.size() ? (u8)p[i] : 0);
  }
  void clear_record() {
    for (u32 i = 0; i < kRecordBytes; ++i) cpu.write_byte(kRecord + i, 0xEE);
  }
  std::string record_name() {
    std::string s;
    for (u32 i = 0; i < 0x14 && cpu.read_byte(kRecord + i); ++i) s += (char)cpu.read_byte(kRecord + i);
    return s;
  }
  // The entries a first-entry search and its next-entry calls list.
  std::vector<u32> listing(const std::string &pattern) {
    std::vector<u32> found;
    set_pattern(pattern);
    clear_record();
    u32 r = call(kFirstEntry, {kDesc, kPattern, kRecord});
    while (r == kRecord && found.size() < 16) {
      found.push_back(word(BiosCardSearchIndex));
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), 0u);
      EXPECT_EQ(word(kRecord + bios_dirent_first), 64 * (found.back() + 1));
      EXPECT_EQ(word(kRecord + bios_dirent_size), 0x100 * (found.back() + 1));
      EXPECT_EQ(word(kRecord + 0x1C), 0xEEEEEEEEu) << "not written";
      for (u32 i = 0x24; i < kRecordBytes; ++i) EXPECT_EQ(cpu.read_byte(kRecord + i), 0xEEu);
      r = call(kNextEntry, {kDesc, kRecord});
    }
    EXPECT_EQ(r, 0u);
    EXPECT_EQ(word(kDesc + BIOS_FD(error)), 2u);
    return found;
  }
};

TEST_F(CardSearchTest, PatternsSelectTheFirstBlocksOfTheModesState) {
  struct Case {
    std::string pattern;
    u32 mode;
    std::vector<u32> entries;
  };
  const std::vector<u32> in_use = {0, 1, 2, 3, 4, 8, 9, 10, 14};
  const Case cases[] = {
      {"", 0, in_use},
      {"*", 0, in_use},
      {"*ABC", 0, in_use}, // what follows the '*' is ignored
      {"AB*", 0, {0, 1, 2, 4, 9}},
      {"A?C", 0, {1, 8}},
      {"AB?", 0, {0, 1, 2}},
      {"ABC", 0, {1}},
      {"abc", 0, {3}},
      {"", 1, {5, 11}},
      {"AB?", 7, {5}},
      {k20, 0, {9}},
      {k20 + "XXXXX", 0, {9}}, // 25 characters: the first 20 count
      {kUnterminated.substr(0, 20), 0, {10}},
      {"Q?", 0, {14}},
      {"NONE", 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pattern + " mode " + std::to_string(c.mode));
    mode_ = c.mode;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(listing(c.pattern), c.entries);
      EXPECT_EQ(cpu.read_byte(BiosCardSearchPattern + 20), 0x5Au) << "the byte after the pattern";
    });
  }
}

TEST_F(CardSearchTest, TheRecordGetsTheAttributesSizeSectorThenTheName) {
  struct Case {
    std::string pattern;
    u32 mode;
    std::string name;
    u32 attributes;
  };
  const Case cases[] = {
      {"ABD", 0, "ABD", 0x50},
      {"ZZ", 1, "ZZ", 0xA0},
      {k20, 0, k20, 0xEEEEEE00u}, // the zero lands in the attribute word
      {"UVW*", 0, kUnterminated.substr(0, 20), 0xEEEEEE00u},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pattern);
    mode_ = c.mode;
    set_pattern(c.pattern);
    in_all_modes([&](RunMode) {
      clear_record();
      put_word(kRecord + bios_dirent_attributes, 0xEEEEEEEEu);
      EXPECT_EQ(call(kFirstEntry, {kDesc, kPattern, kRecord}), kRecord);
      EXPECT_EQ(record_name(), c.name);
      EXPECT_EQ(word(kRecord + bios_dirent_attributes), c.attributes == 0xEEEEEE00u ? 0u : c.attributes);
    });
  }
}

// A path's unit can have its top bit: "bu80000001" reads as 0x80000001,
// port -0x7FFFFFF (the unit / 16 truncating toward 0), whose cache 480
// bytes a port from port 0's wraps round onto port 1's; 0x80000000 names
// port 0's.
TEST_F(CardSearchTest, TheScanStartsAtItsIndexAndKeepsTheLastMatch) {
  struct Case {
    const char *pattern;
    u32 channel, start, result, index;
  };
  const Case cases[] = {{"AB?", 0x10, 1, 1, 1},
                        {"AB?", 0x10, 3, 0xFFFFFFFFu, 77},
                        {"Q", 0x10, 15, 0xFFFFFFFFu, 77},
                        {"PORT0", 0x00, 0, 2, 2},
                        {"PORT0", 0x10, 0, 0xFFFFFFFFu, 77},
                        {"AB", 0x00, 0, 0xFFFFFFFFu, 77},
                        {"AB?", 0x80000001u, 1, 1, 1},
                        {"PORT0", 0x80000001u, 0, 0xFFFFFFFFu, 77},
                        {"PORT0", 0x80000000u, 0, 2, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " from " + std::to_string(c.start));
    set_pattern(c.pattern);
    put_word(BiosCardSearchIndex, 77);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kScan, {c.channel, c.start, kPattern}), c.result);
      EXPECT_EQ(word(BiosCardSearchIndex), c.index);
    });
  }
}

// Bytes from 0x80 up, as a two-byte character set's, compare and copy as
// the bytes they are, in names and patterns.
TEST_F(CardSearchTest, NamesAndPatternsKeepTheirHighBytes) {
  set_entry(0, 5, 0x51, 0x600, -1, "\x82\xA0X");
  set_entry(0, 7, 0x51, 0x800, -1, "\x82\xA1X");
  put_word(kDesc + BIOS_FD(unit), 0x00);
  struct Case {
    std::string pattern;
    std::vector<u32> entries;
  };
  const Case cases[] = {{"\x82\xA0X", {5}}, {"\x82?X", {5, 7}}, {"?\xA1?", {7}}, {"\xA0", {}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pattern));
    mode_ = 0;
    in_all_modes([&](RunMode) { EXPECT_EQ(listing(c.pattern), c.entries); });
  }
  set_pattern("\x82\xA1X");
  in_all_modes([&](RunMode) {
    clear_record();
    EXPECT_EQ(call(kFirstEntry, {kDesc, kPattern, kRecord}), kRecord);
    EXPECT_EQ(record_name(), "\x82\xA1X");
  });
}

TEST_F(CardSearchTest, TheEndKeepsReturningZeroWithError2) {
  set_pattern("ABC");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kFirstEntry, {kDesc, kPattern, kRecord}), kRecord);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(call(kNextEntry, {kDesc, kRecord}), 0u);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), 2u);
      EXPECT_EQ(word(BiosCardSearchIndex), 1u);
    }
  });
}

TEST_F(CardSearchTest, ABusyPortAFailedCheckOrAnEmptyCardFindNothing) {
  struct Case {
    const char *what;
    u32 state, port_ok;
    bool empty;
    u32 first_error, next_error;
  };
  const Case cases[] = {{"busy", 2, 1, false, 16, 16}, {"the port check fails", 0, 0, false, 16, 2},
                        {"no files", 0, 1, true, 2, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_port_word(bios_card_op_state, 1, c.state);
    port_ok_ = c.port_ok;
    if (c.empty)
      for (u32 e = 0; e < 15; ++e) set_entry(1, e, 0xA0, 0, -1, "");
    set_pattern("");
    put_word(BiosCardSearchIndex, 0xFFFFFFFFu);
    in_all_modes([&](RunMode) {
      clear_record();
      EXPECT_EQ(call(kFirstEntry, {kDesc, kPattern, kRecord}), 0u);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.first_error);
      EXPECT_EQ(call(kNextEntry, {kDesc, kRecord}), 0u);
      EXPECT_EQ(word(kDesc + BIOS_FD(error)), c.next_error);
      for (u32 i = 0; i < kRecordBytes; ++i) EXPECT_EQ(cpu.read_byte(kRecord + i), 0xEEu);
    });
  }
}

// A unit with its top bit ("bu80000001" reads as 0x80000001): its port,
// -0x7FFFFFF, has its state word outside RAM, where a read gives 0, so port
// 1 busy does not refuse it; its cache wraps round onto port 1's. The first
// entry's port check fails (the kernel refuses the card read of such a
// channel); the next entry, which asks no card, goes on with the earlier
// search's pattern and index.
TEST_F(CardSearchTest, ANegativeUnitsStateWordIsNotItsWrappedPorts) {
  constexpr u32 kUnit = 0x80000001u;
  put_word(kDesc + BIOS_FD(unit), kUnit);
  set_port_word(bios_card_op_state, 1, 2);
  port_ok_ = 0;
  set_pattern("ABC");
  for (u32 i = 0; i < 4; ++i) cpu.write_byte(BiosCardSearchPattern + i, (u8)"AB?"[i]);
  put_word(BiosCardSearchIndex, 0);
  mode_ = 0;
  in_all_modes([&](RunMode) {
    clear_record();
    EXPECT_EQ(call(kFirstEntry, {kDesc, kPattern, kRecord}), 0u);
    EXPECT_EQ(word(kDesc + BIOS_FD(error)), 16u);
    ASSERT_EQ(stub_calls(kPortCheck).size(), 1u);
    EXPECT_EQ(stub_calls(kPortCheck)[0].gpr[4], kUnit);
    EXPECT_EQ(call(kNextEntry, {kDesc, kRecord}), kRecord);
    EXPECT_EQ(word(kDesc + BIOS_FD(error)), 0u);
    EXPECT_EQ(word(BiosCardSearchIndex), 1u);
    EXPECT_EQ(record_name(), "ABC");
    EXPECT_EQ(word(kRecord + bios_dirent_attributes), 0x50u);
    EXPECT_EQ(word(kRecord + bios_dirent_size), 0x200u);
    EXPECT_EQ(word(kRecord + bios_dirent_first), 128u);
    EXPECT_EQ(stub_calls(card_engine_test::kEventReset).size(), 2u);
    EXPECT_EQ(port_word(bios_card_op_state, 1), 2u);
  });
}

} // namespace
} // namespace card_files_test
