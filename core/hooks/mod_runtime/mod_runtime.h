// The mod runtime: applies the committed mod resolution to guest memory and
// disc sectors. The machine calls the entry points below; they go to the
// table the runtime installs at start-up, and until then to inert ones that
// change nothing.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void mod_runtime_on_dispatch(u32 pc);
// The installed table's dispatch entry, null while the inert table or one
// without dispatch work is in place: a dispatch then asks one test.
extern void (*g_mod_runtime_dispatch)(u32 pc);
void mod_runtime_on_vblank(void);
// raw 1: a 2,352-byte raw sector; raw 0: the 2,048 bytes of user data.
int mod_runtime_patch_disc_sector(u32 lba, int raw, u8 *sector, int length);
int psx_mod_widescreen_x_margin(void);

typedef struct ModRuntimeHooks {
  void (*on_dispatch)(u32 pc);
  void (*on_vblank)(void);
  int (*patch_disc_sector)(u32 lba, int raw, u8 *sector, int length);
  int (*widescreen_x_margin)(void);
} ModRuntimeHooks;

// Every entry but on_dispatch must be set (null: no work at a dispatch);
// null puts the inert table back. The table must outlive its use.
void mod_runtime_hooks_install(const ModRuntimeHooks *hooks);

PSX_EXTERN_C_END
