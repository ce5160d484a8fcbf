/*
 * Loads fuzzed bytes as a container into one long-lived machine and, if the load succeeds, drives
 * the restored devices. Wiring and reset happen on the first input only, so later inputs load over
 * the state the previous one left. The header is patched in a private copy, since the input is
 * const.
 */
#include "tests/savestate/savestate_fuzz_entry.h"

#include <cstring>
#include <vector>

#include "build/codegen_hash.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "savestate/container/container.h"
#include "tests/savestate/machine_devices.h"

namespace {

void run_devices(void) {
  static s16 frames[2 * 64];
  spu_render(frames, 64);
  for (int i = 0; i < 4; ++i) {
    cdrom_advance(20000);
    dma_advance(2000);
    sio_advance(2000);
    sio_write(0x1F801040u, 0x01);
    sio_read(0x1F801040u);
  }
  for (int i = 0; i < 8; ++i) {
    mdec_read(0x1F801824u);
    mdec_dma_read_word();
    mdec_write(0x1F801820u, 0x12345678u);
    cdrom_read(0x1F801800u + (u32)(i & 3));
    cdrom_dma_read();
  }
  gpu_read_gpuread();
  // A flat four-point polygon: the command with its colour, then four corners from (16, 16) to
  // (256, 256), drawn under the restored drawing state.
  for (u32 w : {0x28FF00FFu, 0x00100010u, 0x00100100u, 0x01000010u, 0x01000100u}) gpu_write_gp0(w);
  GpuDisplayInfo info{};
  gpu_get_display_info(&info);
  // Asks for the last pixel of the display; an empty dimension uses 0 instead of wrapping below
  // zero.
  gpu_display_pixel_argb(&info, info.width > 0 ? (u32)info.width - 1 : 0, info.height > 0 ? (u32)info.height - 1 : 0);
}

} // namespace

void fuzz_savestate_input(const uint8_t *data, size_t size) {
  static bool booted = false;
  static CPUState cpu;
  if (!booted) {
    machine_wiring_install();
    savestate_test::reset_machine(&cpu);
    booted = true;
  }
  std::vector<u8> bytes(data, data + size);
  // Shorter inputs have no room for the five words at bytes 8 to 27 and go to the loader as they
  // are.
  if (size >= BOOT_STATE_HEADER_BYTES) {
    const u32 words[5] = {savestate_test::kBios, savestate_test::kEntry, PSX_CODEGEN_HASH, PSX_OVERLAY_ABI,
                          PSX_CODEGEN_VERSION};
    for (int i = 0; i < 5; ++i) psx_le_put32(bytes.data() + 8 + 4 * i, words[i]);
  }
  if (boot_state_load_buffer(bytes.data(), bytes.size(), savestate_test::kBios, savestate_test::kEntry, &cpu))
    run_devices();
}
