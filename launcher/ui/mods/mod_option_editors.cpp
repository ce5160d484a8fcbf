// Option editors: a checkbox, a choice combo, an integer field that keeps
// to its range and step, and a text field that commits when left.
#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"

namespace {

constexpr float kEditorX = 260.0f, kEditorW = 230.0f;

char s_text_buf[128];
ImGuiID s_text_editing = 0;

void label_then_editor(const char *label) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(label);
  ImGui::SameLine(kEditorX);
  ImGui::SetNextItemWidth(kEditorW);
}

// Returns true only in the frame a choice is clicked, with its value (not its label) in out. A
// current value that matches no choice is shown as it stands.
bool choice_editor(const VorlinLauncherCModOption &o, const ModChoiceFetch &fetch, char *out,
                   size_t size) {
  label_then_editor(o.label);
  VorlinLauncherCModChoice c{};
  const char *preview = o.value;
  std::string preview_text;
  for (int i = 0; i < o.choice_count && fetch; ++i) {
    // The record is cleared before each fetch so that no field of the previous choice carries
    // over.
    c = {};
    if (fetch(i, &c) && std::strcmp(c.value, o.value) == 0) {
      preview_text = c.label[0] ? c.label : c.value;
      preview = preview_text.c_str();
      break;
    }
  }
  bool picked = false;
  if (ImGui::BeginCombo("##choice", preview)) {
    for (int i = 0; i < o.choice_count && fetch; ++i) {
      c = {};
      if (!fetch(i, &c)) continue;
      ImGui::PushID(i);
      const bool selected = std::strcmp(c.value, o.value) == 0;
      if (ImGui::Selectable(c.label, selected)) {
        std::snprintf(out, size, "%s", c.value);
        picked = true;
      }
      if (selected) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  return picked;
}

} // namespace

bool draw_mod_text_option(const VorlinLauncherCModOption &o, char *out, size_t size) {
  label_then_editor(o.label);
  const ImGuiID id = ImGui::GetID("##text");
  if (s_text_editing != id) std::snprintf(s_text_buf, sizeof s_text_buf, "%s", o.value);
  ImGui::InputText("##text", s_text_buf, sizeof s_text_buf);
  if (ImGui::IsItemActivated()) s_text_editing = id;
  bool committed = false;
  // The text is handed over only when an edited field is left, so the provider does not see each
  // keystroke.
  if (ImGui::IsItemDeactivatedAfterEdit()) {
    std::snprintf(out, size, "%s", s_text_buf);
    committed = true;
  }
  if (ImGui::IsItemDeactivated() && s_text_editing == id) s_text_editing = 0;
  return committed;
}

// Edit states are kept per ImGui ID across frames, which lets a half-typed number survive until it
// is committed.
bool draw_mod_integer_option(const VorlinLauncherCModOption &o, char *out, size_t size) {
  static std::unordered_map<ImGuiID, ModIntegerEditState> edits;
  label_then_editor(o.label);
  ModIntegerEditState &st = edits[ImGui::GetID("##integer")];
  mod_integer_load(st, o);
  // A step of 0 or less becomes 1, so the field's buttons still move the value.
  const int64_t step = o.step < 2 ? 1 : o.step;
  const bool changed = ImGui::InputScalar("##integer", ImGuiDataType_S64, &st.value, &step, &step, "%lld");
  // Typing waits until the field is left; otherwise a half-typed number would be clamped and
  // snapped under the cursor. A change reported while the item is not active commits at once.
  if (!ImGui::IsItemDeactivatedAfterEdit() && !(changed && !ImGui::IsItemActive())) return false;
  mod_integer_commit(st, o, out, size);
  return true;
}

// Returns true when there is a new value in out; on false, out is untouched. Types other than
// text, choice and integer are drawn as a checkbox, which brings its own label.
bool draw_mod_option_editor(const VorlinLauncherCModOption &o, const ModChoiceFetch &choice,
                            char *out, size_t size) {
  switch (o.type) {
  case VORLIN_MOD_OPTION_TEXT: return draw_mod_text_option(o, out, size);
  case VORLIN_MOD_OPTION_CHOICE: return choice_editor(o, choice, out, size);
  case VORLIN_MOD_OPTION_INT: return draw_mod_integer_option(o, out, size);
  default: {
    bool ticked = mod_bool_ticked(o.value);
    if (!ImGui::Checkbox(o.label, &ticked)) return false;
    std::snprintf(out, size, "%s", ticked ? "true" : "false");
    return true;
  }
  }
}

// Draws one option and passes a change to the provider straight away. A provider without
// feature_set_option is treated like a refusal, so the error is noted.
void draw_mod_feature_option(LauncherModel *m, const VorlinLauncherCModFeature &f,
                             const VorlinLauncherCModOption &o) {
  const VorlinLauncherCModProvider *p = m ? m->mods : nullptr;
  if (!p) return;
  // The editors use fixed names such as ##integer, and their edit state is keyed by the resulting
  // ID. This scope keeps two options from sharing it.
  ImGui::PushID(o.id);
  char value[128];
  std::snprintf(value, sizeof value, "%s", o.value);
  if (o.disabled) ImGui::BeginDisabled(true);
  const ModChoiceFetch fetch = [&](int i, VorlinLauncherCModChoice *c) {
    return p->feature_choice_get &&
           p->feature_choice_get(p->user_data, f.package_id, f.id, o.id, i, c) != 0;
  };
  const bool changed = draw_mod_option_editor(o, fetch, value, sizeof value);
  if (o.disabled) ImGui::EndDisabled();
  // Hovering counts for disabled items too, so the player can still read what a greyed-out option
  // does.
  if (o.description[0] && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", o.description);
  if (changed && !o.disabled &&
      !(p->feature_set_option &&
        p->feature_set_option(p->user_data, f.package_id, f.id, o.id, value)))
    mod_note_error(m);
  ImGui::PopID();
}
