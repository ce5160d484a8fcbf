// Public header of debug/commands/trace.
// The GPU command processor's records: opcode counts, the GP0 recorder,
// the upload and read-back histories and the shaded-quad capture.
#pragma once

#include "core/types/types.h"

void handle_gpu_opcodes(u32 id, const char *request);
void handle_gpu_ring_stats(u32 id, const char *request);
void handle_gpu_frame_dump(u32 id, const char *request);
void handle_a0_history(u32 id, const char *request);
void handle_c0_history(u32 id, const char *request);
void handle_capture_quads(u32 id, const char *request);
void handle_get_quads(u32 id, const char *request);
