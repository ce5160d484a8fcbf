// The Netplay view's dialogs: player name, lobby server, hosting a lobby,
// a locked lobby's password and joining by address.
#include <imgui.h>

#include <cstdio>
#include <cstring>

#include "launcher/netplay/netplay.h"
#include "launcher/netplay/netplay_rules.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// Opens `title` while its request is set; false when it is not drawn.
bool begin_modal(const char *title, bool *request, float width) {
  // The request flag is the single source of truth: while it is set the popup is opened again if
  // needed, and while it is clear nothing is drawn. A caller that gets true must finish with
  // end_modal; one that gets false must not, because ImGui's EndPopup is only valid after a
  // successful begin.
  if (!*request) return false;
  if (!ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  // Centred only when it appears, so the player can drag the dialog afterwards.
  ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
  // A width of 0 leaves the size to the contents; otherwise the width is set and a height of 0
  // still fits the contents.
  if (width > 0.0f) ImGui::SetNextWindowSize(ImVec2(width, 0.0f));
  // If ImGui does not show the popup, the request is dropped below, so it is not reopened on the
  // next frame.
  if (ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return true;
  *request = false;
  return false;
}

// Clears the request together with the popup. Closing the popup alone would let begin_modal open
// it again on the next frame.
void end_modal(bool *request, bool close) {
  if (close) {
    *request = false;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

// Draws a button greyed out when not enabled, and reports a press only when enabled. The button
// remains ImGui's last item, so a caller can still test hovering after the call.
bool disabled_button(const char *label, bool enabled, float width) {
  if (!enabled) ImGui::BeginDisabled(true);
  const bool pressed = ImGui::Button(label, ImVec2(width, 0.0f));
  if (!enabled) ImGui::EndDisabled();
  return pressed && enabled;
}

void draw_player_name(LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb) {
  if (!begin_modal("Player Name", &g_np.want_player_name, 0.0f)) return;
  ImGui::SetNextItemWidth(320.0f);
  const bool enter = ImGui::InputText("##player_name", g_np.name_edit, sizeof g_np.name_edit,
                                      ImGuiInputTextFlags_EnterReturnsTrue);
  bool close = false;
  if (ImGui::Button("Cancel", ImVec2(120.0f, 0.0f))) {
    // The edit buffer outlives the dialog, so Cancel puts the saved name back; otherwise the
    // abandoned text would show on the next opening.
    std::snprintf(g_np.name_edit, sizeof g_np.name_edit, "%s", m->net_player_name);
    // With no saved name, Cancel also leaves for the dashboard, so the Netplay view is not kept
    // open without a player name.
    if (!m->net_player_name[0]) launcher_model_set_view(m, kViewDashboard);
    close = true;
  }
  ImGui::SameLine();
  const bool save = disabled_button("Save", g_np.name_edit[0] != 0, 120.0f);
  // Enter bypasses the greyed Save button, so the empty check is repeated here.
  if ((save || enter) && g_np.name_edit[0]) {
    char old_default[96];
    // Must be built before net_player_name is overwritten, since it is how an untouched default is
    // recognised. Renaming Ann to Bo turns "Ann's Lobby" into "Bo's Lobby", while a custom "Friday
    // games" is kept. An empty lobby name also gets the new default.
    std::snprintf(old_default, sizeof old_default, "%s's Lobby", m->net_player_name);
    if (!m->net_lobby_name[0] || std::strcmp(m->net_lobby_name, old_default) == 0)
      std::snprintf(m->net_lobby_name, sizeof m->net_lobby_name, "%s's Lobby", g_np.name_edit);
    std::snprintf(m->net_player_name, sizeof m->net_player_name, "%s", g_np.name_edit);
    if (cb->set_player_name) cb->set_player_name(cb->user_data, m->net_player_name);
    close = true;
  }
  end_modal(&g_np.want_player_name, close);
}

void draw_network_settings(LauncherModel *m, const LauncherTheme *th,
                           const VorlinLauncherCNetplayCallbacks *cb) {
  if (!begin_modal("Network Settings", &g_np.want_network_settings, 520.0f)) return;
  ImGui::TextColored(theme_colour(th->text_dim), "Lobby server URL");
  ImGui::SetNextItemWidth(440.0f);
  const bool enter = ImGui::InputText("##lobby_server_url", g_np.lobby_url, sizeof g_np.lobby_url,
                                      ImGuiInputTextFlags_EnterReturnsTrue);
  bool close = false;
  if (ImGui::Button("Cancel", ImVec2(120.0f, 0.0f))) {
    // Reloads the address from the service, dropping the unsaved edit; without the getter or a
    // result the field becomes empty.
    const char *url = cb->lobby_url_get ? cb->lobby_url_get(cb->user_data) : nullptr;
    std::snprintf(g_np.lobby_url, sizeof g_np.lobby_url, "%s", url ? url : "");
    close = true;
  }
  ImGui::SameLine();
  const bool save = disabled_button("Save", g_np.lobby_url[0] != 0, 120.0f);
  if ((save || enter) && g_np.lobby_url[0]) {
    // The service gets the new URL before the settings are saved and the reconnect starts, so
    // np_reconnect runs with the new value already set.
    if (cb->lobby_url_set) cb->lobby_url_set(cb->user_data, g_np.lobby_url);
    np_save_network_settings(m);
    np_reconnect(m);
    close = true;
  }
  end_modal(&g_np.want_network_settings, close);
}

void draw_host_kind_and_seats(LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb) {
  // When the service supports lobby types, the type decides the seat count and the player cannot
  // pick one. Otherwise the choice runs from 2 to the game's own seats.
  const bool kinds = cb->lobby_kinds_supported && cb->lobby_kinds_supported(cb->user_data);
  const int game_seats = np_seats_for_players(m->host.player_count);
  const char *note = nullptr;
  if (kinds) {
    const int kind = cb->lobby_kind_get ? cb->lobby_kind_get(cb->user_data) : 0;
    ImGui::TextUnformatted("Lobby Type");
    ImGui::SetNextItemWidth(220.0f);
    static const char *const kKinds[] = {"Standard \u2014 1 console, 2 players",
                                         "PSX-Link \u2014 2 consoles, 4 players"};
    // Any kind other than 1 is shown as Standard.
    if (ImGui::BeginCombo("##host_lobby_kind", kKinds[kind == 1 ? 1 : 0])) {
      for (int k = 0; k < 2; ++k)
        if (ImGui::Selectable(kKinds[k], kind == k) && cb->lobby_kind_set) cb->lobby_kind_set(cb->user_data, k);
      ImGui::EndCombo();
    }
    if (kind == 1) {
      ImGui::SameLine();
      ImGui::TextUnformatted("P1/P2 on console A, P3/P4 on console B");
    }
    // Rewritten on every frame from the kind, 4 for kind 1 and 2 otherwise. A new selection in the
    // combo above was made after kind was read, so it reaches this value on the next frame.
    m->net_max_players = kind == 1 ? 4 : 2;
    note = kind == 1 ? "(set by lobby type)" : "(one console seats 2)";
  }
  // Below three seats there is nothing to choose, so the combo is locked for such games as well.
  const bool fixed = kinds || game_seats < 3;
  // Brings a value left from elsewhere into range: with 4 seats, 1 becomes 2, 8 becomes 4 and 3
  // stays.
  if (!fixed) m->net_max_players = m->net_max_players < 2 ? 2 : m->net_max_players > game_seats ? game_seats : m->net_max_players;
  ImGui::TextUnformatted("Max Players");
  ImGui::SetNextItemWidth(140.0f);
  if (fixed) ImGui::BeginDisabled(true);
  char preview[16];
  std::snprintf(preview, sizeof preview, "%d", m->net_max_players);
  if (ImGui::BeginCombo("##host_max_players", preview)) {
    for (int n = 2; n <= game_seats; ++n) {
      char item[16];
      std::snprintf(item, sizeof item, "%d", n);
      if (ImGui::Selectable(item, m->net_max_players == n)) m->net_max_players = n;
    }
    ImGui::EndCombo();
  }
  if (fixed) {
    ImGui::EndDisabled();
    ImGui::SameLine();
    // The note is set only for lobby types; a null note means the game's own seat count locked the
    // combo.
    ImGui::TextUnformatted(note ? note : "(this game is 2-player)");
  }
}

void draw_host_address(LauncherModel *m) {
  if (!ImGui::BeginTable("##host_lan_conn", 2, ImGuiTableFlags_SizingFixedFit)) return;
  ImGui::TableSetupColumn("ip", ImGuiTableColumnFlags_WidthFixed, 300.0f);
  ImGui::TableSetupColumn("port", ImGuiTableColumnFlags_WidthFixed, 120.0f);
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  ImGui::TextUnformatted("Advertised IP Address");
  ImGui::TableSetColumnIndex(1);
  ImGui::TextUnformatted("Port");
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  ImGui::SetNextItemWidth(-1.0f);
  // With no address or a single one there is nothing to pick, so the field is plain read-only
  // text. Two or more turn it into a list.
  if (g_np.address_count < 2) {
    ImGui::InputText("##host_ip", g_np.host_ip, sizeof g_np.host_ip, ImGuiInputTextFlags_ReadOnly);
  } else if (ImGui::BeginCombo("##host_ip", g_np.host_ip)) {
    for (int i = 0; i < g_np.address_count; ++i) {
      const VorlinLauncherCNetplayAddress &a = g_np.addresses[i];
      // Both fields whole, then " (", ")", "##" and the index.
      char item[sizeof a.address + sizeof a.label + 16];
      // ImGui hides the text from "##" on but counts it in the widget ID, so the index keeps
      // entries with the same text apart.
      if (a.label[0])
        std::snprintf(item, sizeof item, "%s (%s)##%d", a.address, a.label, i);
      else
        std::snprintf(item, sizeof item, "%s##%d", a.address, i);
      if (ImGui::Selectable(item, std::strcmp(a.address, g_np.host_ip) == 0)) {
        std::snprintf(g_np.host_ip, sizeof g_np.host_ip, "%s", a.address);
        // The pick is stored twice: host_ip is what this dialog shows and checks, and preferred_ip
        // records the player's explicit choice before the settings are saved.
        std::snprintf(g_np.preferred_ip, sizeof g_np.preferred_ip, "%s", a.address);
        np_save_network_settings(m);
      }
    }
    ImGui::EndCombo();
  }
  ImGui::TableSetColumnIndex(1);
  ImGui::SetNextItemWidth(-1.0f);
  // InputText returns true on each edit, so the port is saved as it is typed, including half-typed
  // values. Whether it can be used is decided later by np_create_allowed.
  if (ImGui::InputText("##host_port", m->net_port, sizeof m->net_port, ImGuiInputTextFlags_CharsDecimal))
    np_save_network_settings(m);
  ImGui::EndTable();
}

void draw_host_lobby(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCNetplayCallbacks *cb) {
  // Runs before begin_modal returns early, so the last failure is wiped while the dialog is closed
  // and does not greet the next opening.
  if (!g_np.want_host_lobby) g_np.host_create_status[0] = 0;
  if (!begin_modal("Host Lobby", &g_np.want_host_lobby, 520.0f)) return;
  ImGui::TextUnformatted("Lobby name");
  ImGui::SetNextItemWidth(430.0f);
  ImGui::InputText("##host_lobby_name", m->net_lobby_name, sizeof m->net_lobby_name);
  draw_host_kind_and_seats(m, cb);
  // The checkbox returns true only on the frame it changes. Addresses are looked up when it is
  // switched on and none are known, not on every frame.
  if (ImGui::Checkbox("LAN/Direct IP Only", &g_np.lan_only) && g_np.lan_only && !g_np.address_count)
    np_refresh_host_ip(m);
  draw_host_address(m);
  ImGui::TextUnformatted("Password (optional)");
  ImGui::SetNextItemWidth(430.0f);
  ImGui::InputText("##host_password", g_np.host_password, sizeof g_np.host_password,
                   ImGuiInputTextFlags_Password);
  if (g_np.host_create_status[0])
    ImGui::TextColored(theme_colour(th->warn), "%s", g_np.host_create_status);
  bool close = false;
  if (ImGui::Button("Cancel", ImVec2(120.0f, 0.0f))) {
    // g_np.status is shared with the join dialogs and the room, so Cancel clears it for them too.
    g_np.status[0] = 0;
    close = true;
  }
  ImGui::SameLine();
  const bool disc_ok = launcher_model_netplay_disc_ok(m) != 0;
  const bool allowed = np_create_allowed(g_np.host_ip, m->net_port, disc_ok);
  // np_create_lobby runs only on an enabled press, and the dialog closes only if it succeeds; on
  // failure it stays open with the fields intact.
  if (disabled_button("Create Lobby", allowed, 150.0f) && np_create_lobby(m)) close = true;
  // Refers to the Create Lobby button just drawn. AllowWhenDisabled is needed because ImGui
  // reports no hover for disabled items. The tooltip explains only the disc condition, not a
  // refused address or port.
  if (!disc_ok && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", m->disc_result.message[0] ? m->disc_result.message
                                                      : "Mount the supported .cue dump for netplay.");
  end_modal(&g_np.want_host_lobby, close);
}

void draw_join_lobby(LauncherModel *m, const LauncherTheme *th) {
  if (!begin_modal("Join Lobby", &g_np.want_join_lobby, 0.0f)) return;
  ImGui::SetNextItemWidth(320.0f);
  ImGui::InputText("Password", g_np.join_password, sizeof g_np.join_password,
                   ImGuiInputTextFlags_Password);
  if (g_np.status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", g_np.status);
  bool close = ImGui::Button("Cancel", ImVec2(120.0f, 0.0f));
  ImGui::SameLine();
  // A failed join keeps the dialog open, so the password can be corrected and the status line
  // above can show a message.
  if (ImGui::Button("Join", ImVec2(120.0f, 0.0f)) && np_join_locked(m)) close = true;
  end_modal(&g_np.want_join_lobby, close);
}

void draw_join_direct(LauncherModel *m, const LauncherTheme *th) {
  if (!begin_modal("Join Direct", &g_np.want_join_direct, 0.0f)) return;
  // The window sizes itself to its contents, so the long text needs a fixed wrap position;
  // TextWrapped keeps one that is already set.
  ImGui::PushTextWrapPos(520.0f);
  ImGui::TextWrapped(
      "Join a LAN/Direct IP lobby by IP (or pick a LAN row from the lobby list after Refresh "
      "\u2014 hosts announce via UDP broadcast). The host must create with LAN/Direct IP Only "
      "checked and keep the waiting room open. Use their LAN IP on the same network, or their "
      "Public IP with UDP port-forwarded to the host PC. Online (Ruvk) lobbies: join from the "
      "server list instead.");
  ImGui::PopTextWrapPos();
  ImGui::SetNextItemWidth(280.0f);
  ImGui::InputText("Host IP", m->net_address, sizeof m->net_address);
  ImGui::SetNextItemWidth(160.0f);
  ImGui::InputText("Port", g_np.direct_port, sizeof g_np.direct_port, ImGuiInputTextFlags_CharsDecimal);
  ImGui::SetNextItemWidth(280.0f);
  ImGui::InputText("Password (optional)", g_np.direct_password, sizeof g_np.direct_password,
                   ImGuiInputTextFlags_Password);
  if (g_np.status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", g_np.status);
  bool close = ImGui::Button("Cancel", ImVec2(120.0f, 0.0f));
  ImGui::SameLine();
  // The button is enabled only while np_join_direct_allowed accepts the address and port as typed.
  // As in the other dialogs, a failed attempt leaves the window open.
  if (disabled_button("Join Direct", np_join_direct_allowed(m->net_address, g_np.direct_port), 140.0f) &&
      np_join_direct(m))
    close = true;
  end_modal(&g_np.want_join_direct, close);
}

} // namespace

void draw_netplay_modals(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  // Without callbacks or a theme nothing is drawn, so the functions below use both without
  // checking. Single callbacks may still be null and are tested where they are called.
  if (!cb || !th) return;
  draw_player_name(m, cb);
  draw_network_settings(m, th, cb);
  draw_host_lobby(m, th, cb);
  draw_join_lobby(m, th);
  draw_join_direct(m, th);
  // Called on every frame whatever the requests say, because the room follows lobby membership and
  // also does the service's per-frame work.
  draw_netplay_room_modal(m, th);
}
