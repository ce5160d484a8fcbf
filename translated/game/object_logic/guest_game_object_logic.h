// Private to translated/game/object_logic.
// Guest data of the players' entry lists, their object slots and the stage
// sounds. The list fields the player records already name are used by those
// names: PR_SOURCE_INDEX is the list's cursor, PR_SOURCE_LIST its slots,
// PR_SOURCE_EXTRA the active entry's last result, PR_RESET_CLEARED the
// countdown tick count, PR_PARAM_TARGET the other player's index. The
// stage-sound table and its banks are the loader's guest_kind_sounds and
// guest_sound_bank_map, the load marker and its flag guest_header_template
// and guest_header_ready.
#pragma once

#include "core/types/types.h"

// Entry list fields of a PlayerRecord (s16 each).
#define PR_ENTRY_VALUE 2190u   // byte 0 of the listed entry's row, 0 for an empty list
#define PR_ENTRY_COUNT 2206u   // 0 or 1; a negative request is kept as it came
#define PR_ACTIVE_ENTRY 2214u  // 0 = none
#define PR_ENTRY_CLEARED 2220u // cleared when an entry starts
#define PR_ENTRY_MARK_A 2388u  // both -1 when an entry starts
#define PR_ENTRY_MARK_B 2390u

// Entry rows (4 bytes per value: +0 the value's byte, +1 the start's result),
// the entry routines (u32 per value) and the bound of the values they take.
#define guest_entry_table 0x80130A7Cu
#define guest_entry_routines 0x800DDA88u
#define guest_entry_routine_bound 0x800DDB20u

// ObjectSlot: 28 per player, 228 bytes each, the pools from the end of the
// second player record.
#define guest_object_slots 0x80180ED8u
#define OBJECT_SLOTS 28u
#define OBJECT_SLOT_BYTES 228u
#define OBJECT_POOL_BYTES 6384u
#define guest_object_slot(p, r) (guest_object_slots + OBJECT_POOL_BYTES * (u32)(p) + OBJECT_SLOT_BYTES * (u32)(r))
#define OS_KIND 0u          // s16, 0 = free
#define OS_DEF_COPY 2u      // u16 from the definition's +2
#define OS_TARGET 8u        // s16 player index, negative = none
#define OS_FLAGS 10u        // u8 tested by the kind removal
#define OS_DEFINITION 12u   // u32 its ObjectDefinition
#define OS_STEP 16u         // short vector: the direction / 64
#define OS_PLACE_PARAM 24u  // 8 bytes
#define OS_MATRIX 32u       // matrix record: orientation, position at +52
#define OS_MATRIX_B 64u
#define OS_MATRIX_C 96u
#define OS_SPEED 128u       // u16
#define OS_DEF_COPY_B 130u  // u16 from the definition's +22
#define OS_TURN_CLEARED 132u
#define OS_STATE 134u       // u8
#define OS_DEF_COPY_C 136u  // u16 from the definition's +30
#define OS_TURNS 138u       // s16
#define OS_ALIVE 140u       // s16 1 once set up
#define OS_LAUNCH 144u      // 4 x s32
#define OS_LAUNCH_B 160u    // 4 x s32
#define OS_AIM 176u         // 4 x s32
#define OS_AIM_PARAM 192u   // 8 bytes
#define OS_RECORD 200u      // 16 bytes
#define OS_DIRECTION 216u   // short vector, length 4096
#define OS_OWNER 224u       // u32 the owner's PlayerRecord + 80
#define OBJECT_STATE_SPEEDED 13u

// ObjectDefinition fields.
#define OD_STATE 0u         // u8 initial state
#define OD_COPY 2u          // u16
#define OD_SPEED_INDEX 8u   // u8 into guest_speed_records
#define OD_COPY_B 22u       // u16
#define OD_SOUND_CLASS 26u  // u8
#define OD_COPY_C 30u       // u16
#define guest_speed_records 0x801309F4u // u32 per entry: a record, u16 speed at +2
#define guest_spread_definition 0x80130778u
#define SPREAD_KIND 112u

#define guest_base_direction 0x8013B7D0u // short vector
#define guest_spread_offset 0x8013B7D8u  // short vector
#define guest_placement_flag 0x8013B974u // s16
#define guest_default_param 0x801B3408u  // 8 bytes
#define guest_default_record 0x801B3410u // 16 bytes

// Stage sounds: numbers 0 .. 37 index guest_kind_sounds (program at +2) and
// guest_sound_bank_map.
#define STAGE_SOUNDS 38u

// Object event handlers (u32, kinds 14 .. 24) and the fixed sound record kind.
#define guest_event_handlers 0x80130BCCu
#define EVENT_FIRST 14u
#define EVENT_HANDLERS 11u

// Entry points of the code the disc loads at run time.
#define guest_loaded_entry_tick 0x801DC518u
#define guest_loaded_free_slot 0x801B63E8u
#define guest_loaded_orient 0x801C7D94u
#define guest_loaded_orient_slot 0x801C7D54u
#define guest_loaded_release 0x801D949Cu
#define guest_loaded_measure 0x801D54D4u
#define guest_loaded_scale 0x801D5584u
#define guest_loaded_event_touch 0x801C8358u
#define guest_loaded_event_result 0x801C4644u
