// Public header of debug/recording.
// The event-walk ring: snapshots of the kernel's event blocks around event
// walks. Allocated at server start; nothing in this program fills it yet.
#pragma once

#include "core/types/types.h"

constexpr u32 kEvcbWalkRingCap = 4096;
constexpr u32 kEvcbWalkMaxEntries = 32;

// Zero-filled; false (and no ring) when the memory is not there.
bool evcb_walk_ring_alloc();
bool evcb_walk_ring_allocated();
