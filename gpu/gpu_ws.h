// The widescreen engine's hooks around GPU linked-list transfers.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

void gpu_ws_begin_linked_list(void);
void gpu_ws_prepass_linked_list(u32 start_addr);
void gpu_ws_end_linked_list(void);

PSX_EXTERN_C_END
