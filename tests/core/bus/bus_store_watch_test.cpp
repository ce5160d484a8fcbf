// A RAM store reaches the code-integrity notes when its page is watched
// (the first 64 KiB until a store made the page dirty, executed code, overlay watch pages, the text image
// until a store made the page differ), its chunk holds code the text guard
// found intact, or a store diagnostic is armed, and only then.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/bus/ram_store/ram_store.h"
#include "tests/core/bus/bus_fixture.h"

#include <cstring>
#include <functional>

namespace core_test {
namespace {

using BusStoreWatch = BusTest;

// kPlain lies above the first 64 KiB and outside the text image, so its page is unwatched until a
// test arranges a watch. The image is one 4 KiB page of zeros, so storing any nonzero value there
// makes it differ.
constexpr u32 kPlain = 0x00100000u, kTextLo = 0x00120000u, kTextSize = 0x1000u;
u8 s_text_image[kTextSize];

// One bit stands for a 4 KiB page and one word for 32 pages. For kPlain, 0x100000 >> 17 gives word
// 8 and page 256 & 31 gives bit 0. The argument must be a RAM offset: a segment address such as
// 0x80000000 would index far beyond it.
void set_exec_page(u32 offset) { g_dirty_ram_exec_page_bitmap[offset >> 17] |= 1u << ((offset >> 12) & 31); }
bool exec_page(u32 offset) { return (g_dirty_ram_exec_page_bitmap[offset >> 17] >> ((offset >> 12) & 31)) & 1; }

TEST_F(BusStoreWatch, OnlyWatchedPagesAndArmedDiagnosticsReachTheNotes) {
  struct Case {
    const char *what;
    std::function<void()> arrange;
    // Either a bare RAM offset or an address in the 0x80000000 or 0xA0000000 segment; the check of
    // the stored byte masks it down to the offset.
    u32 address;
    unsigned width;
    bool noted;
  };
  const Case cases[] = {
      {"a page nothing watches", [] {}, 0x80000000u | kPlain, 4, false},
      {"its half and byte stores", [] {}, 0xA0000000u | (kPlain + 0x802), 2, false},
      {"the first 64 KiB", [] {}, 0x80008000u, 4, true},
      {"a low page a store made dirty", [] { psx_write_byte(0x80008010u, 1); }, 0x80008000u, 4, false},
      {"a low page marked as loaded code", [] { dirty_ram_mark_executable_range(0x8010u, 4); }, 0x80008000u, 4,
       false},
      {"a mark from a dirty low page into the next one",
       [] {
         dirty_ram_mark_executable_range(0x8000u, 4);
         // Eight bytes from 0x8FFC end at 0x9004, so the mark spills into the page at 0x9000,
         // which then counts as dirty too. In the next row four bytes end exactly at 0x9000 and
         // leave that page watched.
         dirty_ram_mark_executable_range(0x8FFCu, 8);
       },
       0x80009010u, 4, false},
      {"the low page after a marked one", [] { dirty_ram_mark_executable_range(0x8FFCu, 4); }, 0x80009000u, 4,
       true},
      {"an executed page", [] { set_exec_page(kPlain); }, kPlain + 0x10, 1, true},
      {"an overlay watch page", [] { overlay_watch_set_range(kPlain + 0x3000, 0x1000); }, kPlain + 0x3FFC, 4, true},
      {"a watch cleared again",
       [] {
         overlay_watch_set_range(kPlain + 0x3000, 0x1000);
         overlay_watch_clear_range(kPlain + 0x3000, 0x1000);
       },
       kPlain + 0x3FFC, 4, false},
      {"the text image", [] { dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize); }, kTextLo + 0x800, 4,
       true},
      {"a store that starts 2 bytes before the image",
       [] { dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize); }, kTextLo - 2, 4, true},
      {"the page after the image", [] { dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize); },
       kTextLo + kTextSize + 0x10, 4, false},
      {"an image page a store made differ",
       [] {
         dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize);
         // The image holds 0 here, so this store makes the page differ. The store under test then
         // hits another part of the same page and is no longer noted.
         psx_write_word(kTextLo + 0x100, 1);
       },
       kTextLo + 0x900, 4, false},
      {"a chunk of it held equal to the image",
       [] {
         dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize);
         psx_write_word(kTextLo + 0x100, 1);
         // A pair of start and length in bytes. The page already differs through the store at
         // 0x100, but this stretch still equals the image. The tested store at 0xCFC lies beyond
         // its 0x40 bytes and is noted all the same, because the guard watches the whole chunk.
         const u32 code[2] = {kTextLo + 0xC00, 0x40};
         // A failed ASSERT leaves only this lambda, so the store below would still run.
         ASSERT_EQ(dirty_ram_text_native_ok_ranges(code, 1), 1);
       },
       kTextLo + 0xCFC, 4, true},
      {"a misaligned word that may reach into the next chunk", [] {}, kPlain + 0x2FE, 4, true},
      {"the parity trace armed", [] { parity_trace_arm(1); }, kPlain, 4, true},
      {"the card data watch armed", [] { card_data_writes_arm(0x5A, 1, 0, 0); }, kPlain, 4, true},
  };
  for (const Case &c : cases) {
    dirty_ram_reset_for_boot();
    c.arrange();
    // Taken after arrange, whose own stores may be noted as well and must not count.
    const u64 before = g_dirty_ram_noted_stores;
    const u32 value = 0x12345678u;
    if (c.width == 4)
      psx_write_word(c.address, value);
    else if (c.width == 2)
      psx_write_half(c.address, value);
    else
      psx_write_byte(c.address, value);
    EXPECT_EQ(g_dirty_ram_noted_stores - before, c.noted ? 1u : 0u) << c.what;
    u8 first = 0;
    // Memory is little-endian, so the low byte 0x78 lands at the store's own address for a word, a
    // half and a byte alike, and one check serves all widths.
    std::memcpy(&first, memory_get_ram_ptr() + (c.address & PSX_RAM_MASK), 1);
    EXPECT_EQ(first, 0x78u) << c.what << ": the store lands either way";
    // An armed diagnostic brings every store to the notes, so both are let go before the next row.
    parity_trace_arm(0);
    card_data_writes_reset();
  }
}

// What the notes do still happens: the executed page's bits drop, the
// overlay page's generation moves, the low page turns dirty.
TEST_F(BusStoreWatch, WatchedStoresKeepTheirEffects) {
  dirty_ram_reset_for_boot();
  set_exec_page(kPlain);
  psx_write_word(0x80000000u | kPlain, 1);
  EXPECT_FALSE(exec_page(kPlain));
  // The watch map has the same layout of pages and bits as the executed-page map. When the
  // executed bit drops, the watch must drop with it, or the second store below would still be
  // noted.
  EXPECT_EQ(g_dirty_ram_store_watch[kPlain >> 17] >> ((kPlain >> 12) & 31) & 1, 0u) << "no longer watched";
  const u64 noted = g_dirty_ram_noted_stores;
  psx_write_word(0x80000000u | kPlain, 2);
  EXPECT_EQ(g_dirty_ram_noted_stores, noted) << "the page is plain again";

  overlay_watch_set_range(kPlain + 0x5000, 0x1000);
  // The sum spans a single page, so one store raises it by exactly 1.
  const u32 gen = overlay_watch_pagegen_sum(kPlain + 0x5000, 0x1000);
  psx_write_half(0x80000000u | (kPlain + 0x5010), 7);
  EXPECT_EQ(overlay_watch_pagegen_sum(kPlain + 0x5000, 0x1000), gen + 1);

  EXPECT_FALSE(dirty_ram_is_dirty(0x9000u));
  psx_write_byte(0x80009000u, 1);
  EXPECT_TRUE(dirty_ram_is_dirty(0x9000u));
}

// An armed store diagnostic brings every store to the notes: each is
// counted, and one a watch or the text guard needs still has its effect.
TEST_F(BusStoreWatch, UnderAnArmedDiagnosticTheNotesKeepTheirEffects) {
  // Written by one row's arrange and read by its effect. Both lambdas capture it by reference, so
  // it is declared ahead of the table.
  u32 gen = 0;
  const struct {
    const char *what;
    std::function<void()> arrange;
    u32 offset;
    std::function<bool()> effect;
  } cases[] = {
      {"a page nothing watches", [] {}, kPlain + 0x20, [] { return true; }},
      {"an executed page", [] { set_exec_page(kPlain); }, kPlain + 0x10, [] { return !exec_page(kPlain); }},
      {"an overlay watch page",
       [&] {
         overlay_watch_set_range(kPlain + 0x3000, 0x1000);
         gen = overlay_watch_pagegen_sum(kPlain + 0x3000, 0x1000);
       },
       kPlain + 0x3FFC, [&] { return overlay_watch_pagegen_sum(kPlain + 0x3000, 0x1000) == gen + 1; }},
      {"a low page", [] { psx_write_byte(0x80009000u, 1); }, 0x9004u, [] { return dirty_ram_is_dirty(0x9000u); }},
      {"a chunk of the image a store made differ, equal again",
       [] {
         // RAM must match the zero image first, so that the store of 1 is the only difference. The
         // store under test then puts 0 back in the same word and makes the chunk equal again.
         std::memset(memory_get_ram_ptr() + kTextLo, 0, kTextSize);
         dirty_ram_register_text_image(kTextLo, s_text_image, kTextSize);
         psx_write_word(0x80000000u | (kTextLo + 0x100), 1);
       },
       kTextLo + 0x100,
       [] {
         const u32 code[2] = {0x80000000u | (kTextLo + 0x100), 0x40};
         int settled = 0;
         // Both results count: the range is accepted and reported as settled.
         return dirty_ram_text_native_ok_ranges_settled(code, 1, 0, &settled) == 1 && settled == 1;
       }},
  };
  for (const auto &c : cases) {
    dirty_ram_reset_for_boot();
    // Removes the image that an earlier row may have registered, so that a row sees only the
    // watches it arranges.
    dirty_ram_unregister_text_image();
    c.arrange();
    card_data_writes_arm(0x5A, 1, 0, 0);
    const u64 before = g_dirty_ram_noted_stores;
    // The image row needs this 0 to become equal again. It also lacks the watched byte 0x5A, which
    // would end the card watch's trace.
    psx_write_word(0x80000000u | c.offset, 0);
    EXPECT_EQ(g_dirty_ram_noted_stores - before, 1u) << c.what;
    EXPECT_TRUE(c.effect()) << c.what;
    card_data_writes_reset();
  }
  dirty_ram_unregister_text_image();
}

// The chunk map past the card data watch leaves a chunk open only while
// that watch is the one store diagnostic armed and nothing else closes the
// gate; every change of the diagnostics decides it again.
TEST_F(BusStoreWatch, TheMapPastTheCardWatchIsOpenOnlyWhileItIsTheOneDiagnostic) {
  const struct {
    const char *what;
    std::function<void()> arrange;
    bool open;
  } cases[] = {
      {"nothing armed", [] {}, false},
      {"the card watch", [] { card_data_writes_arm(0x5A, 1, 0, 0); }, true},
      {"the card watch and the parity trace",
       [] {
         card_data_writes_arm(0x5A, 1, 0, 0);
         parity_trace_arm(1);
       },
       false},
      {"the parity trace, then the card watch",
       [] {
         // The same two diagnostics armed in the opposite order: the map must be closed either
         // way.
         parity_trace_arm(1);
         card_data_writes_arm(0x5A, 1, 0, 0);
       },
       false},
      {"the card watch after the parity trace let go",
       [] {
         card_data_writes_arm(0x5A, 1, 0, 0);
         parity_trace_arm(1);
         // Letting the parity trace go must open the map again without arming the card watch a
         // second time.
         parity_trace_arm(0);
       },
       true},
      {"the card watch after it traced its byte",
       [] {
         card_data_writes_arm(0x5A, 1, 0, 0);
         // This stores the byte the watch was armed for. Once it is traced, the map closes
         // although the watch was not reset; arming again, as in the next row, reopens it.
         psx_write_byte(0x80000000u | (kPlain + 0x40), 0x5A);
       },
       false},
      {"the card watch armed again after it traced",
       [] {
         card_data_writes_arm(0x5A, 1, 0, 0);
         psx_write_byte(0x80000000u | (kPlain + 0x40), 0x5A);
         card_data_writes_arm(0x5A, 1, 0, 0);
       },
       true},
      {"the card watch with the cache isolated",
       [] {
         card_data_writes_arm(0x5A, 1, 0, 0);
         // A hold closes the gate for its own reason, whatever the diagnostics say.
         psx_store_gate_hold(PSX_STORE_GATE_ISOLATED, 1);
       },
       false},
  };
  for (const auto &c : cases) {
    dirty_ram_reset_for_boot();
    c.arrange();
    EXPECT_EQ(psx_store_gate_open(g_psx_store_gate_past_card_watch, kPlain), c.open) << c.what;
    // The low page is closed by its own watch in every row, even where the card watch opens the
    // map for kPlain.
    EXPECT_FALSE(psx_store_gate_open(g_psx_store_gate_past_card_watch, 0x8000u)) << c.what << ": a watched low page";
    // Released after every row, also those that never took the hold, because a hold left over
    // would close the map for the rows that expect it open.
    psx_store_gate_hold(PSX_STORE_GATE_ISOLATED, 0);
    parity_trace_arm(0);
    card_data_writes_reset();
  }
}

} // namespace
} // namespace core_test
