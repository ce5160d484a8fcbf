// Text translation: swaps the game's Shift-JIS text for the chosen language.
// The machine calls the entry points below; they go to the table the
// translation installs at start-up, and until then to inert ones.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

void text_xlate_on_dispatch(CPUState *cpu, u32 pc);
void text_xlate_vram_upload(int x, int y, int w, int h);

typedef struct TextXlateHooks {
  void (*on_dispatch)(CPUState *cpu, u32 pc);
  void (*vram_upload)(int x, int y, int w, int h);
} TextXlateHooks;

// Every entry must be set; null puts the inert table back. The table must
// outlive its use.
void text_xlate_hooks_install(const TextXlateHooks *hooks);

PSX_EXTERN_C_END
