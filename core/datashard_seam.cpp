#include "core/datashard.h"

// SEAM: core-replay replaces this
s32 g_ds_recording = 0;

// SEAM: core-replay replaces this
void ds_note_read(u32, u32) {}

// SEAM: core-replay replaces this
void ds_note_write(u32, u32) {}

// SEAM: core-replay replaces this
void ds_note_dma_write(void) {}

// SEAM: core-replay replaces this
void ds_note_thread_switch(void) {}
