// GPUSTAT, assembled from the fields on every read, and its poll hook.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "platform/env/env.h"

u64 g_pollhack_vblank_count = 0;

static PsxEnvCache s_pollhack_env = PSX_ENV_CACHE_INIT;
// The same switch for the reads' count of changes: with it off the count
// is never used, so a read changes nothing.
static PsxEnvCache s_pollhack_counts_env = PSX_ENV_CACHE_INIT;

// Games that spin on GPUSTAT for a whole frame get a vertical blank every
// 1000 reads when PSX_POLLHACK_VBLANK=1.
static void poll_hook(void) {
  if (psx_env_on_if_1(&s_pollhack_counts_env, "PSX_POLLHACK_VBLANK")) ++g_mmio_read_effects;
  if (++g_gpu.gpustat_poll_count < 1000) return;
  g_gpu.gpustat_poll_count = 0;
  if (!psx_env_on_if_1(&s_pollhack_env, "PSX_POLLHACK_VBLANK")) return;
  ++g_pollhack_vblank_count;
  g_gpu.lcf ^= 1;
  psx_irq_raise(0, 0);
  event_ring_record_aux(10, 16, 0xFFFFFFFFu);
}

static inline u32 bit(s32 field, int at) { return ((u32)field & 1u) << at; }

extern "C" u32 gpu_read_gpustat(void) {
  poll_hook();
  const GpuState &g = g_gpu;
  const u32 dma = (u32)g.dma_direction & 3u;
  return ((u32)g.texpage_x & 0xFu) | bit(g.texpage_y, 4) | (((u32)g.semi_transparency & 3u) << 5) |
         (((u32)g.texpage_colors & 3u) << 7) | bit(g.dither_enabled, 9) |
         bit(g.draw_to_display, 10) | bit(g.set_mask_bit, 11) | bit(g.check_mask_bit, 12) |
         bit(g.interlace_field, 13) | bit(g.reverse_flag, 14) | bit(g.texture_disable, 15) |
         bit(g.hres2, 16) | (((u32)g.hres1 & 3u) << 17) | bit(g.vres, 19) |
         bit(g.video_mode, 20) | bit(g.display_depth, 21) | bit(g.vertical_interlace, 22) |
         bit(g.display_disabled, 23) | bit(g.irq1_flag, 24) | (dma != 0 ? 1u << 25 : 0u) |
         (1u << 26) | (g.vram_read_active ? 1u << 27 : 0u) | (1u << 28) | (dma << 29) |
         bit(g.lcf, 31);
}
