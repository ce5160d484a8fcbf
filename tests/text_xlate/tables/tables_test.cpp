// Loading the translation files: which elements are taken, which file wins,
// the language choice and the messages a table author sees.
#include "tests/text_xlate/xlate_fixture.h"

#include "tests/core/core_fixture.h"
#include "text_xlate/state/state.h"
#include "text_xlate/tables/tables.h"
#include "text_xlate/text_xlate.h"

#include <gmock/gmock.h>

namespace xlate_test {
namespace {

using ::testing::HasSubstr;

// The key the loader files an entry under, taken from the decoded src_hex bytes.
u64 hash_of(const std::vector<u8> &bytes) { return xlate_source_hash(bytes.data(), bytes.size()); }

// Null when no entry has this source. The pointer leads into g_table, so it must be fetched again
// after a reload.
const TableEntry *entry_for(const std::vector<u8> &src) {
  const auto it = g_table.find(hash_of(src));
  return it == g_table.end() ? nullptr : &it->second;
}

// One valid element for each of the four arrays the loader reads. The entry has no ram_addr, so it
// adds nothing to the in-place messages.
const char kEveryArray[] = R"(
[[entry]]
src_hex = "82a082a2"
en = "Hi"
[[glyph_label]]
addr = 0x80100000
src_hex = "8140"
en = "A"
[[vram_patch]]
src_hex = "0000"
en_hex = "1f7c"
x = 1
y = 2
w = 1
h = 1
[[msg_sep]]
addr = 0x80100010
)";

// Digits are taken in pairs and a last single character is dropped unread, so "8140z" still gives
// 81 40. A pair with a bad digit empties the whole result: "8140zz" gives nothing, and "0x81"
// fails on its first pair.
TEST(XlateHex, PairsOfDigits) {
  struct Case {
    const char *text;
    std::vector<u8> bytes;
  } cases[] = {
      {"", {}},        {"8", {}},         {"81", {0x81}},      {"81408", {0x81, 0x40}},
      {"8140zz", {}},  {"zz81", {}},      {"81 40", {}},       {"aBcD", {0xAB, 0xCD}},
      {"0x81", {}},    {"8140z", {0x81, 0x40}},
  };
  for (const Case &c : cases) EXPECT_EQ(xlate_hex_bytes(c.text), c.bytes) << c.text;
  EXPECT_EQ(xlate_hex_pixels("1f7c"), std::vector<u16>{0x7C1F}) << "low byte first";
  EXPECT_EQ(xlate_hex_pixels("1f7c0"), std::vector<u16>{0x7C1F});
  // Three whole bytes cannot form 16-bit pixels, so nothing is returned. The five digits above
  // lose the odd one first and leave two bytes, one pixel.
  EXPECT_TRUE(xlate_hex_pixels("1f7c00").empty()) << "an odd byte count";
}

// An empty input returns the seed itself, and the pointer may then be null. For one byte the order
// is xor first, then the multiplication, which wraps at 64 bits.
TEST(XlateHash, FnvWithItsOwnSeed) {
  EXPECT_EQ(xlate_source_hash(nullptr, 0), 0x14650FB0739D0383ull);
  const u8 a = 'a';
  EXPECT_EQ(xlate_source_hash(&a, 1), (0x14650FB0739D0383ull ^ 'a') * 0x100000001B3ull);
}

using XlateTables = XlateTest;

TEST_F(XlateTables, EveryArrayIsReadWhenTheLanguageApplies) {
  table("all.toml", kEveryArray);
  const std::string out = load("en");
  EXPECT_EQ(out, "[xlate] loaded 1 entries + 1 glyph-labels + 1 vram-patches + 0 msg-inplace from 1 file(s) in " +
                     (dir / "translations").string() + " (lang=en apply=on)\n");
  // The log line does not mention separators, so they are checked through the state.
  EXPECT_EQ(g_msg_seps.size(), 1u);
  // The pending counts start at the number of loaded items, as no pass over RAM has run yet.
  EXPECT_EQ(g_glyph_pending, 1);
  EXPECT_EQ(g_vram_patch_n, 1);
  EXPECT_EQ(g_msg_sep_pending, 1);
  EXPECT_EQ(g_apply_armed, 1);
}

TEST_F(XlateTables, JapaneseLoadsTheEntriesOnlyAndAppliesNothing) {
  table("all.toml", kEveryArray);
  // PSX_LANG wins over the language handed to load(), as the lang=jp in the output shows. The
  // checks are joined into the one bool that the helper expects.
  core_test::expect_in_fresh_process("PSX_LANG", "jp", [this] {
    const std::string out = load("en");
    return out == "[xlate] loaded 1 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace from 1 file(s) in " +
                      (dir / "translations").string() + " (lang=jp apply=off)\n" &&
           g_msg_seps.empty() && g_apply_armed == 0 && g_table.size() == 1;
  });
}

TEST_F(XlateTables, TheLaterFileNameWins) {
  // Written in the other order, so a folder listing in creation order
  // would pick the wrong one.
  table("b.toml", "[[entry]]\nsrc_hex = \"82a082a2\"\nen = \"second\"\n");
  table("a.toml", "[[entry]]\nsrc_hex = \"82a082a2\"\nen = \"first\"\n");
  table("notes.txt", "[[entry]]\nsrc_hex = \"82a082a2\"\nen = \"not a table file\"\n");
  // The log counts entries as they are read, two here, while the table keeps one, since both share
  // a source and so a key. The .txt file is not counted as a file at all.
  EXPECT_THAT(load("en"), HasSubstr("loaded 2 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace from 2 file(s)"));
  ASSERT_EQ(g_table.size(), 1u);
  EXPECT_EQ(entry_for({0x82, 0xA0, 0x82, 0xA2})->text, "second");
}

// Labels and separators are dropped when their file has no entry array; a plain number under that
// name does not count as one. This is why the other tests' tables carry an entry even when they
// are about labels.
TEST_F(XlateTables, AFileWithoutEntriesGivesNothing) {
  table("labels.toml", "[[glyph_label]]\naddr = 0x80100000\nsrc_hex = \"8140\"\nen = \"A\"\n");
  table("odd.toml", "entry = 5\n[[msg_sep]]\naddr = 0x80100000\n");
  EXPECT_THAT(load("en"), HasSubstr("loaded 0 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace"));
  EXPECT_TRUE(g_glyph_labels.empty());
  EXPECT_TRUE(g_msg_seps.empty());
  EXPECT_EQ(g_apply_armed, 0);
}

// The chosen language is tried first, then en, and no other: the fr text of the second entry is
// never used for de. An empty de text does not fall back but drops the entry, while a de value
// that is not a string is passed over.
TEST_F(XlateTables, TheLanguageFallsBackToEnglishOnly) {
  table("t.toml", R"(
[[entry]]
src_hex = "8141"
fr = "Bonjour"
en = "Hello"
[[entry]]
src_hex = "8142"
fr = "Seulement"
[[entry]]
src_hex = "8143"
de = ""
en = "Empty German"
[[entry]]
src_hex = "8144"
de = 7
en = "Wrong type"
)");
  load("de");
  EXPECT_EQ(entry_for({0x81, 0x41})->text, "Hello");
  EXPECT_EQ(entry_for({0x81, 0x42}), nullptr) << "no en text";
  EXPECT_EQ(entry_for({0x81, 0x43}), nullptr) << "an empty text is no text";
  EXPECT_EQ(entry_for({0x81, 0x44})->text, "Wrong type") << "a wrong type counts as absent";
}

// Kind 0 writes no terminator, 1 a zero byte and 2 the bytes FF FF. Only the exact spellings
// "FFFF" and "ffff" give 2 here; a trailing space, mixed case, a number or no key at all end up as
// 1.
TEST_F(XlateTables, TerminatorKinds) {
  struct Case {
    const char *term; // TOML value, or null for none
    s32 kind;
  } cases[] = {{"\"ffff \"", 1}, {"\"FFFF\"", 2}, {"\"ffff\"", 2}, {"\"none\"", 0},
               {"\"nul\"", 1},   {"\"Ffff\"", 1}, {"2", 1},        {nullptr, 1}};
  std::string toml;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The second source byte, 0x50 + i, gives each case a key of its own.
    toml += "[[entry]]\nsrc_hex = \"81" + hex(std::vector<u8>{(u8)(0x50 + i)}) + "\"\nen = \"x\"\n";
    if (cases[i].term) toml += std::string("term = ") + cases[i].term + "\n";
  }
  table("t.toml", toml);
  load("en");
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(entry_for({0x81, (u8)(0x50 + i)})->term, cases[i].kind) << (cases[i].term ? cases[i].term : "absent");
}

// Bad digits leave the first entry without a source, so it is skipped and counted. The second only
// loses its last digit and is kept under 81 40.
TEST_F(XlateTables, HexRulesOfTheEntries) {
  table("t.toml", "[[entry]]\nsrc_hex = \"8140zz\"\nen = \"bad\"\n"
                  "[[entry]]\nsrc_hex = \"81408\"\nen = \"odd\"\n");
  const std::string out = load("en");
  EXPECT_THAT(out, HasSubstr("loaded 1 entries"));
  EXPECT_EQ(entry_for({0x81, 0x40})->text, "odd");
  EXPECT_THAT(out, HasSubstr("t.toml: 1 element(s) skipped"));
}

// The narrow label has width 2 for 4 source bytes. The first patch would reach x = 1025 in a VRAM
// 1024 pixels wide, and the second brings two pixels for an area of one. The last separator's
// address needs 33 bits. The entry array holds no usable element but is still an array, so the
// rest of the file is read.
TEST_F(XlateTables, BadElementsAreCountedPerFile) {
  table("bad.toml", R"(
entry = ["a string", 7]
[[glyph_label]]
addr = 0
src_hex = "8140"
en = "zero address"
[[glyph_label]]
addr = 0x80100000
src_hex = "81408140"
en = "narrower than its source"
width = 2
[[glyph_label]]
addr = "0x80100000"
src_hex = "8140"
en = "address of the wrong type"
[[vram_patch]]
src_hex = "0000"
en_hex = "0000"
x = 1023
y = 0
w = 2
h = 1
[[vram_patch]]
src_hex = "0000"
en_hex = "00000000"
x = 0
y = 0
w = 1
h = 1
[[vram_patch]]
src_hex = "0000"
fr_hex = "0000"
x = 0
y = 0
w = 1
h = 1
[[msg_sep]]
[[msg_sep]]
addr = 0x100000000
)");
  const std::string out = load("en");
  EXPECT_THAT(out, HasSubstr("bad.toml: 9 element(s) skipped"))
      << "two entries, three labels, two patches (not the untranslated one), two separators: " << out;
  EXPECT_THAT(out, HasSubstr("loaded 0 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace from 1 file(s)"));
}

TEST_F(XlateTables, ABrokenFileIsNamedAndTheOthersLoad) {
  table("a_good.toml", "[[entry]]\nsrc_hex = \"8141\"\nen = \"fine\"\n");
  // E9 opens a three-byte sequence in UTF-8, but a quote follows it. Its offset is looked up in
  // the text below, not written out as a number.
  const std::string latin1 = "[[entry]]\nsrc_hex = \"8142\"\nen = \"caf\xE9\"\n";
  table("b_utf8.toml", latin1);
  table("c_syntax.toml", "[[entry]]\nsrc_hex = \"8143\"\nen = \n");
  table("d_deep.toml", "a = " + std::string(100, '[') + std::string(100, ']') + "\n");
  const std::string out = load("en");
  const std::string folder = (dir / "translations").string();
  EXPECT_THAT(out, HasSubstr("[xlate] skipped " + folder + "/b_utf8.toml: not valid UTF-8 (first bad byte at offset " +
                                 std::to_string(latin1.find('\xE9')) + ")\n"));
  EXPECT_THAT(out, HasSubstr("[xlate] skipped " + folder + "/c_syntax.toml: TOML error at line 3: "));
  EXPECT_THAT(out, HasSubstr("[xlate] skipped " + folder + "/d_deep.toml: arrays or inline tables nested deeper"));
  EXPECT_THAT(out, HasSubstr("loaded 1 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace from 1 file(s)"));
  EXPECT_EQ(entry_for({0x81, 0x41})->text, "fine");
  // The first line break after the file name must be the one in front of the next "[xlate]", so a
  // parser message with a line break inside it would fail here.
  for (const std::string &line : {std::string("b_utf8"), std::string("c_syntax")})
    EXPECT_EQ(out.find('\n', out.find(line)), out.find("\n[xlate]", out.find(line))) << "one line for " << line;
}

// A table's place taken by a pipe, a folder or a device: named and skipped
// at once, the other tables load.
TEST_F(XlateTables, WhatIsNoFileIsNamedAndSkipped) {
  for (const psx_test::NotAFile &n : psx_test::kNotAFile) {
    SCOPED_TRACE(n.what);
    psx_test::TempDir base;  // a folder of its own: the same folder and language would not reload
    const std::string folder = (base / "translations").string();
    std::filesystem::create_directory(folder);
    psx_test::write_file(folder + "/a_good.toml", "[[entry]]\nsrc_hex = \"8141\"\nen = \"fine\"\n");
    const std::string odd = folder + "/b_odd.toml";
    psx_test::make_not_a_file(odd, n);
    // Declared outside the lambda so that the checks below can read what the load printed.
    std::string out;
    const auto load_base = [&] {
      testing::internal::CaptureStderr();
      text_xlate_init(base.path().c_str(), "en");
      out = testing::internal::GetCapturedStderr();
    };
    // Opening a pipe that nobody writes to can block forever; the limit turns that into a failed
    // test instead of a hung suite.
    EXPECT_TRUE(psx_test::returns_within(5, load_base, {odd}));
    // The path appears twice: once from the loader's prefix and once at the start of the reason.
    EXPECT_THAT(out, HasSubstr("[xlate] skipped " + odd + ": " + odd + " is " + n.kind_text + "\n"));
    EXPECT_THAT(out, HasSubstr("loaded 1 entries + 0 glyph-labels + 0 vram-patches + 0 msg-inplace from 1 file(s)"));
  }
}

TEST_F(XlateTables, TheSameLanguageDoesNotReload) {
  table("t.toml", "[[entry]]\nsrc_hex = \"8141\"\nen = \"Hello\"\nfr = \"Salut\"\n");
  load("en");
  testing::internal::CaptureStderr();
  text_xlate_set_language("en");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  // Only a language is passed, so the files are read again from the folder given at the earlier
  // load.
  text_xlate_set_language("fr");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("(lang=fr apply=on)"));
  EXPECT_EQ(entry_for({0x81, 0x41})->text, "Salut");
  testing::internal::CaptureStderr();
  // Null is treated as the empty language, which differs from "fr" and so goes through a reload.
  text_xlate_set_language(nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("(lang= apply=off)")) << "null switches it off";
}

TEST_F(XlateTables, NoFolderLoadsNothingQuietly) {
  // remove() deletes only an empty folder, so no table may be written before this.
  std::filesystem::remove(dir / "translations");
  EXPECT_EQ(load("en"), "");
  EXPECT_EQ(g_apply_armed, 0);
  testing::internal::CaptureStderr();
  // Null does not clear the remembered folder. Nothing is printed because that folder still does
  // not exist.
  text_xlate_init(nullptr, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the folder is kept";
}

// The ram_addr key puts the entry on the in-place list. The term "none" arrives there as kind 0,
// so no terminator will be written after the text.
TEST_F(XlateTables, InPlaceMessagesComeFromEntriesWithAnAddress) {
  table("t.toml", "[[entry]]\nsrc_hex = \"8141\"\nen = \"A\"\nram_addr = 0x80100000\nterm = \"none\"\n");
  EXPECT_THAT(load("en"), HasSubstr("+ 1 msg-inplace"));
  ASSERT_EQ(g_msg_inplace.size(), 1u);
  EXPECT_EQ(g_msg_inplace[0].ram_addr, 0x80100000u);
  EXPECT_EQ(g_msg_inplace[0].term, 0);
  EXPECT_EQ(g_msg_inplace_pending, 1);
}

} // namespace
} // namespace xlate_test
