// Guest data of the object logic's geometry services: the stage block's
// ground grid, collision groups and waypoints. Included only by the files
// that use it.
#pragma once

#include "core/types/types.h"

// The stage block (72 bytes): the ground grid in its first ten bytes, the
// quad count of collision group g at +10 + 2g, the waypoint count at +70.
#define guest_stage_block 0x8017F910u
#define guest_waypoint_count (guest_stage_block + 70u) // s16, read signed

// func_800F230C: the guest address of the Waypoint array (gp+848).
#define guest_waypoint_table 0x8013BB0Cu

// Waypoint: 18 bytes, half-word aligned; waypoint i at the array + 18 i,
// the index scaled as (i * 8 + i) * 2.
#define WAYPOINT_BYTES 18u
#define WP_LINK_COUNT 0u     // u16, 1 to 4
#define WP_LINK(k) (2u + 2u * (u32)(k)) // u16 x 4: neighbour indices
#define WP_POSITION 10u      // s16 x 3: x, y, z

// func_800F0BA8: the ground grid, the first ten bytes of the stage block, all
// s16: columns, rows, the cell size (grid coordinates are doubled before the
// division), the x offset and the z origin (rows count toward smaller z).
#define guest_ground_grid guest_stage_block

// The words holding the ground tables' guest addresses.
#define guest_ground_cells 0x8013BB04u      // GroundCell x cells, index column + row * columns
#define guest_ground_cell_lists 0x8013BB08u // s16 triangle indices
#define guest_ground_triangles 0x8013B81Cu  // GroundTriangle x n
#define guest_ground_vertices 0x8013B838u   // 8 bytes: s16 x, y, z and a pad
#define guest_ground_normals 0x8013B828u    // 8 bytes: s16 x, y, z (4096 = 1.0) and a pad

// GroundCell: 4 bytes.
#define CELL_FIRST 0u // s16 first list index
#define CELL_COUNT 2u // s16 triangle count
// GroundTriangle: 16 bytes; bytes 0-7 are not read by the lookups.
#define TRI_BYTES 16u
#define TRI_NORMAL 8u    // u16 normal index
#define TRI_VERTEX(k) (10u + 2u * (u32)(k)) // u16 vertex indices A, B, C

// The cell attribute bytes, by cell index, and where a hit publishes them.
#define guest_ground_attr_a_table 0x8017E420u
#define guest_ground_attr_b_table 0x8017E730u
#define guest_ground_attr_a 0x8013B856u // u8
#define guest_ground_attr_b 0x8013B824u // u8

// func_800F0FC0: its work block, readable after the call.
#define guest_ground_work 0x8013BBB8u
#define GW_COLUMN 0x00u   // s32 x + offset, then the column
#define GW_ROW 0x04u      // s32 origin - z, then the row
#define GW_CELL 0x08u     // s32 cell index
#define GW_COUNT 0x0Cu    // s32 the cell's triangle count
#define GW_RESULT 0x1Cu   // s32 0 on entry, the height on a hit
#define GW_CELL_ADDR 0x20u // u32 the GroundCell
#define GW_TRI_ADDR 0x28u  // u32 the current GroundTriangle
#define GW_VERTEX(k) (0x30u + 8u * (u32)(k)) // 8-byte copies of A, B, C
#define GW_NORMAL 0x48u    // 8-byte copy of the normal
// Its diagonal and matrices.
#define guest_ground_diagonal 0x80184728u // s32 x 3

// func_800F1AEC: the collision groups are the stage's object entries
// (guest_world_objects, 20 bytes each, kind at WO_KIND: 8 or more
// never takes part); the last hit's group (object index, -1 for none) is
// guest_contact_object, and kinds 2 and 3 take part while
// guest_object_hit_state(w) is 1.
// The world objects' count and visibility words (kinds below 6 take part
// while nonzero): guest_world_object_count, guest_world_object_visible
// (guest_game_player_motion.h).
#define guest_collision_quad_counts (guest_stage_block + 10u) // s16 x count
#define guest_collision_quad_lists 0x8013BDF8u    // u32 x count: the group's CollisionQuad array

// The centre of a group's entry.
#define CG_CENTRE_X 4u // s16
#define CG_CENTRE_Z 8u // s16

// CollisionQuad: 60 bytes, a convex quad in the x-z plane.
#define COLLISION_QUAD_BYTES 60u
#define CQ_CORNER_X(j) (4u * (u32)(j))       // u16
#define CQ_CORNER_Z(j) (4u * (u32)(j) + 2u)  // u16
#define CQ_EDGE_A(j) (16u + 4u * (u32)(j))   // s16, times the z difference
#define CQ_EDGE_B(j) (18u + 4u * (u32)(j))   // s16, times the x difference
#define CQ_NORMAL_X 48u // s16 edge 0's normal, 4096 = 1.0
#define CQ_NORMAL_Z 50u // s16
#define CQ_DIVISOR 56u  // s32 L: the push-back divides c0 by it
