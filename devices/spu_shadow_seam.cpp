// SEAM: spu-extras replaces this file.
#include "devices/spu_shadow.h"

void spu_shadow_set_enabled(s32) {}

s32 spu_shadow_enabled(void) { return 0; }

void spu_shadow_reset(void) {}

void spu_shadow_process(s16 *, u32) {}
