// The debug-text flush in every run mode, the guest code of text_flush.s
// interpreted included. The link helpers keep the list as the GPU library
// does; the chain is read back with the ordering-table walker.
#include "translated/game/debug_text/guest_game_debug_text.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <string>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kFlush = 0x801218C4u, kLinkInit = 0x8012505Cu, kLink = 0x8012501Cu, kListDraw = 0x8012291Cu;
// Serves both as the mask of a packet's 24-bit link and as the link value that ends a list.
constexpr u32 kEnd = 0xFFFFFFu;

u32 slot(u32 k) { return guest_text_streams + TEXTSTREAM_BYTES * k; }

// The settings of one stream that a case varies; the defaults give a wide, wrapping window without
// a background.
struct Window {
  s16 x = 0, y = 0, w = 256, h = 64;
  u8 background = 0; // the rectangle's code byte, 0 for none
  u32 no_wrap = 0;
  // The most glyphs one flush may draw. put_stream lays out 64 sprites and 64 text bytes per
  // stream, so larger values or longer texts would run into the next stream.
  u32 capacity = 64;
};

// One sprite as read back from its packet: signed screen position, texture cell, and colour with
// red in the low byte.
struct Glyph {
  s32 x, y;
  u32 u, v, rgb;
  bool operator==(const Glyph &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Glyph &g) {
  return os << "(" << g.x << "," << g.y << " uv " << g.u << "," << g.v << " rgb " << std::hex << g.rgb << std::dec
            << ")";
}

// The colour a glyph gets when no escape has set another.
constexpr u32 kGrey = 0x808080u;

// Runs the flush against streams built by hand. The link helpers are stubbed with working list
// code and the draw call does nothing, so the finished packet list stays in guest memory for
// chain() to read.
class TextFlushTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_flush.s"), kFlush);
    // Sets the link to the end value and keeps the length byte above it, which leaves an empty
    // list.
    stub(kLinkInit, 0, psx_test::kCallerSaved,
         [](CPUState &m, const StubCall &c) { m.write_word(c.gpr[4], m.read_word(c.gpr[4]) | kEnd); });
    // Inserts the packet directly behind the head: it takes over the head's old link, then the
    // head points to it. The packet linked last is therefore drawn first. Both length bytes are
    // kept.
    stub(kLink, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      const u32 head = c.gpr[4], p = c.gpr[5], link = m.read_word(head) & kEnd;
      m.write_word(p, (m.read_word(p) & 0xFF000000u) | link);
      m.write_word(head, (m.read_word(head) & 0xFF000000u) | (p & kEnd));
    });
    stub(kListDraw, 0);
  }

  // A stream as the open leaves it, with `text` in its buffer.
  void put_stream(u32 k, const Window &w, const std::string &text) {
    // Stream k gets its own 64 text bytes and 64 sprites of 16 bytes, so two streams can be filled
    // side by side.
    const u32 s = slot(k), buffer = guest_text_buffer + 64 * k, sprites = guest_text_sprites + 64 * 16 * k;
    cpu.write_word(s, w.background ? 0x03000000u : 0);
    cpu.write_word(s + 4, (u32)w.background << 24 | 0x102030u);
    put_half(s + 8, (u16)w.x);
    put_half(s + 10, (u16)w.y);
    put_half(s + 12, (u16)w.w);
    put_half(s + 14, (u16)w.h);
    // This packet is the list head whose address the flush returns; two command words follow its
    // tag.
    cpu.write_word(s + TEXTSTREAM_DRAW_MODE, 0x02000000u);
    cpu.write_word(s + TEXTSTREAM_DRAW_MODE + 4, 0xE100001Fu);
    cpu.write_word(s + TEXTSTREAM_DRAW_MODE + 8, 0xE2000000u);
    cpu.write_word(s + TEXTSTREAM_MAX_CHARS, w.capacity);
    cpu.write_word(s + TEXTSTREAM_SPRITES, sprites);
    cpu.write_word(s + TEXTSTREAM_TEXT, buffer);
    cpu.write_word(s + TEXTSTREAM_LENGTH, (u32)text.size());
    cpu.write_word(s + TEXTSTREAM_NO_WRAP, w.no_wrap);
    // The tag, code byte and colour-table half are preset. The position at +8 is not written here,
    // so the flush has to supply it, along with the colour and the cell.
    for (u32 i = 0; i < 64; ++i) {
      cpu.write_word(sprites + 16 * i, 0x03000000u);
      cpu.write_word(sprites + 16 * i + 4, 0x74000000u);
      cpu.write_word(sprites + 16 * i + 12, 0x603C0000u);
    }
    put_text(k, text);
  }
  // Leaves the stream's length alone. Tests that refill after a flush still see glyphs although
  // the length is then 0, so the flush reads up to the terminating zero.
  void put_text(u32 k, const std::string &text) {
    const u32 buffer = guest_text_buffer + 64 * k;
    for (u32 i = 0; i <= text.size(); ++i) cpu.write_byte(buffer + i, i < text.size() ? (u8)text[i] : 0);
  }
  // Ids from `count` up, and negative ones, fall back to stream `fallback`.
  void open_count(u32 count, u32 fallback) {
    cpu.write_word(guest_text_stream_count, count);
    cpu.write_word(guest_text_default_stream, fallback);
  }

  // The chain behind the head: the draw mode first, then the nodes in list
  // order; glyphs come last to first, so they are handed back first to last.
  struct Chain {
    std::vector<u32> nodes;
    std::vector<Glyph> glyphs;
    bool ended = false;
  };
  Chain chain(u32 head) {
    Chain c;
    const psx_test::OtWalk walk = psx_test::ot_walk(head, 256);
    c.ended = walk.ended;
    for (const psx_test::OtNode &n : walk.nodes) {
      c.nodes.push_back(n.address);
      // A background rectangle has three words too, so the code byte 0x74 is what tells a glyph
      // from it. The casts to s16 keep positions left of or above the screen negative.
      if (n.words.size() == 3 && n.words[0] >> 24 == 0x74u)
        c.glyphs.insert(c.glyphs.begin(), Glyph{(s16)(n.words[1] & 0xFFFFu), (s16)(n.words[1] >> 16),
                                                n.words[2] & 0xFFu, (n.words[2] >> 8) & 0xFFu,
                                                n.words[0] & 0xFFFFFFu});
    }
    return c;
  }
  u32 flush(s32 id) { return call(kFlush, {(u32)id}); }
};

TEST_F(TextFlushTest, EachByteDrawsItsCellAndOnlyPrintingBytesTakeASprite) {
  // Small letters share the capitals' cells; bytes below 33 other than tab
  // and newline, and bytes from 128 up, give negative cells.
  open_count(1, 0);
  put_stream(0, Window{}, "Aa\r`{ \xC8~ !");
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(flush(0), slot(0) + TEXTSTREAM_DRAW_MODE) << psx_test::run_mode_name(mode);
    const Chain c = chain(slot(0) + TEXTSTREAM_DRAW_MODE);
    EXPECT_TRUE(c.ended);
    // The cell is the character less 32, 16 to a row, 8 texels each way. 'A' is 33, giving u 8 and
    // v 16. '\r' is -19, and division towards zero leaves remainder -3 and row -1, so u is -24 =
    // 0xE8 and v is -8 = 0xF8.
    const std::vector<Glyph> want = {
        {0, 0, 8, 16, kGrey},     {8, 0, 8, 16, kGrey},     {16, 0, 0xE8, 0xF8, kGrey}, {24, 0, 0, 32, kGrey},
        {32, 0, 0x58, 40, kGrey}, {48, 0, 0xC0, 0xD8, kGrey}, {56, 0, 8, 0, kGrey}};
    EXPECT_EQ(c.glyphs, want); // the space moves on 8; "~ " passes over the space
    // One link per glyph; without a background nothing else is linked.
    EXPECT_EQ(stub_calls(kLink).size(), want.size());
    ASSERT_EQ(stub_calls(kListDraw).size(), 1u);
    EXPECT_EQ(stub_calls(kListDraw)[0].gpr[4], slot(0) + TEXTSTREAM_DRAW_MODE);
    EXPECT_EQ(cpu.read_word(slot(0) + TEXTSTREAM_LENGTH), 0u);
    EXPECT_EQ(cpu.read_byte(guest_text_buffer), 0u);
  });
}

TEST_F(TextFlushTest, TheColourEscapeHoldsForOneFlush) {
  struct Case {
    std::string text;
    std::vector<u32> colours; // one per glyph drawn
  };
  // Each digit less '0' is multiplied by 16 and cut to a byte: 0xB9 gives 0x89 x 16 = 0x890, so
  // 0x90. The literals are split before "A" because a hex escape would otherwise take the A as
  // another digit.
  const Case cases[] = {
      {"~c900AB", {0x000090u, 0x000090u}}, // red 144 in the low byte
      {"~c123A", {0x302010u}},
      {"~xA", {kGrey}},
      {"A~c1", {kGrey}}, // a digit missing: the text ends at its zero
      {"A~", {kGrey}},
      {"~\xC8" "A", {kGrey}},                 // a byte from 128 up after the tilde is passed over too
      {"~c\xB9\x80\xFF" "A", {0xF00090u}}, // digits from 128 up: their low bytes after x 16
  };
  open_count(1, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    put_stream(0, Window{}, c.text);
    in_all_modes([&](RunMode mode) {
      flush(0);
      const Chain first = chain(slot(0) + TEXTSTREAM_DRAW_MODE);
      ASSERT_EQ(first.glyphs.size(), c.colours.size()) << psx_test::run_mode_name(mode);
      for (size_t i = 0; i < c.colours.size(); ++i) EXPECT_EQ(first.glyphs[i].rgb, c.colours[i]) << i;
      // No escape this time: grey shows that the first flush's colour was not carried over.
      put_text(0, "B");
      flush(0);
      const Chain second = chain(slot(0) + TEXTSTREAM_DRAW_MODE);
      ASSERT_EQ(second.glyphs.size(), 1u);
      EXPECT_EQ(second.glyphs[0].rgb, kGrey);
    });
  }
}

TEST_F(TextFlushTest, LinesWrapAndStopInsideTheWindow) {
  struct Case {
    const char *what;
    Window w;
    std::string text;
    std::vector<std::pair<s32, s32>> at; // each glyph's position
  };
  // A wrap comes when the next x reaches x + w: in the first case 16 + 24 = 40, so D starts the
  // next row. The bottom is tested on moving down a line, which is why height 0 still draws A. A
  // tab moves on 32.
  const Case cases[] = {
      {"wrap after C", {16, 32, 24, 16}, "ABCD", {{16, 32}, {24, 32}, {32, 32}, {16, 40}}},
      {"height 16", {0, 0, 256, 16}, "A\nB\nC", {{0, 0}, {0, 8}}},
      {"height 0", {0, 0, 256, 0}, "A\nB", {{0, 0}}},
      {"capacity 3", {0, 0, 256, 64, 0, 0, 3}, "ABCDE", {{0, 0}, {8, 0}, {16, 0}}},
      {"tab then wrap", {4, 0, 40, 64}, "\tAB", {{36, 0}, {4, 8}}},
      {"no wrap", {0, 0, 16, 64, 0, 1}, "ABC\nD", {{0, 0}, {8, 0}, {16, 0}, {0, 8}}},
      {"negative window", {-8, -16, 16, 16}, "ABC", {{-8, -16}, {0, -16}, {-8, -8}}},
      {"negative width wraps after every glyph", {0, 0, -8, 64}, "AB", {{0, 0}, {0, 8}}},
      {"negative height: the first line only", {0, 0, 256, -8}, "A\nB", {{0, 0}}},
  };
  open_count(1, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_stream(0, c.w, c.text);
    in_all_modes([&](RunMode mode) {
      flush(0);
      const Chain ch = chain(slot(0) + TEXTSTREAM_DRAW_MODE);
      std::vector<std::pair<s32, s32>> at;
      for (const Glyph &g : ch.glyphs) at.push_back({g.x, g.y});
      EXPECT_EQ(at, c.at) << psx_test::run_mode_name(mode);
      // The length is cleared even when the window or the capacity cut the text short.
      EXPECT_EQ(cpu.read_word(slot(0) + TEXTSTREAM_LENGTH), 0u);
    });
  }
}

TEST_F(TextFlushTest, ANoWrapBackgroundTakesTheTextsSizeAndGoesUnderIt) {
  struct Case {
    Window w;
    std::string text;
    u16 width, height;
  };
  // First case: the widest line ends at x 32, so the width is 32 - 16 = 16, and two lines of 8
  // make the height. In the second, 0 - 16 = -16 is stored as 0xFFF0.
  const Case cases[] = {
      {{16, 16, 256, 64, 0x60, 1}, "AB\nC", 16, 16},
      {{16, 16, 256, 64, 0x60, 1}, "ABC", 0xFFF0u, 8}, // no newline: widest stays 0
      {{16, 16, 256, 64, 0x62, 0}, "AB\nC", 256, 64},  // wrapping streams keep their window
      {{-16, -24, 256, 64, 0x60, 1}, "ABC\nD", 24, 16}, // 8 - -16 wide, -16 - (-24 - 8) high
  };
  open_count(2, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    put_stream(1, c.w, c.text);
    in_all_modes([&](RunMode mode) {
      flush(1);
      const Chain ch = chain(slot(1) + TEXTSTREAM_DRAW_MODE);
      ASSERT_GE(ch.nodes.size(), 2u) << psx_test::run_mode_name(mode);
      // It is linked after the glyphs, so it comes before them in the list and is painted beneath
      // them.
      EXPECT_EQ(ch.nodes[1], slot(1) & kEnd); // the background right behind the head
      // The head, the background and a sprite for each character but the newline; "AB\nC" gives 2
      // + 4 - 1 = 5. The formula allows for one newline at most.
      EXPECT_EQ(ch.nodes.size(), 2 + c.text.size() - (c.text.find('\n') != std::string::npos));
      EXPECT_EQ(half(slot(1) + 12), c.width);
      EXPECT_EQ(half(slot(1) + 14), c.height);
      EXPECT_EQ(half(slot(1) + 8), (u16)c.w.x);
      ASSERT_EQ(stub_calls(kLink).size(), ch.nodes.size() - 1);
      EXPECT_EQ(stub_calls(kLink).back().gpr[5], slot(1));
    });
  }
}

TEST_F(TextFlushTest, ANoWrapBackgroundShowsOneMoreLinePerFlush) {
  open_count(1, 0);
  put_stream(0, Window{0, 16, 256, 8, 0x60, 1}, "");
  in_all_modes([&](RunMode mode) {
    // The height written back is the next flush's limit. With y 16 and height 8, the first newline
    // reaches 24 and stops after A, leaving 16; the next flush then has room down to 32 and draws
    // B as well, leaving 24.
    const u32 heights[] = {16, 24, 24};
    const size_t drawn[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
      // The flush empties the text, so it is put back each time while the grown height stays.
      put_text(0, "A\nB\nC");
      flush(0);
      EXPECT_EQ(chain(slot(0) + TEXTSTREAM_DRAW_MODE).glyphs.size(), drawn[i]) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(slot(0) + 14), heights[i]) << i;
    }
  });
}

TEST_F(TextFlushTest, AnIdOutOfRangeFlushesTheDefaultStream) {
  struct Case {
    s32 id;
    u32 fallback, flushed;
  };
  open_count(2, 1);
  // With two streams open, id 2 is the first one out of range; id 1 is valid and ignores the
  // fallback.
  for (const Case &c : {Case{5, 1, 1}, Case{-1, 1, 1}, Case{2, 0, 0}, Case{1, 0, 1}}) {
    SCOPED_TRACE(c.id);
    put_stream(0, Window{}, "A");
    put_stream(1, Window{}, "BC");
    cpu.write_word(guest_text_default_stream, c.fallback);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(flush(c.id), slot(c.flushed) + TEXTSTREAM_DRAW_MODE) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(slot(c.flushed) + TEXTSTREAM_LENGTH), 0u);
      // The other stream keeps its text: "A" is 1 long, "BC" is 2.
      EXPECT_EQ(cpu.read_word(slot(c.flushed ^ 1) + TEXTSTREAM_LENGTH), c.flushed ? 1u : 2u);
    });
  }
}

TEST_F(TextFlushTest, ADefaultStreamNotOpenDrawsNothing) {
  open_count(0, 3);
  put_stream(3, Window{}, "AB");
  // A null text pointer is what marks the stream as not open. With a count of 0, id 0 leads to
  // this stream through the default.
  cpu.write_word(slot(3) + TEXTSTREAM_TEXT, 0);
  in_all_modes([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(flush(0), 0u) << psx_test::run_mode_name(mode);
    // The subtraction is unsigned, so an address below the 80-byte frame wraps to a huge value and
    // one comparison covers both ends.
    for (const auto &s : stores()) EXPECT_LT(s.address - (cpu.gpr[29] - 80u), 80u) << "only the frame is written";
    EXPECT_TRUE(stub_calls(kLinkInit).empty());
    EXPECT_TRUE(stub_calls(kListDraw).empty());
    EXPECT_EQ(cpu.read_word(slot(3) + TEXTSTREAM_LENGTH), 2u);
  });
}

} // namespace
