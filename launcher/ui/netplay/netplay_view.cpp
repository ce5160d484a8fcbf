// The Netplay view: the lobby list of the lobby server and the local
// network, with its footer actions.
#include "launcher/ui/netplay/netplay.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>

#include "launcher/netplay/netplay.h"
#include "launcher/netplay/netplay_rules.h"
#include "launcher/ui/page/page_rules.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// Lives as long as the process, so the name prompt is raised by the view once per run and does not
// return every frame for a player who leaves the name empty.
bool s_player_name_asked = false;

bool starts_with(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// Prepares the Netplay state the first time the view is drawn. The flag is set before the loading
// calls, so they run once whatever their outcome.
void first_visit(LauncherModel *m) {
  if (g_np.network_settings_loaded) return;
  if (!g_np.started) np_state_init(m);
  g_np.network_settings_loaded = true;
  np_load_network_settings(m);
  np_refresh_host_ip(m);
}

// Retires the "Connecting" message when it no longer holds. It is cleared once connected and
// becomes an error when a requested attempt has ended with no connection; while the attempt is
// running it stays. Other messages are left alone, because the text is tested first.
void keep_status(const VorlinLauncherCNetplayCallbacks *cb) {
  void *u = cb->user_data;
  const bool connected = cb->is_connected && cb->is_connected(u);
  const bool connecting = cb->is_connecting && cb->is_connecting(u);
  // Matches the beginning of the text written by draw_netplay_button, so rewording that message
  // means changing this prefix as well.
  if (connected && starts_with(g_np.status, "Connecting"))
    g_np.status[0] = 0;
  else if (!connected && !connecting && g_np.connect_requested && starts_with(g_np.status, "Connecting"))
    std::snprintf(g_np.status, sizeof g_np.status, "Could not reach lobby server.");
}

// Repeats the disc check behind the Join button and explains a refusal in the status line,
// preferring the message from the disc check over the general one.
void join_clicked(LauncherModel *m, int index) {
  if (!launcher_model_netplay_disc_ok(m)) {
    np_copy(g_np.status, m->disc_result.message[0] ? m->disc_result.message
                                                   : "Mount the supported .cue dump before joining.");
    return;
  }
  g_np.selected_lobby = index;
  // Cleared before the join so that an old message is not mistaken for the result of this attempt.
  g_np.status[0] = 0;
  np_join_selected(m);
}

// Draws one lobby as a selectable strip across all columns with the cell contents laid over it.
// The index i is the service's own lobby index and is what selected_lobby stores.
void draw_lobby_row(LauncherModel *m, const LauncherTheme *th, int i,
                    const VorlinLauncherCNetplayLobby &l) {
  ImGui::PushID(i);
  ImGui::TableNextRow(0, 48.0f);
  ImGui::TableSetColumnIndex(0);
  // Centres a text line in the 48 pixel row: a 16 pixel line is moved down by 16. The top is taken
  // before the Selectable is drawn, as that item moves the cursor.
  const float text_dy = (48.0f - ImGui::GetTextLineHeight()) / 2.0f;
  const float top = ImGui::GetCursorPosY();
  if (ImGui::Selectable("##lobby_row", g_np.selected_lobby == i,
                        ImGuiSelectableFlags_SpanAllColumns | ImGuiSelectableFlags_AllowDoubleClick |
                            ImGuiSelectableFlags_AllowItemOverlap,
                        ImVec2(0.0f, 48.0f))) {
    g_np.selected_lobby = i;
    g_np.status[0] = 0;
    // AllowDoubleClick makes the Selectable report the second click too: a single click selects, a
    // double click also joins.
    if (ImGui::IsMouseDoubleClicked(0)) np_join_selected(m);
  }
  ImGui::SameLine();
  ImGui::SetCursorPosY(top + text_dy);
  const char *tags = l.kind == 1 ? (l.locked ? "  [PSX-Link] [locked]" : "  [PSX-Link]")
                                 : (l.locked ? "  [locked]" : "");
  ImGui::Text("%s%s", l.name[0] ? l.name : "Unnamed lobby", tags);
  ImGui::TableSetColumnIndex(1);
  ImGui::SetCursorPosY(top + text_dy);
  if (l.game[0])
    ImGui::TextUnformatted(l.game);
  else
    ImGui::TextColored(theme_colour(th->text_dim), "\u2014");
  ImGui::TableSetColumnIndex(2);
  ImGui::SetCursorPosY(top + text_dy);
  ImGui::Text("%d / %d", l.players, l.max_players);
  ImGui::TableSetColumnIndex(3);
  ImGui::SetCursorPosY(top + text_dy);
  char latency[32];
  np_latency_text(l.latency_ms, latency, sizeof latency);
  if (l.latency_ms < 0)
    ImGui::TextColored(theme_colour(th->text_dim), "%s", latency);
  else
    ImGui::TextUnformatted(latency);
  ImGui::TableSetColumnIndex(4);
  // The button is 72 by 30, so it sits 9 pixels below the row top and is centred in whatever width
  // the column offers.
  ImGui::SetCursorPosY(top + (48.0f - 30.0f) / 2.0f);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (ImGui::GetContentRegionAvail().x - 72.0f) / 2.0f);
  // Read once into a local, so that BeginDisabled and EndDisabled stay paired even though
  // join_clicked runs between them.
  const bool disc_ok = launcher_model_netplay_disc_ok(m) != 0;
  if (!disc_ok) ImGui::BeginDisabled(true);
  if (ImGui::Button("Join", ImVec2(72.0f, 30.0f))) join_clicked(m, i);
  if (!disc_ok) ImGui::EndDisabled();
  ImGui::PopID();
}

// Draws the status line and the lobby table. The cell padding is pushed before BeginTable and
// popped outside its block, so the style stack balances even when the table is not drawn.
void draw_lobbies(LauncherModel *m, const LauncherTheme *th, const VorlinLauncherCNetplayCallbacks *cb) {
  ImGui::BeginChild("netplay_lobbies", ImVec2(0.0f, 0.0f), false);
  ImGui::TextColored(theme_colour(th->link), "LOBBIES");
  if (g_np.status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", g_np.status);
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(14.0f, 6.0f));
  if (ImGui::BeginTable("netplay_lobby_table", 5, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH)) {
    ImGui::TableSetupColumn("Lobby", ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableSetupColumn("Game", ImGuiTableColumnFlags_WidthStretch, 0.7f);
    ImGui::TableSetupColumn("Players", ImGuiTableColumnFlags_WidthFixed, 72.0f);
    ImGui::TableSetupColumn("Latency", ImGuiTableColumnFlags_WidthFixed, 72.0f);
    ImGui::TableSetupColumn("Join", ImGuiTableColumnFlags_WidthFixed, 88.0f);
    ImGui::TableHeadersRow();
    const int n = cb->lobby_count ? cb->lobby_count(cb->user_data) : 0;
    int shown = 0;
    // A failed get skips the entry without renumbering the rest, so i remains valid for the
    // service. The count of drawn rows is kept apart and decides whether the placeholder row
    // appears.
    for (int i = 0; i < n && cb->lobby_get; ++i) {
      VorlinLauncherCNetplayLobby l{};
      if (!cb->lobby_get(cb->user_data, i, &l)) continue;
      l.name[sizeof l.name - 1] = 0;
      l.game[sizeof l.game - 1] = 0;
      draw_lobby_row(m, th, i, l);
      ++shown;
    }
    if (!shown) {
      ImGui::TableNextRow(0, 48.0f);
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted("No lobbies yet - host one.");
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

// Fills the edit buffer from the service before raising the dialog flag. A null URL becomes an
// empty string, since %s must not be given a null pointer.
void open_network_settings(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  const char *url = cb && cb->lobby_url_get ? cb->lobby_url_get(cb->user_data) : nullptr;
  std::snprintf(g_np.lobby_url, sizeof g_np.lobby_url, "%s", url ? url : "");
  g_np.want_network_settings = true;
}

void refresh(LauncherModel *m) {
  np_reconnect(m);
  // The selection is just an index, and after a reload the same index may belong to another lobby.
  g_np.selected_lobby = -1;
}

void open_host_lobby(LauncherModel *m) {
  // Local addresses are looked up again only when none are known; the creation message of an
  // earlier attempt is cleared every time.
  if (!g_np.address_count) np_refresh_host_ip(m);
  g_np.host_create_status[0] = 0;
  g_np.want_host_lobby = true;
}

} // namespace

bool netplay_view_offered(const LauncherModel *m) { return np_callbacks(m) != nullptr; }

// Runs one frame of the view: setup, name prompt, connection, then the service's events, then
// drawing. The service is pumped before its errors, launch state and lobby list are read, so the
// frame shows what that pump brought in.
void draw_netplay_view(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !th) return;
  first_visit(m);
  if (!m->net_player_name[0] && !s_player_name_asked) {
    s_player_name_asked = true;
    g_np.want_player_name = true;
  }
  // draw_netplay_button clears this flag, so entering the view through that button starts a new
  // connection and drops the old selection.
  if (!g_np.connect_requested) {
    np_reconnect(m);
    g_np.selected_lobby = -1;
  }
  if (cb->pump) cb->pump(cb->user_data);
  np_ingest_last_error(m, cb);
  if (cb->launch_ready && cb->launch_ready(cb->user_data)) np_try_launch(m);
  keep_status(cb);
  draw_lobbies(m, th, cb);
}

// Places the footer actions in a row, or in a popup menu when the footer is too narrow for them.
void draw_netplay_footer(LauncherModel *m, const LauncherTheme *, float width) {
  if (!np_callbacks(m)) return;
  const ImVec2 at = ImGui::GetCursorPos();
  // The three left buttons end at 500 pixels and Join Direct starts at width - 190. At 708 that is
  // 518, which leaves a gap of 18; anything narrower uses the menu.
  if (width < 708.0f) {
    if (ImGui::Button("Actions##np_footer", ImVec2(160.0f, 46.0f))) ImGui::OpenPopup("##netplay_footer_menu");
    if (ImGui::BeginPopup("##netplay_footer_menu")) {
      ImGui::BeginChild("##np_footer_scroll", ImVec2(220.0f, 168.0f));
      if (ImGui::Selectable("Host Lobby")) open_host_lobby(m);
      if (ImGui::Selectable("Network Settings")) open_network_settings(m);
      if (ImGui::Selectable("Refresh")) refresh(m);
      if (ImGui::Selectable("Join Direct")) g_np.want_join_direct = true;
      ImGui::EndChild();
      ImGui::EndPopup();
    }
    return;
  }
  if (ImGui::Button("Host Lobby", ImVec2(190.0f, 46.0f))) open_host_lobby(m);
  ImGui::SetCursorPos(ImVec2(at.x + 200.0f, at.y));
  if (ImGui::Button("Network Settings", ImVec2(170.0f, 46.0f))) open_network_settings(m);
  ImGui::SetCursorPos(ImVec2(at.x + 380.0f, at.y));
  if (ImGui::Button("Refresh", ImVec2(120.0f, 46.0f))) refresh(m);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Reload server lobbies and rescan LAN/Direct IP");
  ImGui::SetCursorPos(ImVec2(at.x + width - 190.0f, at.y));
  if (ImGui::Button("Join Direct", ImVec2(190.0f, 46.0f))) g_np.want_join_direct = true;
}

// The "##np_name" suffix is not displayed and keeps the button's ID apart from other widgets that
// might carry the same text as the player's name.
void draw_netplay_name_button(LauncherModel *m, float width, float height) {
  if (!np_callbacks(m)) return;
  const char *label = m->net_player_name[0] ? m->net_player_name : "Set player name";
  char id[96];
  std::snprintf(id, sizeof id, "%s##np_name", label);
  if (!ImGui::Button(id, ImVec2(width, height))) return;
  // The dialog receives the stored name, not the label, so without a name the edit field starts
  // empty and does not contain "Set player name".
  std::snprintf(g_np.name_edit, sizeof g_np.name_edit, "%s", m->net_player_name);
  g_np.want_player_name = true;
}

void draw_netplay_button(LauncherModel *m) {
  if (!np_callbacks(m)) return;
  if (!ImGui::Button("NETPLAY", ImVec2(170.0f, 46.0f))) return;
  g_np.connect_requested = false;
  // keep_status recognises this message by its first word and later clears or replaces it.
  std::snprintf(g_np.status, sizeof g_np.status, "Connecting to lobby server\u2026");
  launcher_model_set_view(m, kViewNetplay);
}
