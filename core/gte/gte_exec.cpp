// One GTE command on the CPU record: working set in, command, canonical
// write-back, and the busy time for the stall model.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "core/gte/gte_hooks.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "platform/fatal_halt/fatal_halt.h"

#include <cstdio>

using namespace Vantrelix::GTE;

namespace {

using CommandFn = u32 (*)(GTEState *, u32);

constexpr u32 kRtps = 0x01, kRtpt = 0x30;

// Which part of the working set a command reads and writes.
enum class SetPart : u8 { kFull, kScreen, kProjection, kVector };

// Both arrays are indexed by the low six bits of the instruction. A code not listed keeps a null
// fn, which gte_execute treats as unknown, and a part of zero, which is kFull. Commands with
// another part still need their fn entry: it is not called through the table, but the null check
// comes first.
struct CommandTable {
  CommandFn fn[64] = {};
  SetPart part[64] = {};
  constexpr CommandTable() {
    fn[0x01] = gte_rtps;
    fn[0x06] = gte_nclip;
    fn[0x0C] = gte_op;
    fn[0x10] = gte_dpcs;
    fn[0x11] = gte_intpl;
    fn[0x12] = gte_mvmva;
    fn[0x13] = gte_ncds;
    fn[0x14] = gte_cdp;
    fn[0x16] = gte_ncdt;
    fn[0x1B] = gte_nccs;
    fn[0x1C] = gte_cc;
    fn[0x1E] = gte_ncs;
    fn[0x20] = gte_nct;
    fn[0x28] = gte_sqr;
    fn[0x29] = gte_dpcl;
    fn[0x2A] = gte_dpct;
    fn[0x2D] = gte_avsz3;
    fn[0x2E] = gte_avsz4;
    fn[0x30] = gte_rtpt;
    fn[0x3D] = gte_gpf;
    fn[0x3E] = gte_gpl;
    fn[0x3F] = gte_ncct;
    part[0x06] = part[0x2D] = part[0x2E] = SetPart::kScreen;
    part[kRtps] = part[kRtpt] = SetPart::kProjection;
    part[0x12] = SetPart::kVector;
  }
};

constexpr CommandTable kCommands;

[[noreturn]] void unknown_command(u32 code, u32 instruction) {
  char text[96];
  std::snprintf(text, sizeof text, "vantrelix: unknown GTE command 0x%02X (instruction 0x%08X)", code, instruction);
  psx_fatal_halt(text);
}

} // namespace

extern "C" void gte_execute(CPUState *cpu, u32 instruction) {
  const u32 code = instruction & 0x3Fu;
  const CommandFn fn = kCommands.fn[code];
  if (!fn) unknown_command(code, instruction);
  // Register 31 holds the return address by MIPS convention. It must be in place before the
  // command runs, because the widescreen step compares it with the dome sites for every vertex.
  gte_ws_set_call_site(cpu->gpr[31]);
  // RTPS projects one vertex and RTPT three. A replay runs the same arithmetic but must not add to
  // the count.
  if ((code == kRtps || code == kRtpt) && !gte_replay_side_effects_active()) gte_ws_note_project(code == kRtps ? 1 : 3);
  switch (kCommands.part[code]) {
  case SetPart::kScreen:
    gte_run_screen(cpu, instruction);
    break;
  case SetPart::kProjection:
    gte_run_projection(cpu, instruction);
    break;
  case SetPart::kVector:
    gte_run_vector(cpu, instruction);
    break;
  // The general path works on a local copy, so the CPU record changes only when the finished state
  // is stored.
  case SetPart::kFull: {
    GTEState s;
    gte_state_load(&s, cpu);
    fn(&s, instruction);
    gte_state_store(&s, cpu);
    break;
  }
  }
  // Looked up by the same six-bit code, whichever path ran.
  psx_gte_set(cpu, PSX_GTE_LAT_M1[code]);
}

extern "C" u64 gte_get_exec_count(void) { return 0; }
