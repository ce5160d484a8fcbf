// The guest address decode behind the six accessors: RAM first (a fixed
// run of integer compares, no lookups), then the cache control word, KSEG2,
// scratchpad, the I/O ports, the mod windows, expansion region 1 and ROM.
// Accesses near the end of a region wrap inside it, so a misaligned word or
// half never leaves its array.
#include "core/bus/bus.h"
#include "core/bus/guest_sites.h"
#include "core/bus/ram_store/ram_store.h"
#include "core/bus/scratchpad.h"
#include "core/bus/raw_access.h"

#include "core/bus/code_integrity.h"
#include "core/bus/game_started.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/recorders/recorders.h"
#include "core/irq/irq.h"
#include "core/bus/mmio.h"
#include "core/bus/mod_window.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

#include <cstring>

alignas(8) static u8 s_ram[PSX_RAM_SIZE];
alignas(8) static u8 s_scratchpad[PSX_SCRATCHPAD_SIZE];
alignas(8) static u8 s_bios_rom[PSX_BIOS_ROM_SIZE];
static u32 s_cache_ctrl = 0;
// Set while a recorded access runs, so its nested accesses are not recorded.
static s32 s_ls_op_active = 0;

u8 *const g_psx_ram = s_ram;
u8 *const g_psx_scratchpad = s_scratchpad;
u32 *g_psx_bus_sr = nullptr;
u64 g_guest_store_count = 0;
s32 g_psx_store_diag_armed = 0;
u64 g_kseg2_ignored_reads = 0;
u64 g_kseg2_ignored_writes = 0;

extern "C" u8 *memory_get_ram_ptr(void) { return s_ram; }
extern "C" u8 *memory_get_scratchpad_ptr(void) { return s_scratchpad; }
extern "C" u8 *memory_get_bios_rom_ptr(void) { return s_bios_rom; }
extern "C" void memory_clear_low_boot_scratch(void) {
  std::memset(s_ram, 0, 16);
  dirty_ram_note_host_write(0, 16);
}
extern "C" void memory_set_sr_ptr(u32 *sr) {
  g_psx_bus_sr = sr;
  psx_store_gate_sr();
}
extern "C" u32 memory_get_sr(void) { return g_psx_bus_sr ? *g_psx_bus_sr : 0; }

namespace {

constexpr u32 kCacheCtrlAddr = 0xFFFE0130u;
constexpr u32 kKseg2 = 0xC0000000u;

template <unsigned N> constexpr u32 width_mask() { return N == 4 ? 0xFFFFFFFFu : (1u << (8 * N)) - 1u; }

// Little-endian access of N bytes at `off` inside a region of mask + 1
// bytes; the host is little-endian.
template <unsigned N> inline u32 load_le(const u8 *base, u32 mask, u32 off) {
  u32 v = 0;
  if (__builtin_expect(off <= mask + 1u - N, 1)) {
    std::memcpy(&v, base + off, N);
    return v;
  }
  for (unsigned i = 0; i < N; ++i) v |= (u32)base[(off + i) & mask] << (8 * i);
  return v;
}

template <unsigned N> inline void store_le(u8 *base, u32 mask, u32 off, u32 v) {
  if (__builtin_expect(off <= mask + 1u - N, 1)) {
    std::memcpy(base + off, &v, N);
    return;
  }
  for (unsigned i = 0; i < N; ++i) base[(off + i) & mask] = (u8)(v >> (8 * i));
}

// First 8 MiB of KUSEG, KSEG0 or KSEG1.
inline bool is_ram(u32 a) { return !(a & 0x1F800000u) && a < kKseg2; }
inline bool is_scratchpad(u32 a) { return (a & 0x1FFFFC00u) == 0x1F800000u; }
inline bool is_expansion1(u32 a) { return (a & 0x1F800000u) == 0x1F000000u; }
inline bool is_rom(u32 a) { return (a & 0x1FF80000u) == 0x1FC00000u; }
inline bool is_io(u32 phys) { return phys - PSX_IO_BASE <= PSX_IO_LAST - PSX_IO_BASE; }
inline bool cache_isolated() { return g_psx_bus_sr && (*g_psx_bus_sr & 0x10000u); }

template <unsigned N> u32 io_read(u32 P) {
  return N == 4 ? mmio_read32(P) : N == 2 ? mmio_read16(P) : mmio_read8(P);
}

template <unsigned N> void io_write(u32 P, u32 v) {
  if (N == 4)
    mmio_write32(P, v);
  else if (N == 2)
    mmio_write16(P, v);
  else
    mmio_write8(P, v);
}

// The scratchpad and the ports before the mod windows, which reach neither
// (they lie past the expansion window's megabyte and below the GPU window).
template <unsigned N> __attribute__((noinline)) u32 read_other(u32 a) {
  if (a >= kKseg2) {
    if (N == 4 && a == kCacheCtrlAddr) return s_cache_ctrl;
    ++g_kseg2_ignored_reads;
    return 0;
  }
  if (is_scratchpad(a)) return load_le<N>(s_scratchpad, PSX_SCRATCHPAD_SIZE - 1, a & (PSX_SCRATCHPAD_SIZE - 1));
  u32 phys = a & 0x1FFFFFFFu;
  if (is_io(phys)) return io_read<N>(phys);
  if (const u8 *w = mod_window_lookup(a, N)) {
    u32 v = 0;
    std::memcpy(&v, w, N);
    return v;
  }
  if (is_expansion1(a)) return width_mask<N>();
  if (is_rom(a)) return load_le<N>(s_bios_rom, PSX_BIOS_ROM_SIZE - 1, a & (PSX_BIOS_ROM_SIZE - 1));
  return 0;
}

template <unsigned N> inline u32 raw_read(u32 a) {
  if (__builtin_expect(is_ram(a), 1)) {
    u32 off = a & PSX_RAM_MASK;
    u32 v = load_le<N>(s_ram, PSX_RAM_MASK, off);
    if (N == 4 && __builtin_expect(g_ram_read_watch_active != 0, 0)) debug_server_trace_ram_read_watch(off, v);
    return v;
  }
  return read_other<N>(a);
}

// Store sites that clear the boot scratch words after the game has taken
// over (guest_sites.h).
bool drops_boot_scratch_store(u32 D) {
  if (!fntrace_is_game_started()) return false;
  const u32 pc = g_debug_last_store_pc;
  return psx_bus_site_is(pc, PSX_BUS_SITE_SCRATCH_WORDS) || (D == 0 && psx_bus_site_is(pc, PSX_BUS_SITE_SCRATCH_WORD0));
}

// The kernel's card event block of class 0xF0000011 in mode 0x2000 keeps its
// status 0x4000 against the one store that would reset it to 0x2000.
bool drops_card_event_reset(u32 D) {
  static PsxEnvCache cache = PSX_ENV_CACHE_INIT;
  if (!psx_env_on_if_1(&cache, "PSX_DUSQ_CARD_EVCB_PROTECT")) return false;
  if (!fntrace_is_game_started() || g_debug_last_store_pc != PSX_CARD_EVENT_RESET_PC) return false;
  if (D < 4 || D > 0x1FFFF7u) return false;
  auto word = [](u32 off) { return load_le<4>(s_ram, PSX_RAM_MASK, off); };
  if (word(D) != 0x4000u || word(D - 4) != 0xF0000011u || word(D + 8) != 0x2000u) return false;
  u32 spec = word(D + 4);
  return spec == 4u || spec == 0x100u || spec == 0x200u || spec == 0x2000u || spec == 0x8000u;
}

// What watches a store sees it before it lands.
template <unsigned N> __attribute__((noinline)) void note_store(u32 D, u32 v) {
  debug_server_trace_write_check(D, load_le<N>(s_ram, PSX_RAM_MASK, D), v, (u8)N);
  u32 dma_pc = g_dma_exec_depth > 0 ? g_dma_initiator_pc : 0;
  parity_trace_note_write(D, N, dma_pc ? dma_pc : g_debug_last_store_pc);
  card_data_writes_check(D, v, (u8)N);
  dirty_ram_note_cpu_store(D, N, v);
}

// A store that is more than its bytes: one of the special words, or one a
// note watches.
template <unsigned N> __attribute__((noinline)) void ram_store_noted(u32 D, u32 v) {
  if (N == 4) {
    if (D <= 15 && drops_boot_scratch_store(D)) return;
    if (v == 0x2000u && drops_card_event_reset(D)) return;
    if (D == PSX_D44_OFFSET) d44_note(load_le<4>(s_ram, PSX_RAM_MASK, D), v);
  }
  // Unwatched and undiagnosed, the notes would all return at once.
  if (g_psx_store_diag_armed != 0 || dirty_ram_store_watched(D, N)) note_store<N>(D, v);
  store_le<N>(s_ram, PSX_RAM_MASK, D, v);
}

template <unsigned N> inline void ram_store(u32 D, u32 v) {
  if (__builtin_expect(!psx_ram_store_offset_plain(D, v, N), 0)) {
    ram_store_noted<N>(D, v);
    return;
  }
  store_le<N>(s_ram, PSX_RAM_MASK, D, v);
}

template <unsigned N> __attribute__((noinline)) void write_other(u32 a, u32 v) {
  if (is_scratchpad(a)) {
    u32 off = a & (PSX_SCRATCHPAD_SIZE - 1);
    u32 old = load_le<N>(s_scratchpad, PSX_SCRATCHPAD_SIZE - 1, off);
    debug_server_trace_write_check(a & 0x1FFFFFFFu, old, v, (u8)N);
    store_le<N>(s_scratchpad, PSX_SCRATCHPAD_SIZE - 1, off, v);
    return;
  }
  u32 phys = a & 0x1FFFFFFFu;
  if (is_io(phys)) {
    io_write<N>(phys, v);
    return;
  }
  if (u8 *w = mod_window_lookup(a, N)) std::memcpy(w, &v, N);
  // Expansion region 1 outside the windows, ROM and unmapped space drop the
  // store.
}

template <unsigned N> inline void raw_write(u32 a, u32 v) {
  ++g_guest_store_count;
  v &= width_mask<N>();
  if (__builtin_expect(a >= kKseg2, 0)) {
    // Only a word store reaches the cache control word, isolated or not.
    if (N == 4 && a == kCacheCtrlAddr)
      s_cache_ctrl = v;
    else if (N == 4 || !cache_isolated())
      ++g_kseg2_ignored_writes;
    return;
  }
  if (cache_isolated()) return;
  if (__builtin_expect(is_ram(a), 1)) {
    ram_store<N>(a & PSX_RAM_MASK, v);
    return;
  }
  write_other<N>(a, v);
}

inline bool ls_records() { return !s_ls_op_active && g_ls_suppress_record == 0 && g_dma_exec_depth <= 0; }

template <unsigned N> __attribute__((noinline)) u32 recorded_read(u32 a) {
  if (g_ls_mode == 2) return ls_read_hook(a, (int)N, 0);
  // Bytes too: a byte the call reads is an input of its shard like any other.
  if (g_ds_recording && g_dma_exec_depth == 0 && !psx_get_in_exception()) ds_note_read(a, N);
  if (g_ls_mode != 1 || !ls_records()) return raw_read<N>(a);
  s_ls_op_active = 1;
  u32 v = raw_read<N>(a);
  s_ls_op_active = 0;
  if (!psx_get_in_exception()) ls_read_hook(a, (int)N, v);
  return v;
}

template <unsigned N> __attribute__((noinline)) void recorded_write(u32 a, u32 v) {
  v &= width_mask<N>();
  if (g_overlay_flush_pending_cycles) g_overlay_flush_pending_cycles();
  if (g_ls_mode == 2) {
    ls_write_hook(a, (int)N, v);
    return;
  }
  if (g_ds_recording) {
    if (g_dma_exec_depth > 0)
      ds_note_dma_write();
    else if (!psx_get_in_exception())
      ds_note_write(a, N);
  }
  if (g_ls_mode != 1 || !ls_records()) {
    raw_write<N>(a, v);
    return;
  }
  if (!psx_get_in_exception()) ls_write_hook(a, (int)N, v);
  s_ls_op_active = 1;
  raw_write<N>(a, v);
  s_ls_op_active = 0;
}

template <unsigned N> inline u32 cooked_read(u32 a) {
  if (__builtin_expect(!(g_ls_mode | g_ds_recording), 1)) return raw_read<N>(a);
  return recorded_read<N>(a);
}

template <unsigned N> inline void cooked_write(u32 a, u32 v) {
  if (__builtin_expect(!(g_ls_mode | g_ds_recording) && !g_overlay_flush_pending_cycles, 1)) {
    raw_write<N>(a, v);
    return;
  }
  recorded_write<N>(a, v);
}

} // namespace

extern "C" u32 psx_read_word(u32 addr) { return cooked_read<4>(addr); }
extern "C" u32 psx_read_half(u32 addr) { return cooked_read<2>(addr); }
extern "C" u32 psx_read_byte(u32 addr) { return cooked_read<1>(addr); }
extern "C" void psx_write_word(u32 addr, u32 value) { cooked_write<4>(addr, value); }
extern "C" void psx_write_half(u32 addr, u32 value) { cooked_write<2>(addr, value); }
extern "C" void psx_write_byte(u32 addr, u32 value) { cooked_write<1>(addr, value); }

extern "C" u32 psx_read_word_raw(u32 addr) { return raw_read<4>(addr); }
extern "C" u32 psx_read_half_raw(u32 addr) { return raw_read<2>(addr); }
extern "C" void psx_write_word_raw(u32 addr, u32 value) { raw_write<4>(addr, value); }
extern "C" void psx_write_half_raw(u32 addr, u32 value) { raw_write<2>(addr, value); }
extern "C" void psx_write_byte_raw(u32 addr, u32 value) { raw_write<1>(addr, value); }

extern "C" u32 psx_guest_read_word(u32 addr) { return psx_read_word(addr); }
extern "C" u32 psx_guest_read_half(u32 addr) { return psx_read_half(addr); }
extern "C" u32 psx_guest_read_byte(u32 addr) { return psx_read_byte(addr); }
