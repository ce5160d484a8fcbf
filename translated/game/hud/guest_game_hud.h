// Guest data of the round's rules and head-up display: the time limit, the
// per-player icon, gauge and countdown words and the sprite arrays the 2D
// overlay drawer sorts. Sprite fields are SPRITE_* (guest_game_sort2d.h),
// per-player tables guest_player_status (guest_game_player_motion.h).
#pragma once

#include "core/types/types.h"
#include "translated/game/sort2d/guest_game_sort2d.h"

// func_800F25B0: the time left (s32, -1 no limit), the warning threshold
// (s32), the blink counter (u16), the beep phase (s16 0-30), the game-flow
// mode word guest_flow_mode (guest_game_player_motion.h; the countdown runs while
// it is 0), the frame sub-counter (s16)
// and the digit cells of the game image (s16 column, s16 row per digit).
#define guest_time_left 0x8013B8F4u
#define guest_time_warning 0x8013BA9Cu
#define guest_timer_blink 0x8013B814u
#define guest_timer_beep_phase 0x8013BAF0u
#define guest_timer_subcount 0x8013BAD0u
#define guest_digit_cells 0x8012D904u
#define DIGIT_CELL_BYTES 4u
#define guest_timer_sprites 0x80142B88u // 6 records, 0-4 the display

// func_800F2C84: the defence used for player 1 in game state 12 (s16) and
// the two words set when that player is destroyed there.
#define guest_special_defence 0x8013B948u
#define guest_special_out_a 0x8013B8C8u
#define guest_special_out_b 0x8013B8CCu

// Icons: shown count (s32), still to remove and still to arrive (s16), the
// arrival state (s16 0-3) and position (u16), the gauge timer (s32).
#define guest_icon_count(i) (0x8013BA00u + 4u * (u32)(i))
#define guest_icons_to_remove(i) (0x8013BB24u + 2u * (u32)(i))
#define guest_pending_icons(i) (0x8013BB00u + 2u * (u32)(i))
#define guest_arrival_state(i) (0x8013B918u + 2u * (u32)(i))
#define guest_arrival_position(i) (0x8013B93Cu + 2u * (u32)(i))
#define guest_gauge_timer(i) (0x8013B868u + 4u * (u32)(i))
// func_800F3878: the removal mode (s16), spin angle (s32), row lift and row
// shift (u16) and the mode's jump table of the game image.
#define guest_removal_mode(i) (0x8013BA38u + 2u * (u32)(i))
#define guest_spin_angle(i) (0x8013B940u + 4u * (u32)(i))
#define guest_row_lift(i) (0x8013BA58u + 2u * (u32)(i))
#define guest_row_shift(i) (0x8013BA40u + 2u * (u32)(i))
#define guest_removal_cases 0x800E1D30u
#define ICON_ROW_SPRITES 10u

// The countdown (s32 per player) and the value it starts from (s32); the run
// flags are guest_countdown_run.
#define guest_player_countdown(i) (0x8013B880u + 4u * (u32)(i))
#define guest_countdown_start 0x8013BA20u

// The sprite arrays: one SpriteRecord per player unless said, at base +
// SPRITE_BYTES * player.
#define guest_health_bar_sprites 0x8013BEA0u
#define guest_mark_sprites 0x8013BF50u // two per player
#define guest_arrival_sprites 0x8013C0A8u
#define guest_spin_sprites 0x80184298u
#define guest_icon_rows 0x8017F640u // ten per player
#define ICON_ROW_BYTES 360u
#define guest_gauge_level_sprites 0x8017E000u
#define guest_flash_sprites 0x8017E320u
#define guest_countdown_sprites 0x8013C118u
#define guest_event_sprites 0x8013FA88u
#define guest_player_countdown_sprites 0x8013F960u
#define guest_hud_sprite(base, i) ((base) + SPRITE_BYTES * (u32)(i))

// func_800F43A0: the pointer sprites (one per view's player), the horizon
// polygons (24-byte PolygonRecords, the y of vertices 0-3 at +10, +14, +18
// and +22), the pointer's angle window in degrees (s32) and the buttons
// newly pressed on each port (u32, 0x40 Cross).
#define guest_pointer_sprites 0x8013BEE8u
#define guest_horizon_polygons 0x8013BE70u
#define HORIZON_POLY_BYTES 24u
#define guest_pointer_window 0x8013B904u
// The newly pressed buttons per port: guest_pad_pressed (guest_game_frame_loop_services.h).
// func_800F3FF4: player 1's value of 50 to 99 (s16), set when its countdown starts.
#define guest_countdown_random 0x8013B900u
