// Guest data of the object logic's geometry services: the stage block's
// ground grid, collision groups and waypoints. Included only by the files
// that use it.
#pragma once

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
