// Public header of debug/commands.
// The controller and memory-card port, the card images, the sound processor
// and the host audio path.
#pragma once

#include "core/types/types.h"
#include "debug/commands/commands.h"

void handle_sio_state(u32 id, const char *request);
void handle_mc_status(u32 id, const char *request);
void handle_spu_status(u32 id, const char *request);
void handle_spu_voices(u32 id, const char *request);
void handle_spu_ram(u32 id, const char *request);
void handle_spu_events(u32 id, const char *request);
void handle_spu_events_reset(u32 id, const char *request);
void handle_audio_stats(u32 id, const char *request);
void handle_audio_wav(u32 id, const char *request);
void handle_audio_events(u32 id, const char *request);
void handle_card_buffer_dump(u32 id, const char *request);
void handle_sio_arm_audit(u32 id, const char *request);
void handle_sio_burst_stats(u32 id, const char *request);
void handle_pace_state(u32 id, const char *request);
