/*
 * Turns a package's overlays into plan entries in two passes. The first selects overlays by their
 * own feature, their conditions and, where asked, the state of another package's feature. The
 * second sorts the selection, reads each payload and checks its size and hash. Results are
 * appended to the caller's vectors, and a payload that fails adds an error without stopping the
 * ones after it.
 */
#include "mods/resolve/plan_overlays.h"

#include <algorithm>

#include "mods/files/files.h"
#include "mods/resolve/plan_packages.h"
#include "mods/resolve/plan_writes.h"

namespace VantrelixV4 {
namespace {

// An overlay may follow a feature of another taking-part package; a package
// that does not take part counts as off.
bool other_feature_on(const ModOverlay &overlay, const ModBuiltinResolverContext &context) {
  const auto other = context.packages.find(overlay.when_feature_package);
  if (other == context.packages.end()) return false;
  const ModFeature *feature = find_feature(*other->second, overlay.when_feature_feature);
  return feature &&
         feature_enabled(selection_for(context.selections, overlay.when_feature_package), *feature);
}

bool overlay_selected(const ModPackage &package, const ModSelection &selection,
                      const ModBuiltinResolverContext &context, const ModOverlay &overlay) {
  const ModFeature *feature = find_feature(package, overlay.feature);
  if (!feature || !feature_enabled(selection, *feature)) return false;
  if (!conditions_match(package, selection, overlay.feature, overlay.conditions)) return false;
  // The overlay may require the other feature to be on or off. With when_feature_enabled false it
  // is also selected when the other package is absent, because other_feature_on then returns
  // false.
  return !overlay.has_when_feature ||
         other_feature_on(overlay, context) == overlay.when_feature_enabled;
}

} // namespace

void add_package_overlays(const ModPackage &package, const ModSelection &selection,
                          const ModBuiltinResolverContext &context,
                          std::vector<ModResolution::Overlay> &overlays,
                          std::vector<std::string> &errors) {
  std::vector<const ModOverlay *> selected;
  for (const ModOverlay &overlay : package.overlays)
    if (overlay_selected(package, selection, context, overlay)) selected.push_back(&overlay);
  // The sort must be stable to keep manifest order among equals: orders 2, 1, 1 for a, b, c give
  // b, c, a.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const ModOverlay *a, const ModOverlay *b) { return a->order < b->order; });
  for (const ModOverlay *overlay : selected) {
    const std::string owner = package.id + "/" + overlay->feature + ": ";
    std::vector<uint8_t> bytes;
    std::string error;
    if (!read_file(overlay->path, bytes, &error)) {
      errors.push_back(owner + error);
      continue;
    }
    // The payload is hashed again: the file may have been edited since the
    // package was installed, even at the same length.
    if (bytes.size() != overlay->size || fingerprint_text(bytes) != overlay->sha256) {
      errors.push_back(owner + "overlay payload changed after installation");
      continue;
    }
    // The payload is moved into the plan only after both checks, so the plan carries the very
    // bytes that were hashed and a later edit of the file does not reach it.
    overlays.push_back({overlay->target, static_cast<uint64_t>(overlay->offset), std::move(bytes),
                        overlay->sha256, overlay->expected_sha256, package.id,
                        overlay->feature});
  }
}

} // namespace VantrelixV4
