// The SPU record, start-up and the sound RAM getters.
#include <string.h>

#include "devices/spu/spu.h"
#include "devices/spu/cd_audio.h"
#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_state.h"

// Owns the single SPU record and clears it along with the shadow tap at start-up. Sound RAM is
// handed out as a live pointer into that record, so writes through it change g_spu directly.
SpuState g_spu;

extern "C" void spu_init(void) {
  memset(&g_spu, 0, sizeof g_spu);
  spu_event_reset();
  spu_cd_audio_reset();
  memset(g_spu_shadow_tap, 0, sizeof g_spu_shadow_tap);
  g_spu_shadow_tap_frame = 0;
  g_spu_shadow_tap_on = 0;
  spu_shadow_reset();
}

extern "C" int spu_dma_ready(void) { return 1; }

extern "C" u8 *spu_get_ram(void) { return g_spu.ram; }

extern "C" u8 *spu_get_ram_ptr(void) { return g_spu.ram; }

extern "C" u32 spu_get_ram_bytes(void) { return SPU_RAM_BYTES; }
