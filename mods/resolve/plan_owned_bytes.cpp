/*
 * Expresses writes and overlays as address runs and compares runs byte by byte where they overlap.
 * Overlapping bytes with equal values are no disagreement. The runs refer to the records' own
 * storage, not to copies.
 */
#include "mods/resolve/plan_owned_bytes.h"

#include <algorithm>

namespace VantrelixV4 {
namespace {

// Both runs must end inside the address space, which the shape test makes
// sure of for writes and the manifest reader for overlays.
std::optional<uint64_t> first_difference(uint64_t a_start, std::span<const uint8_t> a,
                                         uint64_t b_start, std::span<const uint8_t> b) {
  const uint64_t begin = std::max(a_start, b_start);
  // The ranges are half-open: 4 bytes at 10 and 4 bytes at 12 are compared at 12 and 13. Ranges
  // that do not meet give begin >= end, so the loop does not run.
  const uint64_t end = std::min(a_start + a.size(), b_start + b.size());
  for (uint64_t x = begin; x < end; ++x)
    if (a[x - a_start] != b[x - b_start]) return x;
  return std::nullopt;
}

} // namespace

std::vector<OwnedRun> owned_runs(const ModResolution::Write &write) {
  if (write.fields.empty()) return {{write.address, write.replace}};
  std::vector<OwnedRun> runs;
  runs.reserve(write.fields.size());
  for (const ModResolution::Write::Field &field : write.fields)
    runs.push_back({write.address + field.offset, field.bytes});
  return runs;
}

std::vector<OwnedRun> owned_runs(const ModResolution::Overlay &overlay) {
  return {{overlay.offset, overlay.bytes}};
}

std::optional<uint64_t> first_disagreement(const std::vector<OwnedRun> &earlier,
                                           const std::vector<OwnedRun> &later) {
  // The result follows the visiting order, so it need not be the lowest address in dispute.
  for (const OwnedRun &e : earlier)
    for (const OwnedRun &l : later)
      if (const auto x = first_difference(l.start, l.bytes, e.start, e.bytes)) return x;
  return std::nullopt;
}

std::optional<uint64_t> first_guard_disagreement(const ModResolution::Write &a,
                                                 const ModResolution::Write &b) {
  return first_difference(a.address, a.expected, b.address, b.expected);
}

} // namespace VantrelixV4
