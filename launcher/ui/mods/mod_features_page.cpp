// The Features page: every installed feature by group with its switch,
// and the selected feature's details, owner files, diagnostics and options.
#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/ui/mods/mods.h"
#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/window/window.h"

namespace {

const char *package_label(const VorlinLauncherCModFeature &f) {
  return f.package_name[0] ? f.package_name : f.package_id;
}

// The search box edits m->mod_search in place. The packages page uses the same buffer, so a search
// typed on one page also filters the other.
void draw_toolbar(LauncherModel *m, const LauncherTheme *th) {
  draw_mod_install_button(m);
  ImGui::SameLine();
  if (ImGui::Button("Enable all")) set_all_mod_features(m, true);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Enable every installed mod feature");
  ImGui::SameLine();
  if (ImGui::Button("Disable all")) set_all_mod_features(m, false);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Disable every installed mod feature");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(300.0f);
  ImGui::InputTextWithHint("##mod_search", "Search features, groups, packages...", m->mod_search,
                           sizeof m->mod_search);
  // mod_status carries successes as well as failures, and both are drawn in the warning colour.
  if (m->mod_status[0]) {
    ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->warn));
    ImGui::TextWrapped("%s", m->mod_status);
    ImGui::PopStyleColor();
  }
}

// Draws one feature from this frame's copy of its record. The tick is a local variable, so when
// the provider refuses the switch, the next frame's list shows the provider's own state again.
void draw_row(LauncherModel *m, const LauncherTheme *th, const ModFeatureListItem &row) {
  const VorlinLauncherCModProvider *p = m->mods;
  const VorlinLauncherCModFeature &f = row.feature;
  // The provider's index, not the row's position, scopes the fixed ##enabled name, so a widget
  // keeps its ID while searching or sorting moves its row.
  ImGui::PushID(row.index);
  bool on = f.enabled != 0;
  if (ImGui::Checkbox("##enabled", &on) &&
      !p->feature_enable(p->user_data, f.package_id, f.id, on ? 1 : 0))
    mod_note_error(m);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s %s", f.enabled ? "Disable" : "Enable", f.name);
  if (f.has_diagnostic) {
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->warn), "!");
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", f.diagnostic);
  }
  ImGui::SameLine();
  char label[320];
  std::snprintf(label, sizeof label, "%s\n%s%s%s", f.name, package_label(f),
                f.package_version[0] ? "  " : "", f.package_version);
  // The selection is stored as a provider index, which lets draw_detail hand it straight to
  // feature_get and keeps it on the same feature while the search text changes.
  if (ImGui::Selectable(label, row.index == m->mod_feature_selected, 0, ImVec2(0.0f, 44.0f)))
    m->mod_feature_selected = row.index;
  ImGui::PopID();
}

// Relies on rows being sorted by group, as mod_feature_list leaves them. A group whose rows were
// not adjacent would get a second header with the same ID.
void draw_list(LauncherModel *m, const LauncherTheme *th, const std::vector<ModFeatureListItem> &rows,
               int count) {
  ImGui::BeginChild("##mod_feature_list", ImVec2(330.0f, 0.0f), true);
  // count is the provider's total before the search, which tells a search without hits from an
  // empty installation.
  if (rows.empty())
    ImGui::TextColored(theme_colour(th->text_dim), "%s",
                       count > 0 ? "No matching features." : "No mod features installed.");
  const bool searching = m->mod_search[0] != 0;
  size_t i = 0;
  // Each pass opens one header and then consumes that group's whole run of rows: with groups A, A,
  // B the headers are drawn at i = 0 and i = 2.
  while (i < rows.size()) {
    const char *group = rows[i].feature.group;
    // A search forces the headers open, otherwise a match inside a collapsed group would stay
    // hidden.
    if (searching) ImGui::SetNextItemOpen(true);
    const bool open = ImGui::CollapsingHeader(group[0] ? group : "General##general",
                                              ImGuiTreeNodeFlags_DefaultOpen);
    ImGui::PushID(group);
    // i advances even when the header is closed. Skipping the loop for a closed group would leave
    // i in place and the outer loop would never end.
    for (; i < rows.size() && std::strcmp(rows[i].feature.group, group) == 0; ++i)
      if (open) draw_row(m, th, rows[i]);
    ImGui::PopID();
  }
  ImGui::EndChild();
}

void draw_camera_note(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCModFeature &f) {
  if (!f.camera_controls) return;
  ImGui::Separator();
  ImGui::TextColored(theme_colour(th->accent), "3D camera controls");
  ImGui::TextWrapped("%s", f.enabled ? "This mod adds live camera input. Review the current "
                                       "right-stick and keyboard bindings before playing."
                                     : "Enable this feature to expose its camera bindings on the "
                                       "Controller page.");
  // The enabled test comes first, so the button is not even drawn for a disabled feature.
  if (f.enabled && ImGui::Button("Review Camera Bindings")) launcher_model_open_config(m, 0);
}

bool folder_kind(const char *kind) {
  return std::strcmp(kind, "directory") == 0 || std::strcmp(kind, "folder") == 0;
}

// Asks for the file or folder, then lets the provider judge it through owner_file_set. A cancelled
// picker leaves the model and its status untouched.
void pick_owner_file(LauncherModel *m, const VorlinLauncherCModFeature &f,
                     const VorlinLauncherCModOwnerFile &o) {
  const VorlinLauncherCModProvider *p = m->mods;
  char path[1024];
  int picked = 0;
  if (folder_kind(o.kind)) {
    picked = launcher_pick_folder(o.label, path, sizeof path);
  } else {
    std::vector<std::string> pieces;
    std::string cur;
    // Splits the comma-separated patterns. The terminating zero is handled like a comma so that
    // the last piece is kept, and empty pieces are dropped: "*.bin,,*.img" gives two patterns.
    for (const char *c = o.patterns;; ++c) {
      if (*c == ',' || *c == 0) {
        if (!cur.empty()) pieces.push_back(cur);
        cur.clear();
        if (!*c) break;
      } else {
        cur += *c;
      }
    }
    // The pointers are taken only once pieces is complete, because a growing vector may move its
    // strings and leave earlier c_str() results dangling.
    std::vector<const char *> ptrs;
    for (const std::string &s : pieces) ptrs.push_back(s.c_str());
    picked = launcher_pick_file(o.label, ptrs.data(), int(ptrs.size()),
                                o.filter_name[0] ? o.filter_name : nullptr, path, sizeof path);
  }
  // picked is tested first because path is not initialised and has content only after a successful
  // pick.
  if (!picked || !path[0]) return;
  if (p->owner_file_set(p->user_data, f.package_id, f.id, o.id, path))
    std::snprintf(m->mod_status, sizeof m->mod_status, "%s verified. Changes apply on PLAY.", o.label);
  else
    mod_note_error(m);
}

void draw_owner_files(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCModFeature &f) {
  const VorlinLauncherCModProvider *p = m->mods;
  // These callbacks are optional for a provider; if one of the three is null, the section is left
  // out.
  if (!p->owner_file_count || !p->owner_file_get || !p->owner_file_set) return;
  const int n = p->owner_file_count(p->user_data, f.package_id, f.id);
  if (n <= 0) return;
  ImGui::Separator();
  ImGui::TextColored(theme_colour(th->accent), "Required owner files");
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModOwnerFile o{};
    if (!p->owner_file_get(p->user_data, f.package_id, f.id, i, &o)) continue;
    // The button captions repeat from file to file, so the owner file's id is needed to tell the
    // buttons apart.
    ImGui::PushID(o.id);
    ImGui::TextUnformatted(o.label);
    if (o.description[0]) ImGui::TextWrapped("%s", o.description);
    ImGui::TextColored(theme_colour(o.verified ? th->link : th->warn), "%s",
                       o.status[0] ? o.status : "Not selected");
    if (o.path[0]) {
      ImGui::TextColored(theme_colour(th->text_dim), "%s", path_file_name(o.path));
      if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", o.path);
    }
    const bool folder = folder_kind(o.kind);
    const char *label = o.path[0] ? (folder ? "Change folder" : "Change file")
                                  : (folder ? "Select folder" : "Select file");
    if (ImGui::Button(label)) pick_owner_file(m, f, o);
    ImGui::PopID();
  }
}

// Options appear in the provider's order, with a heading whenever the group changes. They are not
// sorted, so groups arriving as A, B, A would show the A heading twice.
void draw_options(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCModFeature &f) {
  const VorlinLauncherCModProvider *p = m->mods;
  if (f.option_count <= 0) return;
  ImGui::Separator();
  std::string group;
  for (int i = 0; i < f.option_count; ++i) {
    VorlinLauncherCModOption o{};
    if (!p->feature_option_get(p->user_data, f.package_id, f.id, i, &o)) continue;
    if (group != o.group) {
      group = o.group;
      ImGui::Spacing();
      ImGui::TextColored(theme_colour(th->accent), "%s", o.group[0] ? o.group : "Configuration");
      ImGui::Separator();
    }
    draw_mod_feature_option(m, f, o);
  }
}

// Shows the selected feature even when the search hides its row. mod_feature_list must have run
// earlier in the frame, since it pulls the selection below the feature count.
void draw_detail(LauncherModel *m, const LauncherTheme *th, int count) {
  const VorlinLauncherCModProvider *p = m->mods;
  ImGui::BeginChild("##mod_feature_detail", ImVec2(0.0f, 0.0f), true);
  VorlinLauncherCModFeature f{};
  // count is tested before the call because mod_feature_list reports 0 when the provider or its
  // feature_get is missing.
  if (count < 1 || !p->feature_get(p->user_data, m->mod_feature_selected, &f)) {
    ImGui::TextColored(theme_colour(th->text_dim), "Install or select a feature to configure it.");
    // BeginChild has to be matched by EndChild on this early return too.
    ImGui::EndChild();
    return;
  }
  ImGui::TextColored(theme_colour(th->link), "%s", f.name);
  if (f.group[0]) {
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->text_dim), "%s", f.group);
  }
  ImGui::TextColored(theme_colour(th->text_dim), "From %s%s%s", package_label(f),
                     f.package_version[0] ? " " : "", f.package_version);
  if (f.author[0]) draw_linkified_mod_author(f.author, f.author_links, f.author_link_count, th);
  draw_mod_source_link(f.source_name, f.source_url, th);
  if (f.description[0]) ImGui::TextWrapped("%s", f.description);
  ImGui::Spacing();
  draw_camera_note(m, th, f);
  draw_owner_files(m, th, f);
  draw_mod_feature_diagnostics(m, th, f);
  draw_options(m, th, f);
  ImGui::EndChild();
}

} // namespace

// The list is built after the toolbar, so a keystroke in the search box or a click on Enable all
// already shows in the same frame.
void draw_mod_features_page(LauncherModel *m, const LauncherTheme *th) {
  draw_toolbar(m, th);
  int count = 0;
  const std::vector<ModFeatureListItem> rows = mod_feature_list(m, &count);
  draw_list(m, th, rows, count);
  ImGui::SameLine();
  draw_detail(m, th, count);
}
