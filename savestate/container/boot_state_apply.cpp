// Applying a walked container to the live machine, section by section in
// file order; and the load that wraps it, which keeps a raw snapshot of the
// machine to put back when a device refuses its section.
//
// A load runs inside the savestate poll, whose frames a long jump leaves:
// plain data only.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/verbose/verbose.h"
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "core/bus/cpu_record.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/snapshot/snapshot.h"
#include "gpu/renderer.h"
#include "savestate/container/boot_state_parts.h"

// Halfword-aligned room for one whole 1 MiB VRAM image, filled only when the payload starts at an
// odd address.
static u16 s_vram_staging[BOOT_STATE_VRAM_BYTES / 2];

// The mirror call comes last because it clears the dirty rows, including any that the upload
// itself marked.
static int apply_vram(const u8 *p) {
  const u16 *pixels = (const u16 *)p;
  // An uncompressed payload starts wherever the lengths before it put it: an MDEC section of 341
  // bytes shifts the next one by an odd count. Reading u16 through such a pointer is undefined, so
  // the bytes are copied first.
  if ((uintptr_t)p & 1u) {
    memcpy(s_vram_staging, p, BOOT_STATE_VRAM_BYTES);
    pixels = s_vram_staging;
  }
  gr_vram_transfer_in(0, 0, 1024, 512, pixels);
  boot_state_vram_mirror_after_load(p);
  return 1;
}

// Takes as many whole words as both the payload and the bitmap hold. A longer payload loses its
// tail; a shorter or empty one hands over only the words it has.
static int apply_dirty_bitmap(const u8 *p, u64 n) {
  u32 words[DIRTY_RAM_BITMAP_WORDS] = {};
  const u64 count = n / 4;
  const u32 take = count < DIRTY_RAM_BITMAP_WORDS ? (u32)count : DIRTY_RAM_BITMAP_WORDS;
  for (u32 i = 0; i < take; ++i) words[i] = psx_le_get32(p + 4 * i);
  dirty_ram_set_bitmap_words(words, take);
  return 1;
}

// Lengths were checked by the walk; the readers decide about their fields.
static int apply_section(u32 id, const u8 *p, u64 n, CPUState *cpu) {
  // The plain copies cannot refuse and rely on the walk having matched their lengths exactly. The
  // device readers return 0 to refuse, which ends boot_state_apply.
  switch (id) {
  case BS_CPU: return psx_cpu_section_load(cpu, p, (size_t)n);
  case BS_RAM:
    memcpy(memory_get_ram_ptr(), p, PSX_RAM_SIZE);
    psx_kernel_bless_note_range(0, PSX_RAM_SIZE);
    return 1;
  case BS_SCRATCHPAD: memcpy(memory_get_scratchpad_ptr(), p, PSX_SCRATCHPAD_SIZE); return 1;
  case BS_IRQ: return interrupts_section_load(p, (size_t)n);
  case BS_TIMERS: return timers_section_load(p, (size_t)n);
  // Low word first: stored words 5 and 1 give 0x100000005.
  case BS_CYCLES: psx_cycle_count = (u64)psx_le_get32(p) | (u64)psx_le_get32(p + 4) << 32; return 1;
  case BS_GPU: return gpu_snapshot_read(p, (u32)n);
  case BS_VRAM: return apply_vram(p);
  case BS_SPU: return spu_snapshot_read(p, (s32)n);
  case BS_SPU_RAM: memcpy(spu_get_ram_ptr(), p, spu_get_ram_bytes()); return 1;
  case BS_CDROM: return cdrom_snapshot_read(p, (u32)n);
  case BS_DMA: return dma_snapshot_read(p, (u32)n);
  case BS_SIO: return sio_snapshot_read(p, (u32)n);
  case BS_DIRTY: return apply_dirty_bitmap(p, n);
  case BS_MDEC: return mdec_snapshot_read(p, (u32)n);
  case BS_ICACHE: return psx_icache_section_load(p, (size_t)n);
  default: return 0;
  }
}

// Stops at the first refusal with the earlier sections already written, so undoing them is up to
// the caller. Ids start at 1, which leaves 0 free to mean success.
extern "C" u32 boot_state_apply(const BootStateParsed *parsed, CPUState *cpu, BootStateApplyTimes *times) {
  for (u32 i = 0; i < parsed->count; ++i) {
    const u32 id = parsed->order[i];
    const BootStatePayload *s = &parsed->by_id[id];
    const double t0 = boot_state_mono_ms();
    const int ok = apply_section(id, s->data, s->length, cpu);
    const double ms = boot_state_mono_ms() - t0;
    // Booked before the result is tested, so the time of a refused section counts too.
    if (id == BS_RAM) times->ram += ms;
    else if (id == BS_VRAM) times->vram += ms;
    else if (id == BS_SPU_RAM) times->spu_ram += ms;
    else times->other += ms;
    if (!ok) return id;
  }
  return 0;
}

// Puts the machine back from the snapshot taken before the load.
static void roll_back(const BootStateWriter *before, CPUState *cpu) {
  // Sections stored uncompressed are read straight out of before->data, so the caller may free it
  // only after this returns.
  BootStateParsed parsed;
  char why[BOOT_STATE_WHY_BYTES];
  BootStateApplyTimes ignored = {0, 0, 0, 0};
  if (!boot_state_walk(before->data, (size_t)before->used, &parsed, why) ||
      boot_state_apply(&parsed, cpu, &ignored) != 0)
    fprintf(stderr, "boot_state: the machine could not be put back after a refused section (%s)\n", why);
  boot_state_parsed_free(&parsed);
}

// The order is the guarantee: header check, walk and snapshot can each fail before anything is
// applied, so those exits need no rollback. Only boot_state_apply writes the sections, and by then
// the snapshot exists.
extern "C" int boot_state_load_quiet(const void *buf, size_t len, u32 bios, u32 entry, CPUState *cpu, char *why) {
  const double t0 = boot_state_mono_ms();
  why[0] = '\0';
  if (!cpu) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "no CPU record to load into");
    return 0;
  }
  if (!boot_state_check_buffer(buf, len, bios, entry, why, BOOT_STATE_WHY_BYTES)) return 0;
  BootStateParsed parsed;
  if (!boot_state_walk((const u8 *)buf, len, &parsed, why)) return 0;
  // Starts without a buffer of its own; whatever the writer allocated is freed below after a
  // failed save as well as after a good one.
  BootStateWriter before = {nullptr, 0, 0, 1, 1};
  if (!boot_state_save_to(&before, cpu, bios, entry)) {
    free(before.data);
    boot_state_parsed_free(&parsed);
    snprintf(why, BOOT_STATE_WHY_BYTES, "no memory for the snapshot that would undo a refused section");
    return 0;
  }
  BootStateApplyTimes times = {0, 0, 0, 0};
  const u32 refused = boot_state_apply(&parsed, cpu, &times);
  // Read out now, because boot_state_parsed_free zeroes the whole struct.
  const double inflate_ms = parsed.inflate_ms;
  boot_state_parsed_free(&parsed);
  // Must run before the free below, since the snapshot's bytes are the source of the rollback.
  if (refused) roll_back(&before, cpu);
  free(before.data);
  // RAM was overwritten whole, either way.
  overlay_watch_invalidate_after_ram_restore();
  if (refused) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "section %u refused by its reader; the machine is as it was", refused);
    return 0;
  }
  plat_verbose(
          "savestate: load_timing read=0.0 inflate=%.1f apply_ram=%.1f apply_vram=%.1f apply_spuram=%.1f "
          "apply_other=%.1f total=%.1f ms (file=%zu)\n",
          inflate_ms, times.ram, times.vram, times.spu_ram, times.other, boot_state_mono_ms() - t0, len);
  return 1;
}

extern "C" int boot_state_load_buffer(const void *buf, size_t len, u32 bios, u32 entry, CPUState *cpu) {
  char why[BOOT_STATE_WHY_BYTES];
  if (boot_state_load_quiet(buf, len, bios, entry, cpu, why)) return 1;
  // A null cpu returns 0 without a message; other refusals are reported with their reason.
  if (cpu) fprintf(stderr, "boot_state: reject \xE2\x80\x94 %s\n", why[0] ? why : "unknown");
  return 0;
}
