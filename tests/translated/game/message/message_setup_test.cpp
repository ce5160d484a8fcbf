// The message window's set-up in every run mode: every field and all 300
// cells and index entries of the full set-up, the bytes it leaves, and the
// text start keeping the grid and the fast flag.
#include "tests/translated/game/message/message_fixture.h"

namespace {

using namespace message_test;

// Runs the window's two set-up routines on a record in guest memory and reads the result back
// field by field. The full set-up is run over a patterned record, so both its writes and the bytes
// it leaves can be told apart. The text start is then run over a record that has been fully set up
// and altered, which shows what it resets and what it keeps.
class MessageSetUpTest : public MessageFixture {};

TEST_F(MessageSetUpTest, FullSetUpPreparesTheWholeRecord) {
  // Neighbouring bytes differ, so a stray write shows up: byte 22 holds 0xA5 ^ 0x16 = 0xB3 and
  // must still hold it afterwards.
  for (u32 i = 0; i < MESSAGE_WINDOW_BYTES; ++i) cpu.write_byte(kWindow + i, (u8)(0xA5 ^ i));
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    call(kFullSetUp, {kWindow});
    for (u32 i = 0; i < MW_COLUMNS * MW_ROWS; ++i) {
      // Index entry i names cell i, so the grid starts as a one-to-one mapping.
      ASSERT_EQ(half(kWindow + MW_INDEX + 2 * i), i);
      const u32 c = kWindow + MW_CELLS + CELL_BYTES * i;
      ASSERT_EQ(half(c + CELL_U), 0u) << i;
      ASSERT_EQ(half(c + CELL_CLUT), MW_CELL_CLUT) << i;
      ASSERT_EQ(half(c + CELL_FLAGS), 0u) << i;
      ASSERT_EQ(half(c + CELL_PAGE), MW_CELL_PAGE) << i;
    }
    // Typing fields.
    for (u32 off = MW_STATE; off <= MW_DELAY; off += 2) EXPECT_EQ(f16(off), 0u) << off;
    for (u32 off = 24; off < MW_UPLOAD_SLOT; ++off) EXPECT_EQ(f8(off), 0u) << off;
    EXPECT_EQ(f8(MW_UPLOAD_SLOT), 6u);
    EXPECT_EQ(f8(MW_LINE0_SLOT), 6u);
    EXPECT_EQ(word(kWindow + MW_TEXT), 0u);
    // Background and map.
    const u32 bg = kWindow + MW_BACKGROUND, map = kWindow + MW_MAP;
    EXPECT_EQ(word(bg + BG_ATTRIBUTE), 0u);
    // The position is signed: 0xFF60 is -160 and 0xFF88 is -120, minus half the 320 x 240 size.
    // Scale 4096 is 1.0 in 12-bit fixed point.
    const u32 halves[][2] = {{BG_X, 0xFF60u}, {BG_Y, 0xFF88u},     {BG_W, 320},        {BG_H, 240},
                             {BG_SCROLL_X, 0}, {BG_SCROLL_Y, 0},   {BG_PIVOT_X, 0},    {BG_PIVOT_Y, 0},
                             {BG_SCALE_X, 4096}, {BG_SCALE_Y, 4096}};
    for (const auto &h : halves) EXPECT_EQ(half(bg + h[0]), h[1]) << h[0];
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(cpu.read_byte(bg + BG_RGB + k) & 0xFFu, 127u);
    // These pointers lead back into the same record, so they hold only for a window that stays at
    // this address.
    EXPECT_EQ(word(bg + BG_MAP), map);
    EXPECT_EQ(cpu.read_byte(map + MAP_CELL_W) & 0xFFu, 16u);
    EXPECT_EQ(cpu.read_byte(map + MAP_CELL_H) & 0xFFu, 16u);
    EXPECT_EQ(half(map + MAP_W), MW_COLUMNS);
    EXPECT_EQ(half(map + MAP_H), MW_ROWS);
    EXPECT_EQ(word(map + MAP_CELLS), kWindow + MW_CELLS);
    EXPECT_EQ(word(map + MAP_INDEX), kWindow + MW_INDEX);
    // Bytes nothing writes.
    for (u32 off : {0u, 1u, 2u, 3u, 22u, 23u, 68u, 69u, 70u, 71u, 78u, 79u})
      EXPECT_EQ(f8(off), (0xA5u ^ off) & 0xFFu) << off;
  });
}

TEST_F(MessageSetUpTest, TextStartKeepsTheGridAndTheFastFlag) {
  call(kFullSetUp, {kWindow});
  // Values differ from what either routine writes, so a skipped reset cannot pass unnoticed.
  put16(MW_FAST, 1);
  put16(MW_PROMPT, 9);
  put16(MW_DELAY, 40);
  put8(MW_PLACED, 33);
  put8(MW_LINE_COUNTS + 1, 4);
  put8(MW_LINE0_SLOT, 200);
  put_half(cell_at(3, 4), 0x3020u);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    // The upper halves are junk: only the low 16 bits may reach the fields, giving column 3 and
    // row 4.
    call(kTextStart, {0x12340003u, 0xFFFF0004u, kText, kWindow});
    EXPECT_EQ(f16(MW_STATE), 3u);
    EXPECT_EQ(f16(MW_FIRST_COLUMN), 3u);
    EXPECT_EQ(f16(MW_FIRST_ROW), 4u);
    EXPECT_EQ(word(kWindow + MW_TEXT), kText);
    for (u32 off : {MW_PROMPT, MW_GLYPH_READY, MW_LINE, MW_CHAR_DELAY, MW_DELAY}) EXPECT_EQ(f16(off), 0u) << off;
    for (u32 off = MW_PLACED; off < MW_UPLOAD_SLOT; ++off) EXPECT_EQ(f8(off), 0u) << off;
    EXPECT_EQ(f8(MW_UPLOAD_SLOT), 6u);
    EXPECT_EQ(f8(MW_LINE0_SLOT), 6u);
    EXPECT_EQ(f16(MW_FAST), 1u);
    EXPECT_EQ(uv(3, 4), 0x3020u);
    // Only the full set-up clears the fast flag.
    call(kFullSetUp, {kWindow});
    EXPECT_EQ(f16(MW_FAST), 0u);
    EXPECT_EQ(uv(3, 4), 0u);
  });
}

} // namespace
