// The debug-text image and colour-table uploads and the font load in every run mode,
// the guest code of text_font_load.s interpreted included.
#include "translated/game/debug_text/guest_game_debug_text.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The image upload has the lowest address of the routines under test, so the listing is loaded
// from there.
constexpr u32 kTransfer = 0x801225D4u, kPageId = 0x80124FBCu, kClutId = 0x80124FFCu, kImageUpload = 0x8012128Cu,
              kFill = 0x801282ACu;

// One recorded transfer: the source address and the rectangle. Signed fields let a negative width
// show as such.
struct Upload {
  u32 src;
  s16 x, y, w, h;
  bool operator==(const Upload &) const = default;
};

// Runs the upload routines with the GPU library calls stubbed: transfers are recorded and ids
// computed, so tests can check both what was sent and what the caller made of the returned id.
class TextFontLoadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_font_load.s"), kImageUpload);
    // a0 points to the rectangle and a1 to the data. The rectangle is copied during the call,
    // since the caller may reuse that memory afterwards.
    stub(kTransfer, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      const u32 r = c.gpr[4];
      uploads_.push_back({c.gpr[5], (s16)m.read_half(r), (s16)m.read_half(r + 2), (s16)m.read_half(r + 4),
                          (s16)m.read_half(r + 6)});
    });
    // The id as the GPU library builds it, with high bits the callers drop.
    stub(kClutId, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      m.gpr[2] = 0xABCD0000u | ((c.gpr[5] << 6) | ((c.gpr[4] >> 4) & 0x3Fu));
    });
    stub(kPageId, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      const u32 x = c.gpr[6], y = c.gpr[7];
      m.gpr[2] = 0x5A5A0000u | (c.gpr[4] & 3u) << 7 | (c.gpr[5] & 3u) << 5 | (y & 0x200u) << 2 | (y & 0x100u) >> 4 |
                 (x & 0x3FFu) >> 6;
    });
  }
  // Kept in the test object, not in guest memory, so every run mode has to clear it before its
  // calls.
  std::vector<Upload> uploads_;
};

TEST_F(TextFontLoadTest, AColourTableGoesUpOneRowWideAndReturnsItsId) {
  struct Case {
    u32 fn, x, y;
    s16 width;
    u32 id;
  };
  // The id is y << 6 | x >> 4 in 16 bits: 384 << 6 = 0x6000 and 960 >> 4 = 0x3C give 0x603C. One
  // routine sends 256 colours, the other 16.
  const Case cases[] = {
      {0x80121374u, 0, 480, 256, 0x7800u},
      {0x80121374u, 0x150u, 0x1F2u, 256, (0x1F2u << 6 | 0x15u) & 0xFFFFu},
      {0x801213D8u, 960, 384, 16, 0x603Cu},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fn);
    in_all_modes([&](RunMode mode) {
      uploads_.clear();
      EXPECT_EQ(call(c.fn, {0x80150000u, c.x, c.y}), c.id) << psx_test::run_mode_name(mode);
      EXPECT_EQ(uploads_, (std::vector<Upload>{{0x80150000u, (s16)c.x, (s16)c.y, c.width, 1}}));
      ASSERT_EQ(stub_calls(kClutId).size(), 1u);
      EXPECT_EQ(stub_calls(kClutId)[0].gpr[4], c.x);
      EXPECT_EQ(stub_calls(kClutId)[0].gpr[5], c.y);
    });
  }
}

TEST_F(TextFontLoadTest, AnImageGoesUpWithItsWidthInVramUnitsAndReturnsItsPageId) {
  struct Case {
    s32 mode, width;
    s16 units;
  };
  // The width is divided by 4 or 2 towards zero: -5 / 4 is -1 and -7 / 2 is -3, where an
  // arithmetic shift would give -2 and -4.
  const Case cases[] = {
      {0, 128, 32}, {0, -5, -1}, {0, 6, 1}, {-1, 9, 2}, // 4 bits per texel, a negative mode with them
      {1, 7, 3},    {1, -7, -3},                         // 8 bits
      {2, 100, 100}, {3, 7, 7}, {0x7FFFFFFF, -9, -9},   // 16 bits, and every mode above them
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.width);
    in_all_modes([&](RunMode mode) {
      uploads_.clear();
      // y, width and height are the stack arguments. The height 0x10021 has a bit above the
      // half-word, so the rectangle must hold 0x21.
      const u32 id = call(kImageUpload, {0x80150000u, (u32)c.mode, 2, 0x3C5u}, {0x1ABu, (u32)c.width, 0x10021u});
      EXPECT_EQ(uploads_, (std::vector<Upload>{{0x80150000u, 0x3C5, 0x1AB, c.units, 0x21}}))
          << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kPageId).size(), 1u);
      const StubCall &page = stub_calls(kPageId)[0];
      EXPECT_EQ(page.gpr[4], (u32)c.mode);
      EXPECT_EQ(page.gpr[5], 2u);
      EXPECT_EQ(page.gpr[6], 0x3C5u);
      EXPECT_EQ(page.gpr[7], 0x1ABu);
      // 0x10 comes from bit 8 of y 0x1AB, and 15 is 0x3C5 >> 6. Mode -1 reaches the library whole,
      // but its low two bits give 3 here. The stub's 0x5A5A must be gone.
      EXPECT_EQ(id, ((u32)c.mode & 3u) << 7 | 2u << 5 | 0x10u | 15u);
    });
  }
}

TEST_F(TextFontLoadTest, TheFontLoadPlacesColoursAndImageKeepsTheIdsAndClosesEveryStream) {
  // Really fills guest memory, because the test reads the stream slots back afterwards.
  stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, (u8)c.gpr[5]);
  });
  // No word starts as zero, so the zeros found later must come from the load.
  for (u32 i = 0; i < 8u * TEXTSTREAM_BYTES; i += 4) cpu.write_word(guest_text_streams + i, 0x1111u * (i + 1));
  cpu.write_word(guest_text_stream_count, 5);
  cpu.write_word(guest_text_default_stream, 3);
  cpu.write_word(guest_text_buffer_used, 700);
  in_all_modes([&](RunMode mode) {
    uploads_.clear();
    call(0x8012156Cu, {960, 256});
    // The colours go up first, 128 rows below the image: 256 + 128 = 384. The image's 32 units
    // hold 128 texels at 4 bits each.
    EXPECT_EQ(uploads_, (std::vector<Upload>{{guest_text_font_colours, 960, 384, 16, 1},
                                              {guest_text_font_image, 960, 256, 32, 32}}))
        << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kPageId).size(), 1u);
    EXPECT_EQ(stub_calls(kPageId)[0].gpr[4], 0u) << "4-bit colour";
    EXPECT_EQ(stub_calls(kPageId)[0].gpr[5], 0u) << "rate 0";
    // x 960 >> 6 = 15, plus 0x10 for y 256.
    EXPECT_EQ(half(guest_text_font_tpage), 0x1Fu);
    EXPECT_EQ(half(guest_text_font_clut), 0x603Cu);
    EXPECT_EQ(cpu.read_word(guest_text_stream_count), 0u);
    ASSERT_EQ(stub_calls(kFill).size(), 1u);
    EXPECT_EQ(stub_calls(kFill)[0].gpr[6], 8u * TEXTSTREAM_BYTES);
    for (u32 i = 0; i < 8u * TEXTSTREAM_BYTES; i += 4) EXPECT_EQ(cpu.read_word(guest_text_streams + i), 0u) << i;
    // The default stream and the used buffer count must survive; the load resets the stream count
    // and the slots.
    EXPECT_EQ(cpu.read_word(guest_text_default_stream), 3u);
    EXPECT_EQ(cpu.read_word(guest_text_buffer_used), 700u);
  });
}

} // namespace
