// Dirty pages, the text-image guard and the kernel bless, fed by real stores
// through the bus.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/bios_backend.h"
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "tests/core/bus/bus_fixture.h"
#include "core/hle/hle.h"

#include <cstring>
#include <vector>

namespace core_test {
namespace {

// Base fixture for the cases on dirty pages, the text guard and the kernel bless. The overlay
// floor, the active back end and the kept verdicts are process-wide, so SetUp and TearDown put
// them into a known state around each case.
class CodeIntegrity : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    g_overlay_region_floor = 0x98000u;
    dirty_ram_reset_for_boot();
    psx_kernel_bless_reset_for_boot();
  }
  // The back end without bodies is activated before the reset, so neither a case's body table nor
  // verdicts taken from it carry over into the next case.
  void TearDown() override {
    psx_bios_activate(&s_no_bodies);
    psx_kernel_bless_reset_for_boot();
    BusTest::TearDown();
  }
  // Reads the stored bit alone, whereas dirty_ram_is_dirty also answers 1 for the overlay region.
  // Page 0x97 is bit 23 of word 4.
  static int page_dirty_bit(u32 page) { return (dirty_ram_get_bitmap_word(page >> 5) >> (page & 31)) & 1; }
  static const PsxBiosImage s_image;
  static const PsxBiosBackend s_no_bodies;
};

// Kernel window [0x500, 0x4BA0) copied from ROM offset 0x10000.
const PsxBiosImage CodeIntegrity::s_image = {0x500u, 0x4BA0u, 0x10000u, 0u, 0u, 0x80000u, 0u, 0u, "", "KB", 0u};
const PsxBiosBackend CodeIntegrity::s_no_bodies = {&s_image, nullptr, nullptr, nullptr, 0};

TEST_F(CodeIntegrity, FreshStartCountsOnlyTheOverlayRegionAsDirty) {
  EXPECT_EQ(dirty_ram_is_dirty(0x98000u), 1);
  EXPECT_EQ(dirty_ram_is_dirty(0x97FFFu), 0);
  EXPECT_EQ(dirty_ram_is_dirty(0x200000u), 0) << "outside RAM";
  // The overlay region is dirty by its address, not by its bits: the query says 1 for 0x98000
  // while the whole bitmap is zero.
  for (u32 i = 0; i < dirty_ram_get_bitmap_word_count(); ++i) EXPECT_EQ(dirty_ram_get_bitmap_word(i), 0u);
}

TEST_F(CodeIntegrity, CpuStoresMarkOnlyTheFirst64KiBButDmaMarksAnywhere) {
  // The generation moves when a page turns from clean to dirty, so it stands still both for a
  // store above 64 KiB and for a second store into a dirty page.
  const u32 gen = g_dirty_ram_code_gen;
  cpu.write_word(0x80020000u, 0x1234u);
  EXPECT_EQ(dirty_ram_is_dirty(0x20000u), 0);
  EXPECT_EQ(g_dirty_ram_code_gen, gen);
  cpu.write_byte(0x80003001u, 7u);
  EXPECT_EQ(dirty_ram_is_dirty(0x3000u), 1);
  EXPECT_EQ(g_dirty_ram_code_gen, gen + 1);
  cpu.write_byte(0x80003002u, 7u);
  EXPECT_EQ(g_dirty_ram_code_gen, gen + 1) << "a page already dirty changes nothing";
  dirty_ram_mark_executable_range(0x20000u, 4);
  EXPECT_EQ(dirty_ram_is_dirty(0x20000u), 1);
  EXPECT_EQ(dirty_ram_is_dirty(0x21000u), 0);
}

TEST_F(CodeIntegrity, RangesAreClippedToTheLastPage) {
  // The range ends at 0x201000, one page past RAM. Page 511, which is bit 31 of word 15, is the
  // last one there is to mark.
  dirty_ram_mark_executable_range(0x1FF000u, 0x2000u);
  EXPECT_EQ(dirty_ram_get_bitmap_word(15), 0x80000000u);
  for (u32 i = 0; i < 15; ++i) EXPECT_EQ(dirty_ram_get_bitmap_word(i), 0u);
  // Start plus length overflows 32 bits here and comes out as 0x1FFFFB, below the start, so the
  // end has to be clipped without trusting the plain sum.
  dirty_ram_mark_executable_range(0x1FFFFCu, 0xFFFFFFFFu);
  EXPECT_EQ(dirty_ram_get_bitmap_word(0), 0u) << "a wrapping end does not reach page 0";
  const u32 gen = g_dirty_ram_code_gen;
  // A start outside RAM and a length of zero are both no-ops: no bit is set and the generation
  // stays.
  dirty_ram_mark_executable_range(0x200000u, 16);
  dirty_ram_mark_executable_range(0x1000u, 0);
  EXPECT_EQ(g_dirty_ram_code_gen, gen);
  EXPECT_EQ(page_dirty_bit(1), 0);
}

TEST_F(CodeIntegrity, BaselineClearAndSavestateWords) {
  // Marks all 512 pages, so that the clear has something to remove everywhere and whatever is
  // still set afterwards was kept on purpose.
  dirty_ram_mark_executable_range(0x0u, 0x200000u);
  dirty_ram_clear_image_baseline();
  EXPECT_EQ(dirty_ram_get_bitmap_word(0), 0xFFFFu) << "pages 0-15 stay";
  EXPECT_EQ(page_dirty_bit(0x97), 0);
  EXPECT_EQ(page_dirty_bit(0x98), 1) << "the overlay region stays";
  // Twenty words are offered to a bitmap of 16 (512 pages, 32 to a word). The surplus is ignored,
  // and word 16 reads as 0.
  const u32 words[20] = {1u, 2u, 3u};
  dirty_ram_set_bitmap_words(words, 20);
  EXPECT_EQ(dirty_ram_get_bitmap(), 1u);
  EXPECT_EQ(dirty_ram_get_bitmap_word(2), 3u);
  EXPECT_EQ(dirty_ram_get_bitmap_word(15), 0u);
  EXPECT_EQ(dirty_ram_get_bitmap_word(16), 0u);
}

TEST_F(CodeIntegrity, StoresDropTheExecutedBitsOfTheirPage) {
  // The page bitmap has a bit per page, so 0x6 is pages 1 and 2. The PC bitmap has a bit per
  // instruction word, 1024 to a page, so a page takes 32 bitmap words and page 1 starts at index
  // 32.
  g_dirty_ram_exec_page_bitmap[0] = 0x6u;
  g_dirty_ram_exec_pc_bitmap[32] = 0xFFu; // page 1
  g_dirty_ram_exec_pc_bitmap[64] = 0xFFu; // page 2
  cpu.write_word(0x80001000u, 1u);
  EXPECT_EQ(g_dirty_ram_exec_pc_bitmap[32], 0u);
  EXPECT_EQ(g_dirty_ram_exec_pc_bitmap[64], 0xFFu);
  EXPECT_EQ(g_dirty_ram_exec_page_bitmap[0], 0x4u);
}

// A write around the bus drops the executed bits of the words it touches,
// not the rest of their pages, and moves on the host-write generation of
// each page it touches; a restore and a boot touch all of RAM.
TEST_F(CodeIntegrity, HostWritesDropTheExecutedBitsOfTheWordsTheyTouch) {
  constexpr u32 kAll = PSX_RAM_SIZE;
  // One row per way of writing RAM without a CPU store. The byte range is widened to whole words:
  // two bytes at 0x100B touch 0x100B and 0x100C, so the words from 0x1008 up to 0x1010 lose their
  // bits. The writers are lambdas without captures because they are held as plain function
  // pointers.
  struct Case {
    const char *writer;
    void (*write)();
    u32 lo, end;      // the words [lo, end) lose their bits
    // Word-wise clearing leaves the page bit set even when a whole page has lost its words; of
    // these writers the boot alone clears it.
    u32 pages_after;  // the executed pages then
  } cases[] = {
      {"one word", [] { dirty_ram_note_host_write(0x1008u, 4); }, 0x1008u, 0x100Cu, 0x6u},
      {"bytes across two words", [] { dirty_ram_note_host_write(0x100Bu, 2); }, 0x1008u, 0x1010u, 0x6u},
      {"across a page's end", [] { dirty_ram_note_host_write(0x1FF9u, 0xCu); }, 0x1FF8u, 0x2008u, 0x6u},
      {"a whole page and a word", [] { dirty_ram_note_host_write(0x1000u, 0x1004u); }, 0x1000u, 0x2004u, 0x6u},
      {"past the end of RAM", [] { dirty_ram_note_host_write(kAll - 8u, 64); }, kAll - 8u, kAll, 0x6u},
      {"marked as code", [] { dirty_ram_mark_executable_range(0x2010u, 8); }, 0x2010u, 0x2018u, 0x6u},
      {"a restore", [] { overlay_watch_invalidate_after_ram_restore(); }, 0, kAll, 0x6u},
      {"a boot", [] { dirty_ram_reset_for_boot(); }, 0, kAll, 0},
  };
  // A bitmap word covers 32 instructions, or 128 bytes, hence the shift by 7. Address 0x1008 is
  // bit 2 of word 32.
  const auto bit = [](u32 a) { return (g_dirty_ram_exec_pc_bitmap[a >> 7] >> ((a >> 2) & 31)) & 1u; };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.writer);
    // Each row starts from the same filled bitmaps, or bits cleared by an earlier writer would
    // pass for the work of this one.
    std::memset(g_dirty_ram_exec_pc_bitmap, 0, sizeof g_dirty_ram_exec_pc_bitmap);
    std::memset(&g_dirty_ram_exec_pc_bitmap[32], 0xFF, 64 * sizeof(u32)); // pages 1 and 2
    g_dirty_ram_exec_pc_bitmap[DIRTY_RAM_PC_BITMAP_WORDS - 1] = 0xFFFFFFFFu; // the last 32 words
    g_dirty_ram_exec_page_bitmap[0] = 0x6u;
    // The generations are copied before the write and compared for inequality alone, so a writer
    // may move one by more than a single step.
    std::vector<u32> gen(g_dirty_ram_host_write_gen, g_dirty_ram_host_write_gen + DIRTY_RAM_PAGES);
    c.write();
    for (u32 a = 0x1000u; a < 0x3000u; a += 4) ASSERT_EQ(bit(a), a < c.lo || a >= c.end ? 1u : 0u) << std::hex << a;
    for (u32 a = kAll - 128u; a < kAll; a += 4) ASSERT_EQ(bit(a), a < c.lo || a >= c.end ? 1u : 0u) << std::hex << a;
    EXPECT_EQ(g_dirty_ram_exec_page_bitmap[0], c.pages_after);
    for (u32 p = 0; p < DIRTY_RAM_PAGES; ++p) {
      // The end is exclusive, so its page comes from end - 1. With the end at the top of RAM, end
      // >> 12 would give 512, one past the last page.
      const bool touched = p >= c.lo >> 12 && p <= (c.end - 1) >> 12;
      ASSERT_EQ(g_dirty_ram_host_write_gen[p] != gen[p], touched) << "page " << p;
    }
  }
}

TEST_F(CodeIntegrity, OverlayWatchCountsWritesPerPage) {
  // The range ends in the middle of page 0x121, and that page is still watched as a whole: the
  // store to 0x121000 counts.
  overlay_watch_set_range(0x120000u, 0x1800u);
  const u32 sum = overlay_watch_pagegen_sum(0x120000u, 0x2000u);
  cpu.write_word(0x80121000u, 5u);
  cpu.write_word(0x80125000u, 5u); // not watched
  EXPECT_EQ(overlay_watch_pagegen_sum(0x120000u, 0x2000u), sum + 1);
  // A length of one byte is enough to stop the watch on the page that holds it.
  overlay_watch_clear_range(0x121000u, 1);
  cpu.write_word(0x80121000u, 6u);
  EXPECT_EQ(overlay_watch_pagegen_sum(0x120000u, 0x2000u), sum + 1);
  EXPECT_EQ(overlay_watch_pagegen_sum(0x200000u, 4), 0u);
  overlay_watch_invalidate_after_ram_restore();
  // The restore moves both summed pages by one, from sum + 1 to sum + 3, including page 0x121,
  // whose watch was cleared.
  EXPECT_EQ(overlay_watch_pagegen_sum(0x120000u, 0x2000u), sum + 3);
}

// The text guard over a 16 KiB image at 0x100000 whose bytes start equal to RAM.
class TextGuard : public CodeIntegrity {
 protected:
  // The floor is raised to 0x180000 so that the image at 0x100000 lies below the overlay region.
  // RAM is filled before the image is registered, so the guard starts from equal bytes.
  void SetUp() override {
    CodeIntegrity::SetUp();
    g_overlay_region_floor = 0x180000u;
    for (u32 i = 0; i < kSize; ++i) image[i] = (u8)(i * 7);
    std::memcpy(memory_get_ram_ptr() + kLo, image, kSize);
    dirty_ram_register_text_image(kLo, image, kSize);
  }
  // The image covers pages 0x100 to 0x103, which are bits 0 to 3 of bitmap word 8.
  static constexpr u32 kLo = 0x100000u, kSize = 0x4000u;
  // Registered images live for the run.
  static u8 image[kSize];
};
u8 TextGuard::image[TextGuard::kSize];

TEST_F(TextGuard, ARestoredWordRunsNativelyAgain) {
  const u32 a = 0x80101010u, orig = cpu.read_word(a);
  // The store marks the page as modified without judging it. The comparison waits for the next
  // native_ok question, and by then the word has been put back.
  cpu.write_word(a, orig ^ 1u);
  EXPECT_EQ(dirty_ram_text_modified_bitmap_word(0) | dirty_ram_text_modified_bitmap_word(8), 1u << 1);
  cpu.write_word(a, orig);
  EXPECT_EQ(dirty_ram_text_native_ok(0x101000u), 1) << "compared equal";
  EXPECT_EQ(dirty_ram_text_diverged_pages(), 0u);
}

// Once its page differs, only the code the guard found intact watches the
// page: a store into it still takes the verdict back, one beside it does not.
TEST_F(TextGuard, OnAChangedPageAStoreIntoIntactCodeStillForgetsIt) {
  // A range list is made of pairs of start and length. This one covers 0x80101200 up to
  // 0x80101240, so the address inside falls in it and the one beside does not.
  const u32 code[2] = {0x80101200u, 0x40u};
  const u32 beside = 0x80101300u, inside = 0x80101220u, orig = cpu.read_word(inside);
  // Changes a word of the same page but outside the code range, so the page differs from the image
  // while the code itself still matches.
  cpu.write_word(0x80101010u, cpu.read_word(0x80101010u) ^ 1u);
  ASSERT_EQ(dirty_ram_text_native_ok_ranges(code, 1), 1);
  // Taken after the verdict was given: a move of the generation from here on tells holders of that
  // verdict to ask again.
  const u64 gen = g_text_guard_gen;
  cpu.write_word(beside, cpu.read_word(beside) ^ 0xFFu);
  EXPECT_EQ(g_text_guard_gen, gen) << "a store next to the code keeps its verdict";
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(code, 1), 1);
  // Flipping the lowest bit changes the byte at the address itself, so the three store widths all
  // produce the same difference.
  for (u32 width : {4u, 2u, 1u}) {
    SCOPED_TRACE(width);
    if (width == 4)
      cpu.write_word(inside, orig ^ 1u);
    else if (width == 2)
      cpu.write_half(inside, (orig ^ 1u) & 0xFFFFu);
    else
      cpu.write_byte(inside, (orig ^ 1u) & 0xFFu);
    EXPECT_NE(g_text_guard_gen, gen);
    EXPECT_EQ(dirty_ram_text_native_ok_ranges(code, 1), 0) << "the changed code must not run natively";
    cpu.write_word(inside, orig);
    EXPECT_EQ(dirty_ram_text_native_ok_ranges(code, 1), 1) << "equal again";
  }
}

TEST_F(TextGuard, ADivergedPageStaysBlockedUntilBlessed) {
  const u32 a = 0x80101010u, orig = cpu.read_word(a);
  cpu.write_word(a, orig ^ 0xFF00u);
  // Asking while the bytes differ is what makes the page diverged. Had the word been restored
  // before this question, the page would have compared equal.
  EXPECT_EQ(dirty_ram_text_native_ok(0x101000u), 0);
  EXPECT_EQ(dirty_ram_text_native_ok(0x100000u), 1) << "other pages run";
  cpu.write_word(a, orig);
  EXPECT_EQ(dirty_ram_text_native_ok(0x101000u), 0) << "diverged pages are not compared again";
  EXPECT_EQ(dirty_ram_text_diverged_pages(), 1u);
  EXPECT_EQ(dirty_ram_text_diverged_bitmap_word(8), 1u << 1);
  // Counts the refused questions: the two about page 0x101, not the one about page 0x100 that was
  // granted.
  EXPECT_EQ(dirty_ram_text_native_blocked(), 2u);

  const u8 patch[4] = {9, 9, 9, 9};
  // RAM has to hold the patch before the question that follows the bless, because the page is then
  // compared with the accepted bytes.
  cpu.write_word(a, 0x09090909u);
  dirty_ram_text_bless(0x101010u, patch, 4);
  EXPECT_EQ(dirty_ram_text_diverged_bitmap_word(8), 0u);
  EXPECT_EQ(dirty_ram_text_native_ok(0x101000u), 1) << "RAM equals the accepted bytes";
  EXPECT_EQ(image[0x1010], (u8)(0x1010 * 7)) << "the caller's image is not written";
}

TEST_F(TextGuard, RangeListsCompareFromTheEntryOn) {
  const u32 ranges[4] = {0x80100000u, 0x100u, 0x80100200u, 0x100u};
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 2), 1);
  // The reference byte at offset 0x10 is 0x10 * 7 = 0x70, so 0xEE differs from it inside the first
  // pair.
  cpu.write_byte(0x80100010u, 0xEEu);
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 2), 0);
  u64 count = 0;
  DirtyRamTextMismatch last{};
  dirty_ram_text_exact_mismatch_stats(&count, &last);
  EXPECT_EQ(count, 1u);
  // The report gives physical addresses, with the segment bits of the range list removed.
  EXPECT_EQ(last.range_lo, 0x100000u);
  EXPECT_EQ(last.range_len, 0x100u);
  EXPECT_EQ(last.mismatch, 0x100010u);
  EXPECT_EQ(last.live, 0xEEu);
  EXPECT_EQ(last.ref, (u32)(u8)(0x10 * 7));
  EXPECT_EQ(dirty_ram_text_native_ok_ranges_from(ranges, 2, 0x80100200u), 1) << "the first pair ends before";
  // With the first pair skipped the list has nothing left, and an empty comparison counts as a
  // refusal, not as a match.
  EXPECT_EQ(dirty_ram_text_native_ok_ranges_from(ranges, 1, 0x80100200u), 0) << "nothing compared";
  // The range runs to 0x104100, past the image's end at 0x104000, so part of it has no reference
  // bytes and the whole range is refused.
  const u32 outside[2] = {0x80103F00u, 0x200u};
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(outside, 1), 0);
  const u32 empty[2] = {0x80100000u, 0u};
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(empty, 1), 0);
}

TEST_F(TextGuard, KnownBytesAreNotComparedAgainUntilWrittenOrReported) {
  const u32 ranges[2] = {0x80100100u, 0x100u};
  ASSERT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 1);
  memory_get_ram_ptr()[kLo + 0x180] ^= 0xFF; // around the bus: not seen
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 1);
  dirty_ram_note_host_write(kLo + 0x180, 1);
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 0) << "a reported write is compared";
  // Putting the byte back also goes around the bus, so it must be reported too, or the earlier
  // refusal could stand.
  memory_get_ram_ptr()[kLo + 0x180] ^= 0xFF;
  dirty_ram_note_host_write(kLo + 0x180, 1);
  ASSERT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 1);

  // A misaligned word across two 256-byte chunks reaches both.
  const u64 gen = g_text_guard_gen;
  // The word covers 0x1FE to 0x201: two bytes at the end of the first range and two at the start
  // of the next chunk. Invalidating by the start address alone would leave the second chunk's old
  // verdict in place.
  cpu.write_word(0x801001FEu, 0xA5A5A5A5u);
  EXPECT_NE(g_text_guard_gen, gen);
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 0);
  const u32 second[2] = {0x80100200u, 0x10u};
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(second, 1), 0) << "the next chunk saw its bytes too";
}

TEST_F(TextGuard, TakenBackTheImageVouchesForNothingAndStoresPassUnseen) {
  const u32 ranges[2] = {0x80100100u, 0x100u};
  ASSERT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 1);
  const u64 gen = g_text_guard_gen;
  dirty_ram_unregister_text_image();
  EXPECT_EQ(dirty_ram_text_image_registered(), 0);
  u32 lo = 1, hi = 1;
  EXPECT_EQ(dirty_ram_text_image_range(&lo, &hi), 0);
  EXPECT_NE(g_text_guard_gen, gen) << "verdicts taken with the image no longer hold";
  EXPECT_EQ(dirty_ram_text_native_ok_ranges(ranges, 1), 0);
  // With no image registered there is nothing to compare with, so the store leaves no modified bit
  // behind.
  cpu.write_word(0x80101010u, 0xA5A5A5A5u);
  EXPECT_EQ(dirty_ram_text_modified_bitmap_word(8), 0u);
  dirty_ram_register_text_image(kLo, image, kSize); // back for the suite's other cases
}

// Three kernel bodies in the window, equal to their ROM bytes.
class KernelBless : public CodeIntegrity {
 protected:
  // The ROM is filled with a pattern and copied to the kernel window, so each body starts out
  // equal to its source. The length 0x46A0 is 0x4BA0 - 0x500. The reset comes last, after memory
  // and back end are in place.
  void SetUp() override {
    CodeIntegrity::SetUp();
    u8 *rom = memory_get_bios_rom_ptr() + s_image.kbless_rom_off;
    for (u32 i = 0; i < 0x46A0u; ++i) rom[i] = (u8)(i * 13 + 1);
    std::memcpy(memory_get_ram_ptr() + 0x500u, rom, 0x46A0u);
    psx_bios_activate(&s_backend);
    psx_kernel_bless_reset_for_boot();
  }
  static const PsxBiosKernelBody s_bodies[3];
  static const PsxBiosBackend s_backend;
};

// Each row is the entry key followed by the start and the exclusive end of the bytes it is judged
// by.
const PsxBiosKernelBody KernelBless::s_bodies[3] = {
    {0x600u, 0x600u, 0x700u}, {0x800u, 0x800u, 0x900u}, {0x1000u, 0x1000u, 0x1100u}};
const PsxBiosBackend KernelBless::s_backend = {&s_image, nullptr, nullptr, s_bodies, 3};

TEST_F(KernelBless, VerdictsAreKeptPerBody) {
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x600u), 1);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x800u), 1);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1000u), 1);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x604u), 0) << "not an entry key";
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x4BA0u), 0) << "outside the window";

  // 0x810 lies in the second body alone, so the verdicts of the other two must survive this store.
  cpu.write_word(0x80000810u, 0xDEADu);
  PsxKernelBlessStats st{};
  psx_kernel_bless_stats(&st);
  EXPECT_EQ(st.verified, 2u) << "only the stored-to body forgot its verdict";
  EXPECT_EQ(st.invalidations, 1u);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x800u), 0);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x800u), 0) << "found modified, not compared again";
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x600u), 1);
  psx_kernel_bless_stats(&st);
  EXPECT_EQ(st.bodies, 3u);
  EXPECT_EQ(st.modified, 1u);
  // Three comparisons for the first questions and one for 0x800 after the store. The repeated
  // questions about 0x800 and 0x600 are answered from the kept verdicts.
  EXPECT_EQ(st.verifies, 4u);

  // The range touches none of the three bodies, yet it overlaps the kernel window, and that is
  // enough to drop both kinds of verdict.
  dirty_ram_mark_executable_range(0x4000u, 0x10u);
  psx_kernel_bless_stats(&st);
  EXPECT_EQ(st.verified, 0u) << "a range over the window forgets everything";
  EXPECT_EQ(st.modified, 0u);
}

// A key names a body of the BIOS active now: asked again after another
// back end (other rows, or the same rows counted shorter) took over, the
// answer is that back end's.
TEST_F(KernelBless, AKeyIsLookedUpInTheBodiesOfTheBackEndActiveNow) {
  static const PsxBiosKernelBody other[2] = {{0x700u, 0x700u, 0x780u}, {0x900u, 0x900u, 0x980u}};
  static const PsxBiosBackend other_backend = {&s_image, nullptr, nullptr, other, 2};
  static const PsxBiosBackend shorter = {&s_image, nullptr, nullptr, s_bodies, 2};
  struct Case {
    const PsxBiosBackend *backend;
    int at_800, at_900, at_1000;
  };
  // The first back end comes back at the end, so an answer kept from the shorter table, where
  // 0x1000 is no key, would show. 0x900 is the exclusive end of a body in the first table and a
  // key in the second one alone.
  const Case cases[] = {{&s_backend, 1, 0, 1}, {&other_backend, 0, 1, 0}, {&shorter, 1, 0, 0}, {&s_backend, 1, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.backend == &s_backend ? "three bodies" : c.backend == &shorter ? "the first two" : "two others");
    psx_bios_activate(c.backend);
    psx_kernel_bless_reset_for_boot();
    // The second round repeats the questions when answers may already be kept, and they must come
    // out the same.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x800u), c.at_800);
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x900u), c.at_900);
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x1000u), c.at_1000);
    }
  }
}

// A dirty low page's stores pass unseen, except where a body has a verdict.
TEST_F(KernelBless, ABodyOnAPageAlreadyDirtyStillSeesItsStores) {
  // 0x1800 shares page 1 with the body at 0x1000 but lies outside it, so the page becomes dirty
  // while the body still equals the ROM.
  cpu.write_word(0x80001800u, 0x1234u);
  ASSERT_TRUE(dirty_ram_is_dirty(0x1000u));
  ASSERT_EQ(psx_kernel_bless_dispatchable(0x1000u), 1);
  cpu.write_word(0x80001010u, 0xDEADu);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1000u), 0) << "the changed body must not run natively";
}

// A function at 0x1000 with resume points at 0x1040 and 0x1080, the image
// holding no-operations but a branch at 0x1090 back to 0x1060 and the exit
// at 0x10F0. A resume point runs natively while RAM holds the image over
// all that its code can reach, wherever else the function was changed.
class KernelBlessResume : public KernelBless {
 protected:
  void SetUp() override {
    KernelBless::SetUp();
    lay_out();
    psx_bios_activate(&s_resume_backend);
    psx_kernel_bless_reset_for_boot();
  }
  // The no-operations go in first because they cover the whole function, 0x40 words or 0x100
  // bytes, and would overwrite the branch and the exit.
  static void lay_out() {
    put_image(0x1000u, 0x40u, 0u);
    // The offset 0xFFF3 is -13 words counted from the delay slot: 0x1094 - 0x34 = 0x1060. The
    // condition can't be true when run, but the target still counts as reachable.
    put_image(0x1090u, 1, 0x1400FFF3u); // bne zero, zero, 0x1060
    put_image(0x10F0u, 1, 0x03E00008u); // jr ra
  }
  // Words into the image and RAM alike.
  static void put_image(u32 at, u32 count, u32 w) {
    // RAM address 0x500 corresponds to the start of the window in ROM, so 0x1000 lands at ROM
    // offset 0x10B00. Both copies are written around the bus, so a verdict taken earlier needs a
    // reset afterwards.
    u8 *rom = memory_get_bios_rom_ptr() + s_image.kbless_rom_off + (at - 0x500u);
    for (u32 i = 0; i < count; ++i) {
      std::memcpy(rom + 4 * i, &w, 4);
      std::memcpy(memory_get_ram_ptr() + at + 4 * i, &w, 4);
    }
  }
  static const PsxBiosKernelBody s_rows[3];
  static const PsxBiosBackend s_resume_backend;
};

// Three keys share one function range. The first is the function's own entry; the other two are
// resume points inside it.
const PsxBiosKernelBody KernelBlessResume::s_rows[3] = {
    {0x1000u, 0x1000u, 0x1100u}, {0x1040u, 0x1000u, 0x1100u}, {0x1080u, 0x1000u, 0x1100u}};
const PsxBiosBackend KernelBlessResume::s_resume_backend = {&s_image, nullptr, nullptr, s_rows, 3};

TEST_F(KernelBlessResume, AResumePointRunsNativelyWhileAllItReachesIsTheImage) {
  struct Case {
    const char *what;
    // An address of 0 stands for no change, both here and in patch_at.
    u32 image_at, image_word; // put in the image and RAM
    u32 patch_at;             // changed in RAM alone
    int entry, at_1040, at_1080;
  };
  const u32 table_jump = 0x01000008u; // jr t0
  // The entry fails on any patch in the function. From 0x1080 the branch leads back to 0x1060, so
  // a patch at 0x1068 blocks that resume point while one at 0x1050 does not. A patch at 0x10F8
  // blocks all three, although it lies behind the exit. A jump through t0 has no known target, so
  // the whole function counts as reachable.
  const Case cases[] = {
      {"unchanged", 0, 0, 0, 1, 1, 1},
      {"a patch before both", 0, 0, 0x1010u, 0, 1, 1},
      {"a patch between them", 0, 0, 0x1050u, 0, 0, 1},
      {"a patch the branch back reaches", 0, 0, 0x1068u, 0, 0, 0},
      {"a patch past both", 0, 0, 0x10F8u, 0, 0, 0},
      {"a jump through a register past them", 0x10E0u, table_jump, 0, 1, 1, 1},
      {"the same with a patch before both", 0x10E0u, table_jump, 0x1010u, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Lays the function out again, so the image word and the patch of the previous row are gone
    // from ROM and RAM.
    lay_out();
    if (c.image_at) put_image(c.image_at, 1, c.image_word);
    const u32 patch = 0x3C020000u; // lui v0, 0
    if (c.patch_at) std::memcpy(memory_get_ram_ptr() + c.patch_at, &patch, 4);
    psx_kernel_bless_reset_for_boot();
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x1000u), c.entry);
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x1040u), c.at_1040);
      EXPECT_EQ(psx_kernel_bless_dispatchable(0x1080u), c.at_1080);
    }
  }
}

TEST_F(KernelBlessResume, TheExceptionReturnThroughK0EndsWhatTheResumePointReaches) {
  put_image(0x10E0u, 1, 0x03400008u); // jr k0
  put_image(0x10E4u, 1, 0x42000010u); // rfe
  // The changed word lies before the resume point, so the answer depends on whether the jump at
  // 0x10E0 may lead back to it. With rfe in its slot it leaves the function; with a plain slot it
  // may go anywhere.
  cpu.write_word(0x80001010u, 0x3C020000u);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1080u), 1);
  put_image(0x10E4u, 1, 0u); // a plain slot: no longer the exception return
  psx_kernel_bless_reset_for_boot();
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1080u), 0);
}

TEST_F(KernelBlessResume, AStoreIntoWhatAResumePointReachesTakesItsYesBack) {
  // The function now differs from the image near its start, so the yes for 0x1080 rests on the
  // reachable part alone.
  cpu.write_word(0x80001010u, 0x3C020000u);
  ASSERT_EQ(psx_kernel_bless_dispatchable(0x1080u), 1);
  const u64 gen = g_kernel_bless_gen;
  // 0x1070 lies before the resume point, but the branch back to 0x1060 runs through it.
  cpu.write_word(0x80001070u, 0x3C020000u);
  EXPECT_NE(g_kernel_bless_gen, gen) << "a kept yes must not outlive the store";
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1080u), 0);
  // The image holds a no-operation here, which is the word 0, so this store makes RAM equal to it
  // again.
  cpu.write_word(0x80001070u, 0u);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x1080u), 1) << "the image back, the yes back";
}

TEST_F(KernelBless, TooManyBodiesTurnTheBlessOff) {
  // The rows and the back end are static because the back end holds a pointer to the rows and
  // stays active until TearDown, after the locals of this body are gone. The pointer is taken once
  // the vector has stopped growing.
  static std::vector<PsxBiosKernelBody> rows;
  rows.clear();
  for (u32 i = 0; i < 4097u; ++i) rows.push_back({0x600u + 4 * i, 0x600u, 0x700u});
  static PsxBiosBackend big;
  big = {&s_image, nullptr, nullptr, rows.data(), 4097u};
  psx_bios_activate(&big);
  psx_kernel_bless_reset_for_boot();
  // Both addresses are keys of this table, and the bytes they stand for equal the ROM. The refusal
  // comes from the number of rows alone.
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x600u), 0);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x604u), 0);
}

TEST_F(KernelBless, OffBySwitch) {
  // With the switch at 0, even a body that equals its ROM bytes is refused.
  expect_in_fresh_process("PSX_KERNEL_BLESS", "0", [] { return psx_kernel_bless_dispatchable(0x600u) == 0; });
}

TEST_F(KernelBless, AWindowPastTheRomIsFatal) {
  // The window would end at 0x7F000 + 0x46A0 = 0x836A0, past the ROM's 0x80000 bytes.
  static const PsxBiosImage bad = {0x500u, 0x4BA0u, 0x7F000u, 0u, 0u, 0x80000u, 0u, 0u, "", "BAD", 0u};
  static const PsxBiosBackend backend = {&bad, nullptr, nullptr, s_bodies, 3};
  psx_bios_activate(&backend);
  psx_kernel_bless_reset_for_boot();
  // Activation and reset accept the bad image; the first question is what ends the process.
  // EXPECT_EXIT asks it in a child process, so the test run itself goes on.
  EXPECT_EXIT(psx_kernel_bless_dispatchable(0x600u), ::testing::ExitedWithCode(1),
              "FATAL: psx_bios_image kbless window \\[0x7F000,\\+0x46A0\\) exceeds the 524288-byte ROM");
}

} // namespace
} // namespace core_test
