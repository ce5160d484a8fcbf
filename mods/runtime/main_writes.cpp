// The plan's executable writes at the game's entry: every guard checked
// first, then all of them or none. Translated code was built from the stock
// executable, so the written ranges are marked as code written at run time.
#include <cstdio>

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

namespace VantrelixV4 {

namespace {

void store_bytes(u32 address, const std::vector<uint8_t> &bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) psx_write_byte(address + u32(i), bytes[i]);
  dirty_ram_mark_executable_range(address & 0x1FFFFFFFu, u32(bytes.size()));
}

} // namespace

void apply_main_write(const ModResolution::Write &write) {
  const u32 address = u32(write.address);
  if (write.fields.empty()) {
    store_bytes(address, write.replace);
    return;
  }
  for (const ModResolution::Write::Field &field : write.fields)
    store_bytes(address + u32(field.offset), field.bytes);
}

void mod_runtime_entry_hook(u32 pc) {
  RuntimeMods &m = state();
  if (!m.initialized || m.plan_applied || m.plan_rejected || (pc & 0x1FFFFFFFu) != m.entry_pc) return;
  if (m.plan.writes.empty()) {
    m.plan_applied = true;
    return;
  }
  for (const ModResolution::Write &w : m.plan.writes) {
    if (w.target != ModPatchTarget::main_exe) continue;
    for (size_t i = 0; i < w.expected.size(); ++i) {
      const u32 at = u32(w.address) + u32(i);
      if (psx_read_byte(at) == w.expected[i]) continue;
      fprintf(stderr, "vantrelix: mod plan %s rejected at 0x%08X (expected-byte guard failed; booting unmodified)\n",
              m.plan.fingerprint.c_str(), at);
      m.plan_rejected = true;
      return;
    }
  }
  for (const ModResolution::Write &w : m.plan.writes)
    if (w.target == ModPatchTarget::main_exe) apply_main_write(w);
  m.plan_applied = true;
  printf("vantrelix: applied mod plan %s\n", m.plan.fingerprint.c_str());
  fflush(stdout);
}

} // namespace VantrelixV4
