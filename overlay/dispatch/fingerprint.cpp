// Call fingerprints: registers before and after each logged call in a ring
// of 65,536 records, written out as a JSON array on request.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/atomic_file/atomic_file.h"

#include <stdio.h>
#include <string.h>

namespace {

constexpr u64 kRing = 65536;

struct FpRecord {
  u64 seq, cycle;
  u32 address, in, out;
  s32 native;
  u32 before[OVERLAY_REGS_SNAP_WORDS], after[OVERLAY_REGS_SNAP_WORDS];
};

FpRecord s_fp[kRing];
u64 s_fp_seq;

void write_regs(FILE *f, const u32 *regs) {
  for (int i = 0; i < OVERLAY_REGS_SNAP_WORDS; ++i) fprintf(f, "%s\"0x%08X\"", i ? "," : "", regs[i]);
}

} // namespace

void fingerprint_reset(void) { s_fp_seq = 0; }

int loader_fp_enabled(void) {
  static int cached = -1;
  if (cached < 0) cached = ovl_env_on("PSX_OVERLAY_FP_LOG");
  return cached;
}

void loader_regs_snap(u32 *snapshot, const CPUState *cpu) {
  memcpy(snapshot, cpu->gpr, sizeof cpu->gpr);
  snapshot[32] = cpu->hi;
  snapshot[33] = cpu->lo;
}

u32 overlay_regs_crc(const u32 *snapshot) { return crc32_update(0, snapshot + 1, 33 * sizeof(u32)); }

u32 loader_fp_log(u32 pc, const u32 *before, const CPUState *cpu, int native) {
  FpRecord &r = s_fp[s_fp_seq & (kRing - 1)];
  r.seq = s_fp_seq++;
  r.cycle = psx_get_cycle_count();
  r.address = pc & 0x1FFFFFFFu;
  memcpy(r.before, before, sizeof r.before);
  loader_regs_snap(r.after, cpu);
  r.in = overlay_regs_crc(r.before);
  r.out = overlay_regs_crc(r.after);
  r.native = native;
  return r.out;
}

u32 overlay_loader_write_fp_file(const char *path) {
  FILE *f = path ? plat_fopen_for_write(path, 0) : nullptr;
  if (!f) return ~0u;
  const u64 n = s_fp_seq < kRing ? s_fp_seq : kRing;
  fputs("[", f);
  for (u64 k = 0; k < n; ++k) {
    const FpRecord &r = s_fp[(s_fp_seq - n + k) & (kRing - 1)];
    fprintf(f,
            "%s{\"seq\":%llu,\"cycle\":%llu,\"addr\":\"0x%08X\",\"in\":\"0x%08X\",\"out\":\"0x%08X\",\"native\":%d,"
            "\"in_regs\":[",
            k ? ",\n" : "", (unsigned long long)r.seq, (unsigned long long)r.cycle, r.address, r.in, r.out, r.native);
    write_regs(f, r.before);
    fputs("],\"out_regs\":[", f);
    write_regs(f, r.after);
    fputs("]}", f);
  }
  fputs("]\n", f);
  fclose(f);
  return (u32)n;
}
