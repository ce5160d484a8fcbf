// Public header of core/cpu.
// Little-endian words in byte buffers (savestate payloads).
#pragma once

#include "core/types/types.h"

static inline void psx_le_put16(u8 *p, u16 v) {
  p[0] = (u8)v;
  p[1] = (u8)(v >> 8);
}

static inline u16 psx_le_get16(const u8 *p) { return (u16)(p[0] | p[1] << 8); }

static inline void psx_le_put32(u8 *p, u32 v) {
  p[0] = (u8)v;
  p[1] = (u8)(v >> 8);
  p[2] = (u8)(v >> 16);
  p[3] = (u8)(v >> 24);
}

static inline u32 psx_le_get32(const u8 *p) {
  return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}
