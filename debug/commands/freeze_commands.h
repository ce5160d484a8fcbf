// Private to debug/commands.
// Freeze check and machine-state ring commands.
#pragma once

#include "core/types/types.h"

void handle_freeze_check(u32 id, const char *request);
void handle_d44_ring(u32 id, const char *request);
void handle_irqctx_ring(u32 id, const char *request);
void handle_sp_ring(u32 id, const char *request);
void handle_disp_ring(u32 id, const char *request);
