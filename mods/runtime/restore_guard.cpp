// After a savestate restore the executable writes are made again, since a
// restored game may never pass its entry. The memory may come from a run
// with or without this plan, so every guard byte must hold either the stock
// byte or the plan's own; anything else (another plan's bytes) is left alone.
#include <cstdio>
#include <map>

#include "core/bus/bus.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

namespace VantrelixV4 {

namespace {

// Guest address to the byte the plan stores there; a later write wins.
std::map<u32, uint8_t> planned_bytes(const ModResolution &plan) {
  std::map<u32, uint8_t> bytes;
  const auto put = [&](u32 at, const std::vector<uint8_t> &data) {
    for (size_t i = 0; i < data.size(); ++i) bytes[at + u32(i)] = data[i];
  };
  for (const ModResolution::Write &w : plan.writes) {
    if (w.target != ModPatchTarget::main_exe) continue;
    if (w.fields.empty()) put(u32(w.address), w.replace);
    for (const ModResolution::Write::Field &f : w.fields) put(u32(w.address) + u32(f.offset), f.bytes);
  }
  return bytes;
}

// The first guard address holding neither byte, or none.
bool restored_bytes_fit(const ModResolution &plan, u32 &bad) {
  const std::map<u32, uint8_t> planned = planned_bytes(plan);
  for (const ModResolution::Write &w : plan.writes) {
    if (w.target != ModPatchTarget::main_exe) continue;
    for (size_t k = 0; k < w.expected.size(); ++k) {
      const u32 at = u32(w.address) + u32(k);
      const u32 b = psx_read_byte(at);
      if (b == w.expected[k]) continue;
      const auto it = planned.find(at);
      if (it != planned.end() && b == it->second) continue;
      bad = at;
      return false;
    }
  }
  return true;
}

} // namespace

} // namespace VantrelixV4

using namespace VantrelixV4;

void mod_runtime_on_savestate_loaded(void) {
  RuntimeMods &m = state();
  if (!m.initialized || !m.plan.ok) return;
  u32 bad = 0;
  if (!restored_bytes_fit(m.plan, bad)) {
    fprintf(stderr, "vantrelix: mod plan %s rejected after savestate restore at 0x%08X (expected-byte guard failed)\n",
            m.plan.fingerprint.c_str(), bad);
    return;
  }
  bool wrote = false;
  for (const ModResolution::Write &w : m.plan.writes) {
    if (w.target != ModPatchTarget::main_exe) continue;
    apply_main_write(w);
    wrote = true;
  }
  m.plan_applied = true;
  if (wrote) {
    printf("vantrelix: reapplied mod plan %s after savestate restore\n", m.plan.fingerprint.c_str());
    fflush(stdout);
  }
}
