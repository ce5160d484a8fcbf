// The debug-text stream open in every run mode, the guest code of
// text_stream_open.s interpreted included.
#include "translated/game/debug_text/guest_game_debug_text.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The first four are routines the open calls, replaced by stubs in SetUp; kOpen is the entry of
// the listing under test.
constexpr u32 kDrawMode = 0x801231FCu, kRectInit = 0x801251FCu, kSemiTrans = 0x8012507Cu, kSpriteInit = 0x801251DCu,
              kOpen = 0x8012160Cu;

u32 slot(u32 k) { return guest_text_streams + TEXTSTREAM_BYTES * k; }

class TextStreamOpenTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_stream_open.s"), kOpen);
    // Arguments arrive in registers 4 to 7, so c.gpr[7] is the fourth one, the font's texture
    // page: with 0x1F the first word becomes 0xE100001F. Byte 3 is the packet length, two words
    // here.
    stub(kDrawMode, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      m.write_byte(c.gpr[4] + 3, 2);
      m.write_word(c.gpr[4] + 4, 0xE1000000u | c.gpr[7]);
      m.write_word(c.gpr[4] + 8, 0xE2000000u);
    });
    // Sets only length and code, so the rectangle's position, size and colour can come only from
    // the open itself.
    stub(kRectInit, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      m.write_byte(c.gpr[4] + 3, 3);
      m.write_byte(c.gpr[4] + 7, 0x60);
    });
    // Bit 1 of the code byte is the semi-transparency flag: a non-zero second argument turns 0x60
    // into 0x62, zero turns it back.
    stub(kSemiTrans, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      const u8 code = m.read_byte(c.gpr[4] + 7);
      m.write_byte(c.gpr[4] + 7, c.gpr[5] ? (u8)(code | 2u) : (u8)(code & ~2u));
    });
    stub(kSpriteInit, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      m.write_byte(c.gpr[4] + 3, 3);
      m.write_byte(c.gpr[4] + 7, 0x74);
    });
    put_half(guest_text_font_tpage, 0x1Fu);
    put_half(guest_text_font_clut, 0x603Cu);
  }
  // The second list holds the fifth and sixth arguments, which go on the guest stack. The result
  // is made signed so that a refused open compares equal to -1.
  s32 open(u32 x, u32 y, u32 w, u32 h, u32 background, u32 chars) {
    return (s32)call(kOpen, {x, y, w, h}, {background, chars});
  }
  u32 field(u32 k, u32 offset) { return cpu.read_word(slot(k) + offset); }
};

// The buffer holds 1024 characters. The first open takes 1000, the second asks for 100 and gets
// the remaining 24, and the third gets 0 yet still receives an id.
TEST_F(TextStreamOpenTest, StreamsShareTheBufferInOpeningOrderAndTheLastGetsWhatIsLeft) {
  cpu.write_word(guest_text_buffer_used, 700); // left by streams before the font load
  // A pattern in the first sprite's link word shows which of its bytes the opens overwrite.
  cpu.write_word(guest_text_sprites, 0x5A5A5A5Au);
  // Each mode has to begin from the memory prepared above: the ids start at 0 again every time,
  // although each open raises the stream count.
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(open(0, 0, 256, 64, 0, 1000), 0) << psx_test::run_mode_name(mode);
    EXPECT_EQ(open(0, 64, 256, 64, 0, 100), 1);
    EXPECT_EQ(open(0, 128, 256, 64, 0, 5), 2);
    const u32 caps[] = {1000, 24, 0}, starts[] = {0, 1000, 1024};
    for (u32 k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(field(k, TEXTSTREAM_MAX_CHARS), caps[k]);
      EXPECT_EQ(field(k, TEXTSTREAM_TEXT), guest_text_buffer + starts[k]);
      // Characters and sprites are handed out in step, so one start index serves both arrays:
      // stream 1 begins at character 1000 and at sprite 1000.
      EXPECT_EQ(field(k, TEXTSTREAM_SPRITES), guest_text_sprites + TEXT_SPRITE_BYTES * starts[k]);
      EXPECT_EQ(field(k, TEXTSTREAM_LENGTH), 0u);
    }
    EXPECT_EQ(cpu.read_word(guest_text_buffer_used), 1024u);
    EXPECT_EQ(cpu.read_word(guest_text_stream_count), 3u);
    EXPECT_EQ(stub_calls(kSpriteInit).size(), 1024u);
    // Both sides of the border between streams 0 and 1, and both ends of the sprite array.
    for (u32 i : {0u, 999u, 1000u, 1023u}) {
      const u32 sprite = guest_text_sprites + TEXT_SPRITE_BYTES * i;
      EXPECT_EQ(cpu.read_byte(sprite + 7), 0x74u) << i;
      EXPECT_EQ(half(sprite + 14), 0x603Cu) << i;
    }
    // The zero-capacity stream's empty text lands on the first sprite's link, as in the game.
    EXPECT_EQ(cpu.read_word(guest_text_sprites), 0x035A5A00u); // length byte from the sprite set-up
    EXPECT_EQ(cpu.read_byte(guest_text_buffer), 0u);
    EXPECT_EQ(cpu.read_byte(guest_text_buffer + 1000), 0u);
  });
}

// The smallest possible overrun: 24 characters remain after the first open, so a request for 25
// loses just one.
TEST_F(TextStreamOpenTest, OneCharacterPastTheBufferIsCut) {
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(open(0, 0, 256, 64, 0, 1000), 0) << psx_test::run_mode_name(mode);
    EXPECT_EQ(open(0, 64, 256, 64, 0, 25), 1);
    EXPECT_EQ(field(1, TEXTSTREAM_MAX_CHARS), 24u) << "1025 asked for in all";
    EXPECT_EQ(cpu.read_word(guest_text_buffer_used), 1024u);
  });
}

// Eight streams of 2 characters use 16 in all, and the last of them starts at 7 * 2 = 14.
TEST_F(TextStreamOpenTest, IdsRunZeroToSevenAndANinthOpenChangesNothing) {
  in_all_modes([&](RunMode mode) {
    for (s32 k = 0; k < 8; ++k) EXPECT_EQ(open(8 * (u32)k, 0, 8, 8, 0, 2), k) << psx_test::run_mode_name(mode);
    EXPECT_EQ(field(7, TEXTSTREAM_TEXT), guest_text_buffer + 14);
    // Recording begins after the eight good opens, so the list holds only what the refused one
    // writes.
    record_stores();
    EXPECT_EQ(open(0, 0, 8, 8, 1, 2), -1);
    // The subtraction is unsigned: an address below sp - 128 wraps to a huge value and fails as
    // well, so one comparison bounds both ends.
    for (const auto &s : stores()) EXPECT_LT(s.address - (cpu.gpr[29] - 128u), 256u) << "only the stack is written";
    EXPECT_EQ(stub_calls(kDrawMode).size(), 8u);
    EXPECT_EQ(cpu.read_word(guest_text_stream_count), 8u);
    EXPECT_EQ(cpu.read_word(guest_text_buffer_used), 16u);
  });
}

// The stream count decides, not the used count: with 0 streams open the 700 is dropped and the
// text starts at 0; with 1 open it starts at 700 and the used count becomes 708.
TEST_F(TextStreamOpenTest, OnlyTheFirstOpenAfterAFontLoadStartsTheBufferAfresh) {
  struct Case {
    u32 count, used, start;
  };
  for (const Case &c : {Case{0, 700, 0}, Case{1, 700, 700}}) {
    SCOPED_TRACE(c.count);
    cpu.write_word(guest_text_stream_count, c.count);
    cpu.write_word(guest_text_buffer_used, c.used);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(open(0, 0, 64, 8, 0, 8), (s32)c.count) << psx_test::run_mode_name(mode);
      EXPECT_EQ(field(c.count, TEXTSTREAM_TEXT), guest_text_buffer + c.start);
      EXPECT_EQ(cpu.read_word(guest_text_buffer_used), c.start + 8);
    });
  }
}

TEST_F(TextStreamOpenTest, TheWindowBackgroundAndWrapComeFromTheArguments) {
  struct Case {
    u32 width, background;
    u32 no_wrap;
    u8 length, code;
  };
  // Wrapping is off only when the whole width word is 0: 0x10000 still wraps although its stored
  // low half is 0. Only a background of exactly 2 is semi-transparent; 3 and 0xFFFFFFFF also have
  // bit 1 set but stay 0x60.
  const Case cases[] = {
      {0, 0, 1, 0, 0},       // no background: tag and code stay as the font load cleared them
      {0xFFFFFFF0u, 1, 0, 3, 0x60}, {0x10140u, 2, 0, 3, 0x62}, {8, 3, 0, 3, 0x60}, {0x10000u, 0xFFFFFFFFu, 0, 3, 0x60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.background);
    cpu.write_word(guest_text_stream_count, 0); // as after a font load
    for (u32 i = 0; i < TEXTSTREAM_BYTES; i += 4) cpu.write_word(slot(0) + i, 0);
    // Non-zero colour bytes make the difference visible: a background clears them to black, no
    // background leaves them at 0x7F.
    for (u32 i = 0; i < 3; ++i) cpu.write_byte(slot(0) + 4 + i, 0x7F);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(open(0x12345u, 0xFFFF0010u, c.width, 0x20030u, c.background, 4), 0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(field(0, TEXTSTREAM_NO_WRAP), c.no_wrap);
      EXPECT_EQ(cpu.read_byte(slot(0) + 3), c.length);
      EXPECT_EQ(cpu.read_byte(slot(0) + 7), c.code);
      for (u32 i = 0; i < 3; ++i) EXPECT_EQ(cpu.read_byte(slot(0) + 4 + i), c.background ? 0u : 0x7Fu) << i;
      // Position and size are stored as halfwords, so 0x12345 is kept as 0x2345 and 0xFFFF0010 as
      // 0x0010.
      EXPECT_EQ(half(slot(0) + 8), 0x2345u);
      EXPECT_EQ(half(slot(0) + 10), 0x0010u);
      EXPECT_EQ(half(slot(0) + 12), c.width & 0xFFFFu);
      EXPECT_EQ(half(slot(0) + 14), 0x0030u);
      ASSERT_EQ(stub_calls(kDrawMode).size(), 1u);
      const StubCall &dm = stub_calls(kDrawMode)[0];
      EXPECT_EQ(dm.gpr[4], slot(0) + TEXTSTREAM_DRAW_MODE);
      EXPECT_EQ(dm.gpr[5], 0u);
      EXPECT_EQ(dm.gpr[6], 0u);
      EXPECT_EQ(dm.gpr[7], 0x1Fu);
      // The fifth argument lies at sp + 16, above the space kept for the four register arguments.
      // It points to four halfwords, 0, 0, 256 and 256.
      const u32 window = cpu.read_word(dm.gpr[29] + 16);
      EXPECT_EQ(cpu.read_word(window), 0u);
      EXPECT_EQ(cpu.read_word(window + 4), 0x01000100u);
      EXPECT_EQ(stub_calls(kRectInit).size(), c.background ? 1u : 0u);
      EXPECT_EQ(stub_calls(kSpriteInit).size(), 4u);
    });
  }
}

} // namespace
