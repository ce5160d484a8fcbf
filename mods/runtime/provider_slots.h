// Private to mods/runtime.
// Inside the launcher's mod provider: one function per slot of the table,
// each working on the runtime record, and the record fillers they share.
// A filler zero-fills its whole record before it copies anything in.
#pragma once

#include <cstddef>
#include <string>

#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/runtime_mods.h"

extern "C" {
int32_t mod_provider_package_count(void *);
int32_t mod_provider_package_get(void *, int32_t index, VorlinLauncherCModPackage *out);
int32_t mod_provider_option_get(void *, const char *package, int32_t index, VorlinLauncherCModOption *out);
int32_t mod_provider_choice_get(void *, const char *package, const char *option, int32_t index,
                                VorlinLauncherCModChoice *out);
int32_t mod_provider_version_count(void *, const char *package);
int32_t mod_provider_version_get(void *, const char *package, int32_t index, VorlinLauncherCModVersion *out);
int32_t mod_provider_install(void *, const char *archive_path);
int32_t mod_provider_remove(void *, const char *package, const char *version);
int32_t mod_provider_enable(void *, const char *package, int32_t enabled);
int32_t mod_provider_select(void *, const char *package, const char *version);
int32_t mod_provider_set_option(void *, const char *package, const char *option, const char *value);
int32_t mod_provider_commit(void *, const char *disc_path);
const char *mod_provider_error(void *);
int32_t mod_provider_feature_count(void *);
int32_t mod_provider_feature_get(void *, int32_t index, VorlinLauncherCModFeature *out);
int32_t mod_provider_feature_option_get(void *, const char *package, const char *feature, int32_t index,
                                        VorlinLauncherCModOption *out);
int32_t mod_provider_feature_choice_get(void *, const char *package, const char *feature, const char *option,
                                        int32_t index, VorlinLauncherCModChoice *out);
int32_t mod_provider_feature_enable(void *, const char *package, const char *feature, int32_t enabled);
int32_t mod_provider_feature_set_option(void *, const char *package, const char *feature, const char *option,
                                        const char *value);
int32_t mod_provider_diagnostic_count(void *, const char *package, const char *feature);
int32_t mod_provider_diagnostic_get(void *, const char *package, const char *feature, int32_t index,
                                    VorlinLauncherCModDiagnostic *out);
int32_t mod_provider_commit_netplay(void *, const char *disc_path);
}

namespace VantrelixV4 {

// At most size - 1 bytes, always terminated; a UTF-8 sequence may be cut.
void provider_copy(char *out, size_t size, const std::string &text);
template <size_t N> void provider_copy(char (&out)[N], const std::string &text) { provider_copy(out, N, text); }

// The value an option record shows at package level: the stored value,
// else the option's default.
std::string provider_package_value(const RuntimeMods &rt, const ModPackage &package, const ModOption &option);
// The option record; `value` is what the caller shows as current.
void provider_fill_option(const RuntimeMods &rt, const ModPackage &package, const ModOption &option,
                          const std::string &value, VorlinLauncherCModOption *out);
void provider_fill_choice(const ModChoice &choice, VorlinLauncherCModChoice *out);
// The package's first eight author links, in manifest order.
void provider_fill_links(const ModPackage &package, VorlinLauncherCModAuthorLink (&links)[8], int32_t *count);
// Whether any feature of the selected version is on.
bool provider_any_feature_on(const RuntimeMods &rt, const ModPackage &package);

} // namespace VantrelixV4
