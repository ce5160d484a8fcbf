// JSON dumps of the shadow comparison, the candidates and the lazy records.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"
#include "overlay/dispatch/json_out.h"

#include "core/interp/interp.h"
#include "overlay/modules/module_parts.h"

#include <string.h>

namespace {

const char *const kRegName[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                  "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                  "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};

struct Live {
  u32 crc, gen;
};

Live live_of(const OverlayCandidate &c) {
  Live l = {0, 0};
  for (int i = 0; i < c.range_count; ++i) l.gen += overlay_watch_pagegen_sum(c.range_start[i], c.range_size[i]);
  if (c.range_count > 0) l.crc = ranges_crc(c.range_start, c.range_size, c.range_count);
  return l;
}

struct LazyDump {
  JsonOut *out;
  u32 address;
  int n;
};

void lazy_one(void *ctx, int li, int ci, const OverlayManifestRecord *rec) {
  LazyDump &d = *(LazyDump *)ctx;
  if (json_nearly_full(d.out, 320)) return;
  const OverlayCacheEntry *e = cache_entry_at(ci);
  const char *slash = e ? strrchr(e->path, '/') : nullptr;
  const char *file = e ? (slash ? slash + 1 : e->path) : "";
  const u32 live = ranges_crc(rec->range_start, rec->range_size, rec->range_count);
  int contains = (rec->entry & 0x1FFFFFFFu) == d.address;
  for (int i = 0; i < rec->range_count && !contains; ++i) {
    const u32 s = rec->range_start[i] & 0x1FFFFFFFu;
    contains = s <= d.address && d.address - s < rec->range_size[i];
  }
  json_put(d.out,
           "%s{\"li\":%d,\"ci\":%d,\"region\":\"0x%08X\",\"file\":\"%s\",\"funcs\":%d,\"indexed\":%d,\"loaded\":%d,"
           "\"crc\":\"0x%08X\",\"live\":\"0x%08X\",\"match\":%d,\"contains\":%d}",
           d.n++ ? "," : "", li, ci, e ? e->region : 0u, file, e ? e->manifest_records : 0,
           e ? e->indexed_records : 0, e ? loaded_path_known(e->path) : 0, rec->crc, live, live == rec->crc, contains);
}

} // namespace

int overlay_loader_dump_shadow(char *buf, int size) {
  JsonOut o = json_out(buf, size);
  json_put(&o,
           "{\"diff_mode\":%d,\"shadow_calls\":%llu,\"divergences\":%llu,\"skipped_device\":%llu,"
           "\"interior_gated\":%llu,\"in_shadow\":%d,\"native_exec\":%d,\"escapes\":%u,\"escapes_native\":%u,"
           "\"records\":[",
           shadow_diff_mode(), (unsigned long long)g_ovl_count.shadow_calls,
           (unsigned long long)g_ovl_count.divergences, (unsigned long long)g_ovl_count.skipped_device,
           (unsigned long long)g_ovl_count.diff_gated, shadow_active(), g_ovl_native_exec, g_ovl_count.escapes,
           g_ovl_count.escapes_native);
  for (int i = 0; i < shadow_records_count() && !json_nearly_full(&o, 200); ++i) {
    const ShadowDivergence &d = *shadow_record_at(i);
    json_put(&o,
             "%s{\"seq\":%llu,\"addr\":\"0x%08X\",\"kind\":%d,\"index\":%d,\"reg\":%d,\"reg_native\":\"0x%08X\","
             "\"reg_interp\":\"0x%08X\",\"hi\":%d,\"lo\":%d,\"ram_off\":%lld,\"ram_native\":\"0x%08X\","
             "\"ram_interp\":\"0x%08X\",\"cycle_native\":%llu,\"cycle_interp\":%llu,\"trace_ops\":%u,"
             "\"replay_ops\":%u,\"trace_kind\":%d,\"trace_pc\":\"0x%08X\",\"trace_addr\":\"0x%08X\","
             "\"trace_expected\":\"0x%08X\",\"trace_actual\":\"0x%08X\"}",
             i ? "," : "", (unsigned long long)d.seq, d.addr, d.kind, d.index, d.reg, d.reg_native, d.reg_interp,
             d.hi, d.lo, (long long)d.ram_off, d.ram_native, d.ram_interp, (unsigned long long)d.cycle_native,
             (unsigned long long)d.cycle_interp, d.trace_ops, d.replay_ops, d.trace_kind, d.trace_pc, d.trace_addr,
             d.trace_expected, d.trace_actual);
  }
  json_put(&o, "]}");
  return o.len;
}

int overlay_loader_dump_shadow_detail(char *buf, int size) {
  const ShadowDetail &d = *shadow_detail();
  JsonOut o = json_out(buf, size);
  json_put(&o, "{\"captured\":%d,\"addr\":\"0x%08X\",\"regs\":[", d.captured, d.addr);
  int n = 0;
  for (int r = 0; r < 32; ++r)
    if (d.native[r] != d.interp[r])
      json_put(&o, "%s{\"r\":%d,\"name\":\"%s\",\"native\":\"0x%08X\",\"interp\":\"0x%08X\"}", n++ ? "," : "", r,
               kRegName[r], d.native[r], d.interp[r]);
  json_put(&o, "],\"hi\":{\"native\":\"0x%08X\",\"interp\":\"0x%08X\"},\"lo\":{\"native\":\"0x%08X\",\"interp\":\"0x%08X\"}}",
           d.native[32], d.interp[32], d.native[33], d.interp[33]);
  return o.len;
}

int overlay_loader_dump_candidates(char *buf, int size) {
  JsonOut o = json_out(buf, size);
  json_put(&o, "[");
  for (s32 i = 0; i < overlay_candidate_count() && !json_nearly_full(&o, 160); ++i) {
    const OverlayCandidate &c = *overlay_candidate_at(i);
    const Live l = live_of(c);
    json_put(&o,
             "%s{\"addr\":\"0x%08X\",\"state\":%d,\"nranges\":%d,\"crc\":\"0x%08X\",\"live\":\"0x%08X\",\"match\":%d,"
             "\"val_gen\":%u,\"gen\":%u,\"dll\":%d,\"diff_passes\":%u}",
             i ? "," : "", c.entry, c.state, c.range_count, c.expected_crc, l.crc, l.crc == c.expected_crc,
             c.validated_pagegen, l.gen, c.owner, c.diff_passes);
  }
  json_put(&o, "]");
  return o.len;
}

int overlay_loader_dump_candidates_at(u32 address, char *buf, int size) {
  const u32 a = address & 0x1FFFFFFFu;
  JsonOut o = json_out(buf, size);
  json_put(&o, "[");
  int n = 0;
  for (s32 i = 0; i < overlay_candidate_count() && !json_nearly_full(&o, 180); ++i) {
    const OverlayCandidate &c = *overlay_candidate_at(i);
    if (c.entry != a) continue;
    const Live l = live_of(c);
    json_put(&o,
             "%s{\"index\":%d,\"addr\":\"0x%08X\",\"state\":%d,\"nranges\":%d,\"crc\":\"0x%08X\",\"live\":\"0x%08X\","
             "\"match\":%d,\"val_gen\":%u,\"gen\":%u,\"dll\":%d,\"diff_passes\":%u,\"device_touch\":%d}",
             n++ ? "," : "", i, c.entry, c.state, c.range_count, c.expected_crc, l.crc, l.crc == c.expected_crc,
             c.validated_pagegen, l.gen, c.owner, c.diff_passes, c.device_touch);
  }
  json_put(&o, "]");
  return o.len;
}

int overlay_loader_dump_lazy_at(u32 address, char *buf, int size) {
  const u32 a = address & 0x1FFFFFFFu;
  JsonOut o = json_out(buf, size);
  json_put(&o, "{\"recovered_region\":\"0x%08X\",\"entries\":[", lazy_region_base(a));
  LazyDump d = {&o, a, 0};
  lazy_entry_visit(a, lazy_one, &d);
  json_put(&o, "]}");
  return o.len;
}
