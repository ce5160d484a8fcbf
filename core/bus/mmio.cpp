#include "core/bus/bus.h"
#include "core/bus/guest_sites.h"
#include "core/bus/mmio.h"

#include "core/cpu/cpu.h"
#include "core/cpu/device_schedule.h"
#include "core/irq/irq.h"
#include "core/bus/mmio_devices.h"
#include "core/bus/timers.h"
#include "core/diag/diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"

u64 g_mmio_access_count = 0;
u64 g_shadow_mmio_hits = 0;
u64 g_io_openbus_reads = 0;
u64 g_io_openbus_writes = 0;
u64 g_mmio_read_effects = 0;

// Plain storage: the BIOS writes them at reset and reads them back.
static u32 s_mem_ctrl[16];
static u32 s_ram_size_reg = 0;

extern "C" void mmio_reset_registers(void) {
  for (u32 &w : s_mem_ctrl) w = 0;
  s_ram_size_reg = 0;
  irq_regs_reset();
}

namespace {

// Width w in bytes; s is the lane shift inside the containing word.
struct Access {
  u32 P;
  unsigned w;
  u32 s;
  u32 m; // the width's value mask
  u32 lane() const { return m << s; }
};

Access access_of(u32 P, unsigned w) {
  u32 lane_bits = w == 1 ? 3u : w == 2 ? 2u : 0u;
  return {P, w, 8u * (P & lane_bits), w == 4 ? 0xFFFFFFFFu : (1u << (8 * w)) - 1u};
}

// A register of one word at base, reached by any access inside it.
bool in_reg(const Access &a, u32 base) { return a.P - base <= 4u - a.w; }

bool in_range(u32 P, u32 base, u32 size) { return P - base < size; }

// Expansion region 2 takes byte accesses; words are silent, halves open bus.
bool in_exp2(u32 P) { return in_range(P, 0x1F802000u, 0x1000u); }
bool counts_as_open_bus(const Access &a) { return a.w == 2 || !in_exp2(a.P); }

void merge_write(u32 (*rd)(u32), void (*wr)(u32, u32), u32 reg, u32 value, u32 lane) {
  wr(reg, (rd(reg) & ~lane) | value);
}

// The SIO's data port takes bytes as they are; its other registers are 16
// bits wide, so a byte goes into the lane of its own half-word register.
bool sio_is_data_port(u32 P) { return (P & ~3u) == 0x1F801040u; }
u32 sio_half_of(u32 P) { return P & ~1u; }
u32 sio_half_shift(u32 P) { return 8u * (P & 1u); }

void count_port(void) {
  ++g_mmio_access_count;
  g_shadow_mmio_hits += (u64)(s64)g_shadow_mmio_watch;
}

bool decode_read(const Access &a, u32 *out) {
  const MmioDevices *d = g_mmio_devices;
  const u32 P = a.P;
  // The root counters first: the port polled most.
  if (in_range(P, 0x1F801100u, 0x30u)) {
    if (a.w == 1) return false;
    *out = timers_read(P);
    return true;
  }
  if (P <= 0x1F80103Fu) {
    *out = s_mem_ctrl[(P - PSX_IO_BASE) >> 2] >> a.s;
    return true;
  }
  if (in_range(P, 0x1F801040u, 0x20u)) {
    if (a.w != 1) {
      *out = d->sio_read(P);
    } else if (P > 0x1F80104Fu) {
      return false;
    } else if (sio_is_data_port(P)) {
      *out = d->sio_read(0x1F801040u);
    } else {
      *out = d->sio_read(sio_half_of(P)) >> sio_half_shift(P);
    }
    return true;
  }
  if (in_reg(a, 0x1F801070u)) {
    d->sio_tick(0);
    *out = g_i_stat >> a.s;
    return true;
  }
  if (in_reg(a, 0x1F801074u)) {
    *out = g_i_mask >> a.s;
    return true;
  }
  if (in_reg(a, 0x1F801060u)) {
    *out = s_ram_size_reg >> a.s;
    return true;
  }
  if (in_range(P, 0x1F801080u, 0x80u)) {
    *out = a.w == 4 ? d->dma_read(P) : d->dma_read(P & 0x1F8010FCu) >> a.s;
    return true;
  }
  if (in_range(P, 0x1F801800u, 4u)) {
    if (a.w == 2) return false;
    *out = d->cdrom_read(P);
    return true;
  }
  if (a.w == 4 && P == 0x1F801810u) {
    *out = d->gpu_read_gpuread();
    return true;
  }
  if (a.w == 4 && P == 0x1F801814u) {
    *out = d->gpu_read_gpustat();
    return true;
  }
  if (a.w == 4 ? (P == 0x1F801820u || P == 0x1F801824u) : in_range(P, 0x1F801820u, 8u)) {
    *out = a.w == 4 ? d->mdec_read(P) : d->mdec_read(P & 0x1F801824u) >> a.s;
    return true;
  }
  if (in_range(P, 0x1F801C00u, 0x400u)) {
    if (a.w == 1) return false;
    *out = d->spu_read(P);
    return true;
  }
  if (a.w == 1 && in_exp2(P)) {
    *out = d->exp2_read(P);
    return true;
  }
  return false;
}

bool decode_write(const Access &a, u32 v) {
  const MmioDevices *d = g_mmio_devices;
  const u32 P = a.P, V = v << a.s, L = a.lane();
  if (P <= 0x1F80103Fu) {
    u32 &r = s_mem_ctrl[(P - PSX_IO_BASE) >> 2];
    r = (r & ~L) | V;
    return true;
  }
  if (in_range(P, 0x1F801040u, 0x20u)) {
    if (a.w != 1 || sio_is_data_port(P))
      d->sio_write(a.w == 1 ? 0x1F801040u : P, v);
    else
      merge_write(d->sio_read, d->sio_write, sio_half_of(P), v << sio_half_shift(P),
                  0xFFu << sio_half_shift(P));
    return true;
  }
  if (in_reg(a, 0x1F801070u)) {
    interrupt_write_stat_masked(V, L);
    return true;
  }
  if (in_reg(a, 0x1F801074u)) {
    interrupt_write_mask_masked(V, L, (int)(8 * a.w));
    return true;
  }
  if (in_reg(a, 0x1F801060u)) {
    s_ram_size_reg = (s_ram_size_reg & ~L) | V;
    return true;
  }
  if (in_range(P, 0x1F801080u, 0x80u)) {
    if (a.w == 4)
      d->dma_write(P, v);
    else
      d->dma_write_masked(P & 0x1F8010FCu, V, L);
    return true;
  }
  if (in_range(P, 0x1F801100u, 0x30u)) {
    if (a.w == 1)
      merge_write(timers_read, timers_write, P & 0x1F80113Cu, V, L);
    else
      timers_write(P, v);
    return true;
  }
  if (in_range(P, 0x1F801800u, 4u)) {
    if (a.w == 2) return false;
    d->cdrom_write(P, v);
    return true;
  }
  if (a.w == 4 && P == 0x1F801810u) {
    // A GP0 copy loop stores from a0 - 4: report the source word.
    CPUState *cpu = debug_cpu_ptr;
    bool bios_copy = cpu && g_bus_gp0_copy_pc != 0 && g_debug_last_store_pc == g_bus_gp0_copy_pc;
    d->gpu_set_gp0_source(bios_copy ? (cpu->gpr[4] - 4u) & 0x1FFFFCu : 0x1F801810u);
    d->gpu_write_gp0(v);
    return true;
  }
  if (a.w == 4 && P == 0x1F801814u) {
    d->gpu_write_gp1(v);
    return true;
  }
  if (a.w == 4 ? (P == 0x1F801820u || P == 0x1F801824u) : in_range(P, 0x1F801820u, 8u)) {
    if (a.w == 4)
      d->mdec_write(P, v);
    else
      merge_write(d->mdec_read, d->mdec_write, P & 0x1F801824u, V, L);
    return true;
  }
  if (in_range(P, 0x1F801C00u, 0x400u)) {
    if (a.w == 1) return false;
    d->spu_write(P, v);
    return true;
  }
  if (a.w == 1 && P == 0x1F802080u) {
    d->debug_port_write(v);
    return true;
  }
  if (a.w == 1 && P == 0x1F802081u) {
    d->debug_stop_write(v);
    return true;
  }
  if (a.w == 1 && in_exp2(P)) {
    d->exp2_write(P, v);
    return true;
  }
  return false;
}

// Ports whose accesses reach no device the catch-up advances: plain
// registers, the GPU's and the SPU's.
bool outside_clocked_devices(const Access &a) {
  return a.P <= 0x1F80103Fu || in_reg(a, 0x1F801060u) || (a.w == 4 && (a.P == 0x1F801810u || a.P == 0x1F801814u)) ||
         in_range(a.P, 0x1F801C00u, 0x400u);
}

// Reads that move no device's next event: besides those, I_MASK, the DMA
// registers, the root counters (a mode read clears only its status bits),
// expansion region 2, I_STAT where stepping the SIO's pending acknowledge
// found nothing to do, and the drive's ports where the read took nothing
// from a FIFO (its status and its interrupt flags or enable).
bool read_keeps_schedules(const Access &a, u64 effects_before) {
  return in_range(a.P, 0x1F801100u, 0x30u) || outside_clocked_devices(a) || in_reg(a, 0x1F801074u) ||
         in_range(a.P, 0x1F801080u, 0x80u) || in_exp2(a.P) ||
         ((in_reg(a, 0x1F801070u) || in_range(a.P, 0x1F801800u, 4u)) && g_mmio_read_effects == effects_before);
}

u32 port_read(u32 P, unsigned w) {
  psx_devices_port_sync(P);
  count_port();
  Access a = access_of(P, w);
  const u64 effects_before = g_mmio_read_effects;
  u32 v = 0;
  const bool decoded = decode_read(a, &v);
  if (decoded)
    v &= a.m;
  else if (counts_as_open_bus(a))
    ++g_io_openbus_reads;
  // A read no port takes touches nothing.
  if (decoded && !read_keeps_schedules(a, effects_before)) {
    const int owner = psx_device_clocks_owner_of(P);
    if (owner >= 0)
      psx_devices_owner_read_changed(owner);
    else
      psx_devices_schedule_changed();
  }
  debug_server_trace_mmio_read(P, v, (u8)w);
  return v;
}

void port_write(u32 P, u32 v, unsigned w) {
  psx_devices_mmio_sync();
  count_port();
  Access a = access_of(P, w);
  v &= a.m;
  debug_server_trace_mmio_write(P, v, (u8)w);
  if (!decode_write(a, v) && counts_as_open_bus(a)) ++g_io_openbus_writes;
  if (!outside_clocked_devices(a)) psx_devices_schedule_changed();
}

} // namespace

extern "C" u32 mmio_read32(u32 P) { return port_read(P, 4); }
extern "C" u32 mmio_read16(u32 P) { return port_read(P, 2); }
extern "C" u32 mmio_read8(u32 P) { return port_read(P, 1); }
extern "C" void mmio_write32(u32 P, u32 v) { port_write(P, v, 4); }
extern "C" void mmio_write16(u32 P, u32 v) { port_write(P, v, 2); }
extern "C" void mmio_write8(u32 P, u32 v) { port_write(P, v, 1); }
