// Stores of a block with the card data watch armed: the watch traces the
// first store whose low byte is its byte, whatever the width or the bytes
// above it, and nothing else; until then the notes see every store, and
// those into watched pages and chunks keep their effects. Each run goes
// through every mode against its listing in the interpreter.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"

#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp_step.h"

#include <functional>

#include "translated/kit/xl_kit.h"
#include "core/bus/cpu_record.h"
#include "core/bus/store_diag/store_diag.h"

void xl_file_card_watch_fixture(XlSink &s);

XL_GAME_FN(80132000, 5, (80132014, 5))
XL_BLOCK(80132000)
  SW(80132000, a2, 0, a0);
  ADDIU(80132004, a2, a2, 1);
  ADDIU(80132008, a1, a1, -1);
  BNE(8013200C, a1, zero, 80132000, ADDIU(80132010, a0, a0, 4));
XL_BLOCK(80132014)
  SH(80132014, a2, 0, a0);
  ADDIU(80132018, a2, a2, 1);
  SB(8013201C, a2, 2, a0);
  JR(80132020, ra, ADDIU(80132024, v0, a2, 1));
XL_END

XL_FILE_END(card_watch_fixture)

namespace {

// The run: kWords words from `at`, then a half and a byte, ten stores.
constexpr u32 kRun = 0x80132000u, kWords = 8, kStores = kWords + 2;
constexpr u8 kByte = 0x5A;
constexpr u32 kPlain = 0x80180000u, kExecuted = 0x80181000u, kOverlay = 0x80182000u, kImage = 0x80133000u,
              kIntact = 0x80134000u;
constexpr u32 kWordPc = 0x80132000u, kHalfPc = 0x80132014u, kBytePc = 0x8013201Cu;

// What the watch must have traced: nothing (width 0), or the store at
// `offset` of `value` of `width` bytes from `pc`.
struct Traced {
  u32 width, offset, value, pc;
};

struct Case {
  const char *what;
  u32 at, first;
  Traced traced;
  u32 noted; // stores the notes see
  std::function<void()> arrange;
  std::function<bool()> effect;
};

// What a run left that the watch, the notes and the clock decide.
struct Seen {
  u64 cycles, traced_at; // the traced store's time from the run's start
  u64 noted, traced;
  PsxCardWriteRecord entry;
  bool effect;
  u32 pending_latency, load_stall_none;
};

u32 s_forwarded = 0;
void forward_word(u32 a, u32 v) { ++s_forwarded, psx_write_word(a, v); }
void forward_half(u32 a, u32 v) { ++s_forwarded, psx_write_half(a, v); }
void forward_byte(u32 a, u32 v) { ++s_forwarded, psx_write_byte(a, v); }

class KitCardWatchTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_card_watch_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_card_watch.s"), kRun);
  }
  void TearDown() override {
    card_data_writes_reset();
    GuestHarness::TearDown();
  }
  // The bus's own accessors, or forwarding ones (which take every store
  // through the call with the record written back).
  void set_accessors(bool through_call) {
    cpu.write_word = through_call ? forward_word : psx_write_word;
    cpu.write_half = through_call ? forward_half : psx_write_half;
    cpu.write_byte = through_call ? forward_byte : psx_write_byte;
    psx_cpu_store_accessors_changed(&cpu);
  }
  Seen run(const Case &c);
  void expect_described(const Case &c, const Seen &seen);
};

u32 page_bit(u32 (*word)(u32), u32 a) { return (word((a & PSX_RAM_MASK) >> 17) >> ((a >> 12) & 31)) & 1; }

Seen KitCardWatchTest::run(const Case &c) {
  dirty_ram_reset_for_boot();
  for (u32 i = 0; i < kWords + 1; ++i) put_word(c.at + 4 * i, 0);
  c.arrange();
  card_data_writes_reset();
  card_data_writes_arm(kByte, 11, 7, 1);
  Seen seen{};
  s_forwarded = 0;
  const u64 noted = g_dirty_ram_noted_stores, start = psx_get_cycle_count();
  EXPECT_EQ(call(kRun, {c.at, kWords, c.first}), c.first + kStores);
  seen.cycles = psx_get_cycle_count() - start;
  seen.noted = g_dirty_ram_noted_stores - noted;
  seen.effect = c.effect();
  seen.pending_latency = cpu.pending_latency;
  seen.load_stall_none = cpu.load_stall[PSX_LOAD_REG_NONE];
  const PsxCardWriteRecord *ring = nullptr;
  u32 head = 0;
  card_data_writes_get(&ring, &seen.traced, &head);
  if (seen.traced) {
    seen.entry = ring[0];
    seen.traced_at = ring[0].cycle - start;
  }
  return seen;
}

void KitCardWatchTest::expect_described(const Case &c, const Seen &seen) {
  EXPECT_EQ(seen.noted, c.noted);
  EXPECT_TRUE(seen.effect);
  for (u32 i = 0; i < kWords; ++i) EXPECT_EQ(word(c.at + 4 * i), c.first + i) << "word " << i;
  EXPECT_EQ(word(c.at + 4 * kWords), ((c.first + kWords + 1) & 0xFFu) << 16 | ((c.first + kWords) & 0xFFFFu));
  ASSERT_EQ(seen.traced, c.traced.width ? 1u : 0u);
  EXPECT_EQ(g_psx_store_diag_armed, c.traced.width ? 0 : PSX_STORE_DIAG_CARD) << "armed until it traced";
  if (!c.traced.width) return;
  const PsxCardWriteRecord &e = seen.entry;
  EXPECT_EQ(e.width, c.traced.width);
  EXPECT_EQ(e.ram_offset, c.traced.offset);
  EXPECT_EQ(e.value, c.traced.value);
  EXPECT_EQ(e.store_pc, c.traced.pc);
  EXPECT_EQ(e.state, 11u);
  EXPECT_EQ(e.data_index, 7u);
  EXPECT_EQ(e.slot, 1u);
  EXPECT_GT(seen.traced_at, 0u);
  EXPECT_LT(seen.traced_at, seen.cycles);
}

// With the bus's own accessors the stores the watch cannot see stay on the
// block's record; through forwarding ones every store takes the call. Both
// must leave the same trace (its time included), notes, effects, cycles
// and load state, as each case describes them; and so must every mode
// against the interpreter.
TEST_F(KitCardWatchTest, TheWatchTracesTheFirstStoreOfItsByteAndTheNotesSeeEveryStoreBefore) {
  u32 gen = 0;
  const u32 intact[2] = {kIntact, 0x40};
  const u32 back_at = kImage + 0x200, back_first = 0x1000;
  const u32 back_range[2] = {back_at, 0x40};
  const Case cases[] = {
      {"no store of the byte", kPlain, 0x100, {}, kStores, [] {}, [] { return true; }},
      {"only the bytes above the low one hold it", kPlain, 0x5A5A5A50u, {}, kStores, [] {}, [] { return true; }},
      {"the first word", kPlain, 0x1200005Au, {4, kPlain & PSX_RAM_MASK, 0x1200005Au, kWordPc}, 1, [] {},
       [] { return true; }},
      {"the third word", kPlain, 0x12345658u, {4, (kPlain & PSX_RAM_MASK) + 8, 0x1234565Au, kWordPc}, 3, [] {},
       [] { return true; }},
      {"the half", kPlain, 0x7052u, {2, (kPlain & PSX_RAM_MASK) + 32, 0x705Au, kHalfPc}, kWords + 1, [] {},
       [] { return true; }},
      {"the byte", kPlain, 0x51u, {1, (kPlain & PSX_RAM_MASK) + 34, 0x5Au, kBytePc}, kStores, [] {},
       [] { return true; }},
      {"a run from a plain page into an executed one", kExecuted - 16, 0x100, {}, kStores,
       [] { interp_mark_executed(kExecuted + 0x40); },
       [] { return !interp_executed_bit((kExecuted + 0x40) & PSX_RAM_MASK); }},
      // Its seventh word is traced; the page's watch sees the stores after.
      {"a run into an overlay's watch page", kOverlay - 8, 0x54, {4, (kOverlay & PSX_RAM_MASK) + 16, 0x5Au, kWordPc},
       kStores,
       [&] {
         overlay_watch_set_range(kOverlay & PSX_RAM_MASK, 0x1000);
         gen = overlay_watch_pagegen_sum(kOverlay & PSX_RAM_MASK, 0x1000);
       },
       [&] { return overlay_watch_pagegen_sum(kOverlay & PSX_RAM_MASK, 0x1000) == gen + kStores - 2; }},
      {"a low page", 0x80009000u, 0x100, {}, kStores, [] {}, [] { return dirty_ram_is_dirty(0x9000u) != 0; }},
      {"a page of the text image", kImage, 0x100, {}, kStores, [] {},
       [] { return page_bit(dirty_ram_text_modified_bitmap_word, kImage) == 1; }},
      {"a chunk the text guard holds intact", kIntact, 0x100, {}, kStores,
       [&] { ASSERT_EQ(dirty_ram_text_native_ok_ranges(intact, 1), 1); },
       [&] { return dirty_ram_text_native_ok_ranges(intact, 1) == 0; }},
      // A chunk of an image page a store made differ, which the guard knows
      // differs, and which the run's stores put back as the image holds it:
      // the notes see each store, so the guard compares the chunk again and
      // finds it equal.
      {"a chunk of a differing image page the run puts back", back_at, back_first, {}, kStores,
       [&] {
         u32 image[kWords + 1];
         for (u32 i = 0; i < kWords; ++i) image[i] = back_first + i;
         image[kWords] = ((back_first + kWords + 1) & 0xFFu) << 16 | ((back_first + kWords) & 0xFFFFu);
         dirty_ram_text_bless(back_at & PSX_RAM_MASK, reinterpret_cast<const u8 *>(image), sizeof image);
         psx_write_word(kImage + 0x100, 1);
         ASSERT_EQ(page_bit(dirty_ram_text_modified_bitmap_word, kImage), 1u);
         ASSERT_EQ(dirty_ram_text_native_ok_ranges(back_range, 1), 0);
       },
       [&] {
         int settled = 0;
         return dirty_ram_text_native_ok_ranges_settled(back_range, 1, 0, &settled) == 1 && settled == 1;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_accessors(false);
    run(c); // the lines held from here on
    const Seen plain = run(c);
    expect_described(c, plain);
    set_accessors(true);
    const Seen through = run(c);
    set_accessors(false);
    EXPECT_EQ(s_forwarded, kStores);
    EXPECT_EQ(through.cycles, plain.cycles);
    EXPECT_EQ(through.traced_at, plain.traced_at);
    EXPECT_EQ(through.noted, plain.noted);
    EXPECT_EQ(through.effect, plain.effect);
    EXPECT_EQ(through.pending_latency, plain.pending_latency);
    EXPECT_EQ(through.load_stall_none, plain.load_stall_none);
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      expect_described(c, run(c));
    });
  }
}

} // namespace
