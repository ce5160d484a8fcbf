// The lobby room shown while the player is in a lobby: its address, the
// match's mods, the seats, the host's settings and Play.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/netplay/netplay.h"
#include "launcher/ui/netplay/netplay_seats.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {


// Draws the lobby room as one modal popup and drives the netplay service while doing so.
// draw_netplay_room_modal runs each frame: it pumps the service, tries a pending launch, then
// closes or draws the popup by lobby membership. One seat snapshot is read per frame and handed to
// the seat list, buttons and readiness text, so they agree with each other. Flags and cached text
// live in the shared g_np; the buttons only set request flags there, and the dialogs are drawn
// later within the same popup.
void help(const char *text) {
  ImGui::SameLine();
  ImGui::Button("?", ImVec2(ImGui::GetFrameHeight(), ImGui::GetFrameHeight()));
  if (ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(360.0f);
    ImGui::TextUnformatted(text);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
}

void readonly_field(const char *id, const char *text, float width, const LauncherTheme *th) {
  // InputText wants a writable buffer even when read-only, so the text is copied; anything past
  // 255 characters is cut off. The field is used instead of plain text so that the player can
  // select and copy it.
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s", text);
  ImVec4 frame = theme_colour(th->frame);
  frame.x *= 0.65f;
  frame.y *= 0.65f;
  frame.z *= 0.65f;
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  for (ImGuiCol c : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
    ImGui::PushStyleColor(c, frame);
  ImGui::SetNextItemWidth(width);
  ImGui::InputText(id, buf, sizeof buf, ImGuiInputTextFlags_ReadOnly);
  // Four colours were pushed: the text and the three frame states. The count must follow any
  // change to the loop above.
  ImGui::PopStyleColor(4);
}

void draw_address(const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  if (g_np.lan_session) {
    // Splits at the last colon: "host:7000" gives "host" and "7000", and earlier colons stay in
    // the address part. Without a colon the whole text is the address and the port field falls
    // back to a fixed text.
    const char *colon = std::strrchr(g_np.lobby_address, ':');
    const std::string ip = colon ? std::string(g_np.lobby_address, size_t(colon - g_np.lobby_address))
                                 : std::string(g_np.lobby_address);
    ImGui::TextColored(theme_colour(th->text_dim), "LAN IP Address");
    readonly_field("##lobby_ip", ip.c_str(), 360.0f, th);
    ImGui::SameLine();
    readonly_field("##lobby_port", colon ? colon + 1 : "7777", 120.0f, th);
    if (!g_np.public_ip_fetched) {
      // Set before the call, so a failed lookup is not repeated on every frame.
      // draw_netplay_room_modal resets it once the player is out of the lobby.
      g_np.public_ip_fetched = true;
      if (!cb->public_address_get ||
          !cb->public_address_get(cb->user_data, g_np.public_ip, sizeof g_np.public_ip))
        std::snprintf(g_np.public_ip, sizeof g_np.public_ip, "Unavailable");
      // The callback fills a raw buffer, so the terminator is forced before the text is drawn.
      g_np.public_ip[sizeof g_np.public_ip - 1] = 0;
    }
    ImGui::TextColored(theme_colour(th->text_dim), "Public IP Address");
    readonly_field("##lobby_public_ip", g_np.public_ip, 440.0f, th);
    help("Direct IP over the internet needs UDP port forwarding on your router.\n\n1. On your "
         "router, forward the Port shown above (UDP) from the Public IP Address to this PC's LAN "
         "IP Address.\n2. Remote friends Join Direct with your Public IP and that Port.\n3. Players "
         "on your local network can keep using the LAN IP Address.\n\nRouter menus differ (Port "
         "Forwarding, Virtual Server, or NAT). Leave the lobby open while they connect.");
    return;
  }
  const char *url = cb->lobby_url_get ? cb->lobby_url_get(cb->user_data) : nullptr;
  ImGui::TextColored(theme_colour(th->text_dim), "Lobby Server");
  // Falls back to the address held in g_np when the service gives none.
  readonly_field("##lobby_server", url && url[0] ? url : g_np.lobby_url, 480.0f, th);
}

void draw_mods_line(const LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCModProvider *p = m->mods;
  int enabled = 0;
  std::string first;
  // Both callbacks must exist; otherwise the count is 0 and the line reads as a vanilla match.
  const int n = p && p->feature_count && p->feature_get ? p->feature_count(p->user_data) : 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModFeature f{};
    if (!p->feature_get(p->user_data, i, &f) || !f.enabled) continue;
    // The post-increment makes only the first enabled feature store its name. With three enabled
    // the line reads "Mods: A +2 more".
    if (!enabled++) first = f.name;
  }
  if (!enabled)
    ImGui::TextColored(theme_colour(th->text_dim), "Mods: vanilla match.");
  else if (enabled == 1)
    ImGui::TextColored(theme_colour(th->link), "Mods: %s", first.c_str());
  else
    ImGui::TextColored(theme_colour(th->link), "Mods: %s +%d more", first.c_str(), enabled - 1);
}

void draw_buttons(LauncherModel *m, const Seats &s, const VorlinLauncherCNetplayCallbacks *cb,
                  const LauncherTheme *th) {
  void *u = cb->user_data;
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.72f, 0.20f, 0.24f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.84f, 0.28f, 0.32f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.58f, 0.14f, 0.18f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  const bool leave = ImGui::Button("Leave Lobby", ImVec2(130.0f, 36.0f));
  ImGui::PopStyleColor(4);
  // Returns at once so that no host action can follow in the same frame. The popup is only marked
  // closed here; the caller still ends it.
  if (leave) {
    np_leave_room(m);
    ImGui::CloseCurrentPopup();
    return;
  }
  if (s.host) {
    ImGui::SameLine();
    if (ImGui::Button("Settings", ImVec2(110.0f, 36.0f))) {
      // Loads the dialog's working values from the service when Settings is pressed, so earlier
      // unsaved edits are replaced. The clamps hold the delay to 2..20 and the prediction to
      // 2..16: a delay of 0 becomes 2 and 25 becomes 20. Missing getters give 2 and 6.
      g_np.input_delay = std::clamp(cb->input_delay_get ? cb->input_delay_get(u) : 2, 2, 20);
      g_np.input_prediction = std::clamp(cb->input_prediction_get ? cb->input_prediction_get(u) : 6, 2, 16);
      // A missing getter counts as rollback on, unlike the two online flags below, which then
      // count as off.
      g_np.rollback = !cb->rollback_enabled_get || cb->rollback_enabled_get(u);
      // In a LAN session the two online values are left as they were.
      if (!g_np.lan_session) {
        g_np.online_flag = cb->online_flag_get && cb->online_flag_get(u);
        g_np.forced_relay = cb->forced_relay_get && cb->forced_relay_get(u);
      }
      g_np.want_lobby_settings = true;
    }
  }
  if (m->mods) {
    ImGui::SameLine();
    if (ImGui::Button(s.host ? "Mods" : "View Mods", ImVec2(110.0f, 36.0f))) g_np.want_lobby_mods = true;
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", s.host ? "Pick the mods everyone in this lobby will run"
                                     : "See the mods the host has enabled for this lobby");
  }
  if (!s.host) return;
  // Puts the 150-pixel Play button at the right edge, but never left of where the row has already
  // reached.
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - 150.0f));
  const std::string waiting = waiting_on(s);
  // The host can start only with two or more seats taken and nobody named by waiting_on.
  const bool ready = s.occupied >= 2 && waiting.empty();
  const ImVec4 ok = theme_colour(th->ok);
  auto scaled = [&](float f) {
    // Each channel is capped at 1 because the hover shade brightens: 0.9 * 1.15 = 1.035 becomes
    // 1.0.
    return ImVec4(std::min(ok.x * f, 1.0f), std::min(ok.y * f, 1.0f), std::min(ok.z * f, 1.0f), 1.0f);
  };
  ImGui::PushStyleColor(ImGuiCol_Button, scaled(1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, scaled(1.15f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, scaled(0.85f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  if (!ready) ImGui::BeginDisabled(true);
  const bool play = ImGui::Button("\u25B6 Play", ImVec2(150.0f, 36.0f));
  if (!ready) ImGui::EndDisabled();
  ImGui::PopStyleColor(4);
  // Disabled items report no hover by default, so the flag is what lets the reason appear. Too few
  // players is reported before missing mods.
  if (!ready && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", s.occupied < 2 ? "Waiting for another player to join"
                                           : "Waiting for every player to install this lobby's mods");
  if (!play || !ready) return;
  // Finds the slowest other player: latencies of 40 and 85 pass 85 on to np_room_start. Empty
  // seats and the host's own are skipped, and the value stays 0 if nobody has a positive latency.
  int highest = 0;
  for (const auto &mb : s.seat)
    if (mb.name[0] && !mb.is_self && mb.latency_ms > highest) highest = mb.latency_ms;
  np_room_start(m, highest);
}

void draw_mod_readiness(const LauncherModel *m, const Seats &s, const VorlinLauncherCNetplayCallbacks *cb,
                        const LauncherTheme *th) {
  // Without a mod provider or a lobby mod count there is nothing to report, so nothing is drawn.
  if (!m->mods || !cb->lobby_mod_count) return;
  if (cb->lobby_mod_count(cb->user_data) <= 0) {
    ImGui::TextColored(theme_colour(th->text_dim), "No mods required \u2014 vanilla match.");
    return;
  }
  // Uses the same waiting_on result as the Play button, so this text and the button's state match
  // within a frame.
  const std::string waiting = waiting_on(s);
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(waiting.empty() ? th->ok : th->warn));
  if (waiting.empty())
    ImGui::TextWrapped("All players have this lobby's mods installed and are ready.");
  else
    ImGui::TextWrapped("Waiting on: %s \u2014 this lobby's mods are not confirmed installed there yet. "
                       "They can open 'View Mods' to download them from the host. The match cannot "
                       "start until then.",
                       waiting.c_str());
  ImGui::PopStyleColor();
  ImGui::TextColored(theme_colour(th->text_dim),
                     "Mods are code that runs on your machine. Only download them from a host you trust.");
}

// Handles both sides of a seat swap: a popup for a request made to this player, and a status line
// for a request this player made. It must run inside the room popup so that the question stacks on
// top of it.
void draw_swap(const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  void *u = cb->user_data;
  char name[64] = "";
  int seat = 0;
  const bool asked = cb->swap_request_get && cb->swap_request_get(u, name, &seat);
  // Guarantees a terminated name, whatever the callback wrote into the buffer.
  name[sizeof name - 1] = 0;
  if (asked && !ImGui::IsPopupOpen("Swap seats?")) ImGui::OpenPopup("Swap seats?");
  if (ImGui::BeginPopupModal("Swap seats?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("%s wants to swap seats with you.", name[0] ? name : "Another player");
    // Seats count from 0 and are shown from 1, so seat 2 reads P3. A value outside 0..7 is shown
    // as P1.
    ImGui::TextColored(theme_colour(th->text_dim), "They are in P%d; you would move there.",
                       (seat >= 0 && seat < 8 ? seat : 0) + 1);
    // If the request is gone, the popup closes itself without sending an answer.
    bool close = !asked;
    if (ImGui::Button("Swap", ImVec2(120.0f, 0.0f)) && cb->swap_answer) {
      cb->swap_answer(u, 1);
      close = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Keep my seat", ImVec2(140.0f, 0.0f)) && cb->swap_answer) {
      cb->swap_answer(u, 0);
      close = true;
    }
    if (close) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  // A refusal (-1) stays on screen until OK clears it, 2 is cleared at once without a message, 1
  // shows the waiting text, and other values draw nothing.
  const int result = cb->swap_result ? cb->swap_result(u) : 0;
  if (result == -1) {
    ImGui::TextColored(theme_colour(th->warn), "That player kept their seat.");
    ImGui::SameLine();
    if (ImGui::SmallButton("OK##swapres") && cb->swap_result_clear) cb->swap_result_clear(u);
  } else if (result == 2 && cb->swap_result_clear) {
    cb->swap_result_clear(u);
  } else if (result == 1) {
    ImGui::TextColored(theme_colour(th->text_dim), "Waiting for the other player to accept the seat swap\u2026");
  }
}

} // namespace

void draw_netplay_room_modal(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !th) return;
  void *u = cb->user_data;
  // Pumped before any state is read, so the checks below see what this call brought in. It also
  // runs with no lobby open.
  if (cb->pump) cb->pump(u);
  np_ingest_last_error(m, cb);
  // Checked before the membership test, so a ready launch is tried even if the service no longer
  // reports a lobby.
  if (cb->launch_ready && cb->launch_ready(u)) np_try_launch(m);
  // Without the callback, the LAN session flag alone decides.
  const bool in_lobby = cb->in_lobby ? cb->in_lobby(u) != 0 : g_np.lan_session;
  if (!in_lobby) {
    // Resets the per-lobby state on each frame outside a lobby, so the next one starts with its
    // dialogs closed and looks up the public address afresh.
    g_np.lan_session = false;
    g_np.want_lobby_settings = g_np.want_lobby_mods = false;
    g_np.public_ip_fetched = false;
    // CloseCurrentPopup acts on the popup being drawn, so the room is begun once more just to
    // close it.
    if (ImGui::IsPopupOpen("LOBBY") && ImGui::BeginPopupModal("LOBBY")) {
      ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
    return;
  }
  if (!ImGui::IsPopupOpen("LOBBY")) ImGui::OpenPopup("LOBBY");
  // Centred on every frame, as the height changes with the contents and the window cannot be
  // moved.
  ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(640.0f, 0.0f));
  if (!ImGui::BeginPopupModal("LOBBY", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize))
    return;
  draw_address(cb, th);
  ImGui::Separator();
  draw_mods_line(m, th);
  if (g_np.status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", g_np.status);
  const Seats seats = read_seats(m, cb);
  draw_seats(seats, cb, th);
  draw_bios_notice(seats, th);
  draw_buttons(m, seats, cb, th);
  draw_mod_readiness(m, seats, cb, th);
  draw_swap(cb, th);
  // Both dialogs are drawn before EndPopup so that they nest inside the room; opened outside it
  // they would not stack above this modal.
  draw_lobby_mods_modal(m, th, seats.host);
  draw_lobby_settings_modal(m, th);
  ImGui::EndPopup();
}
