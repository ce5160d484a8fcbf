// SEAM: gpu_ws replaces this file.
#include "gpu/gpu_ws.h"

void gpu_ws_begin_linked_list(void) {}

void gpu_ws_prepass_linked_list(u32) {}

void gpu_ws_end_linked_list(void) {}
