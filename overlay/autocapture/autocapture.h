// Periodic auto-capture: once per presented frame it samples the
// interpreter's activity and, when enough new code ran, writes a whole-RAM
// snapshot on a background thread and asks the code provider to compile it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CodeProvider CodeProvider;

void overlay_autocapture_tick(void);
void overlay_autocapture_set_enabled(int on);
void overlay_autocapture_shutdown(void);
void overlay_autocapture_get_status(int *enabled, int *triggers, u64 *last_dispatch_delta);
u64 overlay_autocapture_last_insns_delta(void);
void overlay_autocapture_get_futility(int *backoff, int *futile);
const char *overlay_autocapture_gate_name(void);
u64 overlay_autocapture_ms_since_sample(void);
void overlay_autocapture_get_gates(int *capture_active, int *writer_state, int *job_pending, int *job_attempts,
                                   int *provider_pending, int *provider_attempts);
// The shutdown drain: a periodic snapshot not yet written goes to the
// preserve writer, which then finishes its queue and ends.
void overlay_capture_wait_pending(void);
// The provider requests go to; null for the active one.
void overlay_autocapture_use_provider(const CodeProvider *provider);

PSX_EXTERN_C_END
