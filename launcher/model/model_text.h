// Public header of launcher/model.
// Text helpers the model's files share.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/clamp/clamp.h"

inline int lm_flip(int v) { return v == 0 ? 1 : 0; }
// The entry after v in a list of n, wrapping; a stray v starts again at 0.
inline int lm_next_index(int v, int n) { return (v < 0 || v >= n - 1) ? 0 : v + 1; }
