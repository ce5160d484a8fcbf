#include "debug/crash/crash.h"

#include <time.h>

#include <cstring>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/netplay/netplay.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "debug/commands/commands.h"
#include "debug/crash/build_id.h"
#include "debug/crash/guest_peek.h"
#include "debug/crash/report_text.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

const char *g_psx_fatal_reason;

namespace {

constexpr const char *kReportName = "psx_last_run_report.json";
// Chosen before any report is due: a signal handler cannot build a path.
char s_report_path[4096] = "psx_last_run_report.json";
constexpr size_t kReportSize = 8u << 20;
char s_report[kReportSize];
char s_stats[8 * 1024], s_stack_profile[24 * 1024], s_xprobe[1 << 20], s_ce_profile[48 * 1024];

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civil_from_days(int64_t z, int64_t *y, unsigned *m, unsigned *d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = static_cast<int64_t>(yoe) + era * 400 + (*m <= 2);
}

void put_timestamp(ReportText *t) {
  const time_t now = time(nullptr);
  if (now == static_cast<time_t>(-1)) return;
  int64_t y;
  unsigned mo, d;
  const int64_t secs = static_cast<int64_t>(now);
  const int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
  const int64_t rem = secs - days * 86400;
  civil_from_days(days, &y, &mo, &d);
  const auto two = [t](uint64_t v) { report_text_hex(t, v / 10 * 16 + v % 10, 2); };
  report_text_sdec(t, y);
  report_text_str(t, "-");
  two(mo);
  report_text_str(t, "-");
  two(d);
  report_text_str(t, "T");
  two(static_cast<uint64_t>(rem / 3600));
  report_text_str(t, ":");
  two(static_cast<uint64_t>(rem / 60 % 60));
  report_text_str(t, ":");
  two(static_cast<uint64_t>(rem % 60));
  report_text_str(t, "Z");
}

void put_reason(ReportText *t, const char *reason) {
  if (!reason || !*reason) report_text_str(t, "(unknown)");
  else report_text_escaped(t, reason, 383, REPORT_ESC_DROP_CONTROLS);
}

void header(ReportText *t, const char *reason) {
  report_text_begin(t);
  report_text_str(t, "{\n  \"reason\": \"");
  put_reason(t, reason);
  report_text_str(t, "\",\n  \"exit_origin\": \"");
  report_text_escaped(t, psx_crash_trace_exit_origin(), 383, REPORT_ESC_DROP_CONTROLS);
  // No code-generation host runs in this build, so nothing is degraded.
  report_text_str(t, "\",\n  \"autocompile_degraded\": 0,\n  \"autocompile_degraded_reason\": \"\",\n"
                     "  \"build\": \"");
  report_text_escaped(t, PSX_BUILD_ID, 383, REPORT_ESC_DROP_CONTROLS);
  report_text_str(t, "\",\n  \"timestamp\": \"");
  put_timestamp(t);
  report_text_str(t, "\",\n  \"frame\": ");
  report_text_dec(t, psx_host_frame_count());
  report_text_str(t, ",\n  \"dispatch_depth\": ");
  report_text_sdec(t, g_psx_dispatch_depth);
  report_text_str(t, ",\n  \"last_func_addr\": ");
  report_text_hex32q(t, g_debug_current_func_addr);
  report_text_str(t, ",\n  \"last_store_pc\": ");
  report_text_hex32q(t, g_debug_last_store_pc);
  // Only the count of unsupported mid-block instructions is kept here.
  report_text_str(t, ",\n  \"interp_unsupported\": {\n    \"midblock_count\": ");
  report_text_dec(t, g_dirty_ram_unsupported_midblock);
  report_text_str(t, ",\n    \"pc\": \"0x00000000\",\n    \"insn\": \"0x00000000\",\n"
                     "    \"reason\": \"(none)\",\n    \"block_entry\": \"0x00000000\",\n"
                     "    \"entry_ra\": \"0x00000000\",\n    \"entry_sp\": \"0x00000000\",\n"
                     "    \"insns_into_block\": 0\n  },\n");
  report_text_end(t);
}

void put_ptr(ReportText *t, uintptr_t v) { report_text_hex(t, v, 16); }

void module_name(ReportText *t, uintptr_t addr, bool base_name) {
  const char *path = nullptr;
  uintptr_t base = 0;
  if (!plat_module_of(addr, &path, &base)) {
    report_text_str(t, "?");
    return;
  }
  if (base_name)
    for (const char *p = path; *p; ++p)
      if (*p == '/') path = p + 1;
  report_text_escaped(t, path, 519, REPORT_ESC_DROP_CONTROLS);
}

__attribute__((no_sanitize("address"))) void stack_scan(ReportText *t, uintptr_t sp) {
  uintptr_t low, high;
  plat_crash_stack_bounds(&low, &high);
  plat_exec_mappings_load();
  int listed = 0;
  if (sp >= low && sp < high) {
    const auto *p = reinterpret_cast<const uint64_t *>(sp & ~static_cast<uintptr_t>(7));
    for (int i = 0; i < 512 && reinterpret_cast<uintptr_t>(p + 1) <= high && listed < 24; ++i, ++p) {
      const auto v = static_cast<uintptr_t>(*p);
      if (v <= 0xFFFF || !plat_exec_mapping_has(v)) continue;
      const char *path = nullptr;
      uintptr_t base = 0;
      if (!plat_module_of(v, &path, &base)) continue;
      report_text_begin(t);
      report_text_str(t, listed ? ",\n      {\"module\": \"" : "\n      {\"module\": \"");
      module_name(t, v, true);
      report_text_str(t, "\", \"offset\": \"0x");
      report_text_hex(t, v - base, 1);
      report_text_str(t, "\"}");
      if (report_text_end(t)) ++listed;
    }
  }
  report_text_piece(t, "\n    ]\n  },\n");
}

void fault_object(ReportText *t, const PlatFault *f) {
  static const char *const kAccess[] = {"read", "write", "execute"};
  const bool memory = f->access >= PLAT_FAULT_READ && f->access <= PLAT_FAULT_EXECUTE;
  uintptr_t low, high;
  plat_crash_stack_bounds(&low, &high);
  report_text_begin(t);
  report_text_str(t, "  \"seh\": {\n    \"code\": \"0x");
  report_text_hex(t, static_cast<uint32_t>(f->signo), 8);
  report_text_str(t, "\",\n    \"address\": \"");
  put_ptr(t, f->pc);
  report_text_str(t, "\",\n    \"access\": \"");
  report_text_str(t, memory ? kAccess[f->access] : "?");
  report_text_str(t, "\",\n    \"fault_addr\": \"0x");
  put_ptr(t, memory ? f->fault_addr : 0);
  report_text_str(t, "\",\n    \"rip\": \"0x");
  report_text_hex(t, f->pc, 1);
  report_text_str(t, "\",\n    \"rsp\": \"0x");
  report_text_hex(t, f->sp, 1);
  report_text_str(t, "\",\n    \"stack_base\": \"0x");
  report_text_hex(t, high, 1);
  report_text_str(t, "\",\n    \"stack_limit\": \"0x");
  report_text_hex(t, low, 1);
  report_text_str(t, "\",\n    \"thread_id\": ");
  report_text_dec(t, f->thread_id);
  report_text_str(t, ",\n    \"registers\": {");
  static const char *const kRegs[] = {"rax", "rcx", "rdx", "r8", "r9"};
  for (int i = 0; i < 5; ++i) {
    report_text_str(t, i ? ",\"" : "\"");
    report_text_str(t, kRegs[i]);
    report_text_str(t, "\":\"0x");
    report_text_hex(t, f->regs[i], 1);
    report_text_str(t, "\"");
  }
  report_text_str(t, "},\n    \"module\": \"");
  const char *path = nullptr;
  uintptr_t base = 0;
  const bool known = plat_module_of(f->pc, &path, &base);
  module_name(t, f->pc, false);
  report_text_str(t, "\",\n    \"module_base\": \"");
  put_ptr(t, known ? base : 0);
  report_text_str(t, "\",\n    \"module_offset\": \"0x");
  report_text_hex(t, f->pc - (known ? base : 0), 1);
  report_text_str(t, "\",\n    \"stack_scan\": [");
  report_text_end(t);
  stack_scan(t, f->sp);
}

void cpu_object(ReportText *t) {
  const CPUState *cpu = debug_cpu_ptr;
  if (!cpu) {
    report_text_piece(t, "  \"cpu\": null,\n");
    return;
  }
  const u32 sr = cpu->cop0[12];
  report_text_begin(t);
  report_text_str(t, "  \"cpu\": {\n    \"pc\": ");
  report_text_hex32q(t, cpu->pc);
  report_text_str(t, ",\n    \"hi\": ");
  report_text_hex32q(t, cpu->hi);
  report_text_str(t, ",\n    \"lo\": ");
  report_text_hex32q(t, cpu->lo);
  report_text_str(t, ",\n    \"sr\": ");
  report_text_hex32q(t, sr);
  report_text_str(t, ",\n    \"cause\": ");
  report_text_hex32q(t, cpu->cop0[13]);
  report_text_str(t, ",\n    \"epc\": ");
  report_text_hex32q(t, cpu->cop0[14]);
  report_text_str(t, ",\n    \"iec\": ");
  report_text_dec(t, sr & 1);
  report_text_str(t, ",\n    \"im2\": ");
  report_text_dec(t, (sr >> 10) & 1);
  report_text_str(t, ",\n    \"gpr\": [");
  for (int i = 0; i < 32; ++i) {
    if (i) report_text_str(t, ",");
    report_text_hex32q(t, cpu->gpr[i]);
  }
  report_text_str(t, "]\n  },\n");
  report_text_end(t);
}

void jump_target_peek(ReportText *t, u32 ra) {
  u32 target = 0;
  if (guest_peek_jump_target(ra, &target)) guest_peek_member(t, "jal_target", target, 64, true);
  else report_text_piece(t, ",\"jal_target\":{\"addr\":\"0x00000000\",\"len\":0,\"hex\":\"\"}");
}

void ram_peeks(ReportText *t) {
  const CPUState *cpu = debug_cpu_ptr;
  const u32 ra = cpu ? cpu->gpr[31] : 0, s0 = cpu ? cpu->gpr[16] : 0;
  const u32 a = ra & ~3u, b = s0 & ~3u;
  report_text_piece(t, "  \"ram_peeks\": {");
  guest_peek_member(t, "ra", a < 32 ? a : a - 32, 64, false);
  guest_peek_member(t, "s0", b < 16 ? b : b - 16, 48, true);
  if (cpu) jump_target_peek(t, ra);
  guest_peek_member(t, "overlay_80165000", 0x80165000u, 64, true);
  guest_peek_member(t, "scratchpad", 0x1F800000u, 1024, true);
  report_text_piece(t, "},\n");
}

void overlay_object(ReportText *t) {
  const int resim = psx_netplay_is_resimulating();
  report_text_begin(t);
  report_text_str(t, "  \"overlay_loader\": {\n    \"inprogress\": ");
  report_text_hex32q(t, overlay_loader_get_inprogress());
  // The loader keeps no status or counters in this build: they read 0.
  report_text_str(t, ",\n    \"load_freeze\": 0,\n    \"resimulating\": ");
  report_text_sdec(t, resim);
  report_text_str(t, ",\n    \"loads_allowed\": ");
  report_text_sdec(t, resim ? 0 : 1);
  report_text_str(t, ",\n    \"active\": 0,\n    \"valid_count\": 0,\n    \"registered\": 0,\n"
                     "    \"regions_checked\": 0,\n    \"last_crc\": \"0x00000000\",\n"
                     "    \"last_file_found\": 0,\n    \"loads\": 0,\n    \"invalidations\": 0,\n"
                     "    \"revalidations\": 0,\n    \"stale_blocked\": 0,\n    \"disp_native\": 0,\n"
                     "    \"disp_interp\": 0\n  },\n"
                     // No recursion guard or function-entry ring is kept in this build.
                     "  \"recursion_func\": \"0x00000000\",\n  \"recent_fn\": {\n    \"total\": 0,\n"
                     "    \"count\": 0,\n    \"addrs\": []\n  },\n");
  report_text_end(t);
}

// The producers format with stdio, so they are left out inside a signal handler.
void optional_members(ReportText *t) {
  if (dirty_ram_re954_json(s_stats, sizeof s_stats) > 0 && s_stats[0]) report_text_piece(t, s_stats);
  const struct {
    const char *name;
    char *buf;
    int size;
    int (*produce)(char *, int);
  } members[] = {
      {"stack_profile", s_stack_profile, sizeof s_stack_profile, debug_commands_stack_profile_json},
      {"xprobe", s_xprobe, sizeof s_xprobe, dirty_ram_xprobe_json},
      {"ce_profile", s_ce_profile, sizeof s_ce_profile, ce_profile_json},
  };
  for (const auto &m : members) {
    if (!m.produce || m.produce(m.buf, m.size) <= 0 || !m.buf[0]) continue;
    report_text_begin(t);
    report_text_str(t, "  \"");
    report_text_str(t, m.name);
    report_text_str(t, "\": ");
    report_text_str(t, m.buf);
    report_text_str(t, ",\n");
    report_text_end(t);
  }
}

// Walks the current stack upward for return addresses into our own code
// that follow a call instruction.
__attribute__((no_sanitize("address"))) void native_stack(ReportText *t, const PlatFault *fault) {
  uintptr_t lo = 0, hi = 0, base = 0, low, high;
  const bool have = plat_own_text(&lo, &hi, &base) != 0;
  plat_crash_stack_bounds(&low, &high);
  struct Run { u32 rva; int n; };
  struct Bin { u32 rva; u32 n; };
  static Run runs[256];
  static Bin bins[24];
  int run_count = 0, bin_count = 0, total = 0;
  Run cur{0, 0};
  volatile uintptr_t here = 0;
  uintptr_t sp = fault ? fault->sp : reinterpret_cast<uintptr_t>(&here);
  sp &= ~static_cast<uintptr_t>(7);
  if (have && sp >= low && sp < high) {
    for (uintptr_t at = sp; at + 8 <= high && total < 300000; at += 8) {
      const uintptr_t x = *reinterpret_cast<const uintptr_t *>(at);
      if (x < lo + 7 || x >= hi) continue;
      const auto *b = reinterpret_cast<const u8 *>(x);
      const bool call = b[-5] == 0xE8 || (b[-3] == 0xFF && ((b[-2] & 0xF8) == 0x10 || (b[-2] & 0xF8) == 0xD0)) ||
                        (b[-6] == 0xFF && b[-5] == 0x15) || (b[-4] == 0xFF && (b[-3] & 0xF8) == 0x50);
      if (!call) continue;
      const auto rva = static_cast<u32>(x - base);
      int k = 0;
      while (k < bin_count && bins[k].rva != rva) ++k;
      if (k < bin_count) ++bins[k].n;
      else if (bin_count < 24) bins[bin_count++] = {rva, 1};
      if (cur.n && cur.rva == rva) {
        ++cur.n;
      } else {
        if (cur.n && run_count < 256) runs[run_count++] = cur;
        cur = {rva, 1};
      }
      ++total;
    }
    if (cur.n && run_count < 256) runs[run_count++] = cur;
  }
  report_text_begin(t);
  report_text_str(t, "  \"native_stack\": {\n    \"module_base\": \"0x");
  report_text_hex(t, base, 1);
  report_text_str(t, "\",\n    \"text_lo_rva\": \"0x");
  report_text_hex(t, have ? lo - base : 0, 1);
  report_text_str(t, "\",\n    \"text_hi_rva\": \"0x");
  report_text_hex(t, have ? hi - base : 0, 1);
  report_text_str(t, "\",\n    \"frames\": [");
  report_text_end(t);
  for (int i = 0; i < run_count; ++i) {
    report_text_begin(t);
    report_text_str(t, i ? ",{\"rva\":\"0x" : "{\"rva\":\"0x");
    report_text_hex(t, runs[i].rva, 1);
    report_text_str(t, "\",\"n\":");
    report_text_sdec(t, runs[i].n);
    report_text_str(t, "}");
    report_text_end(t);
  }
  report_text_begin(t);
  report_text_str(t, "],\n    \"total_frames\": ");
  report_text_sdec(t, total);
  report_text_str(t, ",\n    \"runs_emitted\": ");
  report_text_sdec(t, run_count);
  report_text_str(t, ",\n    \"histogram\": [");
  report_text_end(t);
  for (int i = 0; i < bin_count; ++i) {
    report_text_begin(t);
    report_text_str(t, i ? ",{\"rva\":\"0x" : "{\"rva\":\"0x");
    report_text_hex(t, bins[i].rva, 1);
    report_text_str(t, "\",\"n\":");
    report_text_dec(t, bins[i].n);
    report_text_str(t, "}");
    report_text_end(t);
  }
  report_text_piece(t, "]\n  },\n");
}

void tails(ReportText *t) {
  const u64 total = crash_trace_dispatch_seq_get();
  const int count = total < 256 ? static_cast<int>(total) : 256;
  report_text_begin(t);
  report_text_str(t, "  \"dispatch_tail\": {\n    \"total\": ");
  report_text_dec(t, total);
  report_text_str(t, ",\n    \"count\": ");
  report_text_sdec(t, count);
  report_text_str(t, ",\n    \"addrs\": [");
  for (int i = 0; i < count; ++i) {
    if (i) report_text_str(t, ",");
    report_text_hex32q(t, crash_trace_dispatch_ring_get(static_cast<u32>((total - count + i) & 0xFFFF)));
  }
  report_text_str(t, "]\n  },\n");
  report_text_end(t);

  const u64 unknown = crash_trace_unknown_seq_get();
  const int listed = unknown < 50 ? static_cast<int>(unknown) : 50;
  report_text_begin(t);
  report_text_str(t, "  \"unknown_dispatch_tail\": {\n    \"total\": ");
  report_text_dec(t, unknown);
  report_text_str(t, ",\n    \"count\": ");
  report_text_sdec(t, listed);
  report_text_str(t, ",\n    \"entries\": [");
  report_text_end(t);
  for (int i = 0; i < listed; ++i) {
    UnknownDispatchEntry e;
    crash_trace_unknown_get(&e, static_cast<u16>(unknown - static_cast<u64>(listed) + static_cast<u64>(i)));
    report_text_begin(t);
    report_text_str(t, i ? ",{\"seq\":" : "{\"seq\":");
    report_text_dec(t, e.seq);
    report_text_str(t, ",\"addr\":");
    report_text_hex32q(t, e.addr);
    report_text_str(t, ",\"phys\":");
    report_text_hex32q(t, e.phys);
    report_text_str(t, ",\"ra\":");
    report_text_hex32q(t, e.ra);
    report_text_str(t, ",\"a0\":");
    report_text_hex32q(t, e.a0);
    report_text_str(t, ",\"a1\":");
    report_text_hex32q(t, e.a1);
    report_text_str(t, ",\"frame\":");
    report_text_dec(t, e.frame);
    report_text_str(t, "}");
    report_text_end(t);
  }
  // No dirty-block log is kept in this build.
  report_text_piece(t, "]\n  },\n  \"dirty_block_tail\": {\n    \"total\": 0,\n    \"count\": 0,\n"
                       "    \"entries\": []\n  }\n}\n");
}

void save(const ReportText *t) { plat_write_diag_file(s_report_path, t->buf, t->pos); }

} // namespace

void psx_crash_trace_place_report(void) {
  char path[sizeof s_report_path];
  if (plat_diag_path(kReportName, path, sizeof path)) std::memcpy(s_report_path, path, sizeof path);
}

void psx_crash_trace_write(const char *reason, const PlatFault *fault, int in_signal) {
  ReportText t;
  report_text_init(&t, s_report, kReportSize);
  header(&t, reason);
  if (fault) fault_object(&t, fault);
  cpu_object(&t);
  ram_peeks(&t);
  overlay_object(&t);
  if (!in_signal) optional_members(&t);
  // A complete file first, in case the walk below faults.
  const size_t keep = t.pos;
  report_text_piece(&t, "  \"native_stack\": null\n}\n");
  save(&t);
  t.pos = keep;
  native_stack(&t, fault);
  tails(&t);
  save(&t);
}
