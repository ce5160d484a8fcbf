// The shipped BIOS image: what the build wrote, a fresh run of the
// generator, the bytes the BIOS reads by address and the code listings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/image_listing.h"
#include "tests/support/rom_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_env.h"
#include "tools/bios_image/rom_image.h"

namespace {

using RomImage::Space;

// The file is read once, on the first call, and the same bytes serve every later check, so callers
// may keep pointers into them.
const std::vector<u8> &shipped() {
  static const std::vector<u8> bytes = [] {
    const std::string s = psx_test::read_file(psx_test::shipped_rom_path());
    return std::vector<u8>(s.begin(), s.end());
  }();
  return bytes;
}

// Kernel addresses are those the code has in RAM after it is copied there, so they are moved to
// the place of the copy in the ROM file. ROM addresses only lose the base: 0xBFC06950 becomes
// offset 0x6950.
u32 offset_of(Space space, u32 address) {
  return space == Space::kernel ? RomImage::kKernelRom + address - RomImage::kKernelRam : address - RomImage::kBase;
}

// Builds the word from little-endian bytes. Each byte is widened to u32 before its shift, since a
// byte of 0x80 or more shifted by 24 would not fit a signed int.
u32 word_at(Space space, u32 address) {
  const u8 *p = shipped().data() + offset_of(space, address);
  return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}

// Checks the image by two routes, the builder inside this process and the generator run as a
// separate program, and both must reproduce the shipped file byte for byte.
TEST(ShippedRom, IsWhatTheGeneratorMakesOfItsSourcesEveryTime) {
  ASSERT_EQ(shipped().size(), 524288u);
  EXPECT_TRUE(psx_test::RomImageBuilder::shipped().bytes() == shipped()) << "the file is the sources' image";

  psx_test::TempDir dir;
  std::string error;
  // Stops here on failure, because the checks below read the two files the tool writes.
  ASSERT_TRUE(psx_test::run_tool({PSX_BIOS_IMAGE_TOOL, psx_test::rom_source_dir().string(), (dir / "a.bin").string(),
                                  (dir / "a.h").string()},
                                 dir / "log.txt", error))
      << error;
  EXPECT_EQ(psx_test::read_file(dir / "a.bin"), std::string(shipped().begin(), shipped().end()));
  // The identity is computed from the shipped bytes, not from a.bin, so the generated header is
  // tied to the shipped image itself.
  const RomImage::Identity id = RomImage::identity_of(shipped());
  EXPECT_EQ(psx_test::read_file(dir / "a.h"), RomImage::identity_header(id));
  EXPECT_NE(psx_test::read_file(dir / "a.h").find("#define REDUZERE_IMAGE_SHA256 \"" + id.sha256 + "\""),
            std::string::npos);
}

// A run of consecutive words expected from one address on; the text only names the case in a
// failure message.
struct Words {
  const char *what;
  Space space;
  u32 address;
  std::vector<u32> words;
};

// A CD-ROM or memory-card record's function words from +0x10 on.
std::vector<u32> device_ops(std::initializer_list<std::pair<u32, u32>> set) {
  // Index 0 is offset 0x10 and index 15 is offset 0x4C, so the pair for 0x24 lands in ops[5].
  // Offsets not given stay 0, which makes the test demand a zero word there too.
  std::vector<u32> ops(16, 0);
  for (auto [offset, routine] : set) ops[(offset - 0x10) / 4] = routine;
  return ops;
}

TEST(ShippedRom, HoldsTheWordsTheBiosReadsByAddress) {
  // kNone is the address found in the call table slots that have no routine of their own. kOk is
  // the device no-op routine, whose two words are checked further down: it returns to the caller
  // with 0 in $v0.
  constexpr u32 kNone = 0x2AFC, kOk = 0xBFC22B80;
  // Table entries are addressed as base plus 4 times the call number, with A0 at 0x464C, C0 at
  // 0x494C and B0 at 0x49CC; A0 2Bh is therefore the word at 0x46F8. Several cases depend on each
  // other: the exception stub loads 0x27AC into $k0 and jumps there, the same address that C0 06h
  // holds, so moving that routine means changing both. The word 0x02EB400D is a break instruction,
  // which stands where kernel code has no listing.
  const Words cases[] = {
      {"reset entry, first word and jump", Space::rom, 0xBFC00000, {0x3C080013}},
      {"reset entry's jump to the boot main", Space::rom, 0xBFC00070, {0x0BF0006B, 0}},
      {"start-up call table", Space::rom, 0xBFC00080, {0}},
      {"exception vector stub", Space::rom, 0xBFC06950, {0x3C1A0000, 0x275A27AC, 0x03400008, 0}},
      {"A0 stub", Space::rom, 0xBFC06960, {0x3C080000, 0x25082A80, 0x01000008, 0}},
      {"B0 stub", Space::rom, 0xBFC06970, {0x3C080000, 0x25082AA0, 0x01000008, 0}},
      {"C0 stub", Space::rom, 0xBFC06980, {0x3C080000, 0x25082AC0, 0x01000008, 0}},
      {"SIO0 patch words", Space::rom, 0xBFC076F4, {0x3C020000, 0x24423554, 0x0040F809, 0}},
      {"defaults and kernel lengths", Space::rom, 0xBFC095F8, {4, 16, 0x801FFF00, 0x46A0, 0x65BC}},
      {"card state handlers",
       Space::rom,
       0xBFC09FAC,
       {0xBFC01124, 0xBFC00FB0, 0xBFC00FB8, 0xBFC010D0, 0xBFC011E0, 0xBFC01300, 0xBFC01300, 0xBFC00F8C, 0xBFC01300}},
      {"CD-ROM record: flags, block", Space::rom, 0xBFC09FD4, {0x10, 2048}},
      {"CD-ROM record: operations",
       Space::rom,
       0xBFC09FE0,
       device_ops({{0x10, kOk}, {0x14, 0xBFC035B4}, {0x1C, kOk}, {0x24, 0xBFC036E0}, {0x2C, 0xBFC03A30},
                   {0x34, 0xBFC038FC}, {0x38, 0xBFC037F0}, {0x48, kOk}})},
      {"card record: flags, block", Space::rom, 0xBFC0A024, {0x14, 128}},
      {"card record: operations",
       Space::rom,
       0xBFC0A030,
       device_ops({{0x10, kOk}, {0x14, 0xBFC01BC4}, {0x18, 0xBFC01A44}, {0x1C, kOk}, {0x20, 0xBFC02554},
                   {0x24, 0xBFC02640}, {0x28, 0xBFC029A4}, {0x2C, 0xBFC01EEC}, {0x34, 0xBFC02258},
                   {0x38, 0xBFC02144}, {0x3C, 0xBFC019B4}, {0x44, 0xBFC023C8}, {0x48, kOk}})},
      {"CD interrupt types", Space::rom, 0xBFC0A070, {0xB7C, 0xCC0, 0xDF0, 0x1128, 0x121C}},
      {"counter masks", Space::rom, 0xBFC0A2CC, {0x10, 0x20, 0x40, 0x01}},
      {"card read steps",
       Space::rom,
       0xBFC0A324,
       {0x2BAC, 0x2C18, 0x2C4C, 0x2CF8, 0x2D2C, 0x2D60, 0x2D74, 0x2D88, 0x2DB8, 0x2DCC, 0x2E28, 0x2E74, 0x2ED0}},
      {"card write steps",
       Space::rom,
       0xBFC0A358,
       {0x2F9C, 0x3014, 0x3048, 0x30EC, 0x3120, 0x3168, 0x31BC, 0x31E4, 0x31F8, 0x3228}},
      {"shell's code: none, it runs translated", Space::rom, 0xBFC0A500, {0, 0, 0}},
      {"shell's CD-ROM handlers by interrupt type",
       Space::rom,
       0xBFC1DAB4,
       {0x80030F84, 0x80030FD0, 0x800312A0, 0x80030E78, 0x80031388}},
      {"device no-op routine", Space::rom, 0xBFC22B80, {0x03E00008, 0x00001021}},
      {"card search mode: set, then read",
       Space::rom,
       0xBFC22B88,
       {0x3C010001, 0x03E00008, 0xAC24B158, 0x3C020001, 0x03E00008, 0x8C42B158}},
      {"fast-fill entries", Space::kernel, 0x5A8, {0x5D0, 0x5B8, 0x5C0, 0x5C8}},
      {"counter records",
       Space::kernel,
       0x45EC,
       {0, 0x1C6C, 0x1B7C, 0, 0, 0x1C38, 0x1B24, 0, 0, 0x1C04, 0x1ACC, 0, 0, 0x1BD0, 0x1A74, 0}},
      {"source dispatch and exception records", Space::kernel, 0x462C, {0, 0, 0x16E4, 0, 0, 0, 0x1F6C, 0}},
      {"default exit jump buffer", Space::kernel, 0x4B4C, {0x29CC, 0x8540, 0x8540, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"fourth table, kernel stack, boot pointer", Space::kernel, 0x4B7C, {kNone, kNone, 0x8540, 0x4B8C, 0}},
      {"A0 2Bh, the zeroed allocation's fill", Space::kernel, 0x464C + 4 * 0x2B, {0xBFC086C4}},
      {"A0 18h, the shell's name comparison", Space::kernel, 0x464C + 4 * 0x18, {0xBFC05A68}},
      {"A0 70h, the card file layer's initialisation", Space::kernel, 0x464C + 4 * 0x70, {0xBFC00C48}},
      {"A0 78h-7Eh, CD-ROM entries", Space::kernel, 0x464C + 4 * 0x78, {0x12BC, kNone, kNone, kNone, 0x1398, kNone, 0x13F4}},
      {"A0 95h-97h", Space::kernel, 0x464C + 4 * 0x95, {0x1594, 0xBFC02DD8, 0xBFC030BC}},
      {"A0 A1h, the fatal start-up error's report", Space::kernel, 0x464C + 4 * 0xA1, {0xBFC22BA0}},
      {"A0 A2h-AAh",
       Space::kernel,
       0x464C + 4 * 0xA2,
       {0xBFC03D28, 0xBFC03DA0, kNone, kNone, kNone, 0xBFC00EE0, 0xBFC01570, 0xBFC015E0, 0xBFC01650}},
      {"C0 00h-0Ch",
       Space::kernel,
       0x494C,
       {0x1CE0, 0x207C, 0x1EB8, 0x1EDC, 0xBFC05600, 0xBFC06834, 0x27AC, 0xBFC05B64, 0x2598, kNone, 0x1D84, kNone, 0x1CA0}},
      {"C0 12h-1Dh: device table, the console ring, the character device's wait and report, card search mode",
       Space::kernel,
       0x494C + 4 * 0x12,
       {0xBFC04080, kNone, kNone, 0xBFC22BE4, 0xBFC07424, 0xBFC22C4C, kNone, 0xBFC04F64, 0xBFC22B88, kNone, 0xBFC07424,
        0xBFC22B94}},
      {"B0 07h-0Ch",
       Space::kernel,
       0x49CC + 4 * 7,
       {0x2610, 0xBFC05648, 0xBFC05724, 0xBFC0578C, 0xBFC0574C, 0xBFC056B4}},
      {"B0 27h-2Bh, which the game's card library overwrites", Space::kernel, 0x49CC + 4 * 0x27,
       {kNone, kNone, kNone, kNone, kNone}},
      {"B0 3Dh-45h, the console and path entries the print and the game call", Space::kernel, 0x49CC + 4 * 0x3D,
       {0xBFC04D1C, 0xBFC04DCC, 0xBFC04F1C, kNone, 0xBFC03FD4, 0xBFC03F00, 0xBFC03FB0, 0xBFC04FA4, 0xBFC050DC}},
      {"B0 47h", Space::kernel, 0x49CC + 4 * 0x47, {0xBFC045E0}},
      {"B0 4Ah-50h: the SIO0 driver's set-up, card service start and stop, the card starters and the new-card "
       "acknowledgement",
       Space::kernel,
       0x49CC + 4 * 0x4A,
       {0x4278, 0x435C, 0x43DC, 0xBFC078B0, 0xBFC07808, 0xBFC07760, 0xBFC07750}},
      {"B0 5Bh and the end of the table", Space::kernel, 0x49CC + 4 * 0x5B, {0x40A0, kNone, kNone, kNone, kNone}},
      {"kernel code without a listing", Space::kernel, 0x500, {0x02EB400D, 0x02EB400D}},
      {"... behind the cause dispatch", Space::kernel, 0x2088, {0x02EB400D}},
      {"... behind the card driver's verifiers", Space::kernel, 0x3748, {0x02EB400D}},
      {"... the last code word", Space::kernel, 0x45E8, {0x02EB400D}},
  };
  // Each word is compared on its own without stopping, so one run reports all the words that
  // differ, with their index and address.
  for (const Words &c : cases)
    for (size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(word_at(c.space, c.address + 4 * (u32)i), c.words[i])
          << c.what << ", word " << i << std::hex << " at 0x" << c.address + 4 * i;
  // Only the letter E is ruled out at this offset; the test accepts any other byte.
  EXPECT_NE(shipped()[0x7FF52], 'E') << "the region letter";
}

TEST(ShippedRom, TheRomCodeAreaIsZeroOutsideItsListings) {
  // Half-open ranges of ROM offsets: the reset entry, the four 16-byte stubs from 0x6950 to 0x6990
  // and the four SIO0 patch words. A new listing in this area needs its range added here, or the
  // loop below fails on its first nonzero byte.
  const std::pair<u32, u32> code[] = {{0x0, 0x78}, {0x6950, 0x6990}, {0x76F4, 0x7704}};
  // The scan ends at 0x95F8, where the data begins with the defaults and kernel lengths.
  for (u32 at = 0; at < 0x95F8; ++at) {
    bool listed = false;
    for (auto [from, to] : code) listed = listed || (at >= from && at < to);
    if (!listed) {
      // Stops at the first stray byte instead of reporting possibly thousands of them.
      ASSERT_EQ(shipped()[at], 0) << std::hex << "ROM offset 0x" << at;
    }
  }
  // The shell's code area has no listings at all, so it is checked without exceptions.
  for (u32 at = 0xA500; at < 0xE05C; ++at) ASSERT_EQ(shipped()[at], 0) << std::hex << "shell code 0x" << at;
}

TEST(ShippedRom, FixedTextsAreNulTerminatedInsideTheirRoom) {
  struct Text {
    u32 address;
    const char *text;
    u32 room; // bytes up to the next named address
  };
  const Text cases[] = {
      {0xBFC09C1C, "cdrom:", 8},      {0xBFC09C24, "\\SYSTEM.CNF;1", 16}, {0xBFC09C34, "\\PSX.EXE;1", 12},
      {0xBFC09B38, "TCB", 4},         {0xBFC09B3C, "EVENT", 8},          {0xBFC09B44, "STACK", 8},
      {0xBFC09B4C, "BOOT", 8},        {0xBFC096F8, "CD001", 8},          {0xBFC096F4, "\\", 4},
      {0xBFC09700, ";1", 4},          {0xBFC0A0F0, "cdrom", 8},          {0xBFC0A100, "bu", 4},
  };
  for (const Text &c : cases) {
    const char *at = (const char *)shipped().data() + (c.address - RomImage::kBase);
    const size_t n = std::strlen(c.text);
    // Strictly less, because the NUL needs a byte of the room as well: "\PSX.EXE;1" has 10
    // characters and fits its 12 bytes, while a text of 12 would not.
    EXPECT_LT(n, c.room) << c.text;
    // Comparing n + 1 bytes takes in the terminating NUL, so a longer text that merely starts with
    // the expected one fails.
    EXPECT_EQ(std::string(at, n + 1), std::string(c.text, n + 1)) << std::hex << c.address;
  }
  // A device record begins with the pointer to its name. The flags follow at +4 and the operations
  // at +0x10, which is why the operation cases above start at 0xBFC09FE0 for this record.
  EXPECT_EQ(word_at(Space::rom, 0xBFC09FD0), 0xBFC0A0F0u) << "the CD-ROM record names its device";
  EXPECT_EQ(word_at(Space::rom, 0xBFC0A020), 0xBFC0A100u) << "the card record names its device";
  // The console start-up's two kinds: A0 99h and 98h register a record of
  // the character device under the console's name.
  for (auto [slot, record] : {std::pair{0x99u, 0xBFC0A380u}, {0x98u, 0xBFC0A3D0u}}) {
    // For 99h this is the word at 0x464C + 0x264 = 0x48B0.
    const u32 entry = word_at(Space::kernel, 0x464Cu + 4 * slot);
    EXPECT_EQ(entry, slot == 0x99u ? 0xBFC07DA8u : 0xBFC07D94u) << std::hex << slot;
    // Both records point to the same name, so whichever is registered answers to it.
    EXPECT_EQ(word_at(Space::rom, record), 0xBFC097A8u) << std::hex << record;
    // The first five operation words, from +0x10 to +0x20, are the same in both records; the
    // fourth is the no-op routine.
    const u32 operations[] = {0xBFC07968u, 0xBFC079C8u, 0xBFC07A74u, 0xBFC22B80u, 0xBFC07CA4u};
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(word_at(Space::rom, record + 0x10 + 4 * i), operations[i]) << i;
  }
  // The length is counted up to the first NUL, so a shorter or longer text at this place changes
  // how many characters are written.
  EXPECT_EQ(std::strlen((const char *)shipped().data() + 0x9F90), 22u)
      << "the formatter writes 22 characters before an unknown directive";
}

// Each listing assembled by the cross assembler at the address it runs
// from gives the words the image holds there.
TEST(ShippedRom, ListingsAreWhatTheCrossAssemblerMakesOfThem) {
  // The layout is only asked for its list of listings here. The expected words come from the cross
  // assembler and the actual ones from the shipped file, so the generator's own encoder is not
  // used to judge itself.
  RomImage::Layout layout;
  layout.add_sources(psx_test::rom_source_dir());
  std::vector<std::pair<u32, u32>> kernel_spans;
  for (const RomImage::Listing &l : layout.listings()) {
    // Adds the listing's origin to each failure message inside the loop.
    SCOPED_TRACE(l.origin);
    const psx_test::MipsProgram p = psx_test::image_listing(l.address);
    // A listing that does not assemble ends the test, since its words could not be compared.
    ASSERT_EQ(p.error, "");
    for (size_t i = 0; i < p.words.size(); ++i) {
      const u32 at = l.address + 4 * (u32)i;
      ASSERT_EQ(word_at(l.space, at), p.words[i]) << std::hex << "at 0x" << at;
    }
    // The end is the address after the last word, so adjoining listings share a boundary: one ends
    // at 0x2A80 and the next starts there.
    if (l.space == Space::kernel) kernel_spans.push_back({l.address, l.address + 4 * (u32)p.words.size()});
  }
  // The kernel code listed instruction by instruction, and nothing else.
  const std::vector<std::pair<u32, u32>> expected = {
      {0x1F6C, 0x2088}, {0x279C, 0x2A80}, {0x2A80, 0x2B14}, {0x2B14, 0x2B5C}, {0x2B5C, 0x350C}, {0x350C, 0x3748}, {0x3834, 0x3A4C}};
  // Vector equality also checks the order and number of the listings, so adding, splitting,
  // resizing or reordering kernel listings requires the table above to change. The ends agree with
  // the filler checks: the words at 0x2088 and 0x3748 are the first ones behind their listings.
  EXPECT_TRUE(kernel_spans == expected);
}

} // namespace
