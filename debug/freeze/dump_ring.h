// Private to debug/freeze.
// The freeze dumps kept in the diagnostics folder: a small ring, so a
// machine that keeps stalling and recovering cannot fill the disk.
#pragma once

#include <stddef.h>

// The dumps kept at most, the one about to be written included.
enum { FREEZE_DUMPS_KEPT = 4 };

// Makes room for one more dump beside `dump_path`: removes the oldest
// "psx_freeze_dump_*.json" there until fewer than FREEZE_DUMPS_KEPT remain.
// Safe inside a signal handler.
void freeze_dump_ring_make_room(const char *dump_path);
