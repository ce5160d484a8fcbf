// The Installed packages page: every package, and the selected one's
// details, switch, versions, removal and package options.
#include <imgui.h>

#include <cstdio>
#include <string>

#include "launcher/ui/mods/mods.h"
#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// With features true the label omits the enabled state, because the detail pane then has no
// package switch either.
void draw_list(LauncherModel *m, const LauncherTheme *th, bool features) {
  const VorlinLauncherCModProvider *p = m->mods;
  ImGui::BeginChild("##mod_list", ImVec2(300.0f, 0.0f), true);
  // A provider lacking either callback counts as having no packages.
  const int n = p->package_count && p->package_get ? p->package_count(p->user_data) : 0;
  int shown = 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModPackage pk{};
    // Filtered packages are skipped without renumbering: i stays the provider's index, which is
    // what the selection stores and draw_detail looks up.
    if (!p->package_get(p->user_data, i, &pk) || !mod_text_matches(m->mod_search, &pk)) continue;
    ++shown;
    char label[256];
    if (features)
      std::snprintf(label, sizeof label, "%s\n%s", pk.name, pk.version);
    else
      std::snprintf(label, sizeof label, "%s\n%s  %s", pk.name, pk.version,
                    pk.enabled ? "[enabled]" : "[disabled]");
    ImGui::PushID(i);
    if (ImGui::Selectable(label, i == m->mod_package_selected, 0, ImVec2(0.0f, 52.0f)))
      m->mod_package_selected = i;
    if (pk.has_warning) ImGui::TextColored(theme_colour(th->warn), "%s", pk.warning);
    ImGui::PopID();
  }
  // shown counts the packages that passed the search, so this text also appears when none are
  // installed.
  if (!shown) ImGui::TextColored(theme_colour(th->text_dim), "No matching packages.");
  ImGui::EndChild();
}

// Offers the installed versions beside the preceding controls, and draws nothing when the provider
// lacks a needed callback or there is only one version to choose.
void draw_versions(LauncherModel *m, const VorlinLauncherCModPackage &pk) {
  const VorlinLauncherCModProvider *p = m->mods;
  if (!p->version_count || !p->version_get || !p->select) return;
  const int n = p->version_count(p->user_data, pk.id);
  if (n <= 1) return;
  ImGui::SameLine();
  ImGui::SetNextItemWidth(170.0f);
  if (ImGui::BeginCombo("##mod_version", pk.version)) {
    for (int i = 0; i < n; ++i) {
      VorlinLauncherCModVersion v{};
      if (!p->version_get(p->user_data, pk.id, i, &v)) continue;
      ImGui::PushID(i);
      // The provider is asked only on a click, since && skips select otherwise. A refusal is noted
      // in the status.
      if (ImGui::Selectable(v.version, v.selected != 0) &&
          !p->select(p->user_data, pk.id, v.version))
        mod_note_error(m);
      if (v.selected) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Select an installed version (rollback)");
}

// Removal takes two clicks. The first only opens the modal, and the package is removed from inside
// it.
void draw_remove(LauncherModel *m, const VorlinLauncherCModPackage &pk) {
  if (!pk.removable) return;
  ImGui::SameLine();
  if (ImGui::Button("Remove")) ImGui::OpenPopup("Remove mod package?");
  // Called every frame, but true only while the modal is open. EndPopup may be called only in that
  // case, hence the early return.
  if (!ImGui::BeginPopupModal("Remove mod package?", nullptr, ImGuiWindowFlags_AlwaysAutoResize))
    return;
  ImGui::TextWrapped("Remove %s %s from this installation?", pk.name, pk.version);
  if (ImGui::Button("Cancel", ImVec2(110.0f, 0.0f))) ImGui::CloseCurrentPopup();
  ImGui::SameLine();
  if (ImGui::Button("Remove", ImVec2(110.0f, 0.0f))) {
    mod_remove_package(m, pk);
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void draw_options(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCModPackage &pk) {
  const VorlinLauncherCModProvider *p = m->mods;
  if (!p->option_get) return;
  std::string group;
  bool first = true;
  for (int i = 0; i < pk.option_count; ++i) {
    VorlinLauncherCModOption o{};
    if (!p->option_get(p->user_data, pk.id, i, &o)) continue;
    // Reuses the package search for a single option: a copy of the package gets the option's label
    // as its name, and its description and group as the description. The copy keeps the package's
    // id and author, so a search that matches either of those keeps all the options visible.
    if (m->mod_search[0]) {
      VorlinLauncherCModPackage probe = pk;
      std::snprintf(probe.name, sizeof probe.name, "%s", o.label);
      const std::string about = std::string(o.description) + " " + o.group;
      std::snprintf(probe.description, sizeof probe.description, "%s", about.c_str());
      if (!mod_text_matches(m->mod_search, &probe)) continue;
    }
    // first forces a heading above the first option shown. Without it a blank group would equal
    // the empty starting string and its General heading would be missed.
    if (first || group != o.group) {
      first = false;
      group = o.group;
      ImGui::Spacing();
      ImGui::TextColored(theme_colour(th->accent), "%s", o.group[0] ? o.group : "General");
      ImGui::Separator();
    }
    ImGui::PushID(o.id);
    // Starts as the current value; the editor overwrites it only when it reports a change.
    char value[128];
    std::snprintf(value, sizeof value, "%s", o.value);
    const ModChoiceFetch fetch = [&](int c, VorlinLauncherCModChoice *out) {
      return p->choice_get && p->choice_get(p->user_data, pk.id, o.id, c, out) != 0;
    };
    const bool changed = draw_mod_option_editor(o, fetch, value, sizeof value);
    if (o.description[0] && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", o.description);
    // A missing set_option counts as a refusal, so the player gets a message instead of an edit
    // that silently vanishes.
    if (changed && !(p->set_option && p->set_option(p->user_data, pk.id, o.id, value)))
      mod_note_error(m);
    ImGui::PopID();
  }
}

// Fetches the selected package afresh each frame. The index may no longer name a package, in which
// case the provider's refusal leads to the hint text.
void draw_detail(LauncherModel *m, const LauncherTheme *th, bool features) {
  const VorlinLauncherCModProvider *p = m->mods;
  ImGui::BeginChild("##mod_detail", ImVec2(0.0f, 0.0f), true);
  VorlinLauncherCModPackage pk{};
  if (!p->package_get || !p->package_get(p->user_data, m->mod_package_selected, &pk)) {
    ImGui::TextUnformatted("Install or select a package to configure it.");
    ImGui::EndChild();
    return;
  }
  ImGui::TextColored(theme_colour(th->link), "%s", pk.name);
  ImGui::SameLine();
  ImGui::TextColored(theme_colour(th->text_dim), "%s", pk.version);
  if (pk.author[0]) draw_linkified_mod_author(pk.author, pk.author_links, pk.author_link_count, th);
  ImGui::TextWrapped("%s", pk.description);
  draw_mod_source_link(pk.source_name, pk.source_url, th);
  if (pk.license[0]) ImGui::TextColored(theme_colour(th->text_dim), "License: %s", pk.license);
  ImGui::Spacing();
  // When the provider offers features, switches and options belong to the Features page, so both
  // the package switch here and the package options below are left out.
  if (!features) {
    bool on = pk.enabled != 0;
    if (ImGui::Checkbox("Enabled", &on) && !(p->enable && p->enable(p->user_data, pk.id, on ? 1 : 0)))
      mod_note_error(m);
  }
  draw_versions(m, pk);
  draw_remove(m, pk);
  ImGui::Separator();
  if (!features) draw_options(m, th, pk);
  ImGui::EndChild();
}

} // namespace

// features is worked out once per frame and passed down, so that the list and the detail pane
// agree on who owns the switches.
void draw_mod_packages_page(LauncherModel *m, const LauncherTheme *th) {
  const bool features = mod_features_offered(m->mods);
  draw_mod_install_button(m);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(300.0f);
  ImGui::InputTextWithHint("##mod_search", "Search mods and options...", m->mod_search,
                           sizeof m->mod_search);
  if (m->mod_status[0]) {
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->warn), "%s", m->mod_status);
  }
  draw_list(m, th, features);
  ImGui::SameLine();
  draw_detail(m, th, features);
}
