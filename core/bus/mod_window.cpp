// Host-side windows that mods allocate from: one in expansion region 1
// (0x1F000000 + offset) and one for GPU linked lists (low 24 bits
// 0xF00000 + offset). Allocation only grows; nothing is ever freed.
#include "core/bus/bus.h"
#include "core/bus/mod_window.h"


#include <cstring>

namespace {

struct ModWindow {
  u8 bytes[PSX_MOD_WINDOW_SIZE];
  u32 used;
};

ModWindow s_mod_memory;
ModWindow s_mod_gpu_dma_memory;

// Offset of the allocation, or -1.
s64 window_alloc(ModWindow &w, u32 len, u32 align) {
  if (align == 0) align = 1;
  if (len == 0 || align > 4096u || (align & (align - 1u))) return -1;
  u64 start = ((u64)w.used + align - 1u) & ~(u64)(align - 1u);
  if (start + len > PSX_MOD_WINDOW_SIZE) return -1;
  std::memset(w.bytes + start, 0, len);
  w.used = (u32)(start + len);
  g_mod_window_used = 1;
  return (s64)start;
}

u8 *window_at(ModWindow &w, u32 offset, u32 size) {
  return (u64)offset + size <= w.used ? w.bytes + offset : nullptr;
}

} // namespace

u32 g_mod_window_used = 0;

extern "C" u32 psx_mod_memory_alloc(u32 len, u32 align) {
  s64 start = window_alloc(s_mod_memory, len, align);
  return start < 0 ? 0u : (u32)start | 0x9F000000u;
}

extern "C" u32 psx_mod_gpu_dma_memory_alloc(u32 len, u32 align) {
  s64 start = window_alloc(s_mod_gpu_dma_memory, len, align);
  return start < 0 ? 0u : 0x80F00000u + (u32)start;
}

extern "C" u32 psx_mod_gpu_dma_resolve_address(u32 addr) {
  u32 a = addr & 0xFFFFFCu;
  if (a >= 0xF00000u && window_at(s_mod_gpu_dma_memory, a - 0xF00000u, 4)) return a;
  return addr & 0x1FFFFCu;
}

extern "C" u8 *mod_window_find(u32 addr, u32 size) {
  u32 low = addr & 0xFFFFFFu;
  if (low >= 0xF00000u)
    if (u8 *p = window_at(s_mod_gpu_dma_memory, low - 0xF00000u, size)) return p;
  u32 phys = addr & 0x1FFFFFFFu;
  if (phys >= 0x1F000000u) return window_at(s_mod_memory, phys - 0x1F000000u, size);
  return nullptr;
}
