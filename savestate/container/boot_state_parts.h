// Private to savestate/container.
// Inside the container: section ids, the checked section walk, the check at
// the end and the VRAM mirror, shared by the writer, the reader and the
// front doors.
#pragma once

#include "savestate/container/container.h"

PSX_EXTERN_C_BEGIN

enum BootStateId {
  BS_CPU = 1,
  BS_RAM = 2,
  BS_SCRATCHPAD = 3,
  BS_IRQ = 4,
  BS_TIMERS = 5,
  BS_CYCLES = 6,
  BS_GPU = 7,
  BS_VRAM = 8,
  BS_SPU = 9,
  BS_SPU_RAM = 10,
  BS_CDROM = 11,
  BS_DMA = 12,
  BS_SIO = 13,
  BS_DIRTY = 14,
  BS_MDEC = 15,
  BS_ICACHE = 16,
};

#define BOOT_STATE_VRAM_BYTES (1024u * 512u * 2u)
#define BOOT_STATE_VRAM_ROW_BYTES 2048u

// Reasons and messages are formatted into buffers of this size.
#define BOOT_STATE_WHY_BYTES 256u

// The CRC-32 the check at a container's end keeps.
u32 boot_state_crc(const u8 *bytes, size_t n);

// Steps over the section headers the header counts, checking only that each
// fits in `len`: *end is where the last one ends. 0 with a reason in `why`
// (BOOT_STATE_WHY_BYTES).
int boot_state_sections_end(const u8 *buf, size_t len, size_t *end, char *why);

// boot_state_load_buffer without its message: 0 with the reason in `why`
// (BOOT_STATE_WHY_BYTES).
int boot_state_load_quiet(const void *buf, size_t len, u32 bios, u32 entry, CPUState *cpu, char *why);

// One section after the walk: its payload in the container, or inflated into
// `owned` (then `data` points there).
typedef struct BootStatePayload {
  const u8 *data;
  u64 length;
  u8 *owned;
} BootStatePayload;

// Every section of a container, checked, in file order.
typedef struct BootStateParsed {
  BootStatePayload by_id[BOOT_STATE_SECTIONS + 1];
  u8 order[BOOT_STATE_SECTIONS];
  u32 count;
  double inflate_ms;
} BootStateParsed;

// Walks the sections after the header: bounds, flags, ids 1..16 at most once
// each with 1..15 present, each length as its id accepts, compressed ones
// inflated. 0 with a reason in `why` (BOOT_STATE_WHY_BYTES) and nothing kept.
int boot_state_walk(const u8 *buf, size_t len, BootStateParsed *out, char *why);
void boot_state_parsed_free(BootStateParsed *parsed);

// Applies a walked container; returns the id whose device refused its
// payload, 0 when every section went in. Adds the phase times in ms.
typedef struct BootStateApplyTimes {
  double ram, vram, spu_ram, other;
} BootStateApplyTimes;
u32 boot_state_apply(const BootStateParsed *parsed, CPUState *cpu, BootStateApplyTimes *times);

// Raw saves while the GPU tracks dirty rows: the mirror brought up to date
// (the dirty rows cleared), then handed out.
const u8 *boot_state_vram_mirror_refresh(void);
// A restored VRAM section: kept as the mirror while rows are tracked.
void boot_state_vram_mirror_after_load(const u8 *vram);
// Saves that read VRAM through the renderer.
void boot_state_vram_mirror_note_full_read(void);

PSX_EXTERN_C_END
