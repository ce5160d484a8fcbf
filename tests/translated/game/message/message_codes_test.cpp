// The message window's control codes in every run mode, through the step
// routine as the text reaches them: $n with and without the scroll, $c,
// $k with its prompt and Circle, and $w(N) with its digit search.
#include "tests/translated/game/message/message_fixture.h"

namespace {

using namespace message_test;

const std::string kChar = "\x82\xA0";

class MessageCodesTest : public MessageFixture {
 protected:
  // Rows 0-14 of the grid with cells that differ per position.
  void mark_grid() {
    for (u32 r = 0; r < MW_ROWS; ++r)
      for (u32 c = 0; c < MW_COLUMNS; ++c) put_half(cell_at(r, c), (u16)(0x0101u + (r << 12) + (c << 4)));
  }
  static u32 mark(u32 r, u32 c) { return 0x0101u + (r << 12) + (c << 4); }
};

TEST_F(MessageCodesTest, NewLineMovesDownAndScrollsOnTheThird) {
  // Line 0: the next line, no cell changed.
  start("$n" + kChar);
  put8(MW_LINE_COUNTS, 4);
  put8(MW_LINE_COUNTS + 1, 2);
  in_all_modes([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(step(), 3u) << run_mode_name(mode);
    EXPECT_EQ(f16(MW_LINE), 1u);
    EXPECT_EQ(f8(MW_PLACED), 6u);
    EXPECT_EQ(word(kWindow + MW_TEXT), kText + 2);
    for (const psx_test::Access &a : stores())
      EXPECT_FALSE(a.address >= kWindow + MW_CELLS && a.address < kWindow + MW_INDEX) << std::hex << a.address;
  });
  // Line 2 with counts (5, 3, 7), the grid at row 1, column 2; a negative
  // row or column reaches the same cells through row x 20 + column.
  const struct {
    s32 column, row;
    u32 top; // the grid row of line 0
  } grids[] = {{2, 1, 1}, {22, -1, 0}, {-18, 3, 2}};
  for (const auto &g : grids) {
    SCOPED_TRACE(g.row);
    start("$n" + kChar, (u32)g.column, (u32)g.row);
    mark_grid();
    put16(MW_LINE, 2);
    put8(MW_LINE_COUNTS, 5);
    put8(MW_LINE_COUNTS + 1, 3);
    put8(MW_LINE_COUNTS + 2, 7);
    put8(MW_LINE0_SLOT, 254);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      step();
      const u32 r = g.top;
      for (u32 c = 0; c < 10; ++c) {
        EXPECT_EQ(uv(r, 2 + c), c < 3 ? mark(r + 1, 2 + c) : c < 5 ? 0u : mark(r, 2 + c)) << c;
        EXPECT_EQ(uv(r + 1, 2 + c), c < 7 ? mark(r + 2, 2 + c) : mark(r + 1, 2 + c)) << c;
        EXPECT_EQ(uv(r + 2, 2 + c), c <= 7 ? 0u : mark(r + 2, 2 + c)) << c;
      }
      EXPECT_EQ(uv(r, 1), mark(r, 1));
      EXPECT_EQ(half(cell_at(r + 2, 2) + CELL_CLUT), MW_CELL_CLUT);
      EXPECT_EQ(line_count(0), 3u);
      EXPECT_EQ(line_count(1), 7u);
      EXPECT_EQ(line_count(2), 0u);
      EXPECT_EQ(f8(MW_LINE0_SLOT), 3u); // 254 + 5, wrapped
      EXPECT_EQ(f8(MW_PLACED), 10u);
      EXPECT_EQ(f16(MW_LINE), 2u);
    });
  }
}

TEST_F(MessageCodesTest, ClearEmptiesTheLinesInUseAndRestartsAtSlotSix) {
  // The grid at row 4, column 0, also reached through a negative column or row.
  for (const std::pair<s32, s32> &at : {std::pair<s32, s32>{0, 4}, {-20, 5}, {100, -1}}) {
    SCOPED_TRACE(at.second);
    start("$c" + kChar, (u32)at.first, (u32)at.second);
    mark_grid();
    put16(MW_LINE, 1);
    put8(MW_LINE_COUNTS, 4);
    put8(MW_LINE_COUNTS + 1, 2);
    put8(MW_PLACED, 6);
    put8(MW_UPLOAD_SLOT, 40);
    put8(MW_LINE0_SLOT, 30);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      step();
      for (u32 c = 0; c < 8; ++c) {
        EXPECT_EQ(uv(4, c), c <= 4 ? 0u : mark(4, c)) << c;
        EXPECT_EQ(uv(5, c), c <= 2 ? 0u : mark(5, c)) << c;
        EXPECT_EQ(uv(6, c), mark(6, c)) << c;
      }
      EXPECT_EQ(f16(MW_LINE), 0u);
      for (u32 off = MW_PLACED; off < MW_UPLOAD_SLOT; ++off) EXPECT_EQ(f8(off), 0u);
      EXPECT_EQ(f8(MW_UPLOAD_SLOT), 6u);
      // The next glyph shows slot 6 (left of row 4's first column).
      step();
      EXPECT_EQ(uv(3, 19), 96u);
    });
  }
}

TEST_F(MessageCodesTest, WaitForCircleAnimatesThePromptUntilPressed) {
  start("$k" + kChar);
  put16(MW_PROMPT, 0);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    put_word(guest_pad_pressed(0), 0);
    for (u32 s = 0; s < 30; ++s) {
      EXPECT_EQ(step(), 3u);
      const u32 frame = s % 24 / 8;
      EXPECT_EQ(uv(13, 18), 16u * (frame + 1)) << s;
      EXPECT_EQ(f16(MW_PROMPT), (s + 1) % 24) << s;
      EXPECT_EQ(word(kWindow + MW_TEXT), kText);
    }
    // A new Circle: the prompt cleared, both counters 0, the code passed;
    // the same press switches fast-forward on.
    put16(MW_DELAY, 9);
    put_word(guest_pad_pressed(0), 0x20);
    step();
    EXPECT_EQ(uv(13, 18), 0u);
    EXPECT_EQ(f16(MW_PROMPT), 0u);
    EXPECT_EQ(f16(MW_DELAY), 0u);
    EXPECT_EQ(f16(MW_FAST), 1u);
    EXPECT_EQ(word(kWindow + MW_TEXT), kText + 2);
    EXPECT_EQ(half(cell_at(13, 18) + CELL_PAGE), MW_CELL_PAGE);
  });
}

// The counters read as signed: $c on a negative line clears no cell, $n
// moves a negative line down by one without a scroll, and a negative
// prompt counter divides by 8 toward zero (-9 gives frame -1, u 0). The
// loops of $c and of the scroll read the line again, but only after a
// first pass that a negative line never makes, and the grid's cells never
// lie on it: that reading is never negative.
TEST_F(MessageCodesTest, NegativeLineAndPromptCounters) {
  start("$c" + kChar, 0, 4);
  mark_grid();
  put16(MW_LINE, (u16)-1);
  put8(MW_LINE_COUNTS, 4);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    step();
    for (u32 c = 0; c < 8; ++c) EXPECT_EQ(uv(4, c), mark(4, c)) << c;
    EXPECT_EQ(f16(MW_LINE), 0u);
    EXPECT_EQ(f8(MW_UPLOAD_SLOT), 6u);
  });
  start("$n" + kChar, 0, 4);
  mark_grid();
  put16(MW_LINE, (u16)-1);
  put8(MW_LINE_COUNTS, 4);
  put8(MW_LINE_COUNTS + 1, 2);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(step(), 3u);
    EXPECT_EQ(f16(MW_LINE), 0u);
    EXPECT_EQ(f8(MW_PLACED), 6u);
    EXPECT_EQ(line_count(0), 4u);
    EXPECT_EQ(uv(4, 0), mark(4, 0));
    EXPECT_EQ(word(kWindow + MW_TEXT), kText + 2);
  });
  start("$k" + kChar);
  put16(MW_PROMPT, (u16)-9);
  put_word(guest_pad_pressed(0), 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(step(), 3u) << run_mode_name(mode);
    EXPECT_EQ(uv(13, 18), 0u);
    EXPECT_EQ(f16(MW_PROMPT), 0xFFF8u);
  });
}

TEST_F(MessageCodesTest, PauseLoadsTheDelayFromItsDigits) {
  struct Case {
    std::string code;
    u32 delay;
  };
  const Case cases[] = {{"$w(120)", 120}, {"$w(0)", 0}, {"$w(70000)", 4464}, {"$w (12)", 12}, {"$w(x3)", 3},
                        {"$w(5 )", 5}, {"$w(xy7)", 7}};
  for (const Case &c : cases) {
    start(c.code + kChar);
    put16(MW_CHAR_DELAY, 33);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(c.code + " " + run_mode_name(mode));
      EXPECT_EQ(step(), 3u);
      EXPECT_EQ(word(kWindow + MW_TEXT), kText + (u32)c.code.size());
      EXPECT_EQ(f16(MW_DELAY), c.delay);
      EXPECT_EQ(f16(MW_CHAR_DELAY), 0u);
    });
  }
  // $w(120) holds the next character for 120 steps.
  start("$w(120)" + kChar);
  in_all_modes([&](RunMode mode) {
    step();
    for (u32 s = 0; s < 120; ++s) ASSERT_EQ(step(), 3u) << s << " " << run_mode_name(mode);
    EXPECT_EQ(f8(MW_PLACED), 0u);
    EXPECT_EQ(step(), 4u);
    EXPECT_EQ(f8(MW_PLACED), 1u);
  });
}

} // namespace
