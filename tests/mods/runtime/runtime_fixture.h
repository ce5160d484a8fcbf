// The mod runtime's process record set up by hand for the play-time hook
// tests: initialised, with a plan installed as a commit would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disc/image/sha256.h"
#include "mods/resolve/resolve.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime_mods.h"
#include "mods/runtime/runtime_parts.h"

namespace mods_runtime_test {

using Bytes = std::vector<uint8_t>;
using Write = VantrelixV4::ModResolution::Write;

inline const std::string kFingerprint(64, 'f');

inline std::string sha(const std::string &bytes) {
  u8 digest[32];
  psx_sha256_compute(bytes.data(), bytes.size(), digest);
  return VantrelixV4::sha256_hex(digest);
}

// A one-track Mode 2 cue sheet over `bin`.
inline std::string cue_over(const std::string &bin) {
  return "FILE \"" + bin + "\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n";
}

// A fresh record, initialised for the entry address, holding `plan`.
inline VantrelixV4::RuntimeMods &runtime_with(std::vector<Write> writes, uint32_t entry_pc = 0x80010000u,
                                              std::vector<VantrelixV4::ModResolution::Overlay> overlays = {}) {
  VantrelixV4::RuntimeMods &m = VantrelixV4::state();
  m = VantrelixV4::RuntimeMods{};
  VantrelixV4::ModResolution plan;
  plan.ok = true;
  plan.fingerprint = kFingerprint;
  plan.writes = std::move(writes);
  plan.overlays = std::move(overlays);
  VantrelixV4::mod_runtime_install_plan(m, std::move(plan), {});
  m.entry_pc = entry_pc & 0x1FFFFFFFu;
  m.initialized = true;
  return m;
}

inline Write main_write(uint32_t address, Bytes expected, Bytes replace,
                        std::vector<Write::Field> fields = {}) {
  return {VantrelixV4::ModPatchTarget::main_exe, address, std::move(expected), std::move(replace),
          std::move(fields), "p", "f"};
}

} // namespace mods_runtime_test
