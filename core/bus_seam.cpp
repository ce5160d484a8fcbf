// SEAM: core-bus replaces this
// Plain RAM (with its mirrors) and scratchpad only; every other address reads
// 0 and drops stores. Accesses are assembled byte by byte inside their region
// so a misaligned access at the top never leaves the array.
#include "core/bus.h"

static u8 s_ram[PSX_RAM_SIZE];
static u8 s_scratchpad[PSX_SCRATCHPAD_SIZE];

u8 *g_psx_ram = s_ram;

extern "C" u8 *memory_get_ram_ptr(void) { return s_ram; }
extern "C" u8 *memory_get_scratchpad_ptr(void) { return s_scratchpad; }

namespace {

struct Region {
  u8 *base;
  u32 mask;
};

bool region_of(u32 addr, Region *r) {
  if (addr >= 0xC0000000u) return false;
  u32 phys = addr & 0x1FFFFFFFu;
  if (phys <= 0x7FFFFFu) {
    *r = {s_ram, PSX_RAM_MASK};
    return true;
  }
  if ((phys & 0x1FFFFC00u) == 0x1F800000u) {
    *r = {s_scratchpad, PSX_SCRATCHPAD_SIZE - 1};
    return true;
  }
  return false;
}

u32 read_n(u32 addr, unsigned size) {
  Region r;
  if (!region_of(addr, &r)) return 0;
  u32 v = 0;
  for (unsigned i = 0; i < size; ++i) v |= (u32)r.base[(addr + i) & r.mask] << (8 * i);
  return v;
}

void write_n(u32 addr, u32 value, unsigned size) {
  Region r;
  if (!region_of(addr, &r)) return;
  for (unsigned i = 0; i < size; ++i) r.base[(addr + i) & r.mask] = (u8)(value >> (8 * i));
}

} // namespace

extern "C" u32 psx_read_word(u32 addr) { return read_n(addr, 4); }
extern "C" u32 psx_read_half(u32 addr) { return read_n(addr, 2); }
extern "C" u32 psx_read_byte(u32 addr) { return read_n(addr, 1); }
extern "C" void psx_write_word(u32 addr, u32 value) { write_n(addr, value, 4); }
extern "C" void psx_write_half(u32 addr, u32 value) { write_n(addr, value, 2); }
extern "C" void psx_write_byte(u32 addr, u32 value) { write_n(addr, value, 1); }
