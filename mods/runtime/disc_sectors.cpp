// The plan's disc writes and overlays laid over each sector as it is read.
// A raw Mode 2 Form 1 read is patched in its raw view, then in its user-data
// view at offset 24. EDC and ECC keep their stock values.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

namespace VantrelixV4 {

namespace {

constexpr int kUserBytes = 2048;
constexpr int kUserOffset = 24; // sync, header and subheader of a raw sector

const std::vector<uint64_t> *listed(const ModSectorIndex &index, u32 lba) {
  const auto it = index.find(lba);
  return it == index.end() ? nullptr : &it->second;
}

// Every byte the write stores lies in its guard, so a write inside the
// sector never reaches past the buffer.
bool stores_inside_guard(const ModResolution::Write &w) {
  if (w.fields.empty()) return w.replace.size() <= w.expected.size();
  for (const ModResolution::Write::Field &f : w.fields)
    if (f.offset > w.expected.size() || f.bytes.size() > w.expected.size() - f.offset) return false;
  return true;
}

// One view's pass over one sector; false when a disc guard failed.
bool patch_pass(RuntimeMods &m, u32 lba, bool raw, u8 *buffer, int length) {
  const std::vector<uint64_t> *writes = listed(raw ? m.raw_writes_by_lba : m.user_writes_by_lba, lba);
  const std::vector<uint64_t> *overlays = listed(raw ? m.raw_overlays_by_lba : m.user_overlays_by_lba, lba);
  if (!writes && !overlays) return true;
  const ModPatchTarget view = raw ? ModPatchTarget::disc_raw : ModPatchTarget::disc_user;
  const uint64_t pos = uint64_t(lba) * uint64_t(length);
  const uint64_t end = pos + uint64_t(length);
  const auto inside = [&](const ModResolution::Write &w) {
    return w.target == view && w.address >= pos && w.expected.size() <= end - pos &&
           w.address - pos <= end - pos - w.expected.size() && stores_inside_guard(w);
  };
  if (writes) {
    for (const uint64_t i : *writes) {
      const ModResolution::Write &w = m.plan.writes[i];
      if (!inside(w) || std::equal(w.expected.begin(), w.expected.end(), buffer + (w.address - pos)))
        continue;
      fprintf(stderr, "vantrelix: disc mod plan %s rejected at LBA %u+%zu (expected-byte guard failed; disc overlay disabled)\n",
              m.plan.fingerprint.c_str(), lba, size_t(w.address - pos));
      m.disc_rejected = true;
      return false;
    }
    for (const uint64_t i : *writes) {
      const ModResolution::Write &w = m.plan.writes[i];
      if (!inside(w)) continue;
      u8 *at = buffer + (w.address - pos);
      if (w.fields.empty()) std::copy(w.replace.begin(), w.replace.end(), at);
      for (const ModResolution::Write::Field &f : w.fields) std::copy(f.bytes.begin(), f.bytes.end(), at + f.offset);
    }
  }
  if (overlays) {
    for (const uint64_t i : *overlays) {
      const ModResolution::Overlay &o = m.plan.overlays[i];
      const uint64_t start = std::max(pos, o.offset);
      const uint64_t stop = std::min(o.offset + o.bytes.size(), end);
      if (stop > start) memcpy(buffer + (start - pos), o.bytes.data() + (start - o.offset), stop - start);
    }
  }
  return true;
}

} // namespace

int mod_runtime_sector_hook(u32 lba, int raw, u8 *sector, int length) {
  RuntimeMods &m = state();
  if (!m.initialized || !m.disc_patches_enabled || m.disc_rejected || length <= 0 || !sector) return 0;
  const bool form1 = raw && length >= kUserOffset + kUserBytes && sector[15] == 2 && !(sector[18] & 0x20);
  if (!patch_pass(m, lba, raw != 0, sector, length)) return 0;
  if (form1 && !m.disc_rejected) patch_pass(m, lba, false, sector + kUserOffset, kUserBytes);
  return 0;
}

} // namespace VantrelixV4

void mod_runtime_enable_disc_patches(void) { VantrelixV4::state().disc_patches_enabled = true; }
