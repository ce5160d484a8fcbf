// Public header of core/bus.
// What the active BIOS back end was translated from, as the ROM it runs
// holds it: the image's description and its kernel bodies, which the
// code-integrity state checks the RAM copies against. Activation copies
// them out of the back end (core/dispatch/bios_backend.h).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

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

extern PsxBiosImage psx_bios_image;
extern const PsxBiosKernelBody *psx_bios_kernel_bodies;
extern u32 psx_bios_kernel_body_count;

PSX_EXTERN_C_END
