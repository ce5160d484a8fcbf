// VRAM picture patches on uploads, and the JSON report of the layer.
#include "tests/text_xlate/xlate_fixture.h"

#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "text_xlate/state/state.h"
#include "text_xlate/text_xlate.h"

#include <gmock/gmock.h>

namespace xlate_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Pixels = std::vector<u16>;

const Pixels kJapanese = {0x1111, 0x2222, 0x3333, 0x4444};
// These are the pixels of en_hex below, where each is written low byte first: 1f7c is 0x7C1F. The
// source pixels have two equal bytes, so the byte order shows only in these.
const Pixels kEnglish = {0x7C1F, 0x03E0, 0x001F, 0x7FFF};
const char kPatch[] = R"(
[[entry]]
src_hex = "82a082a2"
en = "Hi"
[[vram_patch]]
x = 10
y = 20
w = 2
h = 2
src_hex = "1111222233334444"
en_hex = "1f7ce0031f00ff7f"
)";

class XlateVram : public XlateTest {
 protected:
  // A CPU-to-VRAM upload through GP0, the way the game does it.
  static void upload(int x, int y, int w, int h, const Pixels &px) {
    // GP0 command A0 starts a copy from the CPU to VRAM. The next two words hold the position and
    // the size, each with the vertical value in the upper half.
    gpu_write_gp0(0xA0000000u);
    gpu_write_gp0((u32)y << 16 | (u32)x);
    gpu_write_gp0((u32)h << 16 | (u32)w);
    // Two pixels go into a word, the first in the low half. An odd count is filled up with a zero
    // pixel, as the GPU takes whole words.
    for (size_t i = 0; i < px.size(); i += 2) gpu_write_gp0(px[i] | (i + 1 < px.size() ? (u32)px[i + 1] << 16 : 0));
  }
  // A 4 x 4 upload at (8, 18) holding the patch's pixels at (10, 20).
  static Pixels around(const Pixels &patch) {
    Pixels px(16, 0x0421);
    // The patch starts 2 columns and 2 rows into the upload, (10 - 8, 20 - 18), so its first pixel
    // has index 2 * 4 + 2 = 10.
    px[2 * 4 + 2] = patch[0];
    px[2 * 4 + 3] = patch[1];
    px[3 * 4 + 2] = patch[2];
    px[3 * 4 + 3] = patch[3];
    return px;
  }
  // Reads in the row order of the patch's pixels, so the result compares directly with kJapanese
  // and kEnglish.
  static Pixels patch_area() {
    return {gr_vram_read(10, 20), gr_vram_read(11, 20), gr_vram_read(10, 21), gr_vram_read(11, 21)};
  }
};

TEST_F(XlateVram, AnUploadHoldingThePictureIsPatched) {
  table("t.toml", kPatch);
  load();
  upload(8, 18, 4, 4, around(kJapanese));
  EXPECT_EQ(patch_area(), kEnglish);
  EXPECT_EQ(gr_vram_read(9, 20), 0x0421) << "the rest of the upload stays";
  EXPECT_THAT(report("stats"), HasSubstr("\"vram_patches\":1,\"vram_applied\":1,"));
  upload(8, 18, 4, 4, around(kJapanese));
  EXPECT_THAT(report("stats"), HasSubstr("\"vram_applied\":2,")) << "every time the picture comes back";
}

// After the two half uploads VRAM does hold the full Japanese picture, yet nothing is replaced,
// because one upload has to cover the patch's whole rectangle.
TEST_F(XlateVram, PartOfThePictureOrOneOtherPixelIsNotPatched) {
  table("t.toml", kPatch);
  load();
  upload(10, 20, 2, 1, {kJapanese[0], kJapanese[1]});
  upload(10, 21, 2, 1, {kJapanese[2], kJapanese[3]});
  EXPECT_EQ(patch_area(), kJapanese) << "neither upload holds the whole patch";
  Pixels off = kJapanese;
  // Flipping the lowest bit of one pixel is enough to prevent the match.
  off[3] ^= 1;
  upload(8, 18, 4, 4, around(off));
  EXPECT_EQ(patch_area(), off);
  EXPECT_THAT(report("stats"), HasSubstr("\"vram_applied\":0,"));
}

TEST_F(XlateVram, TheVramReportAppliesOnlyWhileTranslationIsOn) {
  table("t.toml", kPatch);
  load();
  // Written straight into VRAM without GP0, so the upload path never sees this picture and only
  // the report can patch it.
  for (int i = 0; i < 4; ++i) gr_vram_write(10 + i % 2, 20 + i / 2, kJapanese[i]);
  g_apply_armed = 0;
  // This report also acts: it applies each patch whose source pixels are in VRAM at that moment,
  // and applied_now counts those. With translation off it only lists them.
  EXPECT_EQ(report("vpatch"), "{\"applied_now\":0,\"patches\":[{\"x\":10,\"y\":20,\"w\":2,\"h\":2,\"applied\":0}]}");
  EXPECT_EQ(patch_area(), kJapanese);
  upload(8, 18, 4, 4, around(kJapanese));
  EXPECT_EQ(patch_area(), kJapanese) << "nor does an upload";
  g_apply_armed = 1;
  EXPECT_EQ(report("vpatch"), "{\"applied_now\":1,\"patches\":[{\"x\":10,\"y\":20,\"w\":2,\"h\":2,\"applied\":1}]}")
      << "wherever the picture came from";
  EXPECT_EQ(patch_area(), kEnglish);
}

using XlateReport = XlateTest;

std::string repeated(const std::string &s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

// "konnichiwa" in hiragana.
const std::vector<u8> kKana = {0x82, 0xB1, 0x82, 0xF1, 0x82, 0xC9, 0x82, 0xBF, 0x82, 0xCD};

TEST_F(XlateReport, TodoForgetsAStringOnceItHasATranslation) {
  load();
  capture(true);
  put(kStr, kKana);
  call(kStr);
  const std::string kana_hex = "\"hex\":\"" + hex(kKana) + "\"";
  EXPECT_THAT(report("todo"), HasSubstr(kana_hex));
  table("t.toml", "[[entry]]\nsrc_hex = \"" + hex(kKana) + "\"\nen = \"Hello\"\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(report("reload"), "{\"reloaded\":true,\"entries\":1}");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(report("todo"), "[]");
  EXPECT_THAT(report("all"), HasSubstr("\"xl\":true,"));
  EXPECT_THAT(report("all"), HasSubstr(kana_hex));
}

TEST_F(XlateReport, TheGlyphListNeedsRoom) {
  table("t.toml", "[[entry]]\nsrc_hex = \"4142\"\nen = \"x\"\n"
                  "[[glyph_label]]\naddr = 0x80100000\nsrc_hex = \"8140\"\nen = 'say \"hi\" \\ now'\n"
                  "[[glyph_label]]\naddr = 0x80100010\nsrc_hex = \"8140\"\nen = \"tab\\there\"\nwidth = 6\n");
  load();
  // The first element is about 72 characters and would fit in 100, so the list wants more free
  // space than an element's own length. What it returns instead is still valid JSON.
  EXPECT_EQ(report("glyph", 100), "[]");
  const std::string all = report("glyph");
  EXPECT_EQ(all, "[{\"addr\":\"80100000\",\"width\":2,\"patched\":false,\"en\":\"say \\\"hi\\\" \\\\ now\"},"
                 "{\"addr\":\"80100010\",\"width\":6,\"patched\":false,\"en\":\"tab\\u0009here\"}]");
  EXPECT_TRUE(json_parses(all));
}

TEST_F(XlateReport, EveryReportParses) {
  std::string toml = "[[entry]]\nsrc_hex = \"4142\"\nen = \"x\"\n"
                     "[[vram_patch]]\nx = 0\ny = 0\nw = 1\nh = 1\nsrc_hex = \"0000\"\nen_hex = \"0000\"\n";
  // The texts grow by 7 quotes per label up to 273, and escaping doubles each, so the small
  // buffers run out at many different places.
  for (int i = 0; i < 40; ++i)
    toml += "[[glyph_label]]\naddr = " + std::to_string(0x80100000 + 16 * i) + "\nsrc_hex = \"8140\"\nen = \"" +
            repeated("\\\"", i * 7) + "\"\n";
  table("t.toml", toml);
  load();
  capture(true);
  // Each string ends in a different code, 82 A0 up to 82 DB, and so becomes a record of its own.
  // The slots are 0x80 bytes apart, well clear of the 12 bytes used.
  for (u32 i = 0; i < 60; ++i) {
    std::vector<u8> s = kKana;
    s.push_back(0x82);
    s.push_back((u8)(0xA0 + i));
    put(kStr + 0x80 * i, s);
    call(kStr + 0x80 * i);
  }
  for (const char *sub : {(const char *)nullptr, "stats", "glyph", "vpatch", "todo", "all", "anything"})
    for (int size : {64, 300, 600, 4096, 1 << 16}) {
      // Filled with a nonzero byte, so the end that c_str() finds must have been written by the
      // call.
      std::string buf((size_t)size, '\x7F');
      const int n = text_xlate_debug_json(sub, buf.data(), size);
      const std::string text(buf.c_str());
      // A result below the buffer size means the report is complete and must parse. Otherwise it
      // was cut, and the buffer holds size - 1 characters and the zero.
      if (n < size) EXPECT_TRUE(json_parses(text)) << (sub ? sub : "null") << " in " << size << ": " << text;
      else EXPECT_EQ(text.size(), (size_t)size - 1) << "cut, and terminated";
    }
  EXPECT_EQ(text_xlate_debug_json("stats", nullptr, 100), 0);
  // With size 0 not even a terminator may be written, so the byte must keep its value.
  char one = 'z';
  EXPECT_EQ(text_xlate_debug_json("stats", &one, 0), 0);
  EXPECT_EQ(one, 'z');
}

// The label finds its bytes at kStr and is written. The message does not: "ABC" is at kStr + 0x20,
// not at its ram_addr, so it stays pending, while the same entry still gives a hit when that
// string is passed. Of the 514 calls, 513 come from call_with_fixed_passes() and one from the call
// after it.
TEST_F(XlateReport, TheStatistics) {
  table("t.toml", "[[entry]]\nsrc_hex = \"414243\"\nen = \"Ok\"\nram_addr = 0x80100100\n"
                  "[[glyph_label]]\naddr = 0x80100000\nsrc_hex = \"8140\"\nen = \"A\"\n");
  load();
  put(kStr, std::vector<u8>{0x81, 0x40});
  put(kStr + 0x20, std::string("ABC"));
  call_with_fixed_passes();
  call(kStr + 0x20);
  EXPECT_EQ(report(nullptr),
            "{\"lang\":\"en\",\"apply\":true,\"capture\":false,\"table_entries\":1,\"distinct_captured\":0,"
            "\"calls\":514,\"hits\":1,\"glyph_labels\":1,\"glyph_patched\":1,\"glyph_pending\":0,"
            "\"vram_patches\":0,\"vram_applied\":0,\"msg_inplace\":1,\"msg_inplace_patched\":0,"
            "\"msg_inplace_pending\":1}");
}

} // namespace
} // namespace xlate_test
