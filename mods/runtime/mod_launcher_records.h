// Public header of mods/runtime.
// The mod provider's table and the records it fills for the launcher's Mods
// view. The launcher zero-fills each record before a getter; the provider
// fills fixed NUL-terminated UTF-8 arrays, truncating long text. A null
// callback means the operation is not offered.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Character arrays alone, so there is no padding: 64 + 256 = 320 bytes, the stride of the
// author_links arrays.
typedef struct VorlinLauncherCModAuthorLink {
  char name[64];
  char url[256];
} VorlinLauncherCModAuthorLink;

// Fields may not be moved, resized or inserted without changing the launcher's side as well. The
// arrays and the link count before warning add up to 3876 bytes; its 256 and four int32_t values
// make 4148.
typedef struct VorlinLauncherCModPackage {
  char id[96];
  char version[32];
  char name[128];
  char author[96];
  VorlinLauncherCModAuthorLink author_links[8];
  // How many entries of author_links are filled; the array has room for 8.
  int32_t author_link_count;
  char description[512];
  char license[64];
  char source_name[128];
  char source_url[256];
  char warning[256];
  int32_t enabled;
  int32_t option_count;
  int32_t removable;
  int32_t has_warning;
} VorlinLauncherCModPackage;

// Carries its package's id, version and name, so a feature can be shown without fetching the
// package record. The fields before diagnostic take 4132 bytes; 256 more and four int32_t values
// give 4404.
typedef struct VorlinLauncherCModFeature {
  char id[96];
  char package_id[96];
  char package_version[32];
  char package_name[128];
  char name[128];
  char author[96];
  VorlinLauncherCModAuthorLink author_links[8];
  int32_t author_link_count;
  char description[512];
  char source_name[128];
  char source_url[256];
  char group[96];
  char diagnostic[256];
  int32_t enabled;
  int32_t option_count;
  int32_t has_diagnostic;
  int32_t camera_controls;
} VorlinLauncherCModFeature;

// The values stored in the option record's type field; they are part of the shared layout, so
// existing numbers must stay.
enum { VORLIN_MOD_OPTION_BOOL = 0, VORLIN_MOD_OPTION_CHOICE = 1, VORLIN_MOD_OPTION_INT = 2,
       VORLIN_MOD_OPTION_TEXT = 3 };

typedef struct VorlinLauncherCModOption {
  char id[96];
  char label[128];
  char description[512];
  char group[96];
  // Current and default values are text for every type, as is the value handed to set_option.
  char value[128];
  char default_value[128];
  int32_t type;
  // The six arrays and type end at byte 1092, and 8-byte alignment adds 4 bytes of padding, so min
  // starts at 1096. Three int64_t and two int32_t values then bring the record to 1128.
  int64_t min, max, step;
  int32_t choice_count;
  int32_t disabled;
} VorlinLauncherCModOption;

// The value is what gets stored and the label what is shown; value is as wide as the option's own,
// so a choice fits there whole.
typedef struct VorlinLauncherCModChoice {
  char value[128];
  char label[128];
} VorlinLauncherCModChoice;

typedef struct VorlinLauncherCModVersion {
  char version[32];
  int32_t selected;
  int32_t removable;
} VorlinLauncherCModVersion;

// Severity comes first, so resource starts at byte 4: 4 + 192 + 512 + 96 + 96 = 900.
typedef struct VorlinLauncherCModDiagnostic {
  int32_t severity; // 2: a problem
  char resource[192];
  char message[512];
  char related_package[96];
  char related_feature[96];
} VorlinLauncherCModDiagnostic;

// No size check below covers this record, so a change to its layout would not stop the build.
typedef struct VorlinLauncherCModOwnerFile {
  char id[96];
  char label[128];
  char description[512];
  char path[1024];
  char status[256];
  char patterns[128]; // comma-separated
  char filter_name[128];
  int32_t reserved;
  int32_t verified;
  char kind[64]; // "directory" or "folder" ask for a folder
} VorlinLauncherCModOwnerFile;

// A table of 28 pointer-sized slots: user_data, then 27 callbacks that each take it as their first
// argument. Slots are found by position, so reordering them would make the launcher call the wrong
// function.
typedef struct VorlinLauncherCModProvider {
  void *user_data;
  int32_t (*package_count)(void *u);
  // Getters pair with a count: the index runs from 0 to one below the count, and the caller owns
  // the record being filled.
  int32_t (*package_get)(void *u, int32_t index, VorlinLauncherCModPackage *out);
  int32_t (*option_get)(void *u, const char *package, int32_t index, VorlinLauncherCModOption *out);
  int32_t (*choice_get)(void *u, const char *package, const char *option, int32_t index,
                        VorlinLauncherCModChoice *out);
  int32_t (*version_count)(void *u, const char *package);
  int32_t (*version_get)(void *u, const char *package, int32_t index, VorlinLauncherCModVersion *out);
  int32_t (*install)(void *u, const char *archive_path);
  int32_t (*remove)(void *u, const char *package, const char *version);
  int32_t (*enable)(void *u, const char *package, int32_t enabled);
  int32_t (*select)(void *u, const char *package, const char *version);
  int32_t (*set_option)(void *u, const char *package, const char *option, const char *value);
  int32_t (*commit)(void *u, const char *disc_path);
  const char *(*error)(void *u);
  int32_t (*feature_count)(void *u);
  int32_t (*feature_get)(void *u, int32_t index, VorlinLauncherCModFeature *out);
  // The index counts within one feature, so package and feature ids are both needed to name an
  // option.
  int32_t (*feature_option_get)(void *u, const char *package, const char *feature, int32_t index,
                                VorlinLauncherCModOption *out);
  int32_t (*feature_choice_get)(void *u, const char *package, const char *feature,
                                const char *option, int32_t index, VorlinLauncherCModChoice *out);
  int32_t (*feature_enable)(void *u, const char *package, const char *feature, int32_t enabled);
  int32_t (*feature_set_option)(void *u, const char *package, const char *feature,
                                const char *option, const char *value);
  int32_t (*diagnostic_count)(void *u, const char *package, const char *feature);
  int32_t (*diagnostic_get)(void *u, const char *package, const char *feature, int32_t index,
                            VorlinLauncherCModDiagnostic *out);
  const char *(*install_extension)(void *u);
  const char *(*install_filter_name)(void *u);
  // Slot 24, counting user_data as 0; an assertion below pins it there.
  int32_t (*commit_netplay)(void *u, const char *disc_path);
  int32_t (*owner_file_count)(void *u, const char *package, const char *feature);
  int32_t (*owner_file_get)(void *u, const char *package, const char *feature, int32_t index,
                            VorlinLauncherCModOwnerFile *out);
  int32_t (*owner_file_set)(void *u, const char *package, const char *feature, const char *file,
                            const char *path);
} VorlinLauncherCModProvider;

#ifdef __cplusplus
}
#endif

// The launcher reads these by offset: its cut of each record.
#ifdef __cplusplus
#define VORLIN_MOD_ASSERT static_assert
#else
// C spells the compile-time check differently; both forms stop the build when a layout drifts.
#define VORLIN_MOD_ASSERT _Static_assert
#endif
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModAuthorLink) == 320, "author link record");
VORLIN_MOD_ASSERT(offsetof(VorlinLauncherCModPackage, warning) == 3876, "package: notice");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModPackage) == 4148, "package record");
VORLIN_MOD_ASSERT(offsetof(VorlinLauncherCModOption, min) == 1096, "option: min");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModOption) == 1128, "option record");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModChoice) == 256, "choice record");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModVersion) == 40, "version record");
VORLIN_MOD_ASSERT(offsetof(VorlinLauncherCModFeature, diagnostic) == 4132, "feature: status");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModFeature) == 4404, "feature record");
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModDiagnostic) == 900, "diagnostic record");
// Adding or dropping a callback changes this count, so the launcher's copy of the table must
// change with it.
VORLIN_MOD_ASSERT(sizeof(VorlinLauncherCModProvider) == 28 * sizeof(void *), "provider: 28 slots");
VORLIN_MOD_ASSERT(offsetof(VorlinLauncherCModProvider, commit_netplay) == 24 * sizeof(void *),
                  "provider: commit_netplay");
#undef VORLIN_MOD_ASSERT
