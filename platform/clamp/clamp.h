// Bounding a value to a range, for every layer (header only).
#pragma once

// v held to [lo, hi] (lo <= hi).
static inline int psx_clamp_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
