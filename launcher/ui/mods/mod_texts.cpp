// The Mods view's text blocks: the author line with its links, the project
// link and a feature's diagnostics. Links open only through the launcher's
// web-address opener.
#include <imgui.h>

#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"
#include "launcher/ui/panels/panel_helpers.h"
#include "launcher/ui/url_link.h"

// Prints a package's author credit and project link, and lists what is reported about one feature.
// The credit relies on mod_author_pieces to cut the text into runs, and a run that carries a URL
// becomes a link. Diagnostics come from two places in turn: the text inside the feature record,
// then the list fetched through the provider's callbacks.
void draw_linkified_mod_author(const char *author, const VorlinLauncherCModAuthorLink *links,
                               int count, const LauncherTheme *th) {
  const ImVec4 dim = theme_colour(th->text_dim);
  ImGui::TextColored(dim, "by: ");
  for (const ModAuthorPiece &piece : mod_author_pieces(author, links, count)) {
    // Zero spacing joins the pieces into one unbroken line, so any spaces must come from the piece
    // text itself.
    ImGui::SameLine(0.0f, 0.0f);
    if (piece.url)
      setup_url_link(piece.text.c_str(), piece.url);
    else
      ImGui::TextColored(dim, "%s", piece.text.c_str());
  }
}

void draw_mod_source_link(const char *name, const char *url, const LauncherTheme *th) {
  if (!url || !url[0]) return;
  ImGui::TextColored(theme_colour(th->text_dim), "Source: ");
  ImGui::SameLine(0.0f, 0.0f);
  setup_url_link(name && name[0] ? name : "Project page", url);
}

void draw_mod_feature_diagnostics(LauncherModel *m, const LauncherTheme *th,
                                  const VorlinLauncherCModFeature &f) {
  if (f.diagnostic[0]) {
    ImGui::Spacing();
    ImGui::TextColored(theme_colour(f.has_diagnostic ? th->warn : th->text_dim), "%s", f.diagnostic);
  }
  const VorlinLauncherCModProvider *p = m->mods;
  // The provider and both callbacks are optional; the record's own diagnostic above is drawn
  // without them.
  if (!p || !p->diagnostic_count || !p->diagnostic_get) return;
  const int n = p->diagnostic_count(p->user_data, f.package_id, f.id);
  if (n <= 0) return;
  ImGui::Spacing();
  ImGui::TextColored(theme_colour(th->accent), "Validation");
  ImGui::Separator();
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModDiagnostic d{};
    // An entry the provider declines is skipped, and the rest are still shown.
    if (!p->diagnostic_get(p->user_data, f.package_id, f.id, i, &d)) continue;
    // Scopes widget IDs by index, so entries with equal text do not collide.
    ImGui::PushID(i);
    ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(d.severity == 2 ? th->warn : th->text_dim));
    ImGui::TextWrapped("%s", d.message);
    ImGui::PopStyleColor();
    if (d.resource[0]) ImGui::TextColored(theme_colour(th->text_dim), "Resource: %s", d.resource);
    if (d.related_feature[0])
      ImGui::TextColored(theme_colour(th->text_dim), "Also involved: %s%s%s", d.related_package,
                         d.related_package[0] ? " / " : "", d.related_feature);
    ImGui::PopID();
  }
}
