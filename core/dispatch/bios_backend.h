// Private to core/dispatch; include dispatch.h.
// The compiled-in BIOS back ends: the image each was translated from, its two
// dispatch entries and its kernel-body table, and the one that is active.
#pragma once

#include "core/bus/bios_image.h"
#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// A translated function (or continuation entry) as the dispatch tables hold it.
typedef void (*PsxNativeFn)(CPUState *cpu);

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

// Null until psx_bios_activate (core/hle).
extern const PsxBiosBackend *psx_bios_active;

// Exact comparison of the image id; null for a null id or no match.
const PsxBiosBackend *psx_bios_find(const char *id);
// The first back end whose image ships with the program.
const PsxBiosBackend *psx_bios_bundled(void);
// 1 if some registered image does not ship with the program.
int psx_bios_has_selectable(void);
PSX_EXTERN_C_END
