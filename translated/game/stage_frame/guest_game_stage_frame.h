// Guest data of a stage in play: the in-game update's words, the world
// render's object tables, the play-halt words, the stage music and fade
// words and the stage set-up words. Words named earlier elsewhere keep
// those names: the phase guest_game_phase, the skip word
// guest_update_skip_flag and the turn count guest_main_loop_count
// (guest_game_frame_loop.h); the applied screen mode guest_second_view, the game
// state, the player count, the players' records and the position bounds
// guest_area_* (guest_game_player_motion.h); the view centre guest_cull_x_limit /
// guest_cull_y_limit, the drawn object guest_draw_object_index and the depth
// shift guest_ot_shift (guest_game_lit_renderers.h); the round time
// guest_time_left, the play state guest_flow_mode, the round-end flags
// guest_special_out_a / _b and the per-player tables (guest_game_hud.h).
#pragma once

#include "core/types/types.h"

// The update's own words.
#define guest_sprite_set_address 0x8013BCC0u // destination of the stage sprite set
#define guest_stage_start_word 0x8013B818u   // s32 cleared by the set-up; no reader here
#define guest_round_end_latch 0x8013B878u    // s32 1 once this round's end has been handled
#define guest_sound_fade_volume 0x8013B8BCu  // s32 0 .. 95
#define guest_saved_stack 0x8013BBA0u        // sp before the running frame moved it
#define guest_ingame_code_name 0x800E1C2Cu   // game data: the in-game code file's name
#define SCRATCH_STACK_TOP 0x1F8003FCu

// PlayerStatusRecord (guest_player_status, four s16 per player, the first
// the health), the 20-byte world objects with their count and visibility
// words and the four rotating objects are in guest_game_player_motion.h. Here: a
// world object's partner field and its 100-byte model record.
#define WO_PARTNER 2u // s16 index delta of the object a hidden kind 1 shows
#define guest_world_object_models 0x8017EA88u
#define WORLD_MODEL_BYTES 100u
#define WM_HANDLE 4u // ObjectHandle
#define guest_render_view 0x8013BA34u

// ObjectHandle (16 bytes) and SortHandle (24 bytes): attribute word (bit 31
// set: not drawn), CoordinateRecord address, then their data words.
#define SORT_HANDLE_BYTES 24u
#define HANDLE_ATTR 0u
#define HANDLE_COORD 4u

// TransformMatrix (32 bytes): nine s16, two pad bytes, three s32
// translation words.
#define TRANSFORM_T(i) (20u + 4u * (u32)(i))

// RotatingObject (116 bytes, guest_rotating_object(i)): the fields the
// rotating pass uses.
#define RO_COORD 36u  // its CoordinateRecord: stamp word, then the local matrix
#define RO_MATRIX 40u
#define guest_rotating_object_angle(i) (0x8013FB30u + 4u * (u32)(i))
#define ROTATION_STEP 56u

// Player record fields of the passes and the set-up (offsets). Named
// elsewhere: +0x568 the hiding flags PR_BLOCK_B, +0x214 .. +0x21C the
// start place PR_BODY_T, +0x5EE PR_STRONG_WAIT (guest_game_player_motion.h) and
// +0x8A6 the model-drawer word PR_ACTIVE_ENTRY (guest_game_object_logic.h).
#define PR_SORT_HANDLES 124u        // eight first-view SortHandles
#define PR_SORT_HANDLES_SECOND 316u // eight second-view SortHandles
#define PR_MODEL_BITS 2224u         // bit 0 with PR_ACTIVE_ENTRY: the model drawer
#define PR_START_POINT 1116u        // s16 x, y, z
#define PR_SOUND_GUARD 2394u        // s16 999 restricts the effects
#define PLAYER_DOWN_STATE 90

// The halt button check's words (the pressed buttons are
// guest_pad_pressed, guest_game_frame_loop_services.h; the flow, zoom and wait words
// guest_game_match_flow.h).
#define HURRY_BUTTON 0x40u

// Stage music and sound.
#define guest_music_track 0x8013B9E8u
#define guest_ambient_sound_timer 0x8013B8A0u
#define guest_music_by_kind 0x8012D774u // game data: s16 per kind

// Start of play.
#define guest_start_marks 0x8013B968u   // two s32 set to 1 per player
#define guest_range_pairs 0x8013C098u   // four s32
#define guest_start_flag_half 0x8013B976u

// Stage set-up: the words the loaded code leaves and the game's tables.
#define guest_game_state_index 0x8013BC78u
#define guest_setup_kind_0 0x8013BC88u
#define guest_play_index 0x8013BC94u
#define guest_setup_pair_0 0x8013BD14u
#define guest_setup_pair_1 0x8013BCB0u
#define guest_setup_extra_0 0x8013BCB4u
#define guest_setup_extra_1 0x8013BD1Cu
#define guest_setup_entry_0 0x8013BCA8u
#define guest_setup_entry_1 0x8013BD08u
#define guest_game_state_table 0x8012D784u // game data: u16 per index
#define guest_position_bounds 0x8012D7ACu  // game data: PositionBounds per game state
#define POSITION_BOUNDS_BYTES 8u
