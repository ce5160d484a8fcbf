// Private to mods/resolve.
// The bytes a write or overlay changes, as runs, and where two sets of runs
// disagree.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

struct OwnedRun {
  uint64_t start = 0;
  std::span<const uint8_t> bytes; // the new values
};

// A full write's replaced range, a sparse write's fields by offset, or the
// whole payload. Valid while the record lives.
std::vector<OwnedRun> owned_runs(const ModResolution::Write &write);
std::vector<OwnedRun> owned_runs(const ModResolution::Overlay &overlay);

// Visiting `earlier`'s runs in order and, for each, `later`'s runs in order,
// bytes ascending: the first address both own with different new values.
std::optional<uint64_t> first_disagreement(const std::vector<OwnedRun> &earlier,
                                           const std::vector<OwnedRun> &later);

// The first address both guards cover where they expect different bytes.
std::optional<uint64_t> first_guard_disagreement(const ModResolution::Write &a,
                                                 const ModResolution::Write &b);

} // namespace VantrelixV4
