// Guest data of the services the main routine and the rest of the game
// share: the controller words and actuator records, the screen set-up's
// depth words, the camera, the image-info record of the image packs and the
// stage records the stage set-up resets. Words named earlier elsewhere keep
// those names (guest_held_buttons, PR_PAD_OUTPUT, guest_world_objects for
// the 20-byte stage entries, guest_rotating_objects for the four 116-byte
// objects, guest_player_stock, guest_player_status).
#pragma once

#include "core/types/types.h"

// Controller read: the library's receive buffers (port 0x00 first; bytes 2
// and 3 the two button bytes, active low) and the button words per port.
#define guest_pad_receive_buffer(i) (0x8017D6F0u + 34u * (u32)(i))
#define PAD_BUTTONS_HIGH 2u
#define PAD_BUTTONS_LOW 3u
#define PAD_KIND_DUAL 4u // the only controller kind read
#define guest_pad_held_previous(i) (0x8013BAD8u + 4u * (u32)(i))
#define guest_pad_pressed(i) (0x8013BAC8u + 4u * (u32)(i))

// Controller output: a 5-byte ControllerOutputRecord per port (bytes 2 and
// 3 the actuator bytes the library sends, byte 4 the alignment flag), the
// 6-byte ActuatorPattern table (pattern n is entry n - 1) and the player
// record's timers beside its request (PR_PAD_OUTPUT).
#define guest_controller_outputs 0x801842E0u
#define guest_controller_output(i) (guest_controller_outputs + 5u * (u32)(i))
#define COUT_ACTUATOR_A 2u
#define COUT_ACTUATOR_B 3u
#define COUT_ALIGNED 4u
#define guest_actuator_patterns 0x8017EA40u
#define ACTUATOR_PATTERN_BYTES 6u
#define AP_DURATION_A 0u // s16, -1 leaves actuator A alone
#define AP_DURATION_B 2u // s16, -1 leaves actuator B alone
#define AP_LEVEL_B 4u    // u8
#define guest_actuator_alignment 0x8013B7BCu       // game data at gp
#define guest_controller_output_inhibit 0x8013BCE0u // s32
#define PR_ACTUATOR_A_TIMER 1446u                   // s16
#define PR_ACTUATOR_B_TIMER 1448u                   // s16

// Screen set-up: the depth words beside guest_ot_shift.
#define guest_screen_setup_word 0x8013BA7Cu // 5000, read by no translated code

// Camera: angles and position (s16 x 3 each), the work matrix, the camera's
// CoordinateRecord (80 bytes, no parent) and the view record (a matrix and
// the address of the record it is relative to).
#define guest_camera_angles 0x8013B8D8u
#define guest_camera_position 0x8013B8E8u
#define guest_camera_rotation 0x8013BD48u
#define guest_camera_coordinate 0x8013FA38u
#define guest_camera_view 0x801843A0u
#define CAMERA_VIEW_LINK 32u

// Image packs: the image-info record on the scratchpad that the header
// parser fills for each image (flag word, pixel rectangle and data, colour
// table rectangle and data).
#define guest_image_info 0x1F800000u
#define II_FLAGS 0u
#define II_PIXEL_RECT 4u
#define II_PIXEL_DATA 12u
#define II_CLUT_RECT 16u
#define II_CLUT_DATA 24u
#define IMAGE_ID 0x10u
#define IMAGE_HAS_CLUT 8u

// Stage set-up: the flow table and the player record field it reads; the
// entry count, value and mark words and the countdown keep their earlier
// names (guest_world_object_count, guest_world_object_visible,
// guest_object_hit_state, guest_timer_subcount).
#define guest_flow_table 0x8013BCF8u // s32 x 3
#define STAGE_ENTRY_VALUE 10u        // s16 in the 20-byte entry
#define SR_PLACED 36u
#define PR_START_HEIGHT 1118u // s16 of record 0: the stage objects' y
