/*
 * Supplies a one-row BIOS registry and plays the guest's whole run in C++ from the reset address.
 * registry() fills in the image identity that the row points to, and the routine leaves its
 * findings in a static log that run_log() exposes once play has ended.
 */
#include "tests/frontend/boot/boot_test_backend.h"

#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/checksum/checksum.h"

namespace boot_test {

static RunLog s_log;
static PsxBiosImage s_image;

std::vector<u8> synthetic_rom() {
  std::vector<u8> rom(0x80000);
  // The i >> 9 term makes neighbouring 512-byte blocks differ: byte 0 is 0, byte 512 is 1.
  for (size_t i = 0; i < rom.size(); ++i) rom[i] = (u8)(i * 31u + (i >> 9));
  return rom;
}

// Draws a filled rectangle, lets kFrames vertical blanks pass, then returns
// to guest pc 0, which ends play.
static void reset_vector(CPUState *cpu, u32 address) {
  if (address != 0xBFC00000u) {
    cpu->pc = 0;
    return;
  }
  s_log.ran = true;
  cpu->write_word(0x1F801814u, 0x00000000u); // GP1 reset
  cpu->write_word(0x1F801814u, 0x03000000u); // display on
  cpu->write_word(0x1F801810u, 0x02FF8000u); // GP0 fill, colour
  cpu->write_word(0x1F801810u, 0x00000000u); // top left
  cpu->write_word(0x1F801810u, 0x00F00140u); // 320 x 240
  s_log.gpustat = cpu->read_word(0x1F801814u);
  const u64 first = g_vblank_raise_count;
  // The guard bounds the wait, so a clock that raises no blanks leaves a count below kFrames in
  // the log instead of hanging.
  for (int guard = 0; g_vblank_raise_count - first < kFrames && guard < 1000000; ++guard)
    psx_advance_cycles_slow(2048);
  s_log.vblanks = g_vblank_raise_count - first;
  cpu->gpr[29] = kFinalSp;
  cpu->write_word(kFinalSp, kStackMark);
  fntrace_arm((int)kTracedTarget);
  for (u32 i = 0; i < 2; ++i) {
    cpu->gpr[4] = 0x100u + i;
    cpu->gpr[5] = 0x200u + i;
    // Gives each traced call its own return address, 0x80012340 then 0x8001233C, both distinct
    // from the final kFinalRa.
    cpu->gpr[31] = kFinalRa - 4u * (i + 1);
    fntrace_record(cpu, kTracedTarget);
  }
  cpu->gpr[31] = kFinalRa;
  cpu->pc = 0;
}

static void call(CPUState *cpu, u32 address, u32) { reset_vector(cpu, address); }

static const PsxBiosBackend s_backend = {&s_image, reset_vector, call, nullptr, 0};
static const PsxBiosBackend *const s_rows[] = {&s_backend};

BiosRegistry registry() {
  const std::vector<u8> rom = synthetic_rom();
  s_image = PsxBiosImage{};
  s_image.size = (u32)rom.size();
  s_image.crc32 = crc32_compute(rom.data(), rom.size());
  s_image.image_id = "TESTROM";
  return {s_rows, 1};
}

const RunLog &run_log() { return s_log; }

} // namespace boot_test
