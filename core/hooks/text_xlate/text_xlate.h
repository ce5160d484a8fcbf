// Text translation: swaps the game's Shift-JIS text for the chosen language.
// The machine calls the entry points below; they go to the table the
// translation installs at start-up, and until then to inert ones.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

typedef struct TextXlateHooks {
  void (*on_dispatch)(CPUState *cpu, u32 pc);
  void (*vram_upload)(int x, int y, int w, int h);
} TextXlateHooks;

// The installed table's dispatch entry while the translation has work, else
// null: every guest function entry pays one test while it has none.
extern void (*g_text_xlate_dispatch)(CPUState *cpu, u32 pc);

static inline void text_xlate_on_dispatch(CPUState *cpu, u32 pc) {
  if (g_text_xlate_dispatch) g_text_xlate_dispatch(cpu, pc);
}
void text_xlate_vram_upload(int x, int y, int w, int h);

// Every entry must be set; null puts the inert table back. Installing arms
// the dispatch entry. The table must outlive its use.
void text_xlate_hooks_install(const TextXlateHooks *hooks);
// Arms (non-zero) or idles the installed table's dispatch entry.
void text_xlate_hooks_set_dispatch_active(int on);

PSX_EXTERN_C_END
