// Private to debug/commands.
// Overlay loader commands: inspect the native overlay loader, the capture
// and autocompile runs, dump dirty RAM for offline compilation, read the
// device event ring, and switch the loader's behaviour.
#pragma once

#include "core/types/types.h"

void handle_overlay_dump(u32 id, const char *request);
void handle_cd_read_log(u32 id, const char *request);
void handle_overlay_loader_status(u32 id, const char *request);
void handle_overlay_candidates(u32 id, const char *request);
void handle_overlay_native_ring(u32 id, const char *request);
void handle_overlay_shadow_dump(u32 id, const char *request);
void handle_overlay_shadow_detail(u32 id, const char *request);
void handle_event_ring_tail(u32 id, const char *request);
void handle_autocompile_status(u32 id, const char *request);

void handle_event_ring_dump(u32 id, const char *request);
void handle_overlay_fp_dump(u32 id, const char *request);
void handle_overlay_capture_dump(u32 id, const char *request);

void handle_overlay_irq_suppress_on(u32 id, const char *request);
void handle_overlay_irq_suppress_off(u32 id, const char *request);
void handle_overlay_irq_ratelimit(u32 id, const char *request);
void handle_overlay_native_event_granularity(u32 id, const char *request);
void handle_event_ring_clear(u32 id, const char *request);
void handle_overlay_diff_on(u32 id, const char *request);
void handle_overlay_diff_off(u32 id, const char *request);
void handle_overlay_native_on(u32 id, const char *request);
void handle_overlay_native_off(u32 id, const char *request);
void handle_overlay_native_block(u32 id, const char *request);
void handle_overlay_cps_probe(u32 id, const char *request);
void handle_autocompile_run(u32 id, const char *request);
void handle_overlay_rescan(u32 id, const char *request);
