// The message window's character step in every run mode: the end of the
// text, the fast-forward on a new Circle, the delay counted down, slots
// wrapping, bytes that stop the window, the placement left of the line's
// first column, and a lookup that gives glyphs rendered and uploaded.
#include "tests/translated/game/message/message_fixture.h"

namespace {

using namespace message_test;

const std::string kTwo = "\x82\xA0\xE0\x40"; // two Shift-JIS characters

class MessageStepTest : public MessageFixture {};

TEST_F(MessageStepTest, TextAtItsEndReturnsFourAndOnlyFastForwards) {
  for (u32 pressed : {0u, 0x20u}) {
    start("");
    put16(MW_DELAY, 7);
    put_word(guest_pad_pressed(0), pressed);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(step(), 4u) << run_mode_name(mode);
      EXPECT_EQ(word(kWindow + MW_TEXT), kText);
      EXPECT_EQ(f16(MW_FAST), pressed ? 1u : 0u);
      EXPECT_EQ(f16(MW_DELAY), pressed ? 0u : 7u);
      EXPECT_EQ(f8(MW_PLACED), 0u);
    });
  }
}

TEST_F(MessageStepTest, DelayCountsDownUnlessFastForwarded) {
  // Character delay 2: each character waits two steps after the one before.
  for (bool fast : {false, true}) {
    start(kTwo + kTwo, 3, 5);
    put16(MW_CHAR_DELAY, 2);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      if (fast) put_word(guest_pad_pressed(0), 0x20);
      std::vector<u32> placed;
      u32 r = 0;
      for (u32 s = 0; s < 12 && r != 4; ++s) {
        r = step();
        placed.push_back(f8(MW_PLACED));
        put_word(guest_pad_pressed(0), 0);
      }
      const std::vector<u32> expected =
          fast ? std::vector<u32>{1, 2, 3, 4} : std::vector<u32>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
      EXPECT_EQ(placed, expected) << fast;
      EXPECT_EQ(r, 4u);
      EXPECT_EQ(word(kWindow + MW_TEXT), kText + 8);
    });
  }
}

TEST_F(MessageStepTest, SlotsWrapAndEachCharacterLandsLeftOfTheFirstColumn) {
  // No glyphs: the line count stays 0, so every character goes one cell
  // left of the line's first column.
  start(kTwo, 5, 2);
  put8(MW_LINE0_SLOT, 250);
  put8(MW_PLACED, 10);
  put16(MW_LINE, 1);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(step(), 3u);
    EXPECT_EQ(uv(3, 4), 64u); // slot 4: u 64, v 0
    EXPECT_EQ(step(), 4u);
    EXPECT_EQ(uv(3, 4), 80u); // slot 5
    EXPECT_EQ(f8(MW_PLACED), 12u);
    EXPECT_EQ(line_count(1), 0u);
    EXPECT_EQ(word(kWindow + MW_TEXT), kText + 4);
  });
  // Column, row and line 0: the cell before the table, record bytes 80-81.
  start(kTwo);
  const u32 pointer = word(kWindow + MW_MAP + MAP_CELLS);
  in_all_modes([&](RunMode mode) {
    step();
    EXPECT_EQ(word(kWindow + MW_MAP + MAP_CELLS), (pointer & 0xFFFF0000u) | 96u) << run_mode_name(mode);
    EXPECT_EQ(uv(0, 0), 0u);
  });
  // Slot 255 shows u 240, v 240.
  start(kTwo, 1, 1);
  put8(MW_LINE0_SLOT, 255);
  in_all_modes([&](RunMode mode) {
    step();
    EXPECT_EQ(uv(1, 0), 0xF0F0u) << run_mode_name(mode);
  });
}

TEST_F(MessageStepTest, OtherBytesStopTheWindow) {
  for (const std::string &text : {std::string("A") + kTwo, std::string("$x") + kTwo, std::string("\x80\x40"),
                                  std::string("\xA0\x40"), std::string("\xFD\x40"), std::string("$")}) {
    start(text);
    in_all_modes([&](RunMode mode) {
      for (u32 s = 0; s < 3; ++s) EXPECT_EQ(step(), 3u) << run_mode_name(mode);
      EXPECT_EQ(word(kWindow + MW_TEXT), kText);
      EXPECT_EQ(f8(MW_PLACED), 0u);
    });
  }
}

TEST_F(MessageStepTest, GlyphsFromTheLookupAreRenderedUploadedAndCounted) {
  constexpr u32 kGlyph = 0x80170000u;
  stub(kLookup, kGlyph);
  stub(kRasterise, 0);
  stub(kUpload, 0);
  start(kTwo, 2, 1);
  put16(MW_CHAR_DELAY, 1);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    const u32 buffer = cpu.gpr[29] - 16 - 152 + 16;
    // Delay 0: rendered into the next upload slot, counted and placed.
    step();
    for (u32 callee : {kLookup, kRasterise, kUpload}) ASSERT_FALSE(stub_calls(callee).empty()) << std::hex << callee;
    EXPECT_EQ(stub_calls(kLookup).back().gpr[4], kText);
    EXPECT_EQ(stub_calls(kRasterise).back().gpr[4], 15u);
    EXPECT_EQ(stub_calls(kRasterise).back().gpr[5], kGlyph);
    EXPECT_EQ(stub_calls(kRasterise).back().gpr[6], buffer);
    EXPECT_EQ(stub_calls(kUpload).back().gpr[4], 6u);
    EXPECT_EQ(stub_calls(kUpload).back().gpr[5], buffer);
    EXPECT_EQ(f8(MW_UPLOAD_SLOT), 7u);
    EXPECT_EQ(line_count(0), 1u);
    EXPECT_EQ(uv(1, 2), 96u);
    // Delay running: the next glyph made ready, nothing placed.
    step();
    EXPECT_EQ(f16(MW_GLYPH_READY), 1u);
    EXPECT_EQ(f8(MW_UPLOAD_SLOT), 8u);
    EXPECT_EQ(f8(MW_PLACED), 1u);
    const size_t lookups = stub_calls(kLookup).size();
    // Expired with the glyph ready: counted and placed without a lookup.
    EXPECT_EQ(step(), 4u);
    EXPECT_EQ(stub_calls(kLookup).size(), lookups);
    EXPECT_EQ(f16(MW_GLYPH_READY), 0u);
    EXPECT_EQ(line_count(0), 2u);
    EXPECT_EQ(uv(1, 3), 112u);
  });
}

// The flags and grid fields read as signed. A fast flag of -1 clears the
// delay; a glyph ready of -1 skips the lookup while the delay runs and is
// counted when it expires. A line outside 0-2 takes its count from the byte
// that far from the counts: line -25 from record byte 2, which nothing else
// uses; with row -1 and column 522 its cell is (-1 - 25) x 20 + 522 + 5 - 1.
TEST_F(MessageStepTest, NegativeFlagsAndGridFields) {
  start(kTwo, (u32)-3, 2);
  put16(MW_FAST, 0xFFFFu);
  put16(MW_DELAY, 7);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(step(), 3u) << run_mode_name(mode);
    EXPECT_EQ(f16(MW_FAST), 0xFFFFu);
    EXPECT_EQ(f16(MW_DELAY), 0u);
    EXPECT_EQ(f8(MW_PLACED), 1u);
    EXPECT_EQ(uv(1, 16), 96u); // 2 x 20 - 3 - 1: the line's count stays 0
  });
  constexpr u32 kGlyph = 0x80170000u;
  stub(kLookup, kGlyph);
  stub(kRasterise, 0);
  stub(kUpload, 0);
  start(kTwo, 522, (u32)-1);
  put16(MW_LINE, (u16)-25);
  put8(2, 4);
  put16(MW_GLYPH_READY, 0xFFFFu);
  put16(MW_DELAY, 1);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(step(), 3u);
    EXPECT_EQ(f16(MW_DELAY), 0u);
    EXPECT_EQ(f8(MW_PLACED), 0u);
    EXPECT_EQ(f16(MW_GLYPH_READY), 0xFFFFu);
    EXPECT_EQ(step(), 3u);
    EXPECT_TRUE(stub_calls(kLookup).empty());
    EXPECT_EQ(f8(2), 5u);
    EXPECT_EQ(uv(0, 6), 96u); // slot 6
    EXPECT_EQ(f16(MW_GLYPH_READY), 0u);
    EXPECT_EQ(f8(MW_PLACED), 1u);
    EXPECT_EQ(word(kWindow + MW_TEXT), kText + 2);
  });
}

TEST_F(MessageStepTest, TheEmptyRoutinesReturnZero) {
  in_all_modes([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kLookup, {kText}), 0u) << run_mode_name(mode);
    EXPECT_EQ(call(kEmpty), 0u);
    EXPECT_TRUE(stores().empty());
  });
}

} // namespace
