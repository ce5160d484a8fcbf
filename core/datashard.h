// Datashard capture: the recording flag the load paths and the bus test.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

extern s32 g_ds_recording;

// The bus's recording hooks for word and half accesses; a DMA store
// poisons the recording.
void ds_note_read(u32 address, u32 length);
void ds_note_write(u32 address, u32 length);
void ds_note_dma_write(void);
// A guest thread switch poisons the recording too.
void ds_note_thread_switch(void);

PSX_EXTERN_C_END
