// Public header of core/bus.
// Code-integrity tracking: which guest RAM still holds the bytes the native
// code was translated from. Dirty pages, the game text reference image, the
// kernel-body bless and the overlay watch pages, all in 4 KiB pages of RAM.
// The bus notes every store into it and the dispatch asks it before native
// code runs; it lives beside the bus (core/bus/code_integrity/).
#pragma once

#include "core/types/types.h"
#include "core/hooks/overlay_loader/overlay_loader.h"

PSX_EXTERN_C_BEGIN

#define DIRTY_RAM_PAGES 512u
#define DIRTY_RAM_BITMAP_WORDS 16u
#define KBLESS_MAX_BODIES 4096u

// Bumped whenever dirty state may have changed; caches of decoded code
// compare it.
extern u32 g_dirty_ram_code_gen;
extern u32 dirty_ram_bitmap[DIRTY_RAM_BITMAP_WORDS];

// Executed-code bitmaps over physical RAM, kept by the dirty-RAM dispatch and
// the interpreter; stores into a page drop its bits, and a write around the
// bus drops the executed bits of the words it covers. One bit per
// instruction word: bit ((a >> 2) & 31) of word (a >> 7); one bit per page:
// bit ((a >> 12) & 31) of word (a >> 17).
#define DIRTY_RAM_PC_BITMAP_WORDS 16384u
extern u32 g_dirty_ram_dispatch_pc_bitmap[DIRTY_RAM_PC_BITMAP_WORDS];
extern u32 g_dirty_ram_exec_pc_bitmap[DIRTY_RAM_PC_BITMAP_WORDS];
extern u32 g_dirty_ram_exec_page_bitmap[DIRTY_RAM_BITMAP_WORDS];
// Interpreted dispatches into run-time-loaded code windows.
extern u64 g_dirty_window_dispatches;
// Per page of RAM, moved on by each write around the bus that covers part of
// it (and by a boot or a restore): what was decoded from a page holds while
// the page's value stays.
extern u32 g_dirty_ram_host_write_gen[DIRTY_RAM_PAGES];

// Zeroes the dirty, text and overlay-watch bitmaps, the page generations and
// the executed-pc bitmaps, moves every host-write generation on and bumps the
// code generation.
void dirty_ram_reset_for_boot(void);
// A CPU store of `width` bytes of `value` at RAM offset `ram_offset`, before
// it lands: marks dirty pages (first 64 KiB only), forgets the kernel-body
// verdicts that contain the offset, notes text pages whose image differs,
// drops the page's executed-pc bits and bumps the overlay watch generation.
void dirty_ram_note_cpu_store(u32 ram_offset, u32 width, u32 value);
// The pages whose stores dirty_ram_note_cpu_store must see: those of the
// first 64 KiB not dirty yet or holding kernel code the bless vouches for,
// the pages of the text image (with the 3 bytes before it) that no store
// has made differ yet, and the overlay watch pages. Executed pages count as
// well, through their own bitmap, and so do the 256-byte chunks the text
// guard holds equal to the image.
extern u32 g_dirty_ram_store_watch[DIRTY_RAM_BITMAP_WORDS];
#define DIRTY_RAM_CHUNK_SHIFT 8u
#define DIRTY_RAM_CHUNKS (DIRTY_RAM_PAGES << (12u - DIRTY_RAM_CHUNK_SHIFT))
extern u32 g_text_chunk_equal[DIRTY_RAM_CHUNKS / 32u];
// Stores the notes saw.
extern u64 g_dirty_ram_noted_stores;
// Whether a store of `width` bytes at ram_offset must reach the notes; a
// misaligned one may reach into the next chunk and always does.
PSX_INLINE int dirty_ram_store_watched(u32 ram_offset, u32 width) {
  const u32 page = (ram_offset >> 12) & (DIRTY_RAM_PAGES - 1u);
  const u32 chunk = (ram_offset >> DIRTY_RAM_CHUNK_SHIFT) & (DIRTY_RAM_CHUNKS - 1u);
  return ((ram_offset & (width - 1u)) != 0) |
         (((g_dirty_ram_store_watch[page >> 5] | g_dirty_ram_exec_page_bitmap[page >> 5]) >> (page & 31)) & 1) |
         ((g_text_chunk_equal[chunk >> 5] >> (chunk & 31)) & 1);
}
// Builds g_dirty_ram_store_watch again after its sources changed.
void dirty_ram_store_watch_rebuild(void);
// RAM [ram_offset, ram_offset + length) written around the bus (a host copy
// or fill): the text guard compares those bytes again when next asked, the
// words lose their executed bits and the pages' host-write generations move
// on, so that code decoded from them is decoded again. Every writer of guest
// RAM that does not go through the bus calls it.
void dirty_ram_note_host_write(u32 ram_offset, u32 length);
// Marks the 4 KiB pages under [ram_offset, ram_offset + length) as code
// written at run time (DMA brings code in without a CPU store); an offset
// above 0x1FFFFF or a length of 0 does nothing.
void dirty_ram_mark_executable_range(u32 ram_offset, u32 length);
// PSX_FORCE_INTERP (bit 0) and PSX_SHELLWIN_INTERP (bit 1), read at the
// first question; -1 until then.
extern s32 g_dirty_ram_forced;
s32 dirty_ram_forced_read(void);
// Whether the page of RAM offset `a` may hold code written at run time.
PSX_INLINE int dirty_ram_is_dirty(u32 a) {
  if (a > 0x1FFFFFu) return 0;
  s32 forced = g_dirty_ram_forced;
  if (__builtin_expect(forced != 0, 0)) {
    if (forced < 0) forced = dirty_ram_forced_read();
    if (((forced & 1) && a > 0xFFFFu) || ((forced & 2) && a >= 0x30000u && a <= 0x5AFFFu)) return 1;
  }
  if (a >= g_overlay_region_floor) return 1;
  return (dirty_ram_bitmap[a >> 17] >> ((a >> 12) & 31)) & 1;
}
// The loaded executable becomes the clean baseline (pages 16 up to the
// overlay floor), once the game has started.
void dirty_ram_clear_image_baseline(void);
u32 dirty_ram_get_bitmap(void);
u32 dirty_ram_get_bitmap_word(u32 i);
u32 dirty_ram_get_bitmap_word_count(void);
// The savestate's dirty-page section: min(n, 16) words.
void dirty_ram_set_bitmap_words(const u32 *src, u32 n);

// Bumped whenever a byte of RAM inside the registered image may have stopped
// equalling it (or the image changed): a verdict of the range checks below
// taken at one value holds while the value stays.
extern u64 g_text_guard_gen;
// The game text as loaded from disc: `size` bytes for RAM offset `a`. The
// image must live for the run.
void dirty_ram_register_text_image(u32 a, const u8 *image, u32 size);
// Takes the registration back: no image, as before the first one.
void dirty_ram_unregister_text_image(void);
int dirty_ram_text_image_registered(void);
// The registered image's RAM offsets [*lo, *hi); 0 when none is registered.
int dirty_ram_text_image_range(u32 *lo, u32 *hi);
// Whether the native function at RAM offset `a` may run.
int dirty_ram_text_native_ok(u32 a);
// Whether every (start, length) pair of a native game function still equals
// the registered image from guest address `from` on; the second form checks
// the pairs whole.
int dirty_ram_text_native_ok_ranges_from(const u32 *ranges, u32 count, u32 from);
int dirty_ram_text_native_ok_ranges(const u32 *ranges, u32 count);
// The first form, telling through *settled (when not null) whether a yes
// rests on bytes known equal to the image: it then holds while
// g_text_guard_gen keeps its value.
int dirty_ram_text_native_ok_ranges_settled(const u32 *ranges, u32 count, u32 from, int *settled);
// Accepts `src` as the new reference for [a, a + len) (clipped to the image)
// and unblocks the pages of that span.
void dirty_ram_text_bless(u32 a, const u8 *src, u32 len);
u64 dirty_ram_text_native_blocked(void);
u32 dirty_ram_text_diverged_pages(void);
u32 dirty_ram_text_modified_bitmap_word(u32 i);
u32 dirty_ram_text_diverged_bitmap_word(u32 i);

// The last failed range comparison.
typedef struct DirtyRamTextMismatch {
  u32 range_lo;
  u32 range_len;
  u32 mismatch;
  u32 live;
  u32 ref;
} DirtyRamTextMismatch;
void dirty_ram_text_exact_mismatch_stats(u64 *count, DirtyRamTextMismatch *last);
void dirty_ram_text_guard_resync_after_restore(void);

// Whether the native kernel function with entry key `a` may run.
int psx_kernel_bless_dispatchable(u32 a);
// Moves whenever a yes of psx_kernel_bless_dispatchable may have stopped
// holding: a caller may keep a yes while the value stays, and counts each
// run on a kept yes here, for the statistics' hits.
extern u64 g_kernel_bless_gen;
extern u64 g_kernel_bless_kept_hits;
// Forgets every verdict when [a, a + len) overlaps the kernel window.
void psx_kernel_bless_note_range(u32 a, u32 len);

typedef struct PsxKernelBlessStats {
  u64 bodies;
  u64 verified;
  u64 modified;
  u64 hits;
  u64 verifies;
  u64 invalidations;
} PsxKernelBlessStats;
void psx_kernel_bless_stats(PsxKernelBlessStats *out);
void psx_kernel_bless_resync_after_restore(void);
// Puts the kernel bless back to undecided with no verdicts.
void psx_kernel_bless_reset_for_boot(void);

// Pages holding code of native overlay modules.
void overlay_watch_set_range(u32 a, u32 len);
void overlay_watch_clear_range(u32 a, u32 len);
u32 overlay_watch_pagegen_sum(u32 a, u32 len);
// After a savestate load restored RAM: every watch, text and kernel verdict
// is stale, and so is all code decoded from RAM (the executed-pc bits go).
void overlay_watch_invalidate_after_ram_restore(void);

PSX_EXTERN_C_END
