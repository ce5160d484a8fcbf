// Public header of launcher/ui/mods.
// What the Mods view decides without drawing: the provider's error text,
// the search tests, the Features list and its order, the integer and
// boolean editors' values, the author line's pieces and Enable all.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/model/model.h"

// The provider's last failure, or a plain message when it has none.
const char *mod_error_text(const VorlinLauncherCModProvider *p);
// Writes that text to the model's mod status.
void mod_note_error(LauncherModel *m);
// Whether the provider offers the feature callbacks the Features page needs.
bool mod_features_offered(const VorlinLauncherCModProvider *p);
// The package file extension to install (".psxmod" when not given) and the
// picker's filter text.
const char *mod_install_extension(const VorlinLauncherCModProvider *p);
const char *mod_install_filter(const VorlinLauncherCModProvider *p);

// Case-insensitive search over a package's name, id, author and description.
bool mod_text_matches(const char *search, const VorlinLauncherCModPackage *package);
// The same over a feature's texts, its package and its diagnostic.
bool mod_feature_matches(const char *search, const VorlinLauncherCModFeature &f);

struct ModFeatureListItem {
  int32_t index;
  VorlinLauncherCModFeature feature;
};
// Group, then name, package id and feature id.
bool mod_feature_less(const ModFeatureListItem &a, const ModFeatureListItem &b);
// The Features list of this frame, searched and sorted; keeps the selection
// below the feature count. `count` receives the provider's count.
std::vector<ModFeatureListItem> mod_feature_list(LauncherModel *m, int *count);

// An integer option's text as a number: min for a text that is not one.
int64_t mod_integer_parse(const char *value, int64_t min);
struct ModIntegerEditState {
  int64_t value = 0;
  std::string source; // the option text the value was loaded from
  bool loaded = false;
};
// Loads the edited value, clamped into range, first and whenever the
// option's text changed.
void mod_integer_load(ModIntegerEditState &st, const VorlinLauncherCModOption &o);
// Clamps the edited value and puts it on the step grid from min; writes its
// text to out and remembers it as the source.
void mod_integer_commit(ModIntegerEditState &st, const VorlinLauncherCModOption &o, char *out,
                        size_t size);
// A boolean option is ticked only by the exact text "true".
bool mod_bool_ticked(const char *value);

struct ModAuthorPiece {
  std::string text;
  const char *url; // null: plain text
};
// The author text split into plain runs and the links the manifest names.
std::vector<ModAuthorPiece> mod_author_pieces(const char *author,
                                              const VorlinLauncherCModAuthorLink *links, int count);

// Removes the package's version; on success the selection moves up one
// (never below 0), on failure the provider's message is noted.
void mod_remove_package(LauncherModel *m, const VorlinLauncherCModPackage &package);

// Enables or disables every feature; a failure part-way restores the ones
// already changed. Writes the outcome to the mod status.
void set_all_mod_features(LauncherModel *m, bool enable);
