// Where GP0 words come from: the announced guest address and the
// ordering-table rank inside a DMA linked list.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"

extern "C" {

void gpu_set_gp0_source(u32 addr) { g_gpu.gp0_next_source_addr = addr; }

void gpu_ws_begin_linked_list(void) { g_gpu.gp0_ot_rank = 0xFFFF; }

void gpu_ws_end_linked_list(void) { g_gpu.gp0_ot_rank = 0xFFFF; }

// An empty node is one ordering-table slot; the first one gives rank 0.
void gpu_set_gp0_linked_list_node(u32, u32 word_count) {
  if (word_count == 0) g_gpu.gp0_ot_rank = (u16)(g_gpu.gp0_ot_rank + 1);
}

} // extern "C"
