// The disc verdict block the game panel and the set-up wizard show.
#include "launcher/ui/verdict_block.h"

#include <imgui.h>

#include <cstdint>
#include <cstdio>

#include "launcher/ui/dashboard/dashboard.h"
#include "launcher/ui/launcher_textures.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// Draws a centred icon and heading, then a three-column checklist of disc facts, then at most one
// wrapped message. Everything is read from the model on each call and nothing is kept between
// frames. A disc counts as selected when rom_set and a ROM path are both present; otherwise the
// rows show dashes. Enabled netplay can add a track row.
ImVec4 tone_colour(LauncherVerdictTone tone, const LauncherTheme *th) {
  switch (tone) {
  case kToneOk: return ImVec4(th->ok.r, th->ok.g, th->ok.b, th->ok.a);
  case kToneWarn: return ImVec4(th->warn.r, th->warn.g, th->warn.b, th->warn.a);
  case kToneFail: return ImVec4(0.945f, 0.322f, 0.322f, 1.0f);
  default: return ImVec4(th->text_dim.r, th->text_dim.g, th->text_dim.b, th->text_dim.a);
  }
}

const LauncherTexture &icon_texture(LauncherVerdictIcon icon) {
  switch (icon) {
  case kVerdictIconOk: return launcher_ui::g_verdict_ok;
  case kVerdictIconWarn: return launcher_ui::g_verdict_warn;
  case kVerdictIconBad: return launcher_ui::g_verdict_bad;
  default: return launcher_ui::g_verdict_none;
  }
}

void draw_heading(const LauncherModel *m, const LauncherTheme *th, float width) {
  const LauncherVerdictLook look = launcher_verdict_look(m);
  const bool selected = m->rom_set && m->rom_path[0];
  const LauncherTexture &t = icon_texture(look.icon);
  const float lh = ImGui::GetTextLineHeight();
  const bool loaded = t.id != 0 && t.width > 0;
  // A loaded icon is 1.35 lines high and keeps its shape: with 20-pixel lines a 64x32 texture is
  // drawn 54x27. A texture height of 0 would divide by zero, so it gives a square instead.
  const float ih = loaded ? 1.35f * lh : lh;
  const float iw = loaded ? (t.height > 0 ? ih * float(t.width) / float(t.height) : ih) : lh;
  const float tw = ImGui::CalcTextSize(look.text).x;
  const float start = ImGui::GetCursorPosX();
  // Centres icon, gap and text as one group: in a width of 400, 27 + 6 + 167 leaves an offset of
  // 100. A group too wide to fit starts at the left edge instead of moving off it.
  const float offset = (width - (iw + 6.0f + tw)) / 2.0f;
  if (offset > 0.0f) ImGui::SetCursorPosX(start + offset);
  // Saved before the icon is drawn, so the text can be lowered by half the height difference: 3.5
  // pixels for a 27-pixel icon and 20-pixel text.
  const float top = ImGui::GetCursorPosY();
  if (loaded)
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t.id)), ImVec2(iw, ih));
  else if (selected)
    state_mark(m->disc_result.verdict == 1, th);
  else
    ImGui::Dummy(ImVec2(lh, lh));
  ImGui::SameLine(0.0f, 6.0f);
  ImGui::SetCursorPosY(top + (ih - lh) / 2.0f);
  ImGui::TextColored(tone_colour(look.tone, th), "%s", look.text);
}

} // namespace

void draw_verdict_block(const LauncherModel *m, const LauncherTheme *th, float width) {
  // Rows stay on one line even inside a wrapping dialog.
  ImGui::PushTextWrapPos(-1.0f);
  draw_heading(m, th, width);
  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  const bool selected = m->rom_set && m->rom_path[0];
  if (!ImGui::BeginTable("verdict_checklist", 3, ImGuiTableFlags_None, ImVec2(width, 0.0f))) return;
  ImGui::TableSetupColumn("k", ImGuiTableColumnFlags_WidthFixed, 76.0f);
  ImGui::TableSetupColumn("v", ImGuiTableColumnFlags_WidthStretch);
  ImGui::TableSetupColumn("m", ImGuiTableColumnFlags_WidthFixed, 28.0f);
  const VorlinLauncherCDiscVerify &d = m->disc_result;
  if (selected) {
    // A serial the disc does not verify under is the one expected, not one
    // read: no mark for it.
    kv_row("Serial", d.serial[0] ? d.serial : "\u2014", th, true, launcher_serial_marked(&d));
    kv_row("Region", d.region[0] ? d.region : "\u2014", th, true, d.region[0] != 0);
    kv_row("ISO header", d.iso_ok ? "OK" : "Mismatch", th, true, d.iso_ok != 0);
  } else {
    kv_row("Serial", "\u2014", th, false, false);
    kv_row("Region", "\u2014", th, false, false);
    kv_row("ISO header", "\u2014", th, false, false);
  }
  const bool tracks = selected && m->netplay_enabled;
  // With a message but no count the row still appears, showing a dash.
  if (tracks && (d.track_count > 0 || d.message[0])) {
    char count[16] = "\u2014";
    if (d.track_count > 0) std::snprintf(count, sizeof count, "%d", int(d.track_count));
    kv_row("Tracks", count, th, true, d.tracks_ok != 0);
  }
  ImGui::EndTable();
  ImGui::PopTextWrapPos();
  // A disc that failed its check says why, as the command line would.
  if (selected && d.verdict == 3 && d.message[0]) {
    // The wrap position is an x inside the window, not a width, hence the cursor's x is added.
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::TextColored(tone_colour(kToneFail, th), "%s", d.message);
    ImGui::PopTextWrapPos();
  } else if (tracks && d.message[0] && !d.tracks_ok) {
    // Reached when the disc did not already show its failure above, so the same message is not
    // drawn twice. Here it is a warning about the tracks.
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::TextColored(tone_colour(kToneWarn, th), "%s", d.message);
    ImGui::PopTextWrapPos();
  }
}
