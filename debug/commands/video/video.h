// Frame, register and RAM commands.
#pragma once

#include "core/types/types.h"

// Declares handlers with one shared signature, the request's id and text; they return nothing, so
// a result or failure cannot reach the caller through a return value.
void handle_frame(u32 id, const char *request);
void handle_frame_fingerprint(u32 id, const char *request);
void handle_record_frame(u32 id, const char *request);
void handle_record_frame_dump(u32 id, const char *request);
void handle_record_reads_dump(u32 id, const char *request);
void handle_get_registers(u32 id, const char *request);
void handle_read_ram(u32 id, const char *request);
void handle_write_ram(u32 id, const char *request);
void handle_mem_words(u32 id, const char *request);
