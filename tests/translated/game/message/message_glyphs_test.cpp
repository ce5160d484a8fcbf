// The message window's glyphs in every run mode: the rasteriser against
// golden bytes worked out texel by texel (glyph_golden.py beside this file)
// and with no rows, the upload's place in the glyph cache and its wait, and
// the window's background handed to the sorter with the current frame area.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "tests/translated/game/message/message_fixture.h"

namespace {

using namespace message_test;

// Runs the guest's rasterise, upload and draw routines one at a time, with stubs standing in for
// the image upload, the draw sync and the background sort. Set-up writes the two nibble tables,
// sixteen source rows and a filled destination into guest RAM, and the rasteriser tests compare
// that destination byte by byte. The upload and draw tests instead check the argument registers
// their stubs recorded and that the last callee's result comes back as the routine's own.
constexpr u32 kSource = 0x80170000u, kDest = 0x80171000u, kImageUpload = 0x801225D4u, kDrawSync = 0x80122328u,
              kSortBackground = 0x80110EFCu;

// glyph_golden.py's output for its tables and rows.
constexpr u8 kGolden[128] = {
    0x26, 0x60, 0x17, 0x17, 0x60, 0x62, 0x77, 0x03, 0x00, 0x66, 0x62, 0x62, 0x77, 0x17, 0x66, 0x66,
    0x66, 0x62, 0x00, 0x66, 0x66, 0x66, 0x33, 0x33, 0x60, 0x66, 0x73, 0x33, 0x62, 0x62, 0x66, 0x66,
    0x20, 0x62, 0x60, 0x66, 0x00, 0x66, 0x77, 0x33, 0x06, 0x66, 0x77, 0x33, 0x37, 0x33, 0x60, 0x66,
    0x71, 0x17, 0x73, 0x03, 0x73, 0x03, 0x30, 0x33, 0x30, 0x33, 0x77, 0x17, 0x70, 0x17, 0x60, 0x66,
    0x06, 0x66, 0x17, 0x17, 0x66, 0x66, 0x77, 0x33, 0x71, 0x17, 0x26, 0x62, 0x66, 0x66, 0x66, 0x66,
    0x20, 0x62, 0x06, 0x66, 0x60, 0x66, 0x33, 0x33, 0x77, 0x33, 0x66, 0x66, 0x73, 0x33, 0x66, 0x66,
    0x37, 0x03, 0x62, 0x62, 0x26, 0x62, 0x77, 0x33, 0x00, 0x66, 0x77, 0x17, 0x62, 0x62, 0x60, 0x66,
    0x66, 0x66, 0x26, 0x62, 0x37, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x30, 0x33, 0x00, 0x00, 0x00,
};

class MessageGlyphsTest : public MessageFixture {
 protected:
  void SetUp() override {
    MessageFixture::SetUp();
    // Both tables are indexed by four source bits. The mask repeats the inverted nibble four
    // times, and the pixel word puts 3 in a texel per set bit, the leftmost bit in the lowest
    // nibble: n = 0xA gives mask 0x5555 and pixels 0x0303.
    for (u32 n = 0; n < 16; ++n) {
      u32 pix = 0;
      for (u32 j = 0; j < 4; ++j) pix |= ((n >> (3 - j)) & 1) * (0x3u << (4 * j));
      put_half(guest_glyph_mask_table + 2 * n, (u16)((0x1111u * n) ^ 0xFFFFu));
      put_half(guest_glyph_pixel_table + 2 * n, (u16)pix);
    }
    for (u32 r = 0; r < 16; ++r) {
      // Row 0 is 0x9A5C, stored high byte first as 9A 5C. These rows and the tables above must
      // stay in step with the script's, or kGolden no longer applies.
      const u32 row = (0x9A5Cu * (r + 1) + 0x0137u * r * r) & 0xFFFFu;
      cpu.write_byte(kSource + 2 * r, (u8)(row >> 8));
      cpu.write_byte(kSource + 2 * r + 1, (u8)row);
    }
    // Eight bytes more than the glyph's 128, one further row of sixteen 4-bit texels, so that a
    // write past the end shows.
    for (u32 i = 0; i < 136; ++i) cpu.write_byte(kDest + i, 0xCC);
  }
  std::vector<u8> dest(u32 n) {
    std::vector<u8> out;
    for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(kDest + i));
    return out;
  }
};

TEST_F(MessageGlyphsTest, RasteriserMatchesTheTexelByTexelGolden) {
  in_all_modes([&](RunMode mode) {
    call(kRasterise, {15, kSource, kDest});
    EXPECT_EQ(dest(128), std::vector<u8>(kGolden, kGolden + 128)) << run_mode_name(mode);
    EXPECT_EQ(dest(136)[128], 0xCC);
  });
}

TEST_F(MessageGlyphsTest, RasteriserRowCountsAtTheEdges) {
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    // No rows (or fewer than none): all zeros.
    for (u32 rows : {0u, 0xFFFFFFFFu}) {
      call(kRasterise, {rows, kSource, kDest});
      EXPECT_EQ(dest(128), std::vector<u8>(128, 0)) << rows;
    }
    // Sixteen rows write the shadow row past the 128 bytes, as the guest does.
    call(kRasterise, {16, kSource, kDest});
    // Two untouched bytes would OR to 0xCC, so any other value proves that at least one was
    // written.
    EXPECT_NE(dest(136)[128] | dest(136)[129], 0xCC);
  });
}

TEST_F(MessageGlyphsTest, UploadPutsTheSlotInTheGlyphCacheAndWaits) {
  std::vector<std::array<u32, 4>> rects;
  // The register holds only the rectangle's address, so its four halfwords are copied during the
  // call.
  stub(kImageUpload, 0, psx_test::kCallerSaved, [&](CPUState &, const StubCall &at) {
    rects.push_back({half(at.gpr[4]), half(at.gpr[4] + 2), half(at.gpr[4] + 4), half(at.gpr[4] + 6)});
  });
  stub(kDrawSync, 0x55);
  // Slot, then x = 448 + 4 * (slot % 16) and y = 256 + 16 * (slot / 16): slot 17 gives 452, 272.
  const u32 slots[][3] = {{0, 448, 256}, {17, 452, 272}, {255, 508, 496}, {6, 472, 256}};
  for (const auto &s : slots) {
    in_all_modes([&](RunMode mode) {
      rects.clear();
      EXPECT_EQ(call(kUpload, {s[0], kDest}), 0x55u) << run_mode_name(mode);
      EXPECT_EQ(rects, (std::vector<std::array<u32, 4>>{{s[1], s[2], 4, 16}})) << s[0];
      EXPECT_EQ(stub_calls(kImageUpload).back().gpr[5], kDest);
      EXPECT_EQ(stub_calls(kDrawSync).back().gpr[4], 0u);
      EXPECT_EQ(stub_calls(kDrawSync).size(), stub_calls(kImageUpload).size());
    });
  }
}

TEST_F(MessageGlyphsTest, DrawSortsTheBackgroundIntoTheCurrentFrameArea) {
  stub(kSortBackground, 0x77);
  // Two areas show that the pointer is read from its guest variable and not fixed.
  for (u32 area : {0x80143188u, 0x801603FCu}) {
    put_word(guest_current_frame_area, area);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kDraw, {kWindow}), 0x77u) << run_mode_name(mode);
      const StubCall &c = stub_calls(kSortBackground).back();
      EXPECT_EQ(c.gpr[4], kWindow + MW_BACKGROUND);
      EXPECT_EQ(c.gpr[5], area + 204);
      EXPECT_EQ(c.gpr[6], 1u);
    });
  }
}

} // namespace
