// The kernel's B0 event functions served on the host, over the guest
// kernel's own event table, with the cycle cost of the BIOS routines.
#include "core/hle/hle.h"

#include "core/dispatch/dispatch.h"
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"

// Serves event calls by reading and writing the kernel's blocks in guest memory, with no copy on
// the host. psx_bios_hle_event_call checks the table and the function number, then runs one case,
// which ends in finish with v0 and the cycle charge. An event is disabled when opened, and once
// enabled a delivery runs its callback or marks it ready, depending on its mode.
#define EVCB_BYTES 28u
// This is 28 * 4097 and the limit is exclusive, so a table has at most 4096 blocks.
#define EVCB_MAX_TABLE 0x1C01Cu
#define EV_FREE 0u
#define EV_DISABLED 0x1000u
#define EV_ENABLED 0x2000u
#define EV_READY 0x4000u
#define EV_MODE_CALLBACK 0x1000u
#define EV_MODE_READY 0x2000u

enum { EVCB_CLASS = 0, EVCB_STATUS = 4, EVCB_SPEC = 8, EVCB_MODE = 12, EVCB_FUNC = 16 };

static u32 field(u32 block, u32 off) { return psx_read_word(block + off); }
static void set_field(u32 block, u32 off, u32 v) { psx_write_word(block + off, v); }

static void finish(CPUState *cpu, u32 v0, u32 cycles) {
  cpu->gpr[2] = v0;
  psx_advance_cycles(cycles);
}

static void deliver(CPUState *cpu, u32 table, u32 blocks) {
  // Read before the scan because a callback may overwrite a0 and a1.
  const u32 cls = cpu->gpr[4], spec = cpu->gpr[5];
  for (u32 i = 0; i < blocks; ++i) {
    const u32 b = table + i * EVCB_BYTES;
    if (field(b, EVCB_STATUS) != EV_ENABLED || field(b, EVCB_CLASS) != cls || field(b, EVCB_SPEC) != spec)
      continue;
    const u32 mode = field(b, EVCB_MODE), fn = field(b, EVCB_FUNC);
    if (mode == EV_MODE_CALLBACK && fn) {
      const u32 ret = psx_bios_image.deliver_event_ret;
      const u32 saved_ra = cpu->gpr[31];
      const s32 saved_phase = g_exec_phase;
      cpu->gpr[31] = ret;
      g_exec_phase = 3;
      psx_dispatch_call(cpu, fn, ret);
      g_exec_phase = saved_phase;
      cpu->gpr[31] = saved_ra;
    } else if (mode == EV_MODE_READY) {
      set_field(b, EVCB_STATUS, EV_READY);
    }
  }
  finish(cpu, 0, 36 + 12 * blocks);
}

static void open_event(CPUState *cpu, u32 table, u32 blocks) {
  for (u32 i = 0; i < blocks; ++i) {
    const u32 b = table + i * EVCB_BYTES;
    if (field(b, EVCB_STATUS) != EV_FREE) continue;
    set_field(b, EVCB_CLASS, cpu->gpr[4]);
    set_field(b, EVCB_SPEC, cpu->gpr[5]);
    set_field(b, EVCB_MODE, cpu->gpr[6]);
    set_field(b, EVCB_FUNC, cpu->gpr[7]);
    set_field(b, EVCB_STATUS, EV_DISABLED);
    // Block 3 gives handle 0xF1000003 and costs 40 + 6 * 4 = 64 cycles; the low 16 bits find the
    // block again later.
    finish(cpu, 0xF1000000u | i, 40 + 6 * (i + 1));
    return;
  }
  finish(cpu, 0xFFFFFFFFu, 40 + 6 * blocks);
}

extern "C" int psx_bios_hle_event_call(CPUState *cpu, u32 n) {
  const u32 table = psx_read_word(0xA0000120u);
  const u32 bytes = psx_read_word(0xA0000124u);
  // This return comes before any guest write, so the BIOS can run the call from its start.
  if (!table || bytes < EVCB_BYTES || bytes >= EVCB_MAX_TABLE || n < 7 || n > 13 || n == 10) return 0;
  const u32 blocks = bytes / EVCB_BYTES;
  // The handle's block number, kept inside the table.
  const u32 idx = cpu->gpr[4] & 0xFFFFu;
  const u32 b = table + (idx < blocks ? idx : 0) * EVCB_BYTES;
  const bool in_table = idx < blocks;
  // For a handle outside the table b falls on block 0, but in_table is false and status is 0, so
  // the handle cases leave that block alone.
  const u32 status = in_table ? field(b, EVCB_STATUS) : 0;
  switch (n) {
  case 7: deliver(cpu, table, blocks); break;
  case 8: open_event(cpu, table, blocks); break;
  case 9:
    if (in_table) set_field(b, EVCB_STATUS, EV_FREE);
    finish(cpu, 1, 36);
    break;
  case 11:
    // A test consumes the event: ready goes back to enabled, and the next test answers 0 until
    // another delivery.
    if (status == EV_READY) set_field(b, EVCB_STATUS, EV_ENABLED);
    finish(cpu, status == EV_READY ? 1 : 0, 40);
    break;
  default: // 12 enable, 13 disable
    if (status) set_field(b, EVCB_STATUS, n == 12 ? EV_ENABLED : EV_DISABLED);
    finish(cpu, 1, 40);
    break;
  }
  return 1;
}
