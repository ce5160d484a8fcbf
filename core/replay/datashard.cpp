// Datashard entry and return: answer a call from a matching shard, or record
// it and keep the result as a new shard.
#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/replay/replay.h"
#include "core/replay/datashard_parts.h"
#include "core/irq/irq.h"
#include "core/checksum/checksum.h"

#include <stdio.h>
#include <string.h>

// Replaces calls of guest functions by their recorded effects. On entry a shard with the same
// function, arguments and input memory is replayed; without one, a recording is armed and the
// function runs. The matching return turns that recording into a new shard, written to the folder
// and added to the chains that later entries search. One recording runs at a time, and its entry
// state sits in s_armed until then.
DsStats g_ds_stats;

// kChains must stay a power of two, because chain_of masks with kChains - 1.
static const u32 kChains = 64, kMaxKeys = 256, kCycleStep = 2048;

static int s_enabled;
static std::vector<std::unique_ptr<DsShard>> s_chains[kChains];
static u32 s_scanned[kMaxKeys], s_scanned_n;

namespace {
// The state at entry: sp and ra identify the matching return, args become part of the shard's key,
// and cycle is the start of the cost measurement.
struct ArmedCall {
  CPUState *cpu;
  u32 func, sp, ra, args[4];
  u64 cycle;
};
} // namespace
static ArmedCall s_armed;

// r1-r15, r24, r25, then HI and LO.
static u32 *result_reg(CPUState *cpu, u32 i) {
  if (i < 15) return &cpu->gpr[1 + i];
  // Index 15 is r24 and 16 is r25; 17 is HI and anything above it LO. Recorder and replay both use
  // this order, so changing it breaks stored shards.
  if (i < 17) return &cpu->gpr[24 + (i - 15)];
  return i == 17 ? &cpu->hi : &cpu->lo;
}

// The shift drops the two alignment bits. 0x80010004 and 0x80010104 both land in chain 1, so a
// search must still compare func.
static std::vector<std::unique_ptr<DsShard>> &chain_of(u32 func) { return s_chains[(func >> 2) & (kChains - 1)]; }

static void add_shard(std::unique_ptr<DsShard> s) {
  chain_of(s->func).push_back(std::move(s));
  ++g_ds_stats.shards;
}

// The first call of a function reads its shard files.
static void load_key(u32 func) {
  for (u32 i = 0; i < s_scanned_n; ++i)
    if (s_scanned[i] == func) return;
  // Once 256 functions are listed, files of further ones are not read, though their calls can
  // still be recorded.
  if (s_scanned_n >= kMaxKeys) return;
  // Listed before loading, so a function without files is not looked up again at each call.
  s_scanned[s_scanned_n++] = func;
  for (auto &s : ds_folder_load(func)) add_shard(std::move(s));
}

static int inputs_match(const DsShard &s) {
  // The bytes of all ranges lie end to end, so this pointer runs on from one range to the next.
  const u8 *want = s.read_bytes.data();
  for (const DsRange &r : s.reads)
    for (u32 k = 0; k < r.len; ++k)
      if (*ds_pos_ptr(r.pos + k) != *want++) return 0;
  return 1;
}

static DsShard *find_match(const CPUState *cpu, u32 func) {
  for (auto &p : chain_of(func)) {
    DsShard &s = *p;
    if (s.func != func || memcmp(s.args, &cpu->gpr[4], sizeof s.args)) continue;
    if (inputs_match(s)) return &s;
    // Counts only shards whose function and arguments matched but whose input memory differs now.
    ++g_ds_stats.verify_fail;
  }
  return nullptr;
}

// Nothing here may own memory: the interrupt checks can leave by a long jump.
static void replay(CPUState *cpu, DsShard *s) {
  const u8 *b = s->write_bytes.data();
  for (const DsRange &r : s->writes) {
    for (u32 k = 0; k < r.len; ++k) psx_write_byte(ds_pos_addr(r.pos + k), *b++);
    if (r.pos < PSX_RAM_SIZE) {
      // A range may run past the end of RAM into the positions behind it; only its RAM part is
      // marked.
      const u32 end = r.pos + r.len < PSX_RAM_SIZE ? r.pos + r.len : PSX_RAM_SIZE;
      dirty_ram_mark_executable_range(r.pos, end - r.pos);
    }
  }
  for (u32 i = 0; i < DS_RESULT_REGS; ++i) *result_reg(cpu, i) = s->regs[i];
  ++s->replays;
  ++g_ds_stats.replays;
  g_ds_stats.bytes_replayed += s->write_bytes.size();
  g_ds_stats.cyc_credited += s->cycles;
  // Time passes in slices with an interrupt check after each, so an interrupt due midway is not
  // held back to the end: 5000 cycles go as 2048, 2048 and 904.
  for (u64 left = s->cycles; left;) {
    const u32 step = left > kCycleStep ? kCycleStep : (u32)left;
    left -= step;
    psx_advance_cycles(step);
    psx_check_interrupts_at(cpu, cpu->gpr[31]);
  }
  cpu->pc = cpu->gpr[31];
}

static void arm(CPUState *cpu, u32 func) {
  if (!ds_record_arm(func)) return;
  s_armed.cpu = cpu;
  s_armed.func = func;
  s_armed.sp = cpu->gpr[29];
  s_armed.ra = cpu->gpr[31];
  memcpy(s_armed.args, &cpu->gpr[4], sizeof s_armed.args);
  // The batch holds cycles not yet in the main count; adding it at both ends keeps the difference
  // right if it is flushed in between.
  s_armed.cycle = psx_cycle_count + g_psx_cyc_batch;
  psx_ds_recording_set(1);
  ++g_ds_stats.captures_armed;
}

static void complete(CPUState *cpu) {
  auto s = std::make_unique<DsShard>();
  s->func = s_armed.func;
  // The arguments saved at entry, since the function may have overwritten r4 to r7 by now.
  memcpy(s->args, s_armed.args, sizeof s->args);
  ds_record_build(s.get());
  s->crc = crc32_compute(s->read_bytes.data(), s->read_bytes.size());
  for (u32 i = 0; i < DS_RESULT_REGS; ++i) s->regs[i] = *result_reg(cpu, i);
  s->cycles = psx_cycle_count + g_psx_cyc_batch - s_armed.cycle;
  // Must come before the move below, which leaves s null.
  ds_folder_write(*s);
  add_shard(std::move(s));
  ++g_ds_stats.captures_ok;
}

extern "C" {

void ds_init(const char *root, const char *game) { ds_folder_set(root, game); }

void ds_set_enabled(int on) { s_enabled = on != 0; }

// Returns 1 when the effects are applied and pc is at the return address, so the body must not
// run; 0 means that it must.
int psx_datashard_enter(CPUState *cpu, u32 function) {
  if (!s_enabled || !cpu) return 0;
  ++g_ds_stats.enters;
  g_ds_stats.last_key = function;
  if (g_ds_recording) {
    // A call to another function on the same CPU is simply part of the recording; re-entering the
    // armed function or coming from another CPU spoils it.
    if (cpu != s_armed.cpu || function == s_armed.func) ds_record_poison(DS_POISON_STALE);
    return 0;
  }
  load_key(function);
  if (DsShard *s = find_match(cpu, function)) {
    replay(cpu, s);
    return 1;
  }
  arm(cpu, function);
  return 0;
}

void psx_datashard_ret(CPUState *cpu) {
  // Inner calls return with another sp or ra, so they pass here without ending the recording.
  if (!g_ds_recording || cpu != s_armed.cpu || cpu->gpr[29] != s_armed.sp || cpu->gpr[31] != s_armed.ra)
    return;
  psx_ds_recording_set(0);
  if (!ds_record_poisoned()) complete(cpu);
  ds_record_finish();
}

int ds_stats_json(char *buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const DsStats &s = g_ds_stats;
  const int n = snprintf(
      buffer, (size_t)size,
      "\"enabled\":%d,\"enters\":%llu,\"replays\":%llu,\"captures_armed\":%llu,\"captures_ok\":%llu,"
      "\"captures_poisoned\":%llu,\"verify_fail\":%llu,\"shards\":%u,\"bytes_replayed\":%llu,"
      "\"cyc_credited\":%llu,\"recording\":%d,\"last_key\":\"0x%08X\",\"last_poison_key\":\"0x%08X\","
      "\"poison_mmio\":%u,\"poison_dma\":%u,\"poison_thread\":%u,\"poison_budget\":%u,\"poison_stale\":%u",
      s_enabled, (unsigned long long)s.enters, (unsigned long long)s.replays,
      (unsigned long long)s.captures_armed, (unsigned long long)s.captures_ok,
      (unsigned long long)s.captures_poisoned, (unsigned long long)s.verify_fail, s.shards,
      (unsigned long long)s.bytes_replayed, (unsigned long long)s.cyc_credited, (int)g_ds_recording,
      s.last_key, s.last_poison_key, s.poison[DS_POISON_MMIO], s.poison[DS_POISON_DMA],
      s.poison[DS_POISON_THREAD], s.poison[DS_POISON_BUDGET], s.poison[DS_POISON_STALE]);
  // A cut text reports what is really in the buffer: size 16 gives at most 15.
  return n < 0 ? 0 : n < size ? n : size - 1;
}

} // extern "C"
