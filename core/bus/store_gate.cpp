// The store gate: the chunks the code-integrity notes watch, kept beside
// their bitmaps, and the whole-machine reasons that close every chunk.
#include "core/bus/bus.h"
#include "core/bus/ram_store/ram_store.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/bus/code_integrity.h"

#include <array>

u8 g_psx_store_gate_chunks[PSX_STORE_GATE_CHUNKS];
static constexpr std::array<u8, PSX_STORE_GATE_CHUNKS> s_all_closed = [] {
  std::array<u8, PSX_STORE_GATE_CHUNKS> a{};
  a.fill(1);
  return a;
}();
u32 g_psx_store_gate_reasons = 0;
// The chunk map holds the watches once it was built from them.
static bool s_built = false;
const u8 *g_psx_store_gate = s_all_closed.data();
const u8 *g_psx_store_gate_past_card_watch = s_all_closed.data();

static const u8 *map_for(u32 reasons) { return reasons || !s_built ? s_all_closed.data() : g_psx_store_gate_chunks; }

// Every change of the armed diagnostics holds or lets go their reason, so
// the map past the card watch is decided here, not at each store.
static void point(void) {
  g_psx_store_gate = map_for(g_psx_store_gate_reasons);
  g_psx_store_gate_past_card_watch = g_psx_store_diag_armed == PSX_STORE_DIAG_CARD
                                         ? map_for(g_psx_store_gate_reasons & ~PSX_STORE_GATE_DIAG)
                                         : s_all_closed.data();
}

extern "C" void psx_store_gate_hold(u32 reason, int on) {
  g_psx_store_gate_reasons = on ? g_psx_store_gate_reasons | reason : g_psx_store_gate_reasons & ~reason;
  point();
}

extern "C" void overlay_loader_set_flush_hook(void (*hook)(void)) {
  g_overlay_flush_pending_cycles = hook;
  psx_store_gate_hold(PSX_STORE_GATE_OVERLAY, hook != nullptr);
}

extern "C" void psx_store_gate_sr(void) {
  psx_store_gate_hold(PSX_STORE_GATE_ISOLATED, g_psx_bus_sr && (*g_psx_bus_sr & 0x10000u));
}

// A chunk stays closed while a note watches it, and where the boot scratch
// words or the kernel word the diagnostics follow lie.
static u8 closed(u32 c) {
  const u32 d = c << PSX_STORE_GATE_SHIFT;
  return c == 0 || c == (PSX_D44_OFFSET >> PSX_STORE_GATE_SHIFT) || dirty_ram_store_watched(d, 1);
}

extern "C" void psx_store_gate_recheck(u32 ram_offset, u32 length) {
  if (length == 0) return;
  const u32 last = (ram_offset + length - 1) >> PSX_STORE_GATE_SHIFT;
  for (u32 c = ram_offset >> PSX_STORE_GATE_SHIFT; c <= last && c < PSX_STORE_GATE_CHUNKS; ++c)
    g_psx_store_gate_chunks[c] = closed(c);
}

extern "C" void psx_store_gate_rebuild(void) {
  psx_store_gate_recheck(0, PSX_RAM_SIZE);
  s_built = true;
  point();
}
