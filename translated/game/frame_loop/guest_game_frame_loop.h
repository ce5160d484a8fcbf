// Guest data of the main routine and its frame loop: the mode and phase
// words, the screen-mode words and the two frame areas. Words named earlier
// elsewhere keep those names: the applied screen mode is guest_second_view
// (s16 0x8013BA48, guest_game_player_motion.h), the depth shift guest_ot_shift
// (0x8013BA84, guest_game_lit_renderers.h), the frame parity buffer_index
// (u16 0x801ACC2C) and the frame counter guest_frame_counter
// (guest_game_graphics.h), the current area guest_current_frame_area
// (guest_game_draw2d.h).
#pragma once

#define guest_game_mode 0x8013B9D4u             // s32: handler-pair index, unbounded
#define guest_game_phase 0x8013B9DCu            // s32 (guest_ingame_phase elsewhere)
#define guest_overlay_frame_enable 0x8013B80Cu  // s32 (guest_runtime_frame_flag elsewhere)
#define guest_update_skip_flag 0x8013B85Cu      // s32 (guest_logic_suspend elsewhere)
#define guest_screen_mode_request 0x8013BCD4u   // s32, low half compared (guest_split_screen elsewhere)
#define guest_variant_mode 0x8013BD20u          // s32 (guest_play_mode elsewhere)
#define guest_main_loop_count 0x8013BA54u       // s32, +1 per turn (guest_logic_flags elsewhere)
#define guest_split_layout 0x8013BC60u          // s32: 1 = one sprite per view on the flow screens
#define guest_resume_word_0 0x8013BAF4u         // set to 1 at start
#define guest_resume_word_1 0x8013B9A8u
#define guest_resume_word_2 0x8013B8A8u

// The two handler tables (nine routine addresses each, game data).
#define guest_mode_handlers_first 0x8012D434u
#define guest_mode_handlers_second 0x8012D458u

// FrameArea: two back to back, the first at 0x80143188.
#define guest_frame_areas 0x80143188u
#define FRAME_AREA_BYTES 0x1D274u
#define FA_DISPLAY_ENV 0u
#define FA_DRAW_ENV_0 20u
#define FA_DRAW_ENV_1 112u
#define FA_OT_HEADER_0 204u
#define FA_OT_0 244u
#define FA_OT_1 16628u
#define FA_PRIMITIVES 33012u
#define FA_OT_SLOTS 4096u
