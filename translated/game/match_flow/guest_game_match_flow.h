// Guest data of a match's flow: the state word and its jump table, the
// round and match words, the zoom of the announcement sprites, the box list
// with its two fade boxes and the play-time clock. Words named elsewhere
// keep those names: the play state guest_flow_mode (gp+248,
// guest_game_player_motion.h), the round time guest_time_left (gp+312) and the
// round-end flags guest_special_out_a/b (gp+268, gp+272, guest_game_hud.h),
// the players guest_player(i) with PR_PLAY_STATE and their health
// guest_player_status(i) + STATUS_HEALTH, the held buttons
// guest_held_buttons(i); the main-loop words are in guest_game_frame_loop.h.
#pragma once

#include "core/types/types.h"

// func_800F9FA0: the state (s32; below 91 it indexes the 91-word table of
// handler entries in game data) and the words its handlers keep.
#define guest_flow_state 0x8013BCECu
#define guest_flow_handlers 0x800E202Cu
#define FLOW_TABLE_STATES 91u
#define guest_round_count 0x8013BCBCu       // s32 decided rounds, 0 to 3
#define guest_flow_wait_frames 0x8013B98Cu  // s32 frames a round result still waits
#define guest_time_left_start 0x8013BC68u   // s32 guest_time_left at the round's start
// The two scores and the match time: three words in a row (the flow table).
#define guest_match_score(p) (0x8013BCF8u + 4u * (u32)(p)) // s32 health / 10 per round won
#define guest_match_time 0x8013BD00u        // s32 elapsed time of the decided rounds
#define guest_match_winner 0x8013BD30u      // s32 0 or 1
#define guest_flow_step 0x801FEC34u         // s32 step of the ten-step count
#define guest_flow_frames 0x801FEC38u       // s32 frames of a count step or of the closing hold
#define guest_ten_count_expired 0x8013BCA4u // s32 1 once the count ran out
#define guest_sound_bank_id 0x8013BA4Eu     // s16
#define guest_average_round_time 0x8013BD3Cu
#define guest_average_score 0x8013BCF0u
#define guest_overlay_address 0x800E19E0u   // game data: where the match-end code file goes
#define guest_match_end_file 0x800E1FCCu    // game data: its name
#define guest_resume_saved_0 0x8013BD18u
#define guest_resume_saved_1 0x8013BCB8u
#define guest_resume_saved_2 0x8013BCACu
#define ROUND_WINS 0u                       // s16 at the start of a PlayerRecord

// The zoom of SpriteList entries 22-33: its state (1-5 select the case of
// the 5-word table in game data), the active flag the flow waits on, the
// hold length and the frames held so far.
#define guest_zoom_state 0x8013BCF4u
#define guest_zoom_table 0x800E2014u
#define guest_zoom_active 0x8013BCE8u
#define guest_zoom_hold_frames 0x8013BC50u
#define guest_zoom_hold_count 0x8013BC54u
#define ZOOM_FIRST_ENTRY 22u
#define ZOOM_ENTRIES 12u

// BoxList (0x801A5908): 24 filled rectangles of 28 bytes, drawn after the
// sprites; the BoxRecord fields are BOXREC_* (guest_game_draw2d.h).
#define guest_box_list 0x801A5908u
#define BOX_LIST_ENTRIES 24u
#define BOX_LIST_ENTRY_BYTES 28u
#define guest_box_list_entry(i) (guest_box_list + BOX_LIST_ENTRY_BYTES * (u32)(i))
#define BOX_LIST_ENABLE 0u
#define BOX_LIST_PRIORITY 4u
#define BOX_LIST_VIEW_MASK 8u
#define BOX_LIST_RECORD 12u
// The fade boxes: 18 adds its grey (to white), 19 subtracts it (to black);
// the grey is the r byte, g and b follow it. 1 once a fade step finished.
#define FADE_WHITE_BOX 18u
#define FADE_BLACK_BOX 19u
#define guest_fade_done 0x801FE2ACu

// PlayTimeClock (0x801A7E30): hours, minutes, seconds, frames (u32 each).
#define guest_play_time_clock 0x801A7E30u
