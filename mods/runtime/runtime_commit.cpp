// Start-up of the mod runtime: reading the store, committing the player's
// choices as the plan for the mounted image, and the vanilla netplay clear.
#include <algorithm>
#include <cstdio>

#include "mods/runtime/runtime.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

constexpr uint64_t kRaw = 2352;
constexpr uint64_t kUser = 2048;

bool selects_anything(const ModResolution &r) {
  return !r.writes.empty() || !r.overlays.empty() || !r.derived_discs.empty() || !r.plugins.empty();
}

bool failed(RuntimeMods &m, std::string *error) {
  if (error) *error = m.last_error;
  return false;
}

// All four are emptied together: they hold positions in the plan's vectors, which would name the
// wrong entries or run past the end once the plan is replaced.
void clear_indexes(RuntimeMods &m) {
  m.raw_writes_by_lba.clear();
  m.user_writes_by_lba.clear();
  m.raw_overlays_by_lba.clear();
  m.user_overlays_by_lba.clear();
}

// Writes under the sector where they start; overlays under every sector
// they touch. Sectors past the last one a drive can address are left out.
void index_plan(RuntimeMods &m) {
  for (uint64_t i = 0; i < m.plan.writes.size(); ++i) {
    const ModResolution::Write &w = m.plan.writes[i];
    const bool raw = w.target == ModPatchTarget::disc_raw;
    if (!raw && w.target != ModPatchTarget::disc_user) continue;
    const uint64_t lba = w.address / (raw ? kRaw : kUser);
    if (lba <= UINT32_MAX) (raw ? m.raw_writes_by_lba : m.user_writes_by_lba)[uint32_t(lba)].push_back(i);
  }
  for (uint64_t i = 0; i < m.plan.overlays.size(); ++i) {
    const ModResolution::Overlay &o = m.plan.overlays[i];
    // With no bytes, size() - 1 below would wrap.
    if (o.bytes.empty()) continue;
    const bool raw = o.target == ModPatchTarget::disc_raw;
    const uint64_t size = raw ? kRaw : kUser;
    const uint64_t first = o.offset / size;
    // Counts to the last byte covered, not one past it: 4 raw bytes at 2,350 end at 2,353 and go
    // under sectors 0 and 1, while 2 bytes end at 2,351 and stay in sector 0. A first sector above
    // the cap leaves the loop empty.
    const uint64_t last = std::min<uint64_t>((o.offset + (o.bytes.size() - 1)) / size, UINT32_MAX);
    ModSectorIndex &index = raw ? m.raw_overlays_by_lba : m.user_overlays_by_lba;
    for (uint64_t lba = first; lba <= last; ++lba) index[uint32_t(lba)].push_back(i);
  }
}

bool stock_overlays_match(RuntimeMods &m, const ModResolution &plan) {
  for (const ModResolution::Overlay &overlay : plan.overlays) {
    if (overlay.expected_sha256.empty()) continue;
    std::string sha256;
    if (!stock_overlay_sha256(m.image_path, overlay, sha256, m.last_error)) return false;
    if (sha256 != overlay.expected_sha256) {
      m.last_error = overlay.package + "/" + overlay.feature + ": stock overlay range checksum failed";
      return false;
    }
  }
  return true;
}

// The hooks are attached last because the dispatch hook is chosen from the plan's writes, which
// must already be empty to switch it off.
void drop_plan(RuntimeMods &m) {
  m.plan = ModResolution{};
  m.preview = ModResolution{};
  clear_indexes(m);
  m.effective_disc_path.clear();
  m.last_error.clear();
  m.plan_applied = m.plan_rejected = false;
  m.disc_patches_enabled = m.disc_rejected = false;
  mod_runtime_hooks_attach();
}

} // namespace

// The indexes are built from m.plan, so the move comes first. Both flags are reset so that the
// entry hook treats this as a plan it has not yet acted on.
void mod_runtime_install_plan(RuntimeMods &m, ModResolution plan, const fs::path &effective) {
  m.plan = std::move(plan);
  clear_indexes(m);
  index_plan(m);
  m.effective_disc_path = effective;
  m.plan_applied = m.plan_rejected = false;
  m.last_error.clear();
  mod_runtime_hooks_attach();
}

bool mod_runtime_initialize(const fs::path &mods_root, const std::string &game_id, uint32_t entry_pc,
                            const fs::path &exe_path, std::string *error) {
  RuntimeMods &m = state();
  m.manager.set_root({});
  drop_plan(m);
  m.exe_identity.clear();
  m.disc_identity.clear();
  m.image_path.clear();
  // Stays false until the store has been read; after a failed start the commit and the netplay
  // clear succeed without doing anything.
  m.initialized = false;

  m.manager.set_root(mods_root);
  m.game_id = game_id;
  // 0x80010000 and 0xA0010000 both become 0x00010000, one physical address.
  m.entry_pc = entry_pc & 0x1FFFFFFFu;
  if (!m.manager.scan(&m.last_error) || !m.manager.load_state(&m.last_error)) return failed(m, error);
  // An executable that cannot be hashed does not stop the start; its identity is left empty.
  if (!sha256_file(exe_path, m.exe_identity, nullptr)) m.exe_identity.clear();
  m.last_error.clear();
  m.initialized = true;
  return true;
}

bool mod_runtime_commit(const fs::path &image, std::string *error) {
  RuntimeMods &m = state();
  if (!m.initialized) return true;
  // The digest covers the whole image, so it is reused for as long as the path stays the same.
  if (image != m.image_path) {
    if (!sha256_file(image, m.disc_identity, nullptr)) m.disc_identity.clear();
    m.image_path = image;
  }
  ModResolution fresh = m.manager.resolve(m.game_id, m.exe_identity, m.disc_identity);
  // Kept even when resolving failed, so the preview follows the latest choices while m.plan still
  // holds the previous commit.
  m.preview = fresh;
  if (!fresh.ok) {
    m.last_error.clear();
    for (const std::string &e : fresh.errors) {
      if (!m.last_error.empty()) m.last_error += '\n';
      m.last_error += e;
    }
    return failed(m, error);
  }
  // From here to the install, a failure returns with the previously committed plan, its indexes
  // and the effective path untouched.
  if (!stock_overlays_match(m, fresh)) return failed(m, error);
  fs::path effective;
  if (!fresh.derived_discs.empty()) {
    effective = build_derived_disc(fresh.derived_discs.front(), fresh.fingerprint, m.manager.root,
                                   m.image_path, m.last_error);
    if (effective.empty()) return failed(m, error);
  }
  if (!m.manager.save_state(&m.last_error)) {
    // With nothing chosen there is no choice to lose: a folder that cannot
    // be written must not keep the game from starting.
    if (selects_anything(fresh)) return failed(m, error);
    // Printed now because the install below clears last_error.
    std::fprintf(stderr, "vantrelix: mods: the mod choices were not saved: %s\n", m.last_error.c_str());
  }
  mod_runtime_install_plan(m, std::move(fresh), effective);
  return true;
}

// The manager's choices stay in memory, so a later commit resolves them again, and the image
// digest is kept for it too.
bool mod_runtime_clear_for_netplay(std::string *error) {
  RuntimeMods &m = state();
  if (error) error->clear();
  if (!m.initialized) return true;
  drop_plan(m);
  printf("vantrelix: mods cleared for netplay (vanilla session)\n");
  fflush(stdout);
  return true;
}

// Refers into the live plan: the text changes with the next commit or clear, so a caller that
// needs the old one must copy it.
const std::string &mod_runtime_fingerprint() { return state().plan.fingerprint; }

fs::path mod_runtime_effective_disc_path() { return state().effective_disc_path; }

} // namespace VantrelixV4
