/*
 * Runs one device's section reader on fuzzed bytes through a table of function pointers, a row per
 * device. The entry point resets the shared clock and interrupt registers, resets the chosen
 * device, and reads the payload. An accepted payload is written out and read back before the
 * device's run function exercises it. Thin wrappers fit differing signatures to the table.
 */
#include "tests/savestate/sections/section_fuzz_entry.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/snapshot/snapshot.h"
#include "gpu/renderer.h"

#include <cstdlib>
#include <vector>

namespace {

struct Section {
  void (*reset)(void);
  int (*read)(const uint8_t *data, uint32_t size);
  uint32_t (*bytes)(void);
  void (*write)(uint8_t *buffer);
  void (*run)(void);  // guest time and port reads on the restored state
};

void gpu_reset() {
  // The backend is chosen before the GPU is initialised, so the run needs no graphics context.
  gr_set_backend(GR_SOFTWARE);
  gpu_init();
}
int gpu_read(const uint8_t *d, uint32_t n) { return gpu_snapshot_read(d, n); }
void gpu_write(uint8_t *b) { gpu_snapshot_write(b); }
void gpu_run() {
  gpu_read_gpustat();
  for (int i = 0; i < 64; ++i) gpu_read_gpuread();
  gpu_write_gp0(0);
  gpu_write_gp1(0x10000007u);  // GPU info
}

void sio_run() {
  sio_advance(100000);
  for (u32 reg = 0x1F801040u; reg <= 0x1F80104Eu; reg += 2) sio_read(reg);
}

void spu_reset() {
  audio_trace_init();
  spu_init();
}
int spu_read_section(const uint8_t *d, uint32_t n) { return spu_snapshot_read(d, (s32)n); }
void spu_run() {
  static s16 out[2 * 1024];
  spu_render(out, 1024);
  for (u32 reg = 0x1F801C00u; reg < 0x1F802000u; reg += 2) spu_read(reg);
}

void cdrom_reset() { cdrom_init(nullptr); }
void cdrom_run() {
  for (int i = 0; i < 64; ++i) {
    const u32 d = cdrom_cycles_to_irq(0xFF);
    if (d == 0xFFFFFFFFu) break;
    // The global cycle count moves with the device so both agree on the time. A distance of 0
    // still advances one cycle; 0xFFFFFFFF means no interrupt is coming and ends the loop.
    psx_cycle_count += d ? d : 1;
    cdrom_advance(d ? d : 1);
  }
  for (u8 index = 0; index < 4; ++index) {
    // The index written here selects which bank the three ports read below belong to.
    cdrom_write(0x1F801800u, index);
    for (u32 reg = 0x1F801801u; reg <= 0x1F801803u; ++reg) cdrom_read(reg);
  }
  // Bounded twice, by count and by the ready flag, so a restored state cannot keep the loop going.
  for (u32 i = 0; i < 588 && cdrom_dma_ready(); ++i) cdrom_dma_read();
}

void mdec_run() {
  for (int i = 0; i < 64; ++i) {
    mdec_read(0x1F801820u);
    mdec_read(0x1F801824u);
  }
  for (u32 i = 0; i < 1024 && mdec_dma_read_ready(); ++i) mdec_dma_read_word();
}

void dma_run() {
  for (u32 reg = 0x1F801080u; reg < 0x1F801100u; reg += 4) dma_read(reg);
  dma_advance(100000);
}

// The row order is part of the corpus format: moving a row sends existing seeds to another device.
const Section kSections[] = {
    {gpu_reset, gpu_read, gpu_snapshot_bytes, gpu_write, gpu_run},
    {sio_init, sio_snapshot_read, sio_snapshot_bytes, sio_snapshot_write, sio_run},
    {spu_reset, spu_read_section, spu_snapshot_bytes, spu_snapshot_write, spu_run},
    {cdrom_reset, cdrom_snapshot_read, cdrom_snapshot_bytes, cdrom_snapshot_write, cdrom_run},
    {mdec_init, mdec_snapshot_read, mdec_snapshot_bytes, mdec_snapshot_write, mdec_run},
    {dma_init, dma_snapshot_read, dma_snapshot_bytes, dma_snapshot_write, dma_run},
};

}  // namespace

void fuzz_savestate_section(const uint8_t *data, size_t size) {
  // Size 0 is tested first because size - 1 would wrap; the second test keeps the cast to 32 bits
  // exact.
  if (size == 0 || size - 1 > UINT32_MAX) return;
  const Section &s = kSections[data[0] % (sizeof kSections / sizeof kSections[0])];
  psx_cycles_reset_for_boot();
  irq_regs_reset();
  s.reset();
  if (!s.read(data + 1, (uint32_t)(size - 1))) return;
  // Sized by the device after the read, since the section it writes need not be as long as the
  // payload.
  std::vector<uint8_t> again(s.bytes());
  s.write(again.data());
  if (!s.read(again.data(), (uint32_t)again.size())) std::abort();
  s.run();
}
