/*
 * Selects a package's plugins by feature and conditions, sorts them by `order`, and appends the
 * registered ones to the plan with their owner.
 */
#include "mods/resolve/plan_plugins.h"

#include <algorithm>

#include "mods/registry/registry.h"
#include "mods/resolve/plan_writes.h"

namespace VantrelixV4 {

void add_package_plugins(const ModPackage &package, const ModSelection &selection,
                         std::vector<ModResolution::Plugin> &plugins,
                         std::vector<std::string> &errors) {
  std::vector<const ModPlugin *> selected;
  for (const ModPlugin &plugin : package.plugins) {
    const ModFeature *feature = find_feature(package, plugin.feature);
    if (feature && feature_enabled(selection, *feature) &&
        conditions_match(package, selection, plugin.feature, plugin.conditions))
      selected.push_back(&plugin);
  }
  // Stable, so plugins with equal `order` keep their manifest order.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const ModPlugin *a, const ModPlugin *b) { return a->order < b->order; });
  for (const ModPlugin *plugin : selected) {
    // Only selected plugins are looked up, so an unregistered id under a disabled feature gives no
    // error.
    if (mod_plugin_registered(plugin->id))
      plugins.push_back({plugin->id, package.id, plugin->feature});
    else
      errors.push_back(package.id + "/" + plugin->feature +
                       ": trusted plugin is unavailable: " + plugin->id);
  }
}

} // namespace VantrelixV4
