// Private to translated/game/sound_driver.
// Guest data of the game's sound driver: the SPU pointer words, transfer and
// tick state, the sequence playback globals and records, and the mixer and
// voice-attribute records. The voice side's names are in guest_game_sound_voices.h.
#pragma once

// SPU registers by byte offset from guest_spu_base (voice v's at 16 v).
#define SPU_OFS_MAIN_VOLUME_LEFT 0x180u
#define SPU_OFS_MAIN_VOLUME_RIGHT 0x182u
#define SPU_OFS_CONTROL 0x1AAu
#define SPU_OFS_CD_VOLUME_LEFT 0x1B0u
#define SPU_OFS_CD_VOLUME_RIGHT 0x1B2u
#define SPU_OFS_EXTERNAL_VOLUME_LEFT 0x1B4u
#define SPU_OFS_EXTERNAL_VOLUME_RIGHT 0x1B6u
#define SPU_OFS_CURRENT_MAIN_VOLUME_LEFT 0x1B8u
#define SPU_OFS_CURRENT_MAIN_VOLUME_RIGHT 0x1BAu

// ---- SPU access, sound-memory transfers, start-up and the tick timer ----
// The voice side names some of these words already (guest_game_sound_voices.h):
// transfer_start is the transfer address (8-byte units), transfer_port_mode
// the transfer method (0 DMA, else CPU writes), guest_sound_addr_shift and
// guest_sound_addr_mask the conversion's shift and mask, transfer_idle the
// transfer-done word, transfer_done_hook the completion routine (the
// transfer callback), guest_spu_register_image the sequencer's ten voice-mask
// half-words, guest_sound_memory_table the sound-memory block table, and
// guest_sound_reserve_on and _start the reverb work area's reservation.

// Pointer words of the executable: DMA channel 4's MADR, BCR and CHCR, the
// DMA controller's DPCR and the SPU's bus delay/size register.
#define guest_spu_dma_addr_reg 0x80132324u
#define guest_spu_dma_block_reg 0x80132328u
#define guest_spu_dma_control_reg 0x8013232Cu
#define guest_dma_priority_reg 0x80132330u
#define guest_spu_delay_reg 0x80132334u
// func_800FF4EC: two words it clears that nothing else reads.
#define guest_spu_reset_word_a 0x80132340u
#define guest_spu_reset_word_b 0x8013235Cu
// func_800FFE3C: nonzero aligns up to the unit (bytes) before converting.
#define guest_spu_align_mode 0x80132344u
#define guest_spu_addr_unit 0x8013234Cu
// func_800FF4EC: the 16-byte block voices idle on, at sound memory 0x1000.
#define guest_spu_idle_block 0x80132360u
// func_800FFAA0: the direction of the DMA under way (1 read, 0 write) and
// the RAM address and 64-byte block count of the last one started.
#define guest_spu_dma_read_flag 0x80132370u
#define guest_spu_dma_ram_addr 0x80132374u
#define guest_spu_dma_block_count 0x80132378u
// The driver's diagnostic: the format and the argument string of each poll
// that gives up (reset status, FIFO busy bit, final status).
#define guest_spu_print_format 0x800E2218u
#define guest_spu_reset_wait_name 0x800E2228u
#define guest_spu_busy_wait_name 0x800E2238u
#define guest_spu_status_wait_name 0x800E224Cu

// func_8010017C and func_8010002C: the library's start state. The data
// tables come with the executable and are only read.
#define guest_voice_register_defaults 0x8013238Cu
#define guest_common_register_defaults 0x8013239Cu
#define guest_reverb_start_table 0x80132850u
#define REVERB_TYPES 10u
#define guest_spu_event_opened 0x80132430u
#define guest_sequence_records 0x801A94C8u
#define SEQUENCE_RECORDS 32u
#define SEQUENCE_RECORD_BYTES 64u
// func_8010030C: every DMA piece of the reverb-area clear copies from here.
#define guest_spu_fill_block 0x80132450u
// func_80100A4C and func_8010104C: the sound tick's kind, timer and handlers.
#define guest_sound_tick_mode 0x80132880u
#define guest_sound_tick_timer_off 0x80132884u
#define guest_sound_tick_routine 0x80132888u
#define guest_sound_tick_prev_handler 0x8013288Cu
#define guest_sound_tick_vblank_slot 0x80132890u
#define guest_sound_tick_halved 0x80132891u
#define guest_sound_tick_source 0x80132892u
#define guest_sound_tick_phase 0x80132894u
#define SOUND_TICK_NO_SOURCE 127u
#define guest_sound_tick_rate 0x801A9444u
#define guest_tick_rate_cases 0x800E22A8u

// ---- Sequence playback: sequencer globals, records and event routines ----
// The busy flag is guest_sound_lock (guest_game_sound_voices.h); the slot table is
// guest_sequence_table, SEQREC_BYTES per record; the tick rate the tempo
// conversion reads is guest_sound_tick_rate above.
#define guest_open_slot_mask 0x801A9440u
#define guest_sequence_slot_count 0x801A9CC8u
#define guest_sequences_per_slot 0x801A9CCAu
// Five routine words: note-on, program change, pitch bend, meta, control.
#define guest_sequence_event_routines 0x801A93A8u

// SequenceRecord offsets (times in delta ticks x 10).
#define SEQREC_READ 0u
#define SEQREC_DATA_START 4u
#define SEQREC_RESTART 8u
#define SEQREC_RANGE_START 12u
#define SEQREC_RANGE_END 16u
#define SEQREC_ACTIVE 20u
#define SEQREC_STATUS 22u
#define SEQREC_CHANNEL 23u
#define SEQREC_LOOP_MARK 28u
#define SEQREC_LOOP_LIMIT 32u
#define SEQREC_PLAY_COUNT 33u
#define SEQREC_NEXT_SLOT 34u
#define SEQREC_NEXT_INDEX 35u
#define SEQREC_CHANNEL_PAN 39u
#define SEQREC_CHANNEL_MAP 55u
#define SEQREC_RAMP_TOTAL 72u
#define SEQREC_RAMP_DONE 74u
#define SEQREC_TEMPO_STEP 78u
#define SEQREC_TIME_BASE 80u
#define SEQREC_SLOW_COUNTDOWN 82u
#define SEQREC_TICKS_PER_FRAME 84u
#define SEQREC_START_TICKS 86u
#define SEQREC_SAVED_LEFT 92u
#define SEQREC_SAVED_RIGHT 94u
#define SEQREC_FIRST_EVENT_TIME 132u
#define SEQREC_ELAPSED 136u
#define SEQREC_START_TEMPO 140u
#define SEQREC_NEXT_EVENT_TIME 144u
#define SEQREC_TEMPO 148u
#define SEQREC_FLAGS 152u
#define SEQREC_RAMP_LENGTH 156u
#define SEQREC_RAMP_STEPS 160u
#define SEQREC_TEMPO_COUNTDOWN 168u
#define SEQREC_TEMPO_TARGET 172u

// State flag bits.
#define SEQ_PLAYING 0x1u
#define SEQ_PAUSE_REQUEST 0x2u
#define SEQ_STOP_REQUEST 0x4u
#define SEQ_RESUME_REQUEST 0x8u
#define SEQ_VOLUME_RAMP 0x30u
#define SEQ_TEMPO_RAMP 0xC0u
#define SEQ_ENDED 0x200u
#define SEQ_RANGE_PLAY 0x400u

// ---- Mixer settings and voice attributes ----

// SoundMixerSettings: the mixer routine's argument record (func_8010067C),
// filled on the caller's stack; the common-attribute reader fills it too.
#define MIXER_MASK 0u
#define MIXER_MASTER_LEFT 4u
#define MIXER_MASTER_RIGHT 6u
#define MIXER_MASTER_LEFT_MODE 8u
#define MIXER_MASTER_RIGHT_MODE 10u
#define MIXER_MASTER_CURRENT_LEFT 12u
#define MIXER_MASTER_CURRENT_RIGHT 14u
#define MIXER_CD_LEFT 16u
#define MIXER_CD_RIGHT 18u
#define MIXER_CD_REVERB 20u
#define MIXER_CD_ENABLE 24u
#define MIXER_EXT_LEFT 28u
#define MIXER_EXT_RIGHT 30u
#define MIXER_EXT_REVERB 32u
#define MIXER_EXT_ENABLE 36u
#define MIXER_BYTES 40u
// Mask bits, applied in this order; 0 applies them all.
#define MIXER_BIT_CD_LEFT 0x0040u
#define MIXER_BIT_CD_RIGHT 0x0080u
#define MIXER_BIT_EXT_LEFT 0x0400u
#define MIXER_BIT_EXT_RIGHT 0x0800u
#define MIXER_BIT_CD_REVERB 0x0100u
#define MIXER_BIT_CD_ENABLE 0x0200u
#define MIXER_BIT_EXT_REVERB 0x1000u
#define MIXER_BIT_EXT_ENABLE 0x2000u
// Control register bits of the four input switches.
#define SPU_CONTROL_CD_ENABLE 0x0001u
#define SPU_CONTROL_EXT_ENABLE 0x0002u
#define SPU_CONTROL_CD_REVERB 0x0004u
#define SPU_CONTROL_EXT_REVERB 0x0008u
// The executable's case tables of the master-volume modes (eight words
// each, mode 0..7); every other mode takes the direct case.
#define guest_volume_mode_table_left 0x800E2268u
#define guest_volume_mode_table_right 0x800E2288u
#define MIXER_VOLUME_MODES 8u
