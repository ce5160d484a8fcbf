// The lobby room's dialogs: the mods of the match (picked by the host,
// fetched by guests) and the host's match settings.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/netplay/netplay.h"
#include "launcher/ui/mods/mod_rules.h"
#include "launcher/ui/mods/mod_widgets.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// The id doubles as the button label: ImGui shows the part before "##" and hashes the whole
// string, so two "?" buttons in one dialog stay separate as long as their suffixes differ. The
// click result is ignored; the tooltip depends on hover alone.
void help(const char *id, const char *text) {
  ImGui::SameLine();
  ImGui::SmallButton(id);
  if (!ImGui::IsItemHovered()) return;
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(360.0f);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

// Refers to whichever item was submitted last, so it has to be called directly after the widget it
// explains, before any SameLine text or other item is drawn.
void hover_help(const char *text) {
  if (!ImGui::IsItemHovered()) return;
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(360.0f);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

// Shows a guest the host's mod set as the netplay service reports it, then either the download
// controls or a confirmation. With either lobby mod callback absent, n is 0 and the list takes the
// vanilla wording.
void draw_guest_mods(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCNetplayCallbacks *cb) {
  void *u = cb->user_data;
  const int n = cb->lobby_mod_count && cb->lobby_mod_get ? cb->lobby_mod_count(u) : 0;
  bool other_dump = false;
  ImGui::BeginChild("##lobby_plan_list", ImVec2(520.0f, 260.0f), true);
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCNetplayLobbyMod mod{};
    if (!cb->lobby_mod_get(u, i, &mod)) continue;
    // The callback fills fixed-size arrays, so the last byte of each is forced to zero before they
    // reach %s and strstr, which would otherwise read past a completely filled buffer.
    mod.name[sizeof mod.name - 1] = mod.version[sizeof mod.version - 1] = mod.status[sizeof mod.status - 1] = 0;
    ImGui::TextColored(theme_colour(mod.installed ? th->ok : th->warn), "%s", mod.installed ? "OK" : "--");
    ImGui::SameLine();
    ImGui::TextUnformatted(mod.name);
    ImGui::SameLine();
    // An installed mod gets its version and perhaps the built-in tag. An absent one at version 1.2
    // with an empty status reads "1.2 — not installed"; a non-empty status replaces those last
    // words.
    ImGui::TextColored(theme_colour(th->text_dim), "%s%s%s%s", mod.version, mod.installed ? "" : "  \u2014 ",
                       mod.installed ? "" : (mod.status[0] ? mod.status : "not installed"),
                       mod.built_in ? "  [built-in]" : "");
    // The check is on the wording of the status text, so whatever produces that text must keep the
    // word "image" in it for the disc image warning below to appear.
    if (!mod.installed && std::strstr(mod.status, "image")) other_dump = true;
  }
  if (n <= 0) ImGui::TextUnformatted("The host has not enabled any mods \u2014 vanilla match.");
  ImGui::EndChild();
  // This total comes from its own callback and is not counted from the rows above, so a row
  // skipped by a failed get does not change it.
  const int missing = cb->missing_mod_count ? cb->missing_mod_count(u) : 0;
  if (missing > 0) {
    ImGui::TextColored(theme_colour(th->warn), "%d mod(s) unavailable. The match cannot start until they are.",
                       missing);
    if (other_dump) {
      ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->warn));
      ImGui::TextWrapped("One or more mods target a different dump of this game than yours. Downloading "
                         "will not help \u2014 the host and you need the same disc image.");
      ImGui::PopStyleColor();
    }
    // Fetching runs the host's code here: offered only when the service
    // itself provides the download.
    if (cb->download_start) {
      ImGui::TextColored(theme_colour(th->text_dim),
                         "Downloading runs the host's code on your machine. Only accept mods from a host "
                         "you trust.");
      // Values 0 to 99 mean a transfer is running. Anything else, including the -1 used when there
      // is no progress callback, brings back the download button: 42 draws a bar at 0.42, 100
      // draws the button.
      const int progress = cb->download_progress ? cb->download_progress(u) : -1;
      if (progress < 0 || progress > 99) {
        // A nonzero return from download_start means failure. The message goes into mod_status,
        // which draw_lobby_mods_modal prints below this list in the same frame.
        if (ImGui::Button("Download from host", ImVec2(200.0f, 0.0f)) && cb->download_start(u))
          std::snprintf(m->mod_status, sizeof m->mod_status, "%s",
                        "Could not start the download \u2014 ask the host to re-open the lobby, or "
                        "install the mods manually.");
      } else {
        ImGui::ProgressBar(float(progress) / 100.0f, ImVec2(320.0f, 0.0f));
        ImGui::SameLine();
        if (ImGui::Button("Cancel", ImVec2(100.0f, 0.0f)) && cb->download_cancel) cb->download_cancel(u);
      }
    }
  } else if (n > 0) {
    ImGui::TextColored(theme_colour(th->ok), "You have every mod this lobby needs.");
  }
  // Checked whatever the missing count is, so a failed transfer is still reported when the
  // branches above had nothing to fetch.
  char transfer[160] = "";
  if (cb->transfer_error_get && cb->transfer_error_get(u, transfer, sizeof transfer) && transfer[0]) {
    transfer[sizeof transfer - 1] = 0;
    ImGui::TextColored(theme_colour(th->warn), "Transfer failed: %s", transfer);
  }
}

// Lets the host toggle mod features and edit their options. The caller has already checked that
// m->mods is set. Nothing is cached here: each frame rereads the features from the provider, so a
// box shows what the provider reports, not what was last clicked.
void draw_host_mods(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCNetplayCallbacks *cb) {
  const VorlinLauncherCModProvider *p = m->mods;
  ImGui::BeginChild("##lobby_mod_list", ImVec2(520.0f, 300.0f), true);
  const int n = p->feature_count && p->feature_get ? p->feature_count(p->user_data) : 0;
  int enabled = 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModFeature f{};
    if (!p->feature_get(p->user_data, i, &f)) continue;
    enabled += f.enabled != 0;
    // Every row uses the same "##en" label, so the index is pushed to give each row's widgets
    // their own IDs.
    ImGui::PushID(i);
    bool on = f.enabled != 0;
    if (ImGui::Checkbox("##en", &on) && p->feature_enable) {
      // Here nonzero means success, the reverse of download_start. Only an accepted change is
      // announced to the netplay service; a refused one goes to mod_note_error.
      if (p->feature_enable(p->user_data, f.package_id, f.id, on ? 1 : 0)) {
        if (cb->lobby_mods_changed) cb->lobby_mods_changed(cb->user_data);
      } else {
        mod_note_error(m);
      }
    }
    if (f.has_diagnostic) {
      ImGui::SameLine();
      ImGui::TextColored(theme_colour(th->warn), "!");
      if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", f.diagnostic);
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(f.name);
    ImGui::SameLine();
    ImGui::TextColored(theme_colour(th->text_dim), "(%s %s)", f.package_name[0] ? f.package_name : f.package_id,
                       f.package_version);
    // f was read before the checkbox was handled, so the options of a feature enabled by this
    // click appear on the next frame, once the provider reports it as enabled.
    if (f.enabled && f.option_count > 0 && p->feature_option_get) {
      ImGui::Indent(24.0f);
      for (int o = 0; o < f.option_count; ++o) {
        VorlinLauncherCModOption opt{};
        if (p->feature_option_get(p->user_data, f.package_id, f.id, o, &opt)) draw_mod_feature_option(m, f, opt);
      }
      ImGui::Unindent(24.0f);
    }
    ImGui::PopID();
  }
  if (!enabled)
    ImGui::TextUnformatted(n > 0 ? "No mods enabled \u2014 vanilla match." : "No mod features installed.");
  ImGui::EndChild();
}

} // namespace

// The want_lobby_mods flag drives the dialog: it stays open while the flag is set, and both the
// title bar cross and the Close button clear it. OpenPopup and BeginPopupModal must run at the
// same ID stack level, which holds because both are called here inside the room's own popup.
void draw_lobby_mods_modal(LauncherModel *m, const LauncherTheme *th, bool host) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !m->mods || !g_np.want_lobby_mods) return;
  if (!ImGui::IsPopupOpen("Lobby Mods")) ImGui::OpenPopup("Lobby Mods");
  if (!ImGui::BeginPopupModal("Lobby Mods", &g_np.want_lobby_mods, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextUnformatted(host ? "Everyone in this lobby runs the mods you pick here."
                              : "The host picks this lobby's mods. You will run this set when the match starts.");
  if (host)
    draw_host_mods(m, th, cb);
  else
    draw_guest_mods(m, th, cb);
  if (m->mod_status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", m->mod_status);
  if (ImGui::Button("Close", ImVec2(120.0f, 0.0f))) g_np.want_lobby_mods = false;
  // CloseCurrentPopup acts on the popup being drawn, so it has to come before EndPopup. EndPopup
  // is still required on this path because BeginPopupModal returned true.
  if (!g_np.want_lobby_mods) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

// Edits the match settings held in g_np. The room's Settings button loads delay, prediction and
// rollback from the service before it raises want_lobby_settings, and each change made here is
// sent back at once, so Close has nothing left to apply.
void draw_lobby_settings_modal(LauncherModel *m, const LauncherTheme *) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !g_np.want_lobby_settings) return;
  void *u = cb->user_data;
  if (!ImGui::IsPopupOpen("Lobby Settings")) ImGui::OpenPopup("Lobby Settings");
  if (!ImGui::BeginPopupModal("Lobby Settings", &g_np.want_lobby_settings, ImGuiWindowFlags_AlwaysAutoResize))
    return;
  // The state stores whether rollback is on while the checkbox asks the opposite, so the value is
  // inverted on the way in and again on the way out.
  bool no_rollback = !g_np.rollback;
  if (ImGui::Checkbox("Disable Rollback", &no_rollback)) {
    g_np.rollback = !no_rollback;
    if (cb->rollback_enabled_set) cb->rollback_enabled_set(u, g_np.rollback);
  }
  hover_help("Off (default): invent missing remote inputs and correct with rollback episodes "
             "(match_caps.rollback=1).\n\nOn: force delay-sync for the match. Manual Input Prediction "
             "is locked out; only Input Delay applies.");
  ImGui::TextUnformatted("Manual Input Delay");
  ImGui::SameLine();
  ImGui::TextDisabled("(frames)");
  // Written straight into g_np without a callback. Within this dialog it decides whether the frame
  // field beside it can be edited.
  ImGui::Checkbox("##manual_input_delay", &g_np.manual_delay);
  hover_help("Off (default): at match start the host sets input delay from the highest peer latency "
             "in the lobby.\n\nOn: use the frame value to the right for every player.");
  ImGui::SameLine();
  if (!g_np.manual_delay) ImGui::BeginDisabled(true);
  ImGui::SetNextItemWidth(140.0f);
  if (ImGui::InputInt("##lobby_input_delay", &g_np.input_delay)) {
    // InputInt has already stored the raw entry, so it is saved before clamping and both values
    // are passed on. Typing 50 gives input_delay 20 and requested 50.
    const int requested = g_np.input_delay;
    g_np.input_delay = std::clamp(g_np.input_delay, 2, 20);
    if (cb->input_delay_set) cb->input_delay_set(u, g_np.input_delay, requested);
  }
  // BeginDisabled and EndDisabled must balance. The same flag guards both, and nothing between
  // them changes it. The help button follows so that it stays usable while the field is locked.
  if (!g_np.manual_delay) ImGui::EndDisabled();
  help("?##input_delay_help",
       "Committed input delay D (send lead / buffer).\n\nWith rollback (Disable Rollback off), auto D "
       "from max peer RTT (\u00a759/\u00a760 WAN-aware):\n  0\u201350 ms \u2192 3, 50\u201380 \u2192 4, 80\u2013120 \u2192 6,\n  "
       "120\u2013160 \u2192 7, then steps up (floor 3).\nForced TURN floors at 6 (lobby RTT "
       "underestimates the relay path).\n\nWith delay-sync (Disable Rollback on), auto D covers one-way "
       "RTT at 60 Hz plus a 3-frame jitter pad:\n  D = ceil(RTT_ms / 33.3) + 3  (min 3, max 20)\n\nToo "
       "low stalls when packets arrive late. Too high adds input lag for everyone.");
  ImGui::TextUnformatted("Manual Input Prediction");
  ImGui::SameLine();
  ImGui::TextDisabled("(frames)");
  // Two disabled blocks nest here: no rollback locks the checkbox and the field together, while
  // manual prediction being off locks just the field.
  if (!g_np.rollback) ImGui::BeginDisabled(true);
  ImGui::Checkbox("##manual_input_prediction", &g_np.manual_prediction);
  hover_help("Rollback invent runway P. Off (default): host sets P from peer RTT at match start. On: "
             "use the frame value to the right.\n\nLocked when Disable Rollback is on (delay-sync).");
  ImGui::SameLine();
  if (!g_np.manual_prediction) ImGui::BeginDisabled(true);
  ImGui::SetNextItemWidth(140.0f);
  if (ImGui::InputInt("##lobby_input_prediction", &g_np.input_prediction)) {
    const int requested = g_np.input_prediction;
    // The same scheme as for the delay, with the range 2 to 16: an entry of 1 becomes 2 and is
    // reported with requested 1.
    g_np.input_prediction = std::clamp(g_np.input_prediction, 2, 16);
    if (cb->input_prediction_set) cb->input_prediction_set(u, g_np.input_prediction, requested);
  }
  if (!g_np.manual_prediction) ImGui::EndDisabled();
  if (!g_np.rollback) ImGui::EndDisabled();
  help("?##input_prediction_help",
       "How far ahead of the remote tip a peer may invent hold-last inputs before stalling "
       "(phase_lock).\n\nTip: prediction should be 4 + delay.\n\nAuto (checkbox off): P = 4 + D "
       "(clamped 6..16).\nManual: keep the same relationship unless you are deliberately "
       "tuning.\n\nOutside this window the fast peer freezes until the buffer refills; sustained "
       "freezes raise delay.");
  if (launcher_model_multitap_analog_available(m)) {
    // Unlike the settings above, this one has no copy in g_np. It is read from the service each
    // frame, and a click has no effect without a setter.
    bool analog = cb->multitap_analog_get && cb->multitap_analog_get(u);
    if (ImGui::Checkbox("Multitap analog (hack)", &analog) && cb->multitap_analog_set)
      cb->multitap_analog_set(u, analog ? 1 : 0);
    hover_help("Host-enforced DualShock sticks on multitap tap seats for this match "
               "(match_caps.multitap_analog). Off = faithful digital taps. Peers apply the host setting "
               "at launch.");
  }
  if (ImGui::Button("Close", ImVec2(120.0f, 0.0f))) g_np.want_lobby_settings = false;
  if (!g_np.want_lobby_settings) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}
