// The VRAM mirror of raw snapshots: a copy of VRAM kept up to date from the
// GPU's dirty rows, so that rewind's snapshots copy only the rows written
// since the last one.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/vram_dirty.h"
#include "savestate/container/boot_state_parts.h"

#define VRAM_ROWS 512u

static u16 s_vram_mirror[BOOT_STATE_VRAM_BYTES / 2];
// While false, the mirror's old rows cannot be built on, and the next refresh copies all 512.
static bool s_vram_mirror_valid = false;
static u32 s_last_vram_dirty_rows = VRAM_ROWS;
static bool s_last_vram_incremental = false;

// One bit per row, 64 rows to a mask word: row 130 is bit 2 of mask[2]. Rows are 1024 pixels, or
// 2048 bytes, apart.
static void copy_dirty_rows(const u16 *vram) {
  const uint64_t *mask = gpu_vram_dirty_mask();
  for (u32 row = 0; row < VRAM_ROWS; ++row)
    if (mask[row / 64] >> (row % 64) & 1u)
      memcpy(s_vram_mirror + row * 1024u, vram + row * 1024u, BOOT_STATE_VRAM_ROW_BYTES);
}

// PSX_NET_VRAM_DIRTY_VERIFY: the whole of VRAM against the mirror.
static void verify(void) {
  // Without memory the comparison is skipped and the mirror stays as built.
  u16 *read = (u16 *)malloc(BOOT_STATE_VRAM_BYTES);
  if (!read) return;
  gr_vram_transfer_out(0, 0, 1024, VRAM_ROWS, read);
  if (memcmp(read, s_vram_mirror, BOOT_STATE_VRAM_BYTES) != 0) {
    fprintf(stderr, "vantrelix: VRAM dirty VERIFY FAIL dirty_rows=%u incr=%d \xE2\x80\x94 forcing full mirror\n",
            s_last_vram_dirty_rows, s_last_vram_incremental ? 1 : 0);
    fflush(stderr);
    // A mismatch also repairs the mirror, so the save in progress carries what the renderer
    // returned, and the counters then report a full copy.
    memcpy(s_vram_mirror, read, BOOT_STATE_VRAM_BYTES);
    s_last_vram_incremental = false;
    s_last_vram_dirty_rows = VRAM_ROWS;
  }
  free(read);
}

extern "C" const u8 *boot_state_vram_mirror_refresh(void) {
  const int rows = gpu_vram_dirty_row_count();
  s_last_vram_dirty_rows = rows < 0 ? 0u : (u32)rows;
  const u16 *vram = gpu_get_vram();
  if (vram) {
    // Kept before the flag is set below: a first, full copy must not be reported as incremental.
    const bool was_valid = s_vram_mirror_valid;
    if (s_last_vram_dirty_rows >= VRAM_ROWS || !was_valid)
      memcpy(s_vram_mirror, vram, BOOT_STATE_VRAM_BYTES);
    else
      copy_dirty_rows(vram);
    s_vram_mirror_valid = true;
    s_last_vram_incremental = s_last_vram_dirty_rows < VRAM_ROWS && was_valid;
    if (gpu_vram_dirty_verify_enabled()) verify();
  } else {
    // With no VRAM pointer to copy from, the renderer reads back every row, whatever the dirty
    // count says.
    gr_vram_transfer_out(0, 0, 1024, VRAM_ROWS, s_vram_mirror);
    s_vram_mirror_valid = true;
    s_last_vram_dirty_rows = VRAM_ROWS;
    s_last_vram_incremental = false;
  }
  // Cleared only after the copy, which still needs the mask.
  gpu_vram_dirty_clear();
  return (const u8 *)s_vram_mirror;
}

extern "C" void boot_state_vram_mirror_after_load(const u8 *vram) {
  // Without tracking, nothing would tell which rows change later, so the mirror is dropped instead
  // of going stale unnoticed.
  if (!gpu_vram_dirty_tracking()) {
    s_vram_mirror_valid = false;
    return;
  }
  memcpy(s_vram_mirror, vram, BOOT_STATE_VRAM_BYTES);
  s_vram_mirror_valid = true;
  gpu_vram_dirty_clear();
}

// Changes only the reported figures; the mirror and the dirty rows stay, so a later refresh can
// still catch up from them.
extern "C" void boot_state_vram_mirror_note_full_read(void) {
  s_last_vram_dirty_rows = VRAM_ROWS;
  s_last_vram_incremental = false;
}

// Leaves the dirty rows alone, since an invalid mirror is refilled whole anyway.
extern "C" void boot_state_vram_mirror_reset(void) {
  s_vram_mirror_valid = false;
  s_last_vram_dirty_rows = VRAM_ROWS;
  s_last_vram_incremental = false;
}

extern "C" u32 boot_state_last_vram_dirty_rows(void) { return s_last_vram_dirty_rows; }

extern "C" int boot_state_last_vram_incremental(void) { return s_last_vram_incremental ? 1 : 0; }
