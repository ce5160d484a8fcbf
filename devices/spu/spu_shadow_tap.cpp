// The shadow tap that the mixer fills for the float shadow mix.
#include "devices/spu/spu_shadow.h"

spu_shadow_frame g_spu_shadow_tap[SPU_SHADOW_TAP_FRAMES];
u32 g_spu_shadow_tap_frame;
u32 g_spu_shadow_tap_on;

extern "C" const spu_shadow_frame *spu_shadow_tap_buffer(void) { return g_spu_shadow_tap; }

extern "C" u32 spu_shadow_tap_count(void) { return g_spu_shadow_tap_frame; }
