// Public header of launcher/ui/mods.
// The Mods view's drawing pieces that its pages and the netplay room share:
// option editors, the author line and a feature's diagnostics.
#pragma once

#include <stddef.h>

#include <functional>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

// Editors of free-text (type 3) and integer (type 2) options: true when a
// new value was committed into out (at most 127 characters).
bool draw_mod_text_option(const VorlinLauncherCModOption &o, char *out, size_t size);
bool draw_mod_integer_option(const VorlinLauncherCModOption &o, char *out, size_t size);
// The editor of any option type; `choice` fetches choice i of a choice option.
using ModChoiceFetch = std::function<bool(int index, VorlinLauncherCModChoice *out)>;
bool draw_mod_option_editor(const VorlinLauncherCModOption &o, const ModChoiceFetch &choice,
                            char *out, size_t size);
// One feature option with its provider call.
void draw_mod_feature_option(LauncherModel *m, const VorlinLauncherCModFeature &f,
                             const VorlinLauncherCModOption &o);
// "by: " and the author text, the names the manifest links drawn as links.
void draw_linkified_mod_author(const char *author, const VorlinLauncherCModAuthorLink *links,
                               int count, const LauncherTheme *th);
// "Source: " and the project link, when there is one.
void draw_mod_source_link(const char *name, const char *url, const LauncherTheme *th);
void draw_mod_feature_diagnostics(LauncherModel *m, const LauncherTheme *th,
                                  const VorlinLauncherCModFeature &f);
