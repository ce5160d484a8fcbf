// Private to core/dispatch; include dispatch.h.
// The compiled-in BIOS back ends: the image each was translated from, its two
// dispatch entries and its kernel-body table, and the one that is active.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// A translated function (or continuation entry) as the dispatch tables hold it.
typedef void (*PsxNativeFn)(CPUState *cpu);

typedef struct PsxBiosImage {
  u32 kbless_ram_lo;     // first guest RAM address of the kernel copy
  u32 kbless_ram_hi;     // end of the kernel copy (exclusive)
  u32 kbless_rom_off;    // offset of the copy's bytes in the ROM image
  u32 shell_entry_phys;  // masked shell entry address, 0 = none
  u32 deliver_event_ret; // return address of the kernel's event delivery, 0 = none
  u32 size;              // ROM bytes
  u32 crc32;
  u32 image_wordsum;     // wrapping sum of the image's little-endian words
  const char *sha256;    // 64 lower-case hex digits
  const char *image_id;
  u32 bundled;           // non-zero: the image ships with the program
} PsxBiosImage;

// A kernel function that runs from RAM and the RAM bytes [start, end) it
// was translated from. Rows ascend by key.
typedef struct PsxBiosKernelBody {
  u32 key;
  u32 start;
  u32 end;
} PsxBiosKernelBody;

// One row of a BIOS dispatch table; rows ascend by key.
typedef struct PsxBiosDispatchEntry {
  u32 key;
  PsxNativeFn fn;
} PsxBiosDispatchEntry;

typedef struct PsxBiosBackend {
  const PsxBiosImage *image;
  void (*dispatch)(CPUState *cpu, u32 address);
  void (*call)(CPUState *cpu, u32 address, u32 return_address);
  const PsxBiosKernelBody *kernel_bodies;
  u32 kernel_body_count;
} PsxBiosBackend;

// The back ends the lookups below search: the core knows none of its own,
// the front end (or a test) installs the compiled-in list before any lookup.
// Null rows are skipped.
void psx_bios_install_registry(const PsxBiosBackend *const *rows, u32 count);

// Null until psx_bios_activate.
extern const PsxBiosBackend *psx_bios_active;
extern PsxBiosImage psx_bios_image;
extern const PsxBiosKernelBody *psx_bios_kernel_bodies;
extern u32 psx_bios_kernel_body_count;

// Exact comparison of the image id; null for a null id or no match.
const PsxBiosBackend *psx_bios_find(const char *id);
// The first back end whose image ships with the program.
const PsxBiosBackend *psx_bios_bundled(void);
// 1 if some registered image does not ship with the program.
int psx_bios_has_selectable(void);
// 0 (nothing changes) for null or a back end without an image; otherwise it
// becomes the active one, its image and kernel bodies are copied out and
// the BIOS high-level tiers are switched off. Returns 1.
int psx_bios_activate(const PsxBiosBackend *backend);

PSX_EXTERN_C_END
