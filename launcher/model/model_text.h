// Public header of launcher/model.
// Text helpers the model's files share.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/clamp/clamp.h"
#include "platform/text/text.h"

// Copies at most cap-1 bytes of src (null is empty) and terminates.
inline void lm_copy(char *dst, size_t cap, const char *src) { psx_copy_text(dst, cap, src); }
template <size_t N> inline void lm_copy(char (&dst)[N], const char *src) { lm_copy(dst, N, src); }

inline int lm_flip(int v) { return v == 0 ? 1 : 0; }
// The entry after v in a list of n, wrapping; a stray v starts again at 0.
inline int lm_next_index(int v, int n) { return (v < 0 || v >= n - 1) ? 0 : v + 1; }
