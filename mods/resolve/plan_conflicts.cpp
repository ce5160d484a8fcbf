/*
 * Finds collisions in a gathered plan and reduces it to entries that can stand together. Plugins,
 * writes and overlays are compared in plan order with those already accepted: a plain duplicate is
 * dropped silently, while a disagreement drops the later entry and records an error. Writes must
 * be settled before overlays, since overlays are compared with the accepted writes too.
 */
#include "mods/resolve/plan_conflicts.h"

#include <string>

#include "mods/resolve/plan_owned_bytes.h"
#include "mods/resolve/plan_resources.h"

namespace VantrelixV4 {
namespace {

template <typename Owner> std::string owner_text(const Owner &owner) {
  return owner.package + "/" + owner.feature;
}

// `later` is the refused entry and `earlier` the one that stays. The owners may be of different
// types, such as an overlay against a write; each needs only `package` and `feature`.
template <typename Later, typename Earlier>
void record_conflict(ModResolution &plan, const Later &later, const char *sentence,
                     const std::string &resource, const Earlier &earlier) {
  ModResolution::Diagnostic diagnostic;
  diagnostic.message = owner_text(later) + sentence + resource + " with " + owner_text(earlier);
  diagnostic.resource = resource;
  diagnostic.package = later.package;
  diagnostic.feature = later.feature;
  diagnostic.other_package = earlier.package;
  diagnostic.other_feature = earlier.feature;
  // The message is copied before the next statement moves the diagnostic away.
  plan.errors.push_back(diagnostic.message);
  plan.diagnostics.push_back(std::move(diagnostic));
}

constexpr const char *kCollides = " collides at ";
constexpr const char *kGuard = " has an incompatible guard at ";

void check_derived_discs(ModResolution &plan) {
  // Two entries are an error even when they are identical or come from one package. The list is
  // left as it is, because the error makes resolve clear the plan.
  if (plan.derived_discs.size() < 2) return;
  std::string message = "more than one derived-disc provider is active: ";
  for (size_t i = 0; i < plan.derived_discs.size(); ++i)
    message += (i ? ", " : "") + plan.derived_discs[i].package;
  plan.errors.push_back(std::move(message));
}

void check_plugins(ModResolution &plan) {
  std::vector<ModResolution::Plugin> kept;
  // Recording a conflict touches only the errors and diagnostics, so the list can be walked and
  // moved from meanwhile.
  for (ModResolution::Plugin &plugin : plan.plugins) {
    bool accepted = true;
    for (const ModResolution::Plugin &earlier : kept) {
      if (earlier.id != plugin.id) continue;
      // A repeat from the same feature is dropped quietly; the same id from another feature or
      // package is a conflict.
      if (earlier.package != plugin.package || earlier.feature != plugin.feature)
        record_conflict(plan, plugin, kCollides, "plugin:" + plugin.id, earlier);
      accepted = false;
      break;
    }
    if (accepted) kept.push_back(std::move(plugin));
  }
  plan.plugins = std::move(kept);
}

// A guard that ends inside the address space, and either a replacement of
// its length or fields in ascending order that stay inside it.
bool well_shaped(const ModResolution::Write &write) {
  // Subtracting avoids a sum that could wrap: at address UINT64_MAX - 3 a 3-byte guard passes and
  // a 4-byte one is refused.
  if (write.expected.empty() || write.expected.size() > UINT64_MAX - write.address) return false;
  if (write.fields.empty()) return write.replace.size() == write.expected.size();
  if (!write.replace.empty()) return false;
  uint64_t next = 0;
  for (const ModResolution::Write::Field &field : write.fields) {
    // With an 8-byte guard, a 2-byte field at offset 2 moves `next` to 4, so a following field at
    // 3 is refused and one at 6 may hold at most 2 bytes. Testing the offset first keeps the
    // subtraction from wrapping.
    if (field.bytes.empty() || field.offset < next || field.offset > write.expected.size() ||
        field.bytes.size() > write.expected.size() - field.offset)
      return false;
    next = field.offset + field.bytes.size();
  }
  return true;
}

// True when `later` may join the accepted writes; a refusal is recorded
// unless it is a plain duplicate.
bool write_compatible(ModResolution &plan, const ModResolution::Write &later,
                      const std::vector<ModResolution::Write> &accepted) {
  const std::vector<OwnedRun> later_runs = owned_runs(later);
  for (const ModResolution::Write &earlier : accepted) {
    if (earlier.target != later.target) continue;
    // A duplicate has to match in guard and new bytes as well as in place. It is refused without
    // an error because the accepted copy already does its work.
    if (earlier.address == later.address && earlier.expected == later.expected &&
        earlier.replace == later.replace && earlier.fields == later.fields)
      return false;
    // Guards are compared before new bytes, so two writes that disagree on both are reported as a
    // guard problem.
    if (const auto x = first_guard_disagreement(later, earlier)) {
      record_conflict(plan, later, kGuard, byte_resource(later.target, *x), earlier);
      return false;
    }
    // Overlap alone is no conflict; without a reported disagreement both writes are kept.
    if (const auto x = first_disagreement(owned_runs(earlier), later_runs)) {
      record_conflict(plan, later, kCollides, byte_resource(later.target, *x), earlier);
      return false;
    }
  }
  return true;
}

void check_writes(ModResolution &plan) {
  std::vector<ModResolution::Write> accepted;
  for (ModResolution::Write &write : plan.writes) {
    // A malformed write is dropped here, before its ranges are used in comparisons, and gets an
    // error but no diagnostic.
    if (!well_shaped(write)) {
      plan.errors.push_back(owner_text(write) + ": resolver emitted invalid write");
      continue;
    }
    if (write_compatible(plan, write, accepted)) accepted.push_back(std::move(write));
  }
  plan.writes = std::move(accepted);
}

bool overlay_compatible(ModResolution &plan, const ModResolution::Overlay &later,
                        const std::vector<ModResolution::Overlay> &accepted) {
  const std::vector<OwnedRun> later_runs = owned_runs(later);
  // These are the accepted writes, because check_writes has already replaced the list. In a clash
  // with a write, the overlay is always the side refused.
  for (const ModResolution::Write &write : plan.writes) {
    if (write.target != later.target) continue;
    if (const auto x = first_disagreement(owned_runs(write), later_runs)) {
      record_conflict(plan, later, kCollides, byte_resource(later.target, *x), write);
      return false;
    }
  }
  for (const ModResolution::Overlay &earlier : accepted) {
    if (earlier.target != later.target) continue;
    // Equal bytes at the same offset count as a duplicate only if the expected hash matches too;
    // otherwise the byte comparison below decides.
    if (earlier.offset == later.offset && earlier.bytes == later.bytes &&
        earlier.expected_sha256 == later.expected_sha256)
      return false;
    if (const auto x = first_disagreement(owned_runs(earlier), later_runs)) {
      record_conflict(plan, later, kCollides, byte_resource(later.target, *x), earlier);
      return false;
    }
  }
  return true;
}

void check_overlays(ModResolution &plan) {
  std::vector<ModResolution::Overlay> accepted;
  for (ModResolution::Overlay &overlay : plan.overlays)
    if (overlay_compatible(plan, overlay, accepted)) accepted.push_back(std::move(overlay));
  plan.overlays = std::move(accepted);
}

} // namespace

void check_plan_conflicts(ModResolution &plan) {
  // Each check runs even when an earlier one recorded errors, so one call can report several kinds
  // of collision.
  check_derived_discs(plan);
  check_plugins(plan);
  check_writes(plan);
  check_overlays(plan);
}

} // namespace VantrelixV4
