// The debug-text colour-table uploads and the font load in every run mode,
// the guest code of text_font_load.s interpreted included.
#include "generated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kTransfer = 0x801225D4u, kClutId = 0x80124FFCu, kImageUpload = 0x8012128Cu,
              kFill = 0x801282ACu;

// One transfer to VRAM: the source address and the target rectangle, comparable so whole lists can
// be checked at once.
struct Upload {
  u32 src;
  s16 x, y, w, h;
  bool operator==(const Upload &) const = default;
};

class TextFontLoadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_font_load.s"), 0x80121374u);
    // The rectangle is passed by address as four halfwords, x, y, width and height. It is read
    // during the call, before the caller can reuse that memory.
    stub(kTransfer, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      const u32 r = c.gpr[4];
      uploads_.push_back({c.gpr[5], (s16)m.read_half(r), (s16)m.read_half(r + 2), (s16)m.read_half(r + 4),
                          (s16)m.read_half(r + 6)});
    });
    // The id as the GPU library builds it, with high bits the callers drop.
    stub(kClutId, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      // The y goes above six bits of x / 16: for (960, 384) that is 384 << 6 = 0x6000 and 960 >> 4
      // = 0x3C, together 0x603C.
      m.gpr[2] = 0xABCD0000u | ((c.gpr[5] << 6) | ((c.gpr[4] >> 4) & 0x3Fu));
    });
  }
  std::vector<Upload> uploads_;
};

TEST_F(TextFontLoadTest, AColourTableGoesUpOneRowWideAndReturnsItsId) {
  struct Case {
    u32 fn, x, y;
    s16 width;
    u32 id;
  };
  // The first entry uploads 256 colours and the second 16, both one line high. In the second case
  // x = 0x150 gives 0x15 and y = 0x1F2 gives 0x7C80, so the id is 0x7C95.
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

TEST_F(TextFontLoadTest, TheFontLoadPlacesColoursAndImageKeepsTheIdsAndClosesEveryStream) {
  stub(kImageUpload, 0x1Fu);
  stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, (u8)c.gpr[5]);
  });
  // Each word gets an odd value, hence never zero, so one the load fails to clear is noticed.
  for (u32 i = 0; i < 8u * TEXTSTREAM_BYTES; i += 4) cpu.write_word(guest_text_streams + i, 0x1111u * (i + 1));
  cpu.write_word(guest_text_stream_count, 5);
  // The default stream and the used buffer count must survive the load, unlike the stream count,
  // which goes to 0.
  cpu.write_word(guest_text_default_stream, 3);
  cpu.write_word(guest_text_buffer_used, 700);
  in_all_modes([&](RunMode mode) {
    uploads_.clear();
    call(0x8012156Cu, {960, 256});
    // The colours go 128 lines below the given corner: 256 + 128 = 384, at the same x.
    EXPECT_EQ(uploads_, (std::vector<Upload>{{guest_text_font_colours, 960, 384, 16, 1}})) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kImageUpload).size(), 1u);
    const StubCall &img = stub_calls(kImageUpload)[0];
    EXPECT_EQ(img.gpr[4], guest_text_font_image);
    EXPECT_EQ(img.gpr[5], 0u) << "4-bit colour";
    EXPECT_EQ(img.gpr[6], 0u) << "rate 0";
    EXPECT_EQ(img.gpr[7], 960u);
    // Arguments after the fourth are on the caller's stack, above the 16 bytes reserved for the
    // register ones: here y 256, width 128 and height 32.
    const u32 sp = img.gpr[29];
    EXPECT_EQ(cpu.read_word(sp + 16), 256u);
    EXPECT_EQ(cpu.read_word(sp + 20), 128u);
    EXPECT_EQ(cpu.read_word(sp + 24), 32u);
    // The image upload's result 0x1F is kept as the texture page, and the colour table's id
    // without its high bits as the other.
    EXPECT_EQ(half(guest_text_font_tpage), 0x1Fu);
    EXPECT_EQ(half(guest_text_font_clut), 0x603Cu);
    EXPECT_EQ(cpu.read_word(guest_text_stream_count), 0u);
    ASSERT_EQ(stub_calls(kFill).size(), 1u);
    EXPECT_EQ(stub_calls(kFill)[0].gpr[6], 8u * TEXTSTREAM_BYTES);
    for (u32 i = 0; i < 8u * TEXTSTREAM_BYTES; i += 4) EXPECT_EQ(cpu.read_word(guest_text_streams + i), 0u) << i;
    EXPECT_EQ(cpu.read_word(guest_text_default_stream), 3u);
    EXPECT_EQ(cpu.read_word(guest_text_buffer_used), 700u);
  });
}

} // namespace
