// The shipped image's tables for the formatting engine: every handler index
// names a conversion routine, every number entry a usable base, and the
// engine prints the usual directives with them.
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <set>
#include <string>

namespace {

using psx_test::RunMode;

constexpr u32 kJumpTable = 0xBFC1E244u, kConvTable = 0xBFC1E2B0u, kPadText = 0xBFC1E278u;
constexpr u32 kNumber = 0xBFC08C9Cu;
const std::set<u32> kRoutines = {0xBFC08C58u, kNumber,      0xBFC08F38u, 0xBFC08F4Cu,
                                 0xBFC08F64u, 0xBFC08F80u, 0xBFC08FD4u, 0xBFC09028u};

// The ROM is read by whole words, so the byte is shifted out in little-endian order: an address
// ending in 2 takes bits 16 to 23 of its word.
u8 rom_byte(const psx_test::RomImageBuilder &rom, u32 a) { return (u8)(rom.rom_word(a & ~3u) >> (8 * (a & 3u))); }

TEST(PrintTables, EveryHandlerNamesAConversionRoutineAndEveryNumberAUsableBase) {
  const psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
  // The 13 words fill 0x34 bytes and end exactly at the padding text, so an index of 13 would read
  // text as an address.
  for (u32 i = 0; i < 13; ++i) EXPECT_EQ(kRoutines.count(rom.rom_word(kJumpTable + 4 * i)), 1u) << "handler " << i;
  std::set<u32> letters;
  for (u32 i = 0; i < 22; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    const u32 e = kConvTable + 24 * i, letter = rom.rom_word(e), handler = rom.rom_word(e + 20);
    if (letter > 0x7Fu) continue; // no format byte reaches it
    EXPECT_TRUE(letters.insert(letter).second) << "a letter twice: only the first entry is taken";
    // This stops the test instead of only noting a failure, because the next line uses the index
    // to read the jump table.
    ASSERT_LT(handler, 13u);
    if (rom.rom_word(kJumpTable + 4 * handler) != kNumber) continue;
    const u32 base = rom.rom_word(e + 4), digits = rom.rom_word(e + 8);
    // Base 0 would divide by zero, and base 1 would never make the value smaller.
    EXPECT_GE(base, 2u);
    EXPECT_LE(base, 36u);
    // A zero byte here would mean that the digit text is shorter than the base, leaving some
    // remainders without a character.
    for (u32 d = 0; d < base; ++d) EXPECT_NE(rom_byte(rom, digits + d), 0) << "digit " << d;
  }
  for (char c : std::string("diuoxXpcs%n")) EXPECT_EQ(letters.count((u32)c), 1u) << c;
  for (u32 i = 0; i < 52; ++i) EXPECT_NE(rom_byte(rom, kPadText + i), 0) << "pad character " << i;
}

class ShippedPrintTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    activate(s_rom.install());
    load_listing(PSX_LISTING("print_engine.s"), 0xBFC088F0u);
    load_listing(PSX_LISTING("print_routine.s"), 0xBFC04F64u);
    stub(0xBFC04668u, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      for (u32 i = 0; i < s.gpr[5]; ++i) text_ += (char)c.read_byte(s.gpr[4] + i);
    });
  }
  static psx_test::RomImageBuilder s_rom;
  std::string text_;
};
psx_test::RomImageBuilder ShippedPrintTest::s_rom = psx_test::RomImageBuilder::shipped();

TEST_F(ShippedPrintTest, TheUsualDirectivesPrintAsExpected) {
  // Twenty directives take 19 words, since '%%' uses none. '%n' stands last so that the count it
  // stores covers the whole text.
  const std::string format = "%d %i %u %o %#o %x %X %#x %#X %p %c %s %s %% %5d|%-3s|%v %N %N%n";
  for (size_t i = 0; i <= format.size(); ++i) cpu.write_byte(0x80010000u + (u32)i, i < format.size() ? format[i] : 0);
  const std::string str = "str";
  for (size_t i = 0; i <= str.size(); ++i) cpu.write_byte(0x80011000u + (u32)i, i < str.size() ? str[i] : 0);
  cpu.write_byte(0x80011010u, 0x07);
  cpu.write_byte(0x80011011u, 0);
  // The 0 in the string list prints as "(null)", the string address plus 2 leaves only "r", and
  // the byte 0x07 at 0x80011010 shows as "^G".
  const u32 args[] = {(u32)-5, 6, 0xFFFFFFFFu, 8, 8, 0xBEEFu, 0xBEEFu, 0x1Au, 0x1Au, 0x1Au, 'c', 0x80011000u, 0,
                      42, 0x80011000u + 2, 0x80011010u, 2, 13, 0x80012000u};
  for (u32 i = 0; i < 19; ++i) put_word(0x80030000u + 4 * i, args[i]);
  // '%p' fills to 8 characters: "0x1a" has four, so four pad spaces follow the separating one.
  const std::string expected =
      "-5 6 4294967295 10 010 beef BEEF 0x1a 0X1A     0x1a c str (null) %    42|r  |^G 2nd 13th";
  in_all_modes([&](RunMode mode) {
    text_.clear();
    EXPECT_EQ(call(0xBFC088F0u, {0xBFC04668u, 0, 0x80010000u, 0x80030000u}), (u32)expected.size());
    EXPECT_EQ(text_, expected) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(0x80012000u), (u32)expected.size());
  });
}

} // namespace
