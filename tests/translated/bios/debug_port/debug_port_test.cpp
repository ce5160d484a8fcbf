// The debug-port writers and the debug formatter: the bytes that reach the
// port for each directive, over a ROM whose texts show where each came from.
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kRunWriter = 0xBFC09198u, kByteWriter = 0xBFC091E0u, kFormatter = 0xBFC091ECu;
constexpr u32 kFormat = 0x80010000u, kString = 0x80010800u, kBytes = 0x80011000u;

// Lower-case hexadecimal digits and one-character texts no formatter would
// make up, so a byte that did not come from its table shows.
psx_test::RomImageBuilder debug_rom() {
  psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::empty();
  rom.text(0xBFC1E4C0u, "0123456789abcdef")
      .text(0xBFC09F00u, "~")
      .text(0xBFC09F1Cu, "z")
      .text(0xBFC09F84u, "_")
      .text(0xBFC09F88u, "m")
      .text(0xBFC09F8Cu, "Px")
      .text(0xBFC09F90u, "<bad directive letter ")
      .text(0xBFC09FA8u, ">");
  return rom;
}

class DebugPortTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    activate(s_rom.install());
    load_listing(PSX_LISTING("debug_port.s"), kRunWriter);
    load_listing(PSX_LISTING("../boot/boot_hooks.s"), 0xBFC08330u); // the character writer
    record_stores();
  }
  void put_text(u32 addr, const std::string &s) {
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(addr + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  std::string port() const {
    std::string s;
    for (const psx_test::Access &a : mmio_stores()) {
      EXPECT_EQ(a.width, 1u);
      EXPECT_EQ(a.address & 0x1FFFFFFFu, 0x1F802080u);
      s += (char)a.value;
    }
    return s;
  }

  static psx_test::RomImageBuilder s_rom;
};
psx_test::RomImageBuilder DebugPortTest::s_rom = debug_rom();

struct FormatCase {
  const char *format;
  std::vector<u32> args; // a1, a2, a3, then two stacked words
  const char *string;    // put at kString when not null
  std::string port;
};

// kString stands for the address of the case's string.
const FormatCase kFormatCases[] = {
    {"5%d", {(u32)-12}, nullptr, "5m12"},
    {"%d", {0x80000000u}, nullptr, "m2147483648"},
    {"%i|%d", {7, 0}, nullptr, "7|0"},
    {"%u %u", {0xFFFFFFFFu, 0}, nullptr, "4294967295 0"},
    {"%x,%x,%08x,%x", {0x1Au, 0, 0x1Au, 0xF0000000u}, nullptr, "1a,z,1a,f0000000"},
    {"%p", {0x1Au}, nullptr, "Px0000001a"},
    {"[%5s][%2s][%3s]", {kString, kString, 0}, "abc", "[__abc][abc][___]"},
    {"%s%d", {kString, 42}, "", "42"},
    {"%c%c", {0x141u, 0x7Au}, nullptr, "Az"},
    {"%ld%d", {5}, nullptr, "<bad directive letter l>d5"},
    {"%12%", {}, nullptr, "~"},
    {"ab%", {}, nullptr, "ab~"},
    {"ab%12", {}, nullptr, "ab~"},
    {"plain text", {}, nullptr, "plain text"},
    {"", {}, nullptr, ""},
    {"%d %s %x %u/%d", {1, kString, 0x2Bu, 9, (u32)-3}, "four", "1 four 2b 9/m3"},
    // Bytes 0x80-0xFF go out as they are, in the format, a string or a character.
    {"\xE9" "a%s\xEA", {kString}, "\xE9\xEA" "b", "\xE9" "a\xE9\xEA" "b\xEA"},
    {"%c|%\xE9|", {0xE9u}, nullptr, "\xE9|<bad directive letter \xE9>|"},
};

TEST_F(DebugPortTest, EachDirectiveWritesItsBytesAndTakesItsArguments) {
  for (const FormatCase &c : kFormatCases) {
    SCOPED_TRACE(c.format);
    put_text(kFormat, c.format);
    if (c.string) put_text(kString, c.string);
    std::vector<u32> a = c.args;
    a.resize(5, 0xA5A5A5A5u);
    in_all_modes([&](RunMode mode) {
      call(kFormatter, {kFormat, a[0], a[1], a[2]}, {a[3], a[4]});
      EXPECT_EQ(port(), c.port) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(DebugPortTest, ANullFormatWritesNothing) {
  in_all_modes([&](RunMode mode) {
    call(kFormatter, {0, 1, 2, 3});
    EXPECT_EQ(port(), "") << psx_test::run_mode_name(mode);
  });
}

TEST_F(DebugPortTest, TheRunWriterWritesEveryByteOfItsCountAndTheByteWriterOne) {
  const u8 bytes[] = {0x41, 0x00, 0x42};
  for (u32 i = 0; i < 3; ++i) cpu.write_byte(kBytes + i, bytes[i]);
  in_all_modes([&](RunMode mode) {
    call(kRunWriter, {kBytes, 3});
    EXPECT_EQ(port(), std::string("A\0B", 3)) << psx_test::run_mode_name(mode);
  });
  in_all_modes([&](RunMode mode) {
    call(kRunWriter, {kBytes, 0});
    EXPECT_EQ(port(), "") << psx_test::run_mode_name(mode);
  });
  in_all_modes([&](RunMode mode) {
    call(kByteWriter, {kBytes + 2});
    EXPECT_EQ(port(), "B") << psx_test::run_mode_name(mode);
  });
}

} // namespace
