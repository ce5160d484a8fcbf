// The path parser over a table of paths, in every run mode: device name,
// unit number and the rest, names no device has, and names too long for its
// buffer.
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <string>

namespace files_test {
namespace {

constexpr u32 kPath = kScratch, kRecordOut = kScratch + 0x100, kUnitOut = kScratch + 0x104;
constexpr u32 kUntouched = 0xEEEEEEEEu;

u32 row(u32 r) { return bios_device_table + r * bios_device_record_size; }

class PathParserTest : public FileLayerTest {
 protected:
  void SetUp() override {
    FileLayerTest::SetUp();
    const std::string names[] = {"ab", "a", "ab10", "a b", std::string(31, 'n')};
    for (u32 i = 0; i < 5; ++i) {
      make_device(i, names[i]);
      install_device(i, i);
    }
    put_word(kRecordOut, kUntouched);
    put_word(kUnitOut, kUntouched);
  }
  u32 parse() { return call(kParser, {kPath, kRecordOut, kUnitOut}); }
};

TEST_F(PathParserTest, SplitsNameUnitAndRest) {
  struct Case {
    const char *path;
    u32 row;           // of the device found
    u32 unit;
    u32 rest;          // offset of the rest in the path
  };
  const std::string long_name = std::string(31, 'n') + ":x";
  const Case cases[] = {
      {"  ab:", 0, 0, 5},           // blanks before the name skipped
      {"ab10:FILE", 0, 0x10, 5},    // the digits read as hexadecimal
      {"ab1x:", 0, 0x10, 5},        // a character other than a digit counts 0
      {"a1b2:", 1, 0x102, 5},       // from the first digit on; the name ends there
      {"ab10", 2, 0, 4},            // no ':': the whole text names it, the rest is its end
      {"a b:", 3, 0, 4},            // a blank inside the name stays
      {long_name.c_str(), 4, 0, 32}, // 31 characters fit
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    put_text(kPath, c.path);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(parse(), kPath + c.rest);
      EXPECT_EQ(word(kRecordOut), row(c.row));
      EXPECT_EQ(word(kUnitOut), c.unit);
      EXPECT_TRUE(printed().empty());
    });
  }
}

TEST_F(PathParserTest, ANameNoDeviceHasStoresTheUnitAndNoRecordAndIsReported) {
  struct Case {
    const char *path, *name;
    u32 unit;
  };
  const Case cases[] = {{"zz7:x", "zz", 7}, {":x", "", 0}, {"\tab:", "\tab", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_text(kPath, c.path);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(parse(), 0xFFFFFFFFu);
      EXPECT_EQ(word(kRecordOut), 0u);
      EXPECT_EQ(word(kUnitOut), c.unit);
      const std::vector<Printed> p = printed();
      ASSERT_EQ(p.size(), 2u + 5u) << "two lines and the five devices";
      EXPECT_EQ(p[0].format, bios_rom_no_device);
      EXPECT_EQ(text_at(p[0].a1), c.name);
    });
  }
}

TEST_F(PathParserTest, ANameOfThirtyTwoCharactersIsRefusedWithNothingWrittenPastTheBuffer) {
  record_stores();
  for (u32 length : {32u, 40u}) {
    put_text(kPath, std::string(length, 'n') + ":x");
    in_all_modes([&](RunMode) {
      EXPECT_EQ(parse(), 0xFFFFFFFFu);
      EXPECT_EQ(word(kRecordOut), 0u);
      EXPECT_EQ(word(kUnitOut), 0u);
      EXPECT_TRUE(kernel_calls(0xA0, 0x17).empty()) << "no lookup";
      // The parser's frame lies 64 bytes below the caller's sp; its buffer
      // is the 32 bytes from its sp + 16.
      const u32 buffer = cpu.gpr[29] - 64 + 16;
      u32 bytes = 0;
      for (const psx_test::Access &a : stores()) {
        if (a.width != 1) continue;
        ++bytes;
        EXPECT_LT(a.address - buffer, 32u) << std::hex << a.address;
      }
      EXPECT_EQ(bytes, 32u);
    });
  }
}

} // namespace
} // namespace files_test
