#include "core/bus/guest_sites.h"

#include "platform/fatal_halt/fatal_halt.h"

namespace {
PsxBusSite s_sites[32];
u32 s_count = 0;
} // namespace

u32 g_bus_gp0_copy_pc = 0;

extern "C" int psx_bus_site_is(u32 pc, PsxBusSiteKind kind) {
  for (u32 i = 0; i < s_count; ++i)
    if (s_sites[i].pc == pc && s_sites[i].kind == kind) return 1;
  return 0;
}

extern "C" void psx_bus_sites_add(const PsxBusSite *sites, u32 count) {
  for (u32 i = 0; i < count; ++i) {
    const PsxBusSite &s = sites[i];
    if (psx_bus_site_is(s.pc, s.kind)) continue;
    if (s_count == sizeof s_sites / sizeof s_sites[0]) psx_fatal_halt("bus: more guest store sites than it holds");
    s_sites[s_count++] = s;
    if (s.kind == PSX_BUS_SITE_GP0_COPY) g_bus_gp0_copy_pc = s.pc;
  }
}
