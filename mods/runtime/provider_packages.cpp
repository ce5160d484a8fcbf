// The provider's package, option, choice and version lists.
#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/provider_slots.h"

#include <cstring>
#include <iterator>

using namespace VantrelixV4;

namespace {

// The selected version of the id; null for a null id or none selected.
const ModPackage *selected(const char *package) {
  return package ? state().manager.selected_package(package) : nullptr;
}

void fill_package(const RuntimeMods &rt, const ModPackage &p, VorlinLauncherCModPackage *out) {
  std::memset(out, 0, sizeof *out);
  provider_copy(out->id, p.id);
  provider_copy(out->version, p.version);
  provider_copy(out->name, p.name);
  provider_copy(out->author, p.author);
  provider_fill_links(p, out->author_links, &out->author_link_count);
  provider_copy(out->description, p.description);
  provider_copy(out->license, p.license);
  provider_copy(out->source_name, p.source_name);
  provider_copy(out->source_url, p.source_url);
  // A package counts as enabled as soon as one feature of its selected version is on.
  out->enabled = provider_any_feature_on(rt, p) ? 1 : 0;
  // Counts the options of all features together, matching the index range of
  // mod_provider_option_get.
  out->option_count = (int32_t)p.options.size();
  // The exact opposite of enabled: with any feature on this is 0, and it becomes 1 once the last
  // one is switched off.
  out->removable = 1 - out->enabled;
}

const ModOption *option_by_id(const ModPackage &p, const char *option) {
  // The search spans all features of the version, so if two of them use the same option id, the
  // first in the list is returned.
  for (const ModOption &o : p.options)
    if (o.id == option) return &o;
  return nullptr;
}

} // namespace

// Packages without a selected version are counted too, so mod_provider_package_get can return 0
// for an index below this count. A caller has to skip such an entry instead of taking it as the
// end of the list.
int32_t mod_provider_package_count(void *) { return (int32_t)state().manager.packages.size(); }

int32_t mod_provider_package_get(void *, int32_t index, VorlinLauncherCModPackage *out) {
  const RuntimeMods &rt = state();
  if (!out || index < 0 || (size_t)index >= rt.manager.packages.size()) return 0;
  // The index is a position in the map's id order, reached by stepping from the start. Adding or
  // removing a package can shift the indices after it.
  const ModPackage *p = rt.manager.selected_package(std::next(rt.manager.packages.begin(), index)->first);
  if (!p) return 0;
  fill_package(rt, *p, out);
  return 1;
}

int32_t mod_provider_option_get(void *, const char *package, int32_t index, VorlinLauncherCModOption *out) {
  const ModPackage *p = selected(package);
  if (!out || index < 0 || !p || (size_t)index >= p->options.size()) return 0;
  const RuntimeMods &rt = state();
  const ModOption &option = p->options[(size_t)index];
  provider_fill_option(rt, *p, option, provider_package_value(rt, *p, option), out);
  return 1;
}

int32_t mod_provider_choice_get(void *, const char *package, const char *option, int32_t index,
                                VorlinLauncherCModChoice *out) {
  const ModPackage *p = selected(package);
  if (!option || !out || index < 0 || !p) return 0;
  const ModOption *o = option_by_id(*p, option);
  if (!o || (size_t)index >= o->choices.size()) return 0;
  provider_fill_choice(o->choices[(size_t)index], out);
  return 1;
}

int32_t mod_provider_version_count(void *, const char *package) {
  if (!package) return 0;
  const auto &packages = state().manager.packages;
  const auto found = packages.find(package);
  // An unknown id gives 0, the same answer as a null one.
  return found == packages.end() ? 0 : (int32_t)found->second.size();
}

int32_t mod_provider_version_get(void *, const char *package, int32_t index, VorlinLauncherCModVersion *out) {
  if (!package || !out || index < 0) return 0;
  const RuntimeMods &rt = state();
  const auto found = rt.manager.packages.find(package);
  if (found == rt.manager.packages.end() || (size_t)index >= found->second.size()) return 0;
  // The key is the version text, and the index follows the map's order of those keys.
  const auto &[text, version] = *std::next(found->second.begin(), index);
  const ModPackage *chosen = rt.manager.selected_package(package);
  // With no version selected, `chosen` is null and each version reads as not selected and
  // removable.
  const bool is_chosen = chosen && chosen->version == text;
  std::memset(out, 0, sizeof *out);
  provider_copy(out->version, text);
  out->selected = is_chosen ? 1 : 0;
  // Only the chosen version can hold switched-on features.
  out->removable = is_chosen && provider_any_feature_on(rt, version) ? 0 : 1;
  return 1;
}
