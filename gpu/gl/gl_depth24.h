// Movie (24-bit) display pictures kept out of the card, and the re-staging
// of VRAM after a savestate load (inside gpu/gl only).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Run on every CPU write into VRAM after the CPU copy changed: follows the
// display's colour depth, dropping queued uploads on a change.
void gl_depth24_upload_policy(void);
// Queues a CPU transfer into VRAM unless it is a movie picture onto the
// 24-bit display.
void gl_depth24_queue_transfer(int x, int y, int w, int h);
// Forgets the 24-bit state (new context, shutdown).
void gl_depth24_reset(void);

PSX_EXTERN_C_END
