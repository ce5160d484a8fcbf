// Guest data of the player records and the game words the object logic
// shares: the two PlayerRecords, the per-player tables, and the entry points
// and pool of the code the disc loads at run time. Included only by the files
// that use it, so a new field recompiles only them.
#pragma once

#include "core/types/types.h"
#include "translated/game/graphics/guest_game_graphics.h"

// The game's gp; the object logic reaches most game words as gp + offset.
#define guest_game_gp 0x8013B7BCu

// PlayerRecord: two records of 2752 bytes, player i at guest_players + i *
// PLAYER_BYTES (the guest forms i * 2752 as ((i * 12 - i) * 4 - i) * 64).
// Matrices inside use the MatrixRecord layout (MATREC_*), vectors LONGVEC_*
// and SHORTVEC_*, coordinate records COORD_*.
#define guest_players 0x8017F958u
#define PLAYER_BYTES 2752u
#define guest_player(i) (guest_players + PLAYER_BYTES * (u32)(i))

#define PR_PLAY_STATE 4u          // s32 status: 90 or more stops contacts and value reductions (play-state word)
#define PR_OUT 8u                 // s32 out flag (defeated marker)
#define PR_PAIR_EXEMPT 12u        // u32 non-zero: no part in the pair pass
#define PR_OUT_MARK 16u           // s32 6 when PR_OUT is first set
#define PR_TYPE 20u               // s32 player type (state word)
#define PR_VARIANT 24u            // s32 variant within the type's offset row
// Filled by the stage loaders: PR_TYPE and PR_VARIANT are their group and
// pair selectors, PR_VARIANT_CHOICE picks the pair's row (odd: the second).
#define PR_VARIANT_CHOICE 28u     // s32
#define PR_PARAM_ROW 32u          // s32 base row of the parameter table
#define PR_PARAMS 36u             // 44-byte parameter block
#define PR_VARIANT_ADJUSTMENT 50u // s16, inside that block
#define PR_PARAMS_SECOND 80u      // the second parameter block
// Seven coordinate records; record 0 is the body (its matrix the orientation,
// columns local X, Y and Z = the drive axis; its translation the position).
#define PR_COORD(n) (508u + 80u * (u32)(n))
#define PR_BODY_MATRIX (PR_COORD(0) + COORD_LOCAL)                  // 512
#define PR_BODY_M(r, c) (PR_BODY_MATRIX + MATREC_M(r, c))           // s16, row r, column c
#define PR_BODY_T(i) (PR_BODY_MATRIX + MATREC_T(i))                 // s32 532, 536, 540
#define PR_HEADING 1068u          // s16 angle about the ground normal
#define PR_ANIM_ANGLE(k) (1070u + 2u * (u32)(k)) // s16 x 6: 1070 .. 1080
#define PR_SPIN(k) PR_ANIM_ANGLE(4 + (k)) // u16 1078, 1080: record 6's spin angles
#define PR_POSITION 1084u         // s32 x 3 world position, y points down
#define PR_IMPULSE 1100u          // s32 x 3 impulse vector (also called velocity)
#define PR_MOTION 1128u           // s32 x 4 motion vector, 1/24 added per frame (also called position)
#define PR_MOTION_EXTRA 1140u     // s32 the motion vector's fourth word
#define PR_GROUND_NORMAL 1144u    // s32 x 3, length 4096
#define PR_SPEED 1160u            // s16 speed along the drive axis (forward speed)
#define PR_TILT_Z 1168u           // s32 smoothed tilt about Z, -227 .. 227
#define PR_LIFT 1172u             // s32 smoothed vertical offset
#define PR_TILT_X 1176u           // s32 smoothed tilt about X (used negated), -113 .. 113
#define PR_CYCLE_ACC 1184u        // s16 cycle accumulator
#define PR_CYCLE_INDEX 1186u      // s16 cycle index 0 .. 2
#define PR_CYCLE_ENTRY(k) (1188u + 2u * (u32)(k)) // u16 x 3
#define PR_PARAM_TARGET 1198u    // s16 the player whose value 3 the flags change
#define PR_PUSH_ANGLE 1208u       // s16 direction of contact pushes
#define PR_REACT_LEVEL 1214u      // s16 tilt counter and level value
#define PR_PUSH_FACTOR 1216u      // s16 reaction push factor 1, 5 or 0
#define PR_TILT_SIDE 1218u        // u16 below 2048 tilts one way
#define PR_SWAY_Z 1220u           // s16 z offset of records 1 and 2
#define PR_SWAY2 1248u            // s16 second sway / longitudinal tilt term, a countdown
#define PR_SWAY2_DIR 1250u        // s16 its direction: >= 0 subtracts
#define PR_SHAKE_PHASE 1252u      // s16
#define PR_SHAKE_FAST 1254u       // s16 fast-shake countdown
#define PR_SWAY_BIT 1256u         // u16 sway direction bit
#define PR_SWAY_DEG 1258u         // s16 sway angle in degrees
#define PR_SHAKE(k) (1260u + 2u * (u32)(k)) // s16 x 3 shake offsets of record 1
#define PR_MODE 1272u             // s16 mode half-word
#define PR_SWAY1 1274u            // s16 first sway's amplitude
#define PR_SIDE_PUSH 1276u        // s16 side-push countdown
#define PR_SIDE_PUSH_SIGN 1278u   // s16 >= 0 turns by 1024, < 0 by 3072
#define PR_SPIN_ANGLE 1280u       // s16
#define PR_STATE 1282u            // s16 state code: 21 stop, 23 lean, 24 scale; 20 .. 29 group 2 (also action_state)
#define PR_LEAN 1290u             // s16 lean input
#define PR_REC1_TILT_DEG 1322u    // s16 tilt of record 1 about X in degrees
#define PR_LAST_OBJECT 1324u      // u16 last object index
#define PR_CONTACT_HOLD 1326u     // s16 contact hold-off
#define PR_CONTACT_SOUND_HOLD 1328u // s16
#define PR_HISTORY 1332u          // s32 x 4: previous x, previous z, latest x, latest z
#define PR_REC1_ANGLE_X 1350u     // s16
#define PR_REC1_ANGLE_Z 1352u     // s16
#define PR_REC4_ANGLE 1354u       // s16
#define PR_REC4_FRAMES 1356u      // u16
#define PR_SCALING 1372u          // s16 scaling switch
#define PR_REC5_PERCENT 1378u     // s16
#define PR_CLEARED_1380 1380u     // s16 cleared with the scaling switch
#define PR_BLOCK_A 1382u          // u16 block counter
#define PR_BLOCK_B 1384u          // u16 block counter
#define PR_FLASH 1386u            // u16 10 after every reaction (flash counter)
#define PR_TAKE_SHOW 1390u        // s16 50 (event timer)
#define PR_TAKE_KIND 1392u        // s16 (event kind)
#define PR_VOICE 1394u            // u16 last voice value
#define PR_LEAN_PERCENT 1396u     // s16
#define PR_LEAN_DIVISOR 1402u     // s16
#define PR_PARTNER_AMOUNT 1404u   // s16 amount handed to a partner's reaction
#define PR_HEADON_AMOUNT 1406u    // s16 amount handed to a head-on contact
#define PR_THRESHOLD_COUNT 1412u  // u16
#define PR_REDUCED_TOTAL 1414u    // s16 accumulated reduced amount (damage total)
#define PR_THRESHOLD_A 1418u      // s16 first variant
#define PR_THRESHOLD_B 1420u      // s16 second variant
#define PR_BLOCK_A_SOURCE 1424u   // u16 copied into PR_BLOCK_A
#define PR_FORWARD_SPEED 1428u    // s16 forward speed; half of it is the collision look-ahead
#define PR_DRIFT_Y 1430u          // s16 vertical part of the last slope-drift term
#define PR_CONTACT_SOUND_WAIT 1438u // s16 100-frame hold-off
#define PR_HIT_SOUND_WAIT 1440u   // s16 100-frame hold-off
#define PR_PAD_OUTPUT 1444u       // u16 controller output value
#define PR_WEIGHT 1452u           // s32 weight in the push ratio
#define PR_SIDE_DIVISOR 1472u     // s32 lateral mismatch divisor
#define PR_LONG_DIVISOR 1476u     // s32 longitudinal mismatch divisor
#define PR_GRIP_HELD 1480u        // s32 grip coefficient after holding
#define PR_GRIP_SLID 1484u        // s32 grip coefficient after sliding
#define PR_SPEED_LIMIT 1488u      // s16
#define PR_LIFT_VALUE 1496u       // s16 negated into the motion vector's y
#define PR_DEFENCE 1498u          // s16 percentage the value reductions take off
#define PR_REC1_PERCENT 1500u     // s16
#define PR_BLOCK_B_SOURCE 1504u   // u16 copied into PR_BLOCK_B
#define PR_GROUND 1506u           // s16 ground state: 0 ground, 1 air, 2, 3, 4 (also motion_state)
#define PR_GRIP 1508u             // s16 grip flag: 1 held, 0 slid
#define PR_PASS_CLEARED 1510u     // s16 cleared by the contact pass
#define PR_CONTACT_CALLED 1514u   // s16 1 before each contact response
#define PR_STRONG_WAIT 1518u      // s16 countdown after a strong contact
#define PR_SPIN_WAIT 1520u        // s16 countdown of the spin
#define PR_CONTACT_STATE 1524u    // s16 contact state: 2 the strong contact (collision flag)
#define PR_CLEARED_BYTE 1541u     // u8
#define PR_WAIT_60 1542u          // u16 countdown set to 60
#define PR_HIGH_MARK(k) (1544u + 2u * (u32)(k)) // s16 x 4 high-water marks
#define PR_VARIANT_ROW 1552u      // the copied 352-byte variant row
#define PR_VARIANT_BLOCK_COUNT(k) (1552u + 148u * (u32)(k)) // u8 block count, k = 0, 1
#define PR_VARIANT_MODEL_KIND 1848u // s16, row + 296
#define PR_TEST_POINT 1980u       // s32 x 3 test point of the object and reach tests
#define PR_POOL_POINT 2012u       // s32 x 3 copied into a level-2 pool entry
#define PR_ORIENTATION 2024u      // 3x3 s16 row by row, 4096 = 1.0; the third column is forward
#define PR_BASE_VALUE 2184u       // u16 at least 1
#define PR_VARIANT_BYTE 2186u     // u16
#define PR_VALUE_SUM 2188u        // u16
#define PR_SOURCE_INDEX 2208u     // s16 index into PR_SOURCE_LIST
#define PR_SOURCE_LIST 2210u      // s16 array
#define PR_SOURCE_EXTRA 2216u     // s16
#define PR_RESET_CLEARED 2218u    // u16 cleared by the per-player reset
#define PR_STEP 2396u             // s32 x 3 this frame's displacement
#define PR_REC4_ADVANCE 2420u     // s32
#define PR_PROBE_PRESSED(k) (2428u + (u32)(k)) // u8 x 4
#define PR_PROBE_SURFACE(k) (2432u + (u32)(k)) // u8 x 4
#define PR_GRIP_INDEX 2436u       // u8 mean surface byte, the grip-table entry
#define PR_GROUND_HEIGHT 2680u    // s32
#define PR_GROUND_VECTOR 2684u    // vector record

// Game words (gp relative in the guest code).
#define guest_game_state 0x8013BA4Au   // s16 gp+654: 12 makes player 1 the special one
#define guest_player_count 0x8013BA4Cu // s16 gp+656
#define guest_reaction_level 0x8013B914u // s32 gp+344: 0 during a reaction, its final level after
#define guest_request_flags 0x8013B8D0u  // u16 x 2 gp+276
// func_800EBBB8: the area bounds (s32 each).
#define guest_area_x_min 0x8013B830u // gp+116
#define guest_area_z_min 0x8013B834u // gp+120
#define guest_area_x_max 0x8013B83Cu // gp+128
#define guest_area_z_max 0x8013B850u // gp+148
// func_800EB05C: the half-rate counters (s32 per player) and the grip table
// (90 bytes per player, 10-byte entries: +6 grip addend, +8 divisor addend).
#define guest_half_rate_counter(i) (0x8013BA60u + 4u * (u32)(i))
#define guest_grip_table 0x8013BFE0u
#define GRIP_ROW_BYTES 90u
#define GRIP_ENTRY_BYTES 10u
#define GRIP_ENTRY_GRIP 6u
#define GRIP_ENTRY_DIVISOR 8u

// func_800ED62C: the scaled push vector (s16 x 3, gp+1004), the per-player
// countdown run flag it clears (the per-player reset clears it too), the tilt start values
// of the levels (u16: level 1, the lowest, level 2) and the word a level-2
// pool entry takes twice.
#define guest_reaction_push 0x8013BBA8u
#define guest_countdown_run(i) (0x8013B958u + 4u * (u32)(i))
#define guest_tilt_start_level1 0x8013BA80u
#define guest_tilt_start_lowest 0x8013BA8Cu
#define guest_tilt_start_level2 0x8013BA94u
#define guest_pool_entry_word 0x8012EA48u
// A level-2 pool entry: level, a cleared half-word, the word twice, a cleared
// word, the default matrix record (its translation the record's point) and
// the closing word 0x60000040.
#define POOL_LEVEL 0u
#define POOL_CLEARED 2u
#define POOL_WORD_A 4u
#define POOL_WORD_B 8u
#define POOL_CLEARED_WORD 16u
#define POOL_MATRIX 20u
#define POOL_TAIL 52u

// func_800EDCDC: the object the object test found (s32, gp+596), the second
// view half-word (s16, gp+652: nonzero while the screen shows two views; 0
// treats player 1 apart), the world objects' 20-byte
// entries (kind s16 +0, sub-kind s16 +14) with their count and visibility
// words, their hit states (s32: 1 open to a
// hit, 2 hit) and the index of the player that hit each.
#define guest_contact_object 0x8013BA10u
#define guest_second_view 0x8013BA48u
// (The frame loop's own account calls these records StageObjectRecord,
// guest_stage_objects; the rotating objects below guest_stage_records and
// the status records guest_player_counters.)
#define guest_world_objects 0x80142F30u
#define WORLD_OBJECT_BYTES 20u
#define WO_KIND 0u
#define WO_SUBKIND 14u
#define guest_world_object_count 0x8013B9F8u               // s32
#define guest_world_object_visible(i) (0x8017DF10u + 4u * (u32)(i)) // u32 each
#define guest_object_hit_state(w) (0x8017DF88u + 4u * (u32)(w))
#define guest_object_hitter(w) (0x8017E048u + 4u * (u32)(w))

// Per-player tables: the HUD counters (8-byte entries: s16 health, the
// remaining value, at +0 and the landed icon count at +2), the
// probe points (40 bytes per type) and the amount factors by type.
#define guest_player_status(i) (0x80184288u + 8u * (u32)(i))
#define STATUS_HEALTH 0u
#define STATUS_LANDED 2u
#define guest_probe_points 0x8012CB14u
#define PROBE_TYPE_BYTES 40u
// func_800EBD6C: per type five short vectors, probe points 0-3 and record 1's
// offset; record 2's offsets (s16 x, y, z at the start of an entry); the
// default matrix record every work matrix starts from.
#define PROBE_RECORD1_OFFSET 4u
#define guest_record2_offsets 0x8012CC54u
#define OFFSET_TYPE_BYTES 240u
#define OFFSET_VARIANT_BYTES 24u
#define guest_default_matrix 0x801ACD38u
#define guest_amount_factor 0x8012D8C4u
#define guest_amount_factor_variant 0x8012D8E4u

// Entry points of the code the disc loads at run time.
#define guest_loaded_hit 0x801B94ECu
#define guest_loaded_source_touch 0x801C3FF4u
#define guest_loaded_source_point 0x801C724Cu
#define guest_loaded_player_effect 0x801CD88Cu
#define guest_loaded_landing 0x801D4C14u
#define guest_loaded_side_call 0x801D769Cu
#define guest_loaded_source_level 0x801D8EA4u
#define guest_loaded_source_result 0x801D9184u
#define guest_loaded_position_effect 0x801DA514u
#define guest_loaded_midpoint 0x801DAAACu
#define guest_loaded_contact 0x801DECDCu
#define guest_loaded_voice 0x801E2128u
#define guest_loaded_clear 0x801E23E0u
#define guest_loaded_request 0x801E243Cu
#define guest_loaded_area_clamp 0x801E60E8u
// The loaded code's pool: 68-byte entries, the word holding the address of
// the next free index (a u16 list) and the free count.
#define guest_loaded_pool 0x801EECB8u
#define LOADED_POOL_ENTRY_BYTES 68u
#define guest_loaded_pool_next 0x801EEC80u
#define guest_loaded_pool_free 0x801FB9F8u

// The contact passes and their helpers.
// func_800EEC78: the players' contact radii (s32 each, gp+1012), set by its
// first pass and kept from frame to frame.
#define guest_contact_radius(i) (0x8013BBB0u + 4u * (u32)(i))
// func_800EE8BC: the shake tables (s32 each): the calm table of 16 words,
// followed at once by the x, y and z tables of 8 words.
#define guest_shake_calm 0x8012D824u
#define guest_shake_x 0x8012D864u
#define guest_shake_y 0x8012D884u
#define guest_shake_z 0x8012D8A4u
// The players' object blocks: player i's at guest_object(i), 896 bytes, 28
// records of 32 bytes; the two end where the collision groups' words begin.
#define guest_objects 0x8017D810u
#define OBJECT_BYTES 896u
#define guest_object(i) (guest_objects + OBJECT_BYTES * (u32)(i))
#define OBJ_KIND 5u // u8 kind: picks the proximity pass's handler
// func_800EFB60: the four rotating objects (116 bytes: kind s16 +0, 0 when
// taken; the attribute words of its two handles, set to 0x80000000 (not
// drawn) by a take; the position), the amount a
// kind-1 take adds to the remaining value (u16, gp+352) and the players'
// stock (s32: the countdown's uses left, one icon each on the overlay).
#define guest_rotating_objects 0x801840B8u
#define ROTATING_OBJECT_BYTES 116u
#define guest_rotating_object(k) (guest_rotating_objects + ROTATING_OBJECT_BYTES * (u32)(k))
#define RO_KIND 0u
#define RO_HANDLE_A 4u
#define RO_HANDLE_B 20u
#define RO_POSITION 60u
#define guest_take_amount 0x8013B91Cu
#define guest_player_stock(p) (0x8013B908u + 4u * (u32)(p))
// func_800F08E4: the game-flow mode (s32, gp+248: 1 leaves the players
// alone), the held buttons of each port (1 bits held) and each player's
// 72-byte part-model table (s16 per body part: its ModelObject, -1 ends).
#define guest_flow_mode 0x8013B8B4u
#define guest_held_buttons(i) (0x801842F0u + 4u * (u32)(i))
#define guest_part_model_table(i) (0x8017D738u + 72u * (u32)(i))
