// Text translation: swaps the game's Shift-JIS text for the chosen language.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

void text_xlate_on_dispatch(CPUState *cpu, u32 pc);
void text_xlate_vram_upload(int x, int y, int w, int h);

PSX_EXTERN_C_END
