// Filling the launcher's fixed-size records from packages and options.
#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/provider_slots.h"

#include <cstdio>
#include <cstring>

namespace VantrelixV4 {

// Turns the manager's packages, options, choices and links into the launcher's fixed-size records,
// with each text cut to its field. An option's package-level value is the stored choice or else
// the default, and the same lookup decides whether a controlling option disables another. The text
// goes through "%s", so a percent sign in a mod's own wording is copied as it is.
void provider_copy(char *out, size_t size, const std::string &text) {
  std::snprintf(out, size, "%s", text.c_str());
}

std::string provider_package_value(const RuntimeMods &rt, const ModPackage &package, const ModOption &option) {
  const auto selection = rt.manager.selections.find(package.id);
  if (selection != rt.manager.selections.end()) {
    const auto value = selection->second.values.find(option.id);
    // A stored value wins even when it is an empty string; only a missing entry falls through to
    // the default.
    if (value != selection->second.values.end()) return value->second;
  }
  return option.default_value;
}

// Set when the option that disables it, in the same feature, reads "true".
static bool option_disabled(const RuntimeMods &rt, const ModPackage &package, const ModOption &option) {
  if (option.disabled_by.empty()) return false;
  // The first option with the matching feature and id decides. If none matches, the option stays
  // enabled, and since the comparison is exact, a value such as "True" does not disable it.
  for (const ModOption &control : package.options)
    if (control.feature == option.feature && control.id == option.disabled_by)
      return provider_package_value(rt, package, control) == "true";
  return false;
}

static int32_t option_type(ModOptionType type) {
  // Types other than boolean and choice are presented as integers.
  switch (type) {
  case ModOptionType::boolean: return VORLIN_MOD_OPTION_BOOL;
  case ModOptionType::choice: return VORLIN_MOD_OPTION_CHOICE;
  default: return VORLIN_MOD_OPTION_INT;
  }
}

void provider_fill_option(const RuntimeMods &rt, const ModPackage &package, const ModOption &option,
                          const std::string &value, VorlinLauncherCModOption *out) {
  std::memset(out, 0, sizeof *out);
  provider_copy(out->id, option.id);
  provider_copy(out->label, option.label);
  provider_copy(out->description, option.description);
  provider_copy(out->group, option.group);
  provider_copy(out->value, value);
  provider_copy(out->default_value, option.default_value);
  out->type = option_type(option.type);
  out->min = option.min;
  out->max = option.max;
  out->step = option.step;
  // The full number of choices, which is the index range the choice slots accept.
  out->choice_count = (int32_t)option.choices.size();
  out->disabled = option_disabled(rt, package, option) ? 1 : 0;
}

void provider_fill_choice(const ModChoice &choice, VorlinLauncherCModChoice *out) {
  std::memset(out, 0, sizeof *out);
  provider_copy(out->value, choice.value);
  provider_copy(out->label, choice.label);
}

void provider_fill_links(const ModPackage &package, VorlinLauncherCModAuthorLink (&links)[8], int32_t *count) {
  // The bound of 8 is the size of the array: ten links fill eight entries and give a count of 8.
  // Entries past the count are not written here and keep the zeros of the caller's cleared record.
  size_t n = 0;
  for (; n < package.author_links.size() && n < 8; ++n) {
    provider_copy(links[n].name, package.author_links[n].name);
    provider_copy(links[n].url, package.author_links[n].url);
  }
  *count = (int32_t)n;
}

bool provider_any_feature_on(const RuntimeMods &rt, const ModPackage &package) {
  // Stops at the first feature that is on; a package without features gives false.
  for (const ModFeature &feature : package.features)
    if (rt.manager.feature_enabled(package.id, feature.id)) return true;
  return false;
}

} // namespace VantrelixV4
