// Guest data of the game's sound driver: the SPU pointer words, transfer and
// tick state, the sequence playback globals and records, and the mixer and
// voice-attribute records. The voice side's names are in guest_game_sound.h.
#pragma once

// SPU registers by byte offset from guest_spu_base (voice v's at 16 v).
#define SPU_OFS_MAIN_VOLUME_LEFT 0x180u
#define SPU_OFS_MAIN_VOLUME_RIGHT 0x182u
#define SPU_OFS_REVERB_VOLUME_LEFT 0x184u
#define SPU_OFS_REVERB_VOLUME_RIGHT 0x186u
#define SPU_OFS_KEY_ON 0x188u
#define SPU_OFS_KEY_OFF 0x18Cu
#define SPU_OFS_PITCH_MODULATION 0x190u
#define SPU_OFS_NOISE 0x194u
#define SPU_OFS_REVERB_ON 0x198u
#define SPU_OFS_VOICE_ENDED 0x19Cu
#define SPU_OFS_REVERB_AREA 0x1A2u
#define SPU_OFS_IRQ_ADDRESS 0x1A4u
#define SPU_OFS_TRANSFER_ADDRESS 0x1A6u
#define SPU_OFS_FIFO 0x1A8u
#define SPU_OFS_CONTROL 0x1AAu
#define SPU_OFS_TRANSFER_CONTROL 0x1ACu
#define SPU_OFS_STATUS 0x1AEu
#define SPU_OFS_CD_VOLUME_LEFT 0x1B0u
#define SPU_OFS_CD_VOLUME_RIGHT 0x1B2u
#define SPU_OFS_EXTERNAL_VOLUME_LEFT 0x1B4u
#define SPU_OFS_EXTERNAL_VOLUME_RIGHT 0x1B6u
#define SPU_OFS_CURRENT_MAIN_VOLUME_LEFT 0x1B8u
#define SPU_OFS_CURRENT_MAIN_VOLUME_RIGHT 0x1BAu

// ---- SPU access, sound-memory transfers, start-up and the tick timer ----


// ---- Sequence playback: sequencer globals, records and event routines ----


// ---- Mixer settings and voice attributes ----

