// The fixed-address items: labels, in-place messages and separators written
// into RAM once their expected bytes are there, never outside the RAM array.
#include "tests/text_xlate/xlate_fixture.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "text_xlate/state/state.h"

#include <cstdio>
#include <cstring>

namespace xlate_test {
namespace {


// Callers paste the result unquoted, so TOML reads an integer; an address in quotes would be
// skipped as the wrong type.
std::string addr_text(u32 a) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", a);
  return buf;
}

// Builds one glyph_label element. The width counts bytes, not characters, and the loader refuses
// one smaller than the source.
std::string label(u32 addr, const Bytes &src, const std::string &en, u32 width) {
  return "[[glyph_label]]\naddr = " + addr_text(addr) + "\nsrc_hex = \"" + hex(src) + "\"\nen = \"" + en +
         "\"\nwidth = " + std::to_string(width) + "\n";
}

// The ram_addr key makes the entry an in-place message as well as a table entry. With a null term
// the key is left out, which the loader reads as a zero-byte terminator.
std::string message(u32 addr, const Bytes &src, const std::string &en, const char *term) {
  std::string t = "[[entry]]\nsrc_hex = \"" + hex(src) + "\"\nen = \"" + en + "\"\nram_addr = " + addr_text(addr) + "\n";
  if (term) t += std::string("term = \"") + term + "\"\n";
  return t;
}

std::string separator(u32 addr) { return "[[msg_sep]]\naddr = " + addr_text(addr) + "\n"; }

// Every test's table carries one entry so that translation is on.
const char kSomeEntry[] = "[[entry]]\nsrc_hex = \"4142\"\nen = \"x\"\n";

using XlateFixedItems = XlateTest;

// Codes are two bytes, low byte first, so a width of 7 takes three: "Hi!" fills 6 bytes, and "A"
// is followed by two full-width spaces (40 81). A width of 4 cuts "Hello" to "He", and a width of
// 3 has room for one code.
TEST_F(XlateFixedItems, LabelsFillTheirWidthWithWholeCodes) {
  struct Case {
    u32 width;
    const char *en;
    Bytes written;
  } cases[] = {
      {7, "Hi!", {0x67, 0x82, 0x89, 0x82, 0x49, 0x81}},
      {7, "A", {0x60, 0x82, 0x40, 0x81, 0x40, 0x81}},
      {4, "Hello", {0x67, 0x82, 0x85, 0x82}},
      {3, "AB", {0x60, 0x82}},
  };
  const Bytes src = {0x41, 0x42, 0x43};
  std::string toml = kSomeEntry;
  for (size_t i = 0; i < std::size(cases); ++i) toml += label(kStr + 0x20 * (u32)i, src, cases[i].en, cases[i].width);
  table("t.toml", toml);
  load();
  const Bytes before = src + Bytes(13, 0xEE);
  for (size_t i = 0; i < std::size(cases); ++i) put(kStr + 0x20 * (u32)i, before);
  // An ordinary call must leave the labels alone even though their source bytes are already in
  // RAM.
  call(0);
  EXPECT_EQ(ram(kStr, 3), src) << "only every 512th call writes";
  call_with_fixed_passes();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Bytes &w = cases[i].written;
    // With width 3 the label writes 60 82 and the third byte keeps its old 0x43; with width 7 the
    // seventh byte stays 0xEE.
    EXPECT_EQ(ram(kStr + 0x20 * (u32)i, before.size()), w + Bytes(before.begin() + (long)w.size(), before.end()))
        << cases[i].en << ": the rest untouched";
  }
  EXPECT_EQ(g_glyph_pending, 0);
}

TEST_F(XlateFixedItems, ALabelWaitsForItsBytes) {
  const Bytes src = {0x82, 0xA0};
  // The second label passes the loader, as its width of 1 equals its source length, but no
  // two-byte code can be written for it.
  table("t.toml", std::string(kSomeEntry) + label(kStr, src, "A", 2) + label(kStr + 0x10, {0x41}, "B", 1));
  load();
  call_with_fixed_passes();
  EXPECT_EQ(g_glyph_pending, 2);
  EXPECT_EQ(ram(kStr, 2), Bytes(2, 0));
  put(kStr, src);
  put(kStr + 0x10, Bytes{0x41});
  call_with_fixed_passes();
  EXPECT_EQ(ram(kStr, 2), (Bytes{0x60, 0x82}));
  EXPECT_EQ(g_glyph_pending, 1) << "a label of width 1 has no room for a code";
  EXPECT_EQ(ram(kStr + 0x10, 1), Bytes{0x41});
}

// The text is cut or padded with spaces to the whole codes that fit the source, and the terminator
// follows. Six source bytes with "A" give one letter, two spaces and a zero in the seventh byte,
// so RAM just past the source is written too. A five-byte source holds two codes and its zero
// lands on the fifth byte. Controls take a code each: in "A\rB\f" the form feed would be the
// fourth and is dropped.
TEST_F(XlateFixedItems, InPlaceMessagesAreCutToTheirSource) {
  struct Case {
    Bytes src;
    const char *en;
    const char *term;
    Bytes written; // then the bytes are 0xEE again
  } cases[] = {
      {{0x81, 0x40, 0x81, 0x40}, "ABC", "none", {0x60, 0x82, 0x61, 0x82}},
      {{0x81, 0x40, 0x81, 0x40, 0x81, 0x41}, "A", nullptr, {0x60, 0x82, 0x40, 0x81, 0x40, 0x81, 0x00}},
      {{0x81, 0x40, 0x81, 0x42}, "A", "FFFF", {0x60, 0x82, 0x40, 0x81, 0xFF, 0xFF}},
      {{0x81, 0x40, 0x81, 0x40, 0x81, 0x43}, "A\\nB", "none", {0x60, 0x82, 0xFE, 0xFF, 0x61, 0x82}},
      {{0x81, 0x40, 0x81, 0x40, 0x44}, "AB", nullptr, {0x60, 0x82, 0x61, 0x82, 0x00}},
      {{0x81, 0x40, 0x81, 0x40, 0x81, 0x44}, "A\\rB\\f", "none", {0x60, 0x82, 0x10, 0xFC, 0x61, 0x82}},
      {{0x45}, "A", nullptr, {}},
  };
  // The messages are entries themselves, so kSomeEntry is not needed. Their sources all differ, so
  // none replaces another in the table.
  std::string toml;
  for (size_t i = 0; i < std::size(cases); ++i)
    toml += message(kStr + 0x20 * (u32)i, cases[i].src, cases[i].en, cases[i].term);
  table("t.toml", toml);
  load();
  for (size_t i = 0; i < std::size(cases); ++i) put(kStr + 0x20 * (u32)i, cases[i].src + Bytes(16, 0xEE));
  call_with_fixed_passes();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const u32 at = kStr + 0x20 * (u32)i;
    const Bytes &w = cases[i].written;
    // An empty expectation stands for the one-byte source, which must stay as it was.
    const Bytes expect = w.empty() ? cases[i].src : w;
    EXPECT_EQ(ram(at, expect.size()), expect) << i;
    EXPECT_EQ(ram(at + (u32)expect.size(), 1), Bytes{0xEE}) << "nothing after case " << i;
  }
  EXPECT_EQ(g_msg_inplace_pending, 0) << "the one that fits nothing is done too";
}

// The match is on the code as stored low byte first, 40 81. The bytes 81 40, the order used in
// strings, do not match, and that separator stays pending.
TEST_F(XlateFixedItems, SeparatorsReplaceOnlyAFullWidthSpace) {
  table("t.toml", std::string(kSomeEntry) + separator(kStr) + separator(kStr + 0x10));
  load();
  put(kStr, Bytes{0x40, 0x81});
  put(kStr + 0x10, Bytes{0x81, 0x40});
  call_with_fixed_passes();
  EXPECT_EQ(ram(kStr, 2), (Bytes{0xFF, 0xFF}));
  EXPECT_EQ(ram(kStr + 0x10, 2), (Bytes{0x81, 0x40}));
  EXPECT_EQ(g_msg_sep_pending, 1);
}

TEST_F(XlateFixedItems, NothingCrossesTheEndOfRam) {
  const Bytes space = {0x40, 0x81};
  table("t.toml", std::string(kSomeEntry) +
                      label(0x801FFFFEu, space, "A", 4) +
                      // First and last byte both pass the main-RAM test: they
                      // lie in two mirrors.
                      label(0x803FFFFEu, space, "A", 4) +
                      message(0x801FFFFCu, space + space, "A", nullptr) + separator(0x801FFFFFu) +
                      separator(0x807FFFFFu));
  load();
  // The sources of both labels and of the message really are at the end of RAM, directly or
  // through a mirror, so the lack of room is what must hold these writes back.
  Bytes end = Bytes(12, 0xEE) + space + space;
  put(0x801FFFF0u, end);
  call_with_fixed_passes();
  EXPECT_EQ(ram(0x801FFFF0u, 16), end);
  // A write that went on past the last byte by masking the address would show up here.
  EXPECT_EQ(ram(0x80000000u, 4), Bytes(4, 0)) << "nothing wrapped to the start";
  EXPECT_EQ(g_glyph_pending, 2);
  EXPECT_EQ(g_msg_inplace_pending, 1) << "the message and its terminator need 6 bytes, 4 are left";
  EXPECT_EQ(g_msg_sep_pending, 2);
}

TEST_F(XlateFixedItems, PatchedTextIsTheNewBaselineOfTheCodeChecks) {
  // Static, so that the image outlives the test should the registration keep the pointer.
  static u8 image[0x1000];
  const Bytes src = {0x41, 0x42, 0x43, 0x44};
  std::memcpy(image + 0x100, src.data(), src.size());
  put(kStr + 0x100, src);
  dirty_ram_register_text_image(kStr & PSX_RAM_MASK, image, sizeof image);
  table("t.toml", std::string(kSomeEntry) + label(kStr + 0x100, src, "Hi", 4));
  load();
  const u32 range[2] = {kStr, 0x1000};
  // RAM and image agree at this point. Without this check the result after the patch would prove
  // nothing.
  ASSERT_EQ(dirty_ram_text_native_ok_ranges(range, 1), 1);
  call_with_fixed_passes();
  EXPECT_EQ(ram(kStr + 0x100, 4), (Bytes{0x67, 0x82, 0x89, 0x82}));
  // The label has changed RAM away from the registered image, so the range passes again only if
  // the write also updated what the check compares with.
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(range, 1), 1) << "the written label was blessed";
}

} // namespace
} // namespace xlate_test
