// Guest data of the game's sound library: the voice table, the attribute
// staging, the voice mask pairs, the note-start block, the bank selection and
// slots, the bank data records, the sequence records, the lock and the driver
// words the voice routines use.
#pragma once

// A mask pair: two u16, voices 0-15 in the low word, 16-23 in bits 0-7 of
// the high one.
#define MASKPAIR_LOW 0u
#define MASKPAIR_HIGH 2u
#define SOUND_VOICES 24u

// Lock word of the library's entries and the per-tick update.
#define guest_sound_lock 0x801A943Cu

// VoiceRecord: 24 records of 54 bytes.
#define guest_voice_table 0x801A9CE8u
#define VOICEREC_BYTES 54u
#define VOICEREC_SAMPLE 0u
#define VOICEREC_AGE 2u
#define VOICEREC_PITCH 4u
#define VOICEREC_ENVELOPE_LEVEL 6u
#define VOICEREC_NOTE_VOLUME 8u
#define VOICEREC_PAN 10u
#define VOICEREC_CHANNEL 12u
#define VOICEREC_KEY 14u
#define VOICEREC_SOURCE 16u
#define VOICEREC_TONE_BLOCK 18u
#define VOICEREC_PROGRAM 20u
#define VOICEREC_TONE 22u
#define VOICEREC_BANK 24u
#define VOICEREC_PRIORITY 26u
#define VOICEREC_STATUS 29u
#define VOICEREC_TICK_HOOK_A_REQUEST 30u
#define VOICEREC_TICK_HOOK_B_REQUEST 42u
#define VOICE_STATUS_NOISE 2u
// Voice count and the voices the allocator leaves alone.
#define guest_voice_count 0x801AA4DCu
#define guest_reserved_voice_mask 0x80132380u

// VoiceAttributeShadow: 24 blocks of 16 bytes, and the dirty byte a voice.
#define guest_voice_attribute_shadow 0x801AA218u
#define VOICESHADOW_BYTES 16u
#define VOICESHADOW_VOLUME_LEFT 0u
#define VOICESHADOW_VOLUME_RIGHT 2u
#define VOICESHADOW_PITCH 4u
#define VOICESHADOW_START_ADDRESS 6u
#define VOICESHADOW_ENVELOPE_1 8u
#define VOICESHADOW_ENVELOPE_2 10u
#define guest_voice_dirty_flags 0x801AA1F8u
#define VOICE_DIRTY_VOLUME 0x01u
#define VOICE_DIRTY_VOLUME_ALSO 0x02u
#define VOICE_DIRTY_PITCH 0x04u
#define VOICE_DIRTY_START 0x08u
#define VOICE_DIRTY_ENVELOPE 0x10u
#define VOICE_DIRTY_ENVELOPE_ALSO 0x20u

// VoiceAttributeRecord: the 64-byte argument of func_801014FC.
#define VOICEATTR_VOICE_BITS 0u
#define VOICEATTR_ATTRIBUTE_MASK 4u
#define VOICEATTR_VOLUME_LEFT 8u
#define VOICEATTR_VOLUME_RIGHT 10u
#define VOICEATTR_VOLUME_LEFT_MODE 12u
#define VOICEATTR_VOLUME_RIGHT_MODE 14u
#define VOICEATTR_PITCH 20u
#define VOICEATTR_NOTE 22u
#define VOICEATTR_BASE_NOTE 24u
#define VOICEATTR_START_ADDRESS 28u
#define VOICEATTR_LOOP_ADDRESS 32u
#define VOICEATTR_ATTACK_MODE 36u
#define VOICEATTR_SUSTAIN_MODE 40u
#define VOICEATTR_RELEASE_MODE 44u
#define VOICEATTR_ATTACK_RATE 48u
#define VOICEATTR_DECAY_RATE 50u
#define VOICEATTR_SUSTAIN_RATE 52u
#define VOICEATTR_RELEASE_RATE 54u
#define VOICEATTR_SUSTAIN_LEVEL 56u
#define VOICEATTR_ENVELOPE_1 58u
#define VOICEATTR_ENVELOPE_2 60u
#define VOICEATTR_BYTES 64u

// func_801014FC: the voice's base notes (note << 8 | fine) and the case
// tables of its volume-sweep switch, 7 words each, in the executable.
#define guest_voice_base_notes 0x801323FCu
#define guest_left_volume_mode_cases 0x800E22C8u
#define guest_right_volume_mode_cases 0x800E22E8u
#define VOLUME_MODE_CASES 7u

// Voice mask pairs.
#define guest_keyon_mask 0x801A9CD8u
#define guest_reverb_mask 0x801A9CDCu
#define guest_noise_mask 0x801A9CE0u
#define guest_keyoff_mask 0x801AA3E0u

// Idle history and the tick hooks (func_80102A9C).
#define guest_idle_ring_index 0x801AA39Cu
#define guest_idle_ring 0x801AA3A0u
#define IDLE_RING_SLOTS 16u
#define guest_idle_release_off 0x801AA510u
#define guest_voice_tick_hook_a 0x801AA398u
#define guest_voice_tick_hook_b 0x801AA210u
#define guest_release_adjust 0x801AA480u

// Note-start block.
#define guest_note_program_byte0 0x801AA4E0u
#define guest_note_bank 0x801AA4E1u
#define guest_note_key 0x801AA4E2u
#define guest_note_fine 0x801AA4E3u
#define guest_note_volume 0x801AA4E4u
#define guest_note_pan 0x801AA4E5u
#define guest_note_program 0x801AA4E6u
#define guest_note_tone_block 0x801AA4E7u
#define guest_note_program_volume 0x801AA4EAu
#define guest_note_program_pan 0x801AA4EBu
#define guest_note_tone 0x801AA4ECu
#define guest_note_tone_volume 0x801AA4EDu
#define guest_note_tone_pan 0x801AA4EEu
#define guest_note_priority 0x801AA4EFu
#define guest_note_base_key 0x801AA4F0u
#define guest_note_base_fine 0x801AA4F1u
#define guest_note_tone_mode 0x801AA4F2u
#define guest_note_source 0x801AA4F4u
#define guest_note_sample 0x801AA4F6u
#define guest_note_voice 0x801AA4F8u
#define NOTE_SOURCE_EFFECT 33u

// Selection (func_80104F9C) and the output mode.
#define guest_mono 0x801AA4C8u
#define bank_program_capacity 0x801AA4CAu
#define guest_program_table 0x801AA4CCu
#define guest_bank_header 0x801AA4D4u
#define guest_tone_table 0x801AA4D8u

// Bank slots, indexed by the bank id.
#define SOUND_BANKS 16u
#define bank_state 0x801AA500u
#define bank_headers 0x801AA440u
#define bank_programs 0x801AA400u
#define bank_tones 0x801AA488u
#define bank_data_size 0x801AA518u
#define bank_sound_addr 0x801AA560u
#define bank_count 0x801AA558u
#define BANK_STATE_LOADED 1u
#define BANK_STATE_PENDING 2u

// ProgramRecord, 16 bytes.
#define PROGRAMREC_PRESENT 0u
#define PROGRAMREC_VOLUME 1u
#define PROGRAMREC_PAN 4u
#define PROGRAMREC_TONE_BLOCK 8u
#define PROGRAMREC_SAMPLE_ADDR_EVEN 12u
#define PROGRAMREC_SAMPLE_ADDR_ODD 14u
#define PROGRAMREC_BYTES 16u
// ToneRecord, 32 bytes; a program's tones are a block of 16.
#define TONEREC_PRIORITY 0u
#define TONEREC_MODE 1u
#define TONEREC_VOLUME 2u
#define TONEREC_PAN 3u
#define TONEREC_BASE_NOTE 4u
#define TONEREC_BASE_FINE 5u
#define TONEREC_BEND_DOWN 12u
#define TONEREC_BEND_UP 13u
#define TONEREC_ENVELOPE_1 16u
#define TONEREC_ENVELOPE_2 18u
#define TONEREC_SAMPLE 22u
#define TONEREC_BYTES 32u
#define TONES_PER_BLOCK 16u
// BankHeader: the first 32 bytes of a header image.
#define BANKHEADER_MASTER_VOLUME 24u

// Sound memory.
#define guest_sound_memory_table 0x80132448u
#define guest_sound_memory_end_index 0x80132444u
#define guest_sound_memory_capacity 0x80132440u
#define guest_sound_memory_blocks 0x801AA5A8u
#define guest_sound_addr_shift 0x80132348u
#define guest_sound_addr_mask 0x80132350u
#define guest_sound_reserve_on 0x801323D8u
#define guest_sound_reserve_start 0x801323DCu

// Sequences: word s points at slot s's SequenceRecords, 176 bytes each.
#define guest_sequence_table 0x801A9448u
#define SEQREC_BANK 38u
#define SEQREC_VOLUME_LEFT 88u
#define SEQREC_VOLUME_RIGHT 90u
#define SEQREC_CHANNEL_VOLUME 96u
#define SEQREC_BYTES 176u

// Driver words: the chip's register block (voice v at +16 v), the transfer
// words and the deferred register image of registers 196-205, whose entry r
// lies at guest_spu_image_origin + 2 r.
#define guest_spu_base 0x80132320u
#define SPUVOICE_BYTES 16u
#define SPUVOICE_VOLUME_LEFT 0u
#define SPUVOICE_VOLUME_RIGHT 2u
#define SPUVOICE_PITCH 4u
#define SPUVOICE_START 6u
#define SPUVOICE_ENVELOPE_1 8u
#define SPUVOICE_ENVELOPE_2 10u
#define SPUVOICE_ENVELOPE_LEVEL 12u
#define SPUVOICE_LOOP 14u
#define SPU_REG_KEY_ON 196u
#define SPU_REG_KEY_OFF 198u
#define SPU_REG_NOISE 202u
#define SPU_REG_REVERB 204u
#define transfer_start 0x80132338u
#define transfer_port_mode 0x8013233Cu
#define transfer_idle 0x80132354u
#define transfer_done_hook 0x80132358u
#define transfer_event 0x801323C8u
#define transfer_mode 0x801323D0u
#define guest_spu_defer_flag 0x8013242Cu
#define guest_spu_register_image 0x801A9390u
#define guest_spu_image_origin 0x801A9208u
#define guest_spu_image_dirty 0x801323F8u
#define guest_keyed_on_voices 0x801323CCu
#define guest_keyed_on_voices_deferred 0x801323F4u

// Ratio tables of the executable (0x8000 = one): func_80101AFC and
// func_80101BCC read the first pair, func_801038B8 the second.
#define guest_voice_semitone_ratios 0x801328A0u
#define guest_voice_fine_ratios 0x801328B8u
#define guest_tone_semitone_ratios 0x801329C0u
#define guest_tone_fine_ratios 0x801329D8u

// func_8010342C: a 12-byte block it fills and nothing reads.
#define guest_sound_start_block 0x801AA3E8u
