// The device event ring: every device model records into one 65,536-entry
// ring indexed by sequence number.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/exec_mode.h"
#include "core/irq/irq_regs.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

#include <stdio.h>
#include <string.h>

#include <string>

static PsxEventRecord s_ring[PSX_EVENT_RING_SIZE];
static u64 s_seq;

extern "C" void event_ring_record_aux(u16 kind, u8 detail, u32 aux) {
  PsxEventRecord &e = s_ring[s_seq & (PSX_EVENT_RING_SIZE - 1)];
  const u32 ovl = overlay_loader_get_inprogress();
  e.seq = s_seq;
  e.cycle = psx_get_cycle_count();
  e.pc = g_debug_last_store_pc;
  e.func = g_debug_current_func_addr;
  e.ovl = ovl;
  e.istat = g_i_stat;
  e.imask = g_i_mask;
  e.aux = aux;
  e.kind = kind;
  e.mode = ovl ? 2 : g_dirty_interp_active ? 3 : 1;
  e.detail = detail;
  ++s_seq;
}

extern "C" void event_ring_record(u16 kind, u8 detail) { event_ring_record_aux(kind, detail, 0); }

extern "C" void event_ring_clear(void) {
  s_seq = 0;
  memset(s_ring, 0, sizeof s_ring);
}

extern "C" u64 event_ring_total(void) { return s_seq; }

static const char *kind_name(u16 kind) {
  static const char *const names[] = {"IRQ_DELIVER", "IRQ_GATE", "ISTAT_RAISE", "ISTAT_CHANGE", "DMA_KICK",
                                      "DMA_DONE",    "MODE",     "DMA_SCHED",   "ENQ",          "DEQ"};
  return kind >= 1 && kind <= 10 ? names[kind - 1] : "NONE";
}

static const char *mode_name(u8 mode) {
  switch (mode) {
  case 1: return "STATIC";
  case 2: return "NATIVE_OVERLAY";
  case 3: return "INTERP";
  default: return "UNKNOWN";
  }
}

// One event as a JSON object; returns what snprintf returns.
static int format_event(char *out, size_t cap, u64 seq) {
  const PsxEventRecord &e = s_ring[seq & (PSX_EVENT_RING_SIZE - 1)];
  return snprintf(out, cap,
                  "{\"seq\":%llu,\"cycle\":%llu,\"kind\":\"%s\",\"mode\":\"%s\",\"pc\":\"0x%08X\","
                  "\"func\":\"0x%08X\",\"ovl\":\"0x%08X\",\"istat\":\"0x%08X\",\"imask\":\"0x%08X\","
                  "\"detail\":%u,\"aux\":\"0x%08X\"}",
                  (unsigned long long)e.seq, (unsigned long long)e.cycle, kind_name(e.kind),
                  mode_name(e.mode), e.pc, e.func, e.ovl, e.istat, e.imask, (unsigned)e.detail, e.aux);
}

static u64 first_retained(u64 want) {
  const u64 have = s_seq < PSX_EVENT_RING_SIZE ? s_seq : PSX_EVENT_RING_SIZE;
  return s_seq - (want < have ? want : have);
}

extern "C" int event_ring_dump_json(char *buf, int size, int n) {
  if (!buf || size <= 0) return 0;
  int len = snprintf(buf, (size_t)size, "{\"total\":%llu,\"events\":[", (unsigned long long)s_seq);
  if (len >= size) len = size - 1;
  bool first = true;
  for (u64 seq = first_retained(n <= 0 ? 256u : (u64)n); seq < s_seq && len < size - 600; ++seq) {
    if (!first) buf[len++] = ',';
    first = false;
    len += format_event(buf + len, (size_t)(size - len), seq);
  }
  const int tail = snprintf(buf + len, (size_t)(size - len), "]}");
  return len + (tail < size - len ? tail : size - len - 1);
}

extern "C" int event_ring_dump_file(const char *file_name) {
  char path[4096];
  if (!plat_diag_path(file_name ? file_name : "event_ring.json", path, sizeof path)) return -1;
  std::string out = "[";
  char line[512];
  int count = 0;
  for (u64 seq = first_retained(PSX_EVENT_RING_SIZE); seq < s_seq; ++seq, ++count) {
    if (count) out += ",\n";
    format_event(line, sizeof line, seq);
    out += line;
  }
  out += "]\n";
  return plat_write_file_atomic(path, out.data(), out.size(), nullptr, 0) == 0 ? count : -1;
}
