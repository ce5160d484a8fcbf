// The provider's feature lists, feature options and the preview's
// diagnostics for a feature.
#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/provider_slots.h"

#include <cstring>
#include <vector>

using namespace VantrelixV4;

namespace {

using Diagnostic = ModResolution::Diagnostic;

// Features across packages: ids in byte order, each selected version's
// features in manifest order.
struct FeatureAt {
  // Both pointers stay null when the index lies past the last feature; callers test `feature`
  // before using either.
  const ModPackage *package = nullptr;
  const ModFeature *feature = nullptr;
};

// Turns one flat index into a package and a feature by subtracting the feature count of each
// package passed. With packages of 3 and 2 features, index 4 skips the first, becomes 1 and gives
// the second feature of the second package.
FeatureAt feature_at(const RuntimeMods &rt, size_t index) {
  for (const auto &[id, versions] : rt.manager.packages) {
    const ModPackage *p = rt.manager.selected_package(id);
    // A package with no selected version takes up no indices. mod_provider_feature_count skips it
    // as well, which keeps the count and the indices in step.
    if (!p) continue;
    if (index < p->features.size()) return {p, &p->features[index]};
    index -= p->features.size();
  }
  return {};
}

std::vector<const Diagnostic *> diagnostics_of(const RuntimeMods &rt, const std::string &package,
                                               const std::string &feature) {
  // The pointers lead into the preview's own list, so they must not be kept across an edit, which
  // replaces the preview. The preview's order is kept, and that order gives the diagnostic index
  // its meaning.
  std::vector<const Diagnostic *> found;
  for (const Diagnostic &d : rt.preview.diagnostics)
    if (d.concerns(package, feature)) found.push_back(&d);
  return found;
}

// The options of the version that belong to the feature, in manifest order.
std::vector<const ModOption *> options_of(const ModPackage &p, const std::string &feature) {
  std::vector<const ModOption *> found;
  for (const ModOption &o : p.options)
    if (o.feature == feature) found.push_back(&o);
  return found;
}

void fill_feature(const RuntimeMods &rt, const ModPackage &p, const ModFeature &f, VorlinLauncherCModFeature *out) {
  std::memset(out, 0, sizeof *out);
  provider_copy(out->id, f.id);
  provider_copy(out->package_id, p.id);
  provider_copy(out->package_version, p.version);
  provider_copy(out->package_name, p.name);
  provider_copy(out->name, f.name);
  // A feature without an author of its own shows the package's author; the links beside it are the
  // package's in either case.
  provider_copy(out->author, f.author.empty() ? p.author : f.author);
  provider_fill_links(p, out->author_links, &out->author_link_count);
  provider_copy(out->description, f.description);
  provider_copy(out->source_name, p.source_name);
  provider_copy(out->source_url, p.source_url);
  provider_copy(out->group, f.group);
  const auto diagnostics = diagnostics_of(rt, p.id, f.id);
  if (!diagnostics.empty()) {
    // The record has room for one message, so the first match is shown; the others are reached
    // through mod_provider_diagnostic_get.
    provider_copy(out->diagnostic, diagnostics.front()->message);
    out->has_diagnostic = 1;
  }
  out->enabled = rt.manager.feature_enabled(p.id, f.id) ? 1 : 0;
  // Counted with the same filter that mod_provider_feature_option_get indexes, so each index below
  // this count finds an option.
  out->option_count = (int32_t)options_of(p, f.id).size();
}

} // namespace

int32_t mod_provider_feature_count(void *) {
  const RuntimeMods &rt = state();
  size_t count = 0;
  for (const auto &[id, versions] : rt.manager.packages)
    if (const ModPackage *p = rt.manager.selected_package(id)) count += p->features.size();
  return (int32_t)count;
}

int32_t mod_provider_feature_get(void *, int32_t index, VorlinLauncherCModFeature *out) {
  if (!out || index < 0) return 0;
  const RuntimeMods &rt = state();
  const FeatureAt at = feature_at(rt, (size_t)index);
  // An index at or past the total leaves the caller's record untouched, since the record is zeroed
  // only in fill_feature.
  if (!at.feature) return 0;
  fill_feature(rt, *at.package, *at.feature, out);
  return 1;
}

int32_t mod_provider_feature_option_get(void *, const char *package, const char *feature, int32_t index,
                                        VorlinLauncherCModOption *out) {
  if (!package || !feature || !out || index < 0) return 0;
  const RuntimeMods &rt = state();
  const ModPackage *p = rt.manager.selected_package(package);
  if (!p) return 0;
  const auto options = options_of(*p, feature);
  if ((size_t)index >= options.size()) return 0;
  const ModOption &option = *options[(size_t)index];
  // The value comes from the manager's feature-level lookup, while the package-level option slot
  // uses provider_package_value.
  provider_fill_option(rt, *p, option, rt.manager.feature_option_value(package, feature, option.id), out);
  return 1;
}

int32_t mod_provider_feature_choice_get(void *, const char *package, const char *feature, const char *option,
                                        int32_t index, VorlinLauncherCModChoice *out) {
  if (!package || !feature || !option || !out || index < 0) return 0;
  const ModPackage *p = state().manager.selected_package(package);
  if (!p) return 0;
  // Only the options of this feature are searched, so an option of the same id in another feature
  // is not picked up.
  for (const ModOption *o : options_of(*p, feature)) {
    if (o->id != option) continue;
    if ((size_t)index >= o->choices.size()) return 0;
    provider_fill_choice(o->choices[(size_t)index], out);
    return 1;
  }
  return 0;
}

int32_t mod_provider_diagnostic_count(void *, const char *package, const char *feature) {
  if (!package || !feature) return 0;
  // Counts the matches in the preview, not in the committed plan, so the number can change after
  // each successful edit.
  return (int32_t)diagnostics_of(state(), package, feature).size();
}

int32_t mod_provider_diagnostic_get(void *, const char *package, const char *feature, int32_t index,
                                    VorlinLauncherCModDiagnostic *out) {
  if (!package || !feature || !out || index < 0) return 0;
  const auto diagnostics = diagnostics_of(state(), package, feature);
  if ((size_t)index >= diagnostics.size()) return 0;
  // A diagnostic can name two features, and it is listed for both. If it holds A as its first side
  // and B as the other, asking for A reports B as related, and asking for B reports A.
  const Diagnostic &d = *diagnostics[(size_t)index];
  // The other side is the pair that did not match.
  const bool first = d.package == package && d.feature == feature;
  std::memset(out, 0, sizeof *out);
  // Each diagnostic gets the same severity; the preview's entry is not consulted for it.
  out->severity = 2;
  provider_copy(out->resource, d.resource);
  provider_copy(out->message, d.message);
  provider_copy(out->related_package, first ? d.other_package : d.package);
  provider_copy(out->related_feature, first ? d.other_feature : d.feature);
  return 1;
}
