// Guest data of the main program's disc and sound services: the file
// loaders' words and FileRecord, the sound-effect tables and banks, the
// music file tables and the words of the CD music controller and its
// requests. Main-loop words (guest_variant_mode) are in guest_game_frame_loop.h,
// the player records and guest_load_address in the loading headers.
#pragma once

// The loaders' bound on a step that keeps failing (forms of the kit that
// only they use).
#include "translated/kit/xl_load_retry.h"

// FileRecord (24 bytes, filled by the CD library's search): BCD minute,
// second and sector in bytes 0-2, the byte size at +4, the name from +8.
#define FILEREC_BYTES 24u

// File loads (func_800E3AFC and its neighbours).
#define guest_file_name_table 0x8012C31Cu     // name address of file n at +4n, game data
#define guest_loading_screen_flag 0x8013BCC4u // s32, non-zero while the loading screen is up
#define guest_loading_indicator 0x801A7DA8u   // enable word of the loading screen's first entry
#define guest_sector_base 0x8013B94Cu         // s32 added by the sector loader

// SoundEffectEntry: s16 program, s16 tone.
#define guest_shortcut_effect_table 0x8012D47Cu // func_800E4054's pairs, effect n at +4n
#define guest_effect_table_low 0x8012D4F8u      // 68 entries, effect n below 100 at +4n
#define guest_effect_table_high 0x8012D608u     // 43 entries, effect n from 100 at +4(n - 100)
#define guest_common_sound_bank 0x8013BA4Eu     // s16 (guest_sound_bank_id elsewhere)
#define guest_player0_sound_bank 0x8013BA90u    // s16
#define guest_player1_sound_bank 0x8013BA98u    // s16
#define PR_EFFECT_LOCK 2394u                    // s16 in a PlayerRecord: 999 plays only 63-65
#define guest_effect_remap_table 0x800E1A2Cu    // 27 action addresses, effects 116-142, game data

// Music file set-up (func_800E46DC).
#define MUSIC_FILES 24u
#define guest_music_file_names 0x8012D6B4u // 24 name addresses, game data
#define guest_music_files 0x801843C8u      // 24 FileRecord
#define guest_music_sectors 0x80184608u    // s32 first sector of each
#define guest_music_end_marks 0x80184668u  // s32 first sector + sectors - 500
#define guest_music_locations 0x801846C8u  // 4-byte BCD positions, byte 3 unwritten
#define guest_music_number 0x8013BB6Cu     // s32, -1 = none

// CD music controller (func_800E4A38) and its requests.
#define guest_music_state 0x8013BB7Cu        // u32 (guest_cd_music_state elsewhere): 0-99 a handler
#define guest_music_state_table 0x800E1A9Cu  // 100 handler addresses, game data
#define guest_music_file 0x8013BB50u         // the current music's FileRecord
#define guest_music_start_sector 0x8013BB90u // s32
#define guest_music_end_sector 0x8013BB74u   // s32
#define guest_music_position 0x8013BB78u     // s32 last sector seen
#define guest_music_offset 0x8013BB98u       // s32 position - start
#define guest_music_poll_count 0x8013BB38u   // s32 polls without the reading bit
#define guest_music_filter 0x8013BB40u       // 2 bytes: file 1, channel
#define guest_music_mode 0x8013BB48u         // u8 0xC8
#define guest_music_repeat 0x8013BB54u       // u8: 1 repeat, 0 fade
#define guest_music_hold 0x8013BB70u         // u8 non-zero: no read command
#define guest_music_start_kind 0x8013BB88u   // s32 non-zero: state 40 after the first seek
#define guest_music_volume 0x8013BB94u       // s16, 0-127
#define guest_music_channels 0x8012D714u     // 2 bytes per music, the first the XA channel, game data
#define guest_music_lengths 0x8012D744u      // u16 sectors per music, game data
#define guest_music_selection 0x8013B9E8u    // s32 (guest_music_track elsewhere)
#define guest_music_previous 0x8013BB4Cu     // s32
#define guest_music_prepared 0x8013BB60u     // s32 1 once the track set-up ran
#define guest_music_repeat_word 0x8013BB84u  // s32 copy of the repeat choice
