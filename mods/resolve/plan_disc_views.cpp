/*
 * Finds disc bytes that a user-view contribution and a raw-view contribution both change, but to
 * different values. Each user contribution is mapped to raw addresses once and then compared with
 * each raw contribution in plan order. The first differing byte of a pair becomes one warning;
 * nothing is removed from the plan and no error is added. The runs are spans into the plan's
 * writes and overlays, so those must stay in place while the comparison runs.
 */
#include <algorithm>
#include <string>

#include "mods/resolve/plan_conflicts.h"
#include "mods/resolve/plan_owned_bytes.h"
#include "mods/resolve/plan_resources.h"

namespace VantrelixV4 {
namespace {

constexpr uint64_t kUserSector = 2048;
constexpr uint64_t kRawSector = 2352;
constexpr uint64_t kUserInRaw = 24; // sync, header and subheader come first

// User-view runs as raw-view runs, split at sector ends, ascending. A
// sector beyond the raw address space cannot be shared.
std::vector<OwnedRun> as_raw(const std::vector<OwnedRun> &user) {
  std::vector<OwnedRun> raw;
  for (const OwnedRun &run : user) {
    // Each pass takes at most the rest of one user sector. A 10-byte run at user 2044 gives 4
    // bytes at raw 24 + 2044 = 2068, then 6 bytes at raw 2352 + 24 = 2376.
    for (uint64_t done = 0; done < run.bytes.size();) {
      const uint64_t at = run.start + done;
      const uint64_t within = at % kUserSector;
      const uint64_t count = std::min<uint64_t>(kUserSector - within, run.bytes.size() - done);
      uint64_t start = 0;
      // The builtins return true on overflow, so a piece whose start or end will not fit is
      // skipped; `done` still advances and the loop ends.
      if (!__builtin_mul_overflow(at / kUserSector, kRawSector, &start) &&
          !__builtin_add_overflow(start, kUserInRaw + within, &start) &&
          count <= UINT64_MAX - start)
        raw.push_back({start, run.bytes.subspan(done, count)});
      done += count;
    }
  }
  // The binary search in first_shared_disagreement needs this order. It also needs runs that do
  // not overlap, so that their ends ascend with their starts.
  std::sort(raw.begin(), raw.end(),
            [](const OwnedRun &a, const OwnedRun &b) { return a.start < b.start; });
  return raw;
}

// Holds only for a raw address inside the user bytes, which a byte found in a mapped run is. Raw
// 2376 gives 1 * 2048 + 24 - 24 = 2048.
uint64_t user_address(uint64_t raw) {
  return raw / kRawSector * kUserSector + raw % kRawSector - kUserInRaw;
}

struct Contribution {
  std::vector<OwnedRun> runs;
  std::string package;
  std::string feature;
};

std::vector<Contribution> contributions(const ModResolution &plan, ModPatchTarget target) {
  std::vector<Contribution> out;
  for (const ModResolution::Write &write : plan.writes)
    if (write.target == target) out.push_back({owned_runs(write), write.package, write.feature});
  for (const ModResolution::Overlay &overlay : plan.overlays)
    if (overlay.target == target)
      out.push_back({owned_runs(overlay), overlay.package, overlay.feature});
  return out;
}

// Only the mapped runs that can meet `run` are compared, so a large user
// overlay against many raw writes stays cheap.
std::optional<uint64_t> first_shared_disagreement(const std::vector<OwnedRun> &raw,
                                                  const std::vector<OwnedRun> &mapped) {
  for (const OwnedRun &run : raw) {
    auto from = std::partition_point(mapped.begin(), mapped.end(), [&](const OwnedRun &m) {
      return m.start + m.bytes.size() <= run.start;
    });
    auto to = from;
    while (to != mapped.end() && to->start < run.start + run.bytes.size()) ++to;
    if (const auto x = first_disagreement({run}, std::vector<OwnedRun>(from, to))) return x;
  }
  return std::nullopt;
}

} // namespace

void warn_disc_view_overlaps(ModResolution &plan) {
  const std::vector<Contribution> raw = contributions(plan, ModPatchTarget::disc_raw);
  if (raw.empty()) return;
  for (Contribution &user : contributions(plan, ModPatchTarget::disc_user)) {
    const std::vector<OwnedRun> mapped = as_raw(user.runs);
    for (const Contribution &other : raw) {
      const auto x = first_shared_disagreement(other.runs, mapped);
      if (!x) continue;
      ModResolution::Diagnostic warning;
      warning.resource = byte_resource(ModPatchTarget::disc_user, user_address(*x));
      warning.message = user.package + "/" + user.feature + " and " + other.package + "/" +
                        other.feature + " both change one disc byte: " + warning.resource +
                        " is " + byte_resource(ModPatchTarget::disc_raw, *x);
      warning.package = user.package;
      warning.feature = user.feature;
      warning.other_package = other.package;
      warning.other_feature = other.feature;
      warning.warning = true;
      plan.diagnostics.push_back(std::move(warning));
    }
  }
}

} // namespace VantrelixV4
