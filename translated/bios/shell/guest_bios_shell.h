// Guest data of the start-up shell, which runs from its RAM copy at
// 0x80030000: the initialised data that arrives with the image and the
// variable area its entry clears. The music player's words have their own
// header.
#pragma once

// The image in RAM, its initialised data and the variable area behind it.
#define shell_ram 0x80030000u
#define shell_data 0x80033B5Cu
#define shell_vars 0x80043D44u
#define shell_vars_end 0x80045088u
// The ROM byte whose 'E' selects 50 iterations a second.
#define shell_region_letter 0xBFC7FF52u

// Initialised data.
#define shell_cd_name9 0x800434E8u
#define shell_cd_name12 0x800434F4u
#define shell_text_start 0x80043504u
#define shell_text_boot 0x80043588u
#define shell_cd_irq_table 0x800435B4u
#define shell_cd_complete_table 0x800435C8u
#define shell_cd_ack_table 0x800435FCu
#define shell_cube_normals 0x80043624u
#define shell_cube_faces 0x8004366Cu
#define shell_cube_vertices 0x800436CCu
#define shell_tweens 0x80043C74u
#define shell_cube_scale 0x80043D1Cu
#define shell_angle_z 0x80043D20u
#define shell_spin_z 0x80043D24u
#define shell_spin_y 0x80043D28u
#define shell_spin_x 0x80043D2Cu

// Variable area.
#define shell_cd_state 0x80043D8Cu
#define shell_cd_sector 0x80043D90u
#define shell_cd_error_count 0x80044590u
#define shell_cd_retry_delay 0x80044594u
#define shell_cos_table 0x80044598u
#define shell_field_parity 0x80044D98u
#define shell_draw_buffer 0x80044D9Cu
#define shell_hull_pivot 0x80044DA0u
#define shell_check_reported 0x80044DA4u
#define shell_disc_idle 0x80044DA8u
#define shell_ending_frame 0x80044DACu
#define shell_ending 0x80044DB0u
#define shell_angle_y 0x80044DB4u
#define shell_angle_x 0x80044DB8u
#define shell_spin_accel_z 0x80044DBCu
#define shell_spin_accel_y 0x80044DC0u
#define shell_spin_accel_x 0x80044DC4u
#define shell_colour_shade 0x80044DC8u
#define shell_colour_lit 0x80044DCCu
#define shell_colour_back 0x80044DD0u
#define shell_tween_step 0x80044DD4u
#define shell_frame_rate 0x80044DD8u
#define shell_opening_done 0x80044DDCu
#define shell_frame_count 0x80044DE0u
#define shell_outline_frame 0x80044DE4u
#define shell_hull_count 0x80044DE8u
#define shell_face_shade 0x80044DECu
#define shell_hull_points 0x80044E04u
#define shell_hull_out 0x80044E44u
// The word a debugging host would show at 0x1F802080 (the bus reads 0).
#define shell_host_signature 0x54494157u

// The animation record: offsets of its fields, and its size.
#define shell_tween_start 0x00u
#define shell_tween_target 0x04u
#define shell_tween_value_ptr 0x08u
#define shell_tween_progress 0x0Cu
#define shell_tween_speed 0x10u
#define shell_tween_kind 0x14u
#define shell_tween_size 24u
