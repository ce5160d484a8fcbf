// The one table of mod callbacks the launcher's Mods view calls.
#include "mods/runtime/mod_launcher_records.h"
#include "mods/runtime/mod_launcher_provider.h"

#include "mods/runtime/provider_slots.h"

namespace {

// The install picker keeps its own extension and caption; no owner files.
const VorlinLauncherCModProvider s_provider = {
    .user_data = nullptr,
    .package_count = mod_provider_package_count,
    .package_get = mod_provider_package_get,
    .option_get = mod_provider_option_get,
    .choice_get = mod_provider_choice_get,
    .version_count = mod_provider_version_count,
    .version_get = mod_provider_version_get,
    .install = mod_provider_install,
    .remove = mod_provider_remove,
    .enable = mod_provider_enable,
    .select = mod_provider_select,
    .set_option = mod_provider_set_option,
    .commit = mod_provider_commit,
    .error = mod_provider_error,
    .feature_count = mod_provider_feature_count,
    .feature_get = mod_provider_feature_get,
    .feature_option_get = mod_provider_feature_option_get,
    .feature_choice_get = mod_provider_feature_choice_get,
    .feature_enable = mod_provider_feature_enable,
    .feature_set_option = mod_provider_feature_set_option,
    .diagnostic_count = mod_provider_diagnostic_count,
    .diagnostic_get = mod_provider_diagnostic_get,
    .install_extension = nullptr,
    .install_filter_name = nullptr,
    .commit_netplay = mod_provider_commit_netplay,
    .owner_file_count = nullptr,
    .owner_file_get = nullptr,
    .owner_file_set = nullptr,
};

} // namespace

namespace VantrelixV4 {
// The table is static and constant, so the pointer holds for the whole run and must not be freed.
// Its callbacks get a null user_data and so have to find their state elsewhere. The seam file
// defines this same function with a null result; a program links one of the two, and callers must
// accept null. The designated initialisers have to follow the field order of the record, so a new
// slot goes in the same place in both.
const VorlinLauncherCModProvider *mod_runtime_launcher_provider() { return &s_provider; }
} // namespace VantrelixV4
