// Diagnostics the pad sampler reports to: the rollback self-check and the
// Start-button consumer and bisect logs.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

// Replaces *word by a press pattern and returns non-zero while a self-check
// window mashes buttons.
int psx_selfcheck_mash_override(u16 *word);
void psx_selfcheck_note_pad(int port, u16 word, u8 lx, u8 ly, u8 rx, u8 ry, int analog);

int psx_start_consumer_enabled(void);
u32 psx_start_consumer_offline_frame(void);
void psx_start_consumer_note(int slot, u32 frame, u16 buttons);
int psx_start_bisect_enabled(void);
void psx_start_bisect_log(const char *mode, u32 frame, int raw_start, int word_start,
                          int word_start2, int sio_start, int flag1, int flag2, int flag3);

PSX_EXTERN_C_END
