// The ring of words stored at RAM offset 0x79D44, each with the store pc and
// the DMA transfer that ran at the time.
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"

#include "core/bus/bus.h"
#include "core/hooks/host_frames/host_frames.h"

D44Entry g_d44_ring[PSX_D44_RING_SIZE];
u64 g_d44_seq = 0;

extern "C" void d44_note(u32 old_value, u32 new_value) {
  D44Entry &e = g_d44_ring[g_d44_seq % PSX_D44_RING_SIZE];
  e = D44Entry{g_d44_seq,      new_value,      old_value,     g_debug_last_store_pc,
               g_dma_exec_depth, g_dma_cur_ch, g_dma_cur_madr, g_dma_cur_bcr,
               (u32)psx_host_frame_count()};
  ++g_d44_seq;
}
