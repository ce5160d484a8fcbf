// The kernel's fast fill over counts and start alignments under the two
// entry tables its steps allow: the shipped one, which aligns the start
// (so a fill of 32 or more from 1 or 3 modulo 4 covers a2 + 2 or a2 - 2
// bytes), and one that keeps the count. Every case also runs interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include <array>

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kFill = 0x540u, kTable = 0x5A8u;
constexpr std::array<u32, 4> kAligning = {0x5D0u, 0x5B8u, 0x5C0u, 0x5C8u}; // shipped
constexpr std::array<u32, 4> kKeeping = {0x5D0u, 0x5C8u, 0x5C0u, 0x5B8u};
constexpr u32 kBase = 0x80020000u;
constexpr u8 kUntouched = 0xEE;

// Leading byte stores of an entry: 0x5B8 three, ... 0x5D0 none.
u32 leading(u32 entry) { return (0x5D0u - entry) / 8u; }

class FastFillTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    record_stores();
  }
  void use_table(const std::array<u32, 4> &t) { put_kernel_words(kTable, {t[0], t[1], t[2], t[3]}); }
  void clear_area(u32 bytes) {
    for (u32 a = kBase - 8; a < kBase + bytes + 8; ++a) cpu.write_byte(a, kUntouched);
  }
  u32 count_stores(u32 width) {
    u32 n = 0;
    for (const Access &s : stores()) n += s.width == width;
    return n;
  }
};

TEST_F(FastFillTest, EachCountAndAlignmentStoresWhatItsTableGives) {
  struct Case {
    u32 count;
    bool aligned_only;
  };
  const Case counts[] = {{0, false}, {1, false}, {31, false}, {32, false}, {34, false}, {256, true}, {0x1000, true}};
  for (const auto *table : {&kAligning, &kKeeping}) {
    use_table(*table);
    for (const Case &c : counts) {
      for (u32 align = 0; align < (c.aligned_only ? 1u : 4u); ++align) {
        SCOPED_TRACE(testing::Message() << (table == &kAligning ? "aligning" : "keeping") << " table, count "
                                        << c.count << ", start + " << align);
        clear_area(c.count + 4);
        const u32 a0 = kBase + align;
        // Below 32 a byte run; else the table's leading bytes, 256-byte
        // turns of 64 words and the rest of a2 - align a byte at a time.
        const u32 lead = c.count < 32 ? 0 : leading((*table)[align]);
        const u32 after = c.count < 32 ? 0 : c.count - align;
        const u32 words = (after >> 8) * 64;
        const u32 bytes = c.count < 32 ? c.count : lead + (after & 0xFF);
        const u32 cover = bytes + 4 * words;
        in_all_modes([&](RunMode) {
          EXPECT_EQ(call(kFill, {a0, 0x5A, c.count}), a0) << "v0 is the start";
          EXPECT_EQ(count_stores(1), bytes);
          EXPECT_EQ(count_stores(4), words);
          EXPECT_EQ(cpu.read_byte(a0 - 1) & 0xFFu, kUntouched);
          for (u32 i = 0; i < cover; ++i) ASSERT_EQ(cpu.read_byte(a0 + i) & 0xFFu, 0x5Au) << "byte " << i;
          EXPECT_EQ(cpu.read_byte(a0 + cover) & 0xFFu, kUntouched);
        });
        if (table == &kAligning && c.count >= 32 && (align & 1u))
          EXPECT_EQ(cover, align == 1 ? c.count + 2 : c.count - 2) << "the shipped table's cover";
        else
          EXPECT_EQ(cover, c.count);
      }
    }
  }
}

TEST_F(FastFillTest, BytesTakeTheLowByteAndWordsTheWholeRegistersPattern) {
  clear_area(0x110);
  const u32 a0 = kBase + 1;
  in_all_modes([&](RunMode) {
    // Three leading bytes, one turn of 64 words, two bytes after it.
    EXPECT_EQ(call(kFill, {a0, 0x100, 259}), a0);
    for (u32 i = 0; i < 3; ++i) EXPECT_EQ(cpu.read_byte(a0 + i) & 0xFFu, 0u);
    for (u32 i = 0; i < 64; ++i) ASSERT_EQ(word(kBase + 4 + 4 * i), 0x01010100u) << i;
    EXPECT_EQ(half(kBase + 0x104), 0u);
    EXPECT_EQ(cpu.read_byte(kBase + 0x106) & 0xFFu, kUntouched);
    EXPECT_EQ(count_stores(1), 5u);
  });
}

TEST_F(FastFillTest, AnEntryTheFillDoesNotHaveLeavesThroughTheDispatcher) {
  constexpr u32 kElsewhere = 0x80123400u;
  use_table({kAligning[0], kElsewhere, kAligning[2], kAligning[3]});
  stub(kElsewhere, 0x77u);
  in_all_modes([&](RunMode) {
    call(kFill, {kBase + 1, 0xFF, 40});
    ASSERT_EQ(stub_calls(kElsewhere).size(), 1u);
    const psx_test::StubCall &s = stub_calls(kElsewhere)[0];
    EXPECT_EQ(s.gpr[2], kBase + 1) << "v0";
    EXPECT_EQ(s.gpr[8], 0u) << "t0: no 256-byte turn";
    EXPECT_EQ(s.gpr[9], 39u) << "t1: the bytes after the alignment step";
    EXPECT_EQ(s.gpr[5], 0xFFFFFFFFu) << "a1: the pattern";
    EXPECT_TRUE(stores().empty());
  });
}

} // namespace
} // namespace cd_test
