// Guest data of the start-up shell's music player: its tables and words in
// the shell's initialised data (copied from the ROM with the shell), its
// player state in the variable area the shell's entry clears, and where
// the samples go in SPU RAM.
#pragma once

// The module the music start loads, in the shell's data.
#define shell_music_module 0x80033B6Cu
// Effect steps by code: per-tick (codes 0-14), row start (codes 3-15) and
// the extended sub-codes 1-14.
#define shell_music_tick_effects 0x8004372Cu
#define shell_music_row_effects 0x80043768u
#define shell_music_ext_effects 0x8004379Cu
// 16 finetune rows of 36 periods (u16), then 32 wave magnitudes (bytes).
#define shell_music_periods 0x800437D4u
#define shell_music_wave_table 0x80043C54u
// Nonzero: the section poll may request jumps (1 in the shipped data).
#define shell_music_enabled 0x80043D3Cu
// Factor of every voice volume written.
#define shell_music_master_volume 0x80043D40u

// The variable area (0 from the shell's entry on).
// Root-counter-1 counts per sequencer tick.
#define shell_music_step_interval 0x80043D44u
#define shell_music_loop_count 0x80043D4Cu
#define shell_music_loop_row 0x80043D50u
// A byte: rows for which the current row is still held.
#define shell_music_pattern_delay 0x80043D54u
#define shell_music_jump_position 0x80043D58u
#define shell_music_jump_pending 0x80043D5Cu
// Two decimal digits in its nibbles.
#define shell_music_break_row 0x80043D60u
#define shell_music_break_pending 0x80043D64u
// The first cell of the current row.
#define shell_music_row_ptr 0x80043D68u
#define shell_music_tick 0x80043D70u
#define shell_music_speed 0x80043D74u
#define shell_music_row 0x80043D78u
#define shell_music_pattern 0x80043D7Cu
#define shell_music_position 0x80043D80u
#define shell_music_length 0x80043D84u
#define shell_music_channel_count 0x80043D88u
// Root counter 1's mode as the music start found it (u16), and the counter
// value at which the next sequencer tick is due (u16).
#define shell_timer1_saved_mode 0x80044E84u
#define shell_music_deadline 0x80044E86u
// 24 channel records of 16 bytes: note (u16), period (s16), portamento
// target (u16) and speed, volume, sample, vibrato and tremolo positions
// (s8), vibrato and tremolo commands, wave control, sample offset (u16).
#define shell_music_channels 0x80044E88u
// The module's order table.
#define shell_music_orders 0x80045008u
// 31 sample records: start in SPU RAM / 16 (u16), finetune, volume.
#define shell_music_samples 0x8004500Cu

// Where the samples go in SPU RAM.
#define shell_music_spu_origin 0x1010u
