// The secondary-kind records in every run mode: the marked kinds' records
// moved together at the aligned start, the table pointing at them, the
// load address behind them.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

// Runs the routine at kKeep with its two callees stubbed and checks which 32-byte records survive
// and where they end up. SetUp loads the listing and makes the row load write a known pattern at
// its first argument, while mark() sets up the marks for one case. The test then moves a write
// cursor through the kinds and compares the table, the moved bytes and the final load address with
// it.
constexpr u32 kKeep = 0x800F7FFCu, kMarks = 0x800F55F4u, kRowLoad = 0x800F7F98u;

// Kind 1, offset 2 gives 32 + 2 + 0x41 = 0x63; the sum is cut to one byte.
u8 record_byte(u32 kind, u32 offset) { return (u8)(kind * 32 + offset + 0x41); }

class SecondaryKindsTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("secondary_kinds.s"), kKeep);
    stub(kRowLoad, 0x4C0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      for (u32 k = 0; k < SECONDARY_KINDS; ++k)
        for (u32 o = 0; o < SECONDARY_KIND_RECORD_SIZE; ++o) c.write_byte(at.gpr[4] + 32 * k + o, record_byte(k, o));
    });
  }
  void mark(const std::vector<bool> &used) {
    // The marks are k + 1 and not a plain 1, so a routine that accepted only the value 1 would
    // lose the kinds after the first.
    stub(kMarks, 0, psx_test::kCallerSaved, [used](CPUState &c, const psx_test::StubCall &at) {
      for (u32 k = 0; k < SECONDARY_KINDS; ++k) c.write_byte(at.gpr[4] + k, used[k] ? (u8)(k + 1) : 0);
    });
  }
};

TEST_F(SecondaryKindsTest, KeepsTheMarkedRecordsTogether) {
  std::vector<bool> none(38, false), all(38, true), last(38, false), some(38, false);
  last[37] = true;
  for (const u32 k : {0u, 1u, 5u, 6u, 20u, 37u}) some[k] = true;
  const struct {
    std::vector<bool> used;
    u32 load_address;
  } cases[] = {{none, 0x80020001u}, {all, 0x80020000u}, {last, 0x80020002u}, {some, 0x80020003u}};
  for (const auto &c : cases) {
    mark(c.used);
    put_word(guest_load_address, c.load_address);
    // Rounds up to a word boundary: 0x80020001, 0x80020002 and 0x80020003 become 0x80020004, while
    // 0x80020000 stays.
    const u32 start = (c.load_address + 3) & ~3u;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kKeep), 0u + 32 * (u32)std::count(c.used.begin(), c.used.end(), true)) << run_mode_name(mode);
      const auto &marks = stub_calls(kMarks);
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(marks[0].gpr[5], 38u);
      EXPECT_EQ(marks[0].gpr[4], marks[0].gpr[29] + 16); // in the routine's frame
      ASSERT_EQ(stub_calls(kRowLoad).size(), 1u);
      EXPECT_EQ(stub_calls(kRowLoad)[0].gpr[4], start);
      u32 w = start;
      for (u32 k = 0; k < SECONDARY_KINDS; ++k) {
        if (!c.used[k]) {
          EXPECT_EQ(word(guest_secondary_kind_records + 4 * k), 0u) << k;
          continue;
        }
        EXPECT_EQ(word(guest_secondary_kind_records + 4 * k), w) << k;
        for (u32 o = 0; o < 32; ++o) ASSERT_EQ(byte(w + o), record_byte(k, o)) << k << " " << o;
        // Only a kept kind advances the cursor. With kinds 0, 1, 5, 6, 20 and 37 marked, kind 20
        // lands at start + 128 and the routine returns 192.
        w += 32;
      }
      EXPECT_EQ(word(guest_load_address), w);
      // Behind the kept records the rest is as loaded.
      for (u32 a = w; a < start + 32 * SECONDARY_KINDS; ++a)
        ASSERT_EQ(byte(a), record_byte((a - start) / 32, (a - start) % 32)) << std::hex << a;
    });
  }
}

} // namespace
