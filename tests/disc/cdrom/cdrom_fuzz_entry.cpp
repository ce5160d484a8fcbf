/*
 * Splits the input into a script and a disc image, mounts the image and plays the script against
 * the drive. Each step reads an opcode and its operands from the script and turns them into port
 * accesses, DMA reads or elapsed cycles. All loops that poll the drive are bounded, so a status
 * bit that stays set cannot hang a run.
 */
#include "tests/disc/cdrom/cdrom_fuzz_entry.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "tests/disc/fuzz_image.h"

namespace {

constexpr u32 kBase = 0x1F801800u;
// Longer than any command takes to answer, even a seek across the disc.
constexpr u64 kAnswerCycles = 8u << 20;

// A cursor over the script bytes, with end one past the last. Reading beyond it yields 0, so a
// step cut short still completes with zero operands.
struct Script {
  const uint8_t *at, *end;
  bool more() const { return at < end; }
  uint8_t next() { return at < end ? *at++ : 0; }
};

void port(u32 offset, u8 index, u8 value) {
  cdrom_write(kBase, index);
  cdrom_write(kBase + offset, value);
}

// The scheduler's way: steps end on the drive's events.
void run_for(u64 cycles) {
  const u64 target = psx_cycle_count + cycles;
  while (psx_cycle_count < target) {
    const u64 left = target - psx_cycle_count;
    const u32 d = cdrom_cycles_to_irq(0xFF);
    // At least one cycle, so an event that is due now cannot stall the loop.
    const u32 step = left < d ? (u32)left : (d ? d : 1);
    psx_cycle_count += step;
    cdrom_advance(step);
  }
}

void run_until_answer() {
  const u64 end = psx_cycle_count + kAnswerCycles;
  CdromDebugSnapshot snap;
  for (;;) {
    cdrom_debug_snapshot(&snap);
    const u32 d = cdrom_cycles_to_irq(0xFF);
    // A command written while an interrupt is latched is only queued, and this returns at once
    // because the flag is already set.
    if (snap.irq_flag || d == 0xFFFFFFFFu || psx_cycle_count >= end) return;
    run_for(d ? d : 1);
  }
}

void acknowledge() {
  cdrom_write(kBase, 1);
  // The reply is drained before the acknowledge, which may bring in the next one. Sixteen reads
  // bound the loop.
  for (int i = 0; i < 16 && (cdrom_read(kBase) & 0x20); ++i) cdrom_read(kBase + 1);
  port(3, 1, 0x1F);
}

void step(Script &s) {
  const uint8_t op = s.next();
  switch (op >> 5) {
    case 0:
    case 1: {
      const int n = s.next() % 8;
      for (int i = 0; i < n; ++i) port(2, 0, s.next());
      // Opcode 0x1A falls in case 0 and sends 0x1A; 0x2A falls in case 1 and sends 0x2A.
      port(1, 0, op & 0x3F);
      run_until_answer();
      break;
    }
    case 2: {
      // Fetched in its own statement so that it is taken before the value. For example, 14 gives
      // port 2 with index 3.
      const uint8_t a = s.next();
      port(a % 4, (a / 4) % 4, s.next());
      break;
    }
    case 3:
      port(3, 0, 0x80);
      for (int i = 0; i < 2352 && (cdrom_read(kBase) & 0x40); ++i) cdrom_read(kBase + 2);
      break;
    case 4:
      // 588 words of four bytes are 2352 bytes, the same limit as the byte reads above.
      for (u32 i = 0; i < 588 && cdrom_dma_ready(); ++i) cdrom_dma_read();
      break;
    case 5:
      run_for(1000u * s.next());
      break;
    default:
      acknowledge();
      break;
  }
}

}  // namespace

void fuzz_cdrom_input(const uint8_t *data, size_t size) {
  // data[0] is read next, so empty input has to leave first.
  if (size == 0) return;
  // The length is cut to what is there: with 10 bytes of input and a first byte of 200, the script
  // gets 9 and the image none.
  const size_t script_bytes = data[0] < size - 1 ? data[0] : size - 1;
  Script script{data + 1, data + 1 + script_bytes};
  // Clock and interrupts start afresh so that an input behaves the same whatever ran before it.
  psx_cycles_reset_for_boot();
  irq_regs_reset();
  const std::filesystem::path image =
      fuzz_write_disc_image(data + 1 + script_bytes, size - 1 - script_bytes);
  cdrom_init(image.empty() ? nullptr : image.string().c_str());
  while (script.more()) step(script);
}
