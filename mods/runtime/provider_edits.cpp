// The provider's edits of the player's choices, installs and commits.
#include "mods/runtime/runtime.h"
#include "mods/runtime/provider_slots.h"


using namespace VantrelixV4;

namespace {

// The manager operation, then, on success, a fresh preview of the choices.
// Before a commit has named the disc image the preview stays empty.
template <typename Operation> int32_t edit(Operation operation) {
  RuntimeMods &rt = state();
  std::string error;
  // A failed operation returns before the preview is rebuilt, so the launcher keeps the previous
  // preview and gets the new error text.
  if (!operation(rt.manager, &error)) {
    rt.last_error = error;
    return 0;
  }
  // The preview is derived from the manager's choices, so it has to be resolved after the
  // operation. The committed plan is not assigned here; an edit shows up in the preview only.
  rt.preview = rt.image_path.empty() ? ModResolution{}
                                     : rt.manager.resolve(rt.game_id, rt.exe_identity, rt.disc_identity);
  // Without this, mod_provider_error would still return the text of an earlier failure after a
  // successful edit.
  rt.last_error.clear();
  return 1;
}

// A failure's message becomes the provider's error text.
int32_t report(bool ok, const std::string &error) {
  RuntimeMods &rt = state();
  rt.last_error = ok ? std::string() : error;
  return ok ? 1 : 0;
}

// Tells the two feature slots below which setter to use. A feature that is not found counts as not
// legacy and goes to the feature setter, whose result the slot then returns.
bool legacy_feature(const char *package, const char *feature) {
  const ModFeature *f = state().manager.selected_feature(package, feature);
  return f && f->legacy;
}

} // namespace

int32_t mod_provider_install(void *, const char *archive_path) {
  // A null argument returns before edit is entered, here and in the slots below, so the error text
  // of an earlier call stays in place.
  if (!archive_path) return 0;
  const std::filesystem::path archive(archive_path);
  return edit([&](ModPackageManager &m, std::string *error) {
    std::string id, version;
    // The order matters: the install fills id and version, which select_version then takes. The
    // chain stops at the first step that fails, and that step's error text is the one reported.
    return m.install_archive(archive, &id, &version, error) && m.scan(error) && m.select_version(id, version, error);
  });
}

int32_t mod_provider_remove(void *, const char *package, const char *version) {
  if (!package || !version) return 0;
  return edit([&](ModPackageManager &m, std::string *error) { return m.remove_version(package, version, error); });
}

int32_t mod_provider_enable(void *, const char *package, int32_t enabled) {
  if (!package) return 0;
  return edit([&](ModPackageManager &m, std::string *error) { return m.set_enabled(package, enabled != 0, error); });
}

int32_t mod_provider_select(void *, const char *package, const char *version) {
  if (!package || !version) return 0;
  return edit([&](ModPackageManager &m, std::string *error) { return m.select_version(package, version, error); });
}

int32_t mod_provider_set_option(void *, const char *package, const char *option, const char *value) {
  if (!package || !option || !value) return 0;
  return edit(
      [&](ModPackageManager &m, std::string *error) { return m.set_option(package, option, value, error); });
}

int32_t mod_provider_feature_enable(void *, const char *package, const char *feature, int32_t enabled) {
  if (!package || !feature) return 0;
  const bool legacy = legacy_feature(package, feature);
  return edit([&](ModPackageManager &m, std::string *error) {
    // A legacy feature has no switch of its own here: turning it on or off does so for the whole
    // package.
    return legacy ? m.set_enabled(package, enabled != 0, error)
                  : m.set_feature_enabled(package, feature, enabled != 0, error);
  });
}

int32_t mod_provider_feature_set_option(void *, const char *package, const char *feature, const char *option,
                                        const char *value) {
  if (!package || !feature || !option || !value) return 0;
  const bool legacy = legacy_feature(package, feature);
  return edit([&](ModPackageManager &m, std::string *error) {
    // For a legacy feature the value is stored under the package and option alone, without the
    // feature id.
    return legacy ? m.set_option(package, option, value, error)
                  : m.set_feature_option(package, feature, option, value, error);
  });
}

int32_t mod_provider_commit(void *, const char *disc_path) {
  std::string error;
  // A null path is passed on as an empty one, so the commit itself decides the result and the
  // error text.
  const bool ok = mod_runtime_commit(std::filesystem::path(disc_path ? disc_path : ""), &error);
  return report(ok, error);
}

// The clear's own result: a session must not start with mods it failed to drop.
int32_t mod_provider_commit_netplay(void *, const char *) {
  std::string error;
  const bool ok = mod_runtime_clear_for_netplay(&error);
  return report(ok, error);
}

// The pointer refers to the runtime's own string and holds only until the next slot call that
// changes the error, so a caller that needs the text longer must copy it.
const char *mod_provider_error(void *) { return state().last_error.c_str(); }
