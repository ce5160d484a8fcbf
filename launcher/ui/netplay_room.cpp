// The lobby room shown while the player is in a lobby: its address, the
// seats, the mods of the match, the host's settings and Play.
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/launcher_mod_records.h"
#include "launcher/netplay/netplay_rules.h"
#include "launcher/netplay/netplay_session.h"
#include "launcher/ui/mod_rules.h"
#include "launcher/ui/mod_widgets.h"
#include "launcher/ui/netplay_view.h"
#include "launcher/ui/panel_helpers.h"

namespace {

// Added to the end of every BIOS notice; the leading newline separates it from the sentence
// before.
constexpr const char *kSaveNote =
    "\nNote: Save states are not cross compatible with SCPH1001 and ReduZERE sessions";

// The room as seen in one frame, indexed by seat number, with an empty name for an open seat.
// read_seats builds a new one each frame, so references into it must not be kept beyond the frame.
struct Seats {
  VorlinLauncherCNetplayMember seat[8];
  int max = 2;
  int occupied = 0;
  bool host = false;
};

// The label, and with it the ImGui ID, is the same on every call. A second use in the same window
// would need its own PushID.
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

// Shows text in a field that can be selected and copied but not changed. InputText wants a
// writable buffer, hence the local copy, which cuts the text at 255 characters.
void readonly_field(const char *id, const char *text, float width, const LauncherTheme *th) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s", text);
  ImVec4 frame = theme_colour(th->frame);
  // Darkens the frame to 65 percent of the theme colour, so the field does not look like one that
  // accepts input. The alpha is left as it is.
  frame.x *= 0.65f;
  frame.y *= 0.65f;
  frame.z *= 0.65f;
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(th->text_dim));
  for (ImGuiCol c : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
    ImGui::PushStyleColor(c, frame);
  ImGui::SetNextItemWidth(width);
  ImGui::InputText(id, buf, sizeof buf, ImGuiInputTextFlags_ReadOnly);
  // One text colour plus the three frame colours pushed in the loop.
  ImGui::PopStyleColor(4);
}

// Shows where others can reach this lobby: IP, port and public address for a LAN session,
// otherwise the lobby server's URL.
void draw_address(const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  if (g_np.lan_session) {
    // Splits at the last colon, so "host:7000" gives "host" and "7000". Without a colon the whole
    // text is taken as the IP and the port field shows 7777.
    const char *colon = std::strrchr(g_np.lobby_address, ':');
    const std::string ip = colon ? std::string(g_np.lobby_address, size_t(colon - g_np.lobby_address))
                                 : std::string(g_np.lobby_address);
    ImGui::TextColored(theme_colour(th->text_dim), "LAN IP Address");
    readonly_field("##lobby_ip", ip.c_str(), 360.0f, th);
    ImGui::SameLine();
    readonly_field("##lobby_port", colon ? colon + 1 : "7777", 120.0f, th);
    if (!g_np.public_ip_fetched) {
      // Set before the lookup, so a failure is shown as "Unavailable" and not retried every frame.
      // draw_netplay_room_modal resets it once the player is out of the lobby, and the next lobby
      // looks the address up again.
      g_np.public_ip_fetched = true;
      if (!cb->public_address_get ||
          !cb->public_address_get(cb->user_data, g_np.public_ip, sizeof g_np.public_ip))
        std::snprintf(g_np.public_ip, sizeof g_np.public_ip, "Unavailable");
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
  // Falls back to the URL held in g_np when the service has none or returns an empty one.
  readonly_field("##lobby_server", url && url[0] ? url : g_np.lobby_url, 480.0f, th);
}

// Sums up the locally enabled features in one line. The provider may be null here, which counts as
// no mods.
void draw_mods_line(const LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCModProvider *p = m->mods;
  int enabled = 0;
  std::string first;
  const int n = p && p->feature_count && p->feature_get ? p->feature_count(p->user_data) : 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCModFeature f{};
    if (!p->feature_get(p->user_data, i, &f) || !f.enabled) continue;
    // The post-increment is zero just for the first enabled feature, so that name is kept while
    // the rest are only counted. Three enabled features read as the first name "+2 more".
    if (!enabled++) first = f.name;
  }
  if (!enabled)
    ImGui::TextColored(theme_colour(th->text_dim), "Mods: vanilla match.");
  else if (enabled == 1)
    ImGui::TextColored(theme_colour(th->link), "Mods: %s", first.c_str());
  else
    ImGui::TextColored(theme_colour(th->link), "Mods: %s +%d more", first.c_str(), enabled - 1);
}

// Gathers host role, room size and members into the snapshot that the rest of the modal works
// from. Absent callbacks leave the defaults: not the host and no members.
Seats read_seats(const LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb) {
  Seats s{};
  void *u = cb->user_data;
  s.host = cb->is_host && cb->is_host(u);
  const int reported = cb->max_players_get ? cb->max_players_get(u) : 0;
  // Remembers the size across frames, so a report of 0 or 1 does not shrink a room already known
  // to have 4 seats.
  if (reported > 1) g_np.room_max_players = reported;
  s.max = g_np.room_max_players > 1 ? g_np.room_max_players : np_seats_for_players(m->host.player_count);
  // Keeps the size between 2 and the eight entries of the seat array.
  s.max = std::clamp(s.max, 2, 8);
  const int n = cb->member_count && cb->member_get ? cb->member_count(u) : 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCNetplayMember mb{};
    // The seat number is used as an index two lines below, so anything outside 0 to 7 is skipped.
    if (!cb->member_get(u, i, &mb) || mb.seat < 0 || mb.seat > 7) continue;
    mb.name[sizeof mb.name - 1] = 0;
    s.seat[mb.seat] = mb;
  }
  // Counts named seats, not reported members: a member with an empty name is treated as an open
  // slot here and in the tables.
  for (const auto &mb : s.seat) s.occupied += mb.name[0] != 0;
  return s;
}

// Handles a row dropped onto seat "to". The service decides on every move; the snapshot is not
// touched, so the rows change when the service reports the new seating.
void seat_drop(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, int to) {
  if (!ImGui::BeginDragDropTarget()) return;
  if (const ImGuiPayload *pl = ImGui::AcceptDragDropPayload("NETPLAY_MEMBER_SLOT")) {
    const int from = *static_cast<const int *>(pl->Data);
    void *u = cb->user_data;
    const bool own = from >= 0 && from < 8 && s.seat[from].is_self;
    // Someone else's row can be moved only by the host, and directly. The host's own row fails
    // this test and goes through the requests below, as a guest's does.
    if (s.host && !own && cb->move_member) {
      cb->move_member(u, from, to);
    } else if (own && s.seat[to].name[0]) {
      // A nonzero return is a refusal. The message is stored in g_np.status, which the modal draws
      // above the seats, so it appears from the next frame on.
      if (!cb->request_swap || cb->request_swap(u, to))
        std::snprintf(g_np.status, sizeof g_np.status, "Could not ask %s to swap seats.", s.seat[to].name);
    } else if (own && (!cb->request_seat || cb->request_seat(u, to))) {
      std::snprintf(g_np.status, sizeof g_np.status,
                    "Could not move to P%d (seat refused by the host).", to + 1);
    }
  }
  ImGui::EndDragDropTarget();
}

// Draws one seat across six columns. The seat index is pushed as an ID because the "##grip" and
// "##kick" labels repeat in every row.
void draw_seat_row(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th,
                   int i) {
  const VorlinLauncherCNetplayMember &mb = s.seat[i];
  const bool taken = mb.name[0] != 0;
  ImGui::PushID(i);
  ImGui::TableNextRow(0, 42.0f);
  ImGui::TableSetColumnIndex(0);
  // An invisible item is enough for drag and drop: the same grip is the drop target for this seat
  // and, if the row may be moved, the source of a drag.
  ImGui::InvisibleButton("##grip", ImVec2(28.0f, 42.0f));
  seat_drop(s, cb, i);
  if (taken && (s.host || mb.is_self) && ImGui::BeginDragDropSource()) {
    // ImGui copies the payload bytes, so passing the address of a parameter is fine. The type
    // string must match the one accepted in seat_drop.
    ImGui::SetDragDropPayload("NETPLAY_MEMBER_SLOT", &i, sizeof i);
    ImGui::Text("P%d  %s  %s", i + 1, mb.name, mb.is_host ? "Host" : "Connected");
    ImGui::EndDragDropSource();
  }
  ImGui::TableSetColumnIndex(1);
  ImGui::Text("P%d", i + 1);
  ImGui::TableSetColumnIndex(2);
  if (taken)
    ImGui::TextUnformatted(mb.name);
  else
    ImGui::TextColored(theme_colour(th->text_dim), "Open slot");
  ImGui::TableSetColumnIndex(3);
  if (taken)
    ImGui::TextColored(theme_colour(th->ok), "%s", mb.is_host ? "Host" : "Connected");
  else
    ImGui::TextColored(theme_colour(th->text_dim), "Waiting");
  // The hover test refers to the status text just drawn, so nothing may be submitted between the
  // two.
  if (taken && mb.bios_known && ImGui::IsItemHovered())
    ImGui::SetTooltip("BIOS: %s%s", mb.uses_reduzere ? "ReduZERE" : "SCPH-1001",
                      mb.has_proprietary_bios ? "" : " (no SCPH dump)");
  ImGui::TableSetColumnIndex(4);
  char latency[32];
  np_latency_text(taken && !mb.is_self ? mb.latency_ms : -1, latency, sizeof latency);
  ImGui::TextUnformatted(latency);
  ImGui::TableSetColumnIndex(5);
  if (s.host && taken && !mb.is_host && cb->kick) {
    if (ImGui::Button("##kick", ImVec2(34.0f, 34.0f))) cb->kick(cb->user_data, i);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Kick player");
  } else {
    // Takes the same space as the kick button, so the rows line up, and gives the tooltip an item
    // to hover over. The reasons are tested in order: open seat, not the host, the host's own row,
    // then no kick callback.
    ImGui::Dummy(ImVec2(34.0f, 34.0f));
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", !taken ? "Open slot" : !s.host ? "Only the host can kick"
                              : mb.is_host ? "Cannot kick the host" : "Kick unavailable");
  }
  ImGui::PopID();
}

// Draws the seats from first to last, both included. Two tables in one window need different ids.
void draw_seat_table(const char *id, const Seats &s, const VorlinLauncherCNetplayCallbacks *cb,
                     const LauncherTheme *th, int first, int last) {
  if (!ImGui::BeginTable(id, 6, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH)) return;
  ImGui::TableSetupColumn("##move", ImGuiTableColumnFlags_WidthFixed, 32.0f);
  ImGui::TableSetupColumn("Slot", ImGuiTableColumnFlags_WidthFixed, 40.0f);
  ImGui::TableSetupColumn("Player", ImGuiTableColumnFlags_WidthStretch);
  ImGui::TableSetupColumn("Status", ImGuiTableColumnFlags_WidthFixed, 100.0f);
  ImGui::TableSetupColumn("Latency", ImGuiTableColumnFlags_WidthFixed, 72.0f);
  ImGui::TableSetupColumn("Kick", ImGuiTableColumnFlags_WidthFixed, 56.0f);
  ImGui::TableHeadersRow();
  for (int i = first; i <= last; ++i) draw_seat_row(s, cb, th, i);
  ImGui::EndTable();
}

void draw_seats(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  void *u = cb->user_data;
  // Kind 1, or a service that supports lobby kinds, selects the linked layout, but only from four
  // seats up, so that seats 2 and 3 exist for the second console.
  const bool link = s.max >= 4 && ((cb->lobby_kind_get && cb->lobby_kind_get(u) == 1) ||
                                   (cb->lobby_kinds_supported && cb->lobby_kinds_supported(u)));
  if (!link) {
    draw_seat_table("lobby_players", s, cb, th, 0, std::min(s.max, 8) - 1);
    return;
  }
  ImGui::TextColored(theme_colour(th->accent), "PSX-Link lobby");
  ImGui::SameLine(0.0f, 0.0f);
  ImGui::TextColored(theme_colour(th->text_dim), " \u2014 two linked consoles, 2 players each");
  ImGui::TextUnformatted("Console A \u2014 Players 1 & 2");
  draw_seat_table("lobby_players_a", s, cb, th, 0, 1);
  ImGui::TextUnformatted("Console B \u2014 Players 3 & 4");
  draw_seat_table("lobby_players_b", s, cb, th, 2, std::min(s.max, 4) - 1);
  if (!s.seat[2].name[0] && !s.seat[3].name[0])
    ImGui::TextColored(theme_colour(th->text_dim),
                       "Console B is empty \u2014 the match will start as a standard 2-player race.");
}

// Tells the players which BIOS the session will use, judged from the occupied seats. The host
// pointer refers into s and is used only within this call.
void draw_bios_notice(const Seats &s, const LauncherTheme *th) {
  const VorlinLauncherCNetplayMember *host = nullptr;
  bool all_proprietary = true;
  for (const auto &mb : s.seat) {
    if (!mb.name[0]) continue;
    if (mb.is_host) host = &mb;
    // One occupied seat with an unknown BIOS is enough to make this false; open seats have been
    // skipped already and do not count.
    all_proprietary = all_proprietary && mb.bios_known && mb.has_proprietary_bios;
  }
  if (!host) return;
  std::string text;
  if (host->uses_reduzere || !host->bios_known)
    text = std::string("Host has selected ReduZERE for this session.") + kSaveNote;
  else if (all_proprietary)
    text = std::string("All users agree on proprietary BIOS SCPH1001.bin for this session.") + kSaveNote;
  else
    text = std::string("1 or more users lacks proprietary BIOS, using ReduZERE for this session "
                       "instead.") + kSaveNote;
  // Repeats the conditions of the last text branch, so the warning colour goes with that text
  // alone.
  const bool warn = !(host->uses_reduzere || !host->bios_known) && !all_proprietary;
  ImGui::TextColored(theme_colour(warn ? th->warn : th->ok), "%s", text.c_str());
}

// Names of the occupied guest seats that have not confirmed the mods.
std::string waiting_on(const Seats &s) {
  // The host is left out because this list is about guests. The comma goes in front of every name
  // but the first, and an empty string means that nobody is being waited for.
  std::string names;
  for (const auto &mb : s.seat)
    if (mb.name[0] && !mb.is_host && !mb.mods_ready) names += (names.empty() ? "" : ", ") + std::string(mb.name);
  return names;
}

// Draws the row of actions: Leave for everyone, Settings and Play for the host, and the mods
// button whenever a mod provider exists.
void draw_buttons(LauncherModel *m, const Seats &s, const VorlinLauncherCNetplayCallbacks *cb,
                  const LauncherTheme *th) {
  void *u = cb->user_data;
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.72f, 0.20f, 0.24f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.84f, 0.28f, 0.32f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.58f, 0.14f, 0.18f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  const bool leave = ImGui::Button("Leave Lobby", ImVec2(130.0f, 36.0f));
  ImGui::PopStyleColor(4);
  // Returns at once, since the remaining buttons act on a room that has just been left. The caller
  // still finishes the frame from its snapshot and ends the popup.
  if (leave) {
    np_leave_room(m);
    ImGui::CloseCurrentPopup();
    return;
  }
  if (s.host) {
    ImGui::SameLine();
    if (ImGui::Button("Settings", ImVec2(110.0f, 36.0f))) {
      // Loads the current values for the settings dialog before it opens. Without the getters it
      // starts from a delay of 2, a prediction of 6 and rollback on. The clamps use the same
      // ranges as the dialog's fields.
      g_np.input_delay = std::clamp(cb->input_delay_get ? cb->input_delay_get(u) : 2, 2, 20);
      g_np.input_prediction = std::clamp(cb->input_prediction_get ? cb->input_prediction_get(u) : 6, 2, 16);
      g_np.rollback = !cb->rollback_enabled_get || cb->rollback_enabled_get(u);
      // The online and relay flags are read only for lobbies that are not LAN sessions; a LAN
      // session leaves them as they were.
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
  // Puts the 150 pixel Play button against the right edge, but never to the left of the current
  // cursor position.
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - 150.0f));
  const std::string waiting = waiting_on(s);
  // Play needs two occupied seats and no guest without confirmed mods. One player alone is not
  // enough even though waiting is empty.
  const bool ready = s.occupied >= 2 && waiting.empty();
  const ImVec4 ok = theme_colour(th->ok);
  // Derives the hover and pressed shades from the theme colour. The cap keeps a channel within
  // range: 0.9 times 1.15 is 1.035 and becomes 1.
  auto scaled = [&](float f) {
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
  // A disabled item does not report hover by default, so this flag is needed for the tooltip that
  // says why Play is locked.
  if (!ready && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", s.occupied < 2 ? "Waiting for another player to join"
                                           : "Waiting for every player to install this lobby's mods");
  if (!play || !ready) return;
  // Finds the worst latency among the other players for np_room_start: 40 and 95 give 95. Starting
  // at 0 means that negative readings are ignored, and with no usable reading the result is 0.
  int highest = 0;
  for (const auto &mb : s.seat)
    if (mb.name[0] && !mb.is_self && mb.latency_ms > highest) highest = mb.latency_ms;
  np_room_start(m, highest);
}

// Explains in words what holds up the match. It uses waiting_on just as the Play button does, so
// the names listed here are the ones that keep Play disabled.
void draw_mod_readiness(const LauncherModel *m, const Seats &s, const VorlinLauncherCNetplayCallbacks *cb,
                        const LauncherTheme *th) {
  if (!m->mods || !cb->lobby_mod_count) return;
  if (cb->lobby_mod_count(cb->user_data) <= 0) {
    ImGui::TextColored(theme_colour(th->text_dim), "No mods required \u2014 vanilla match.");
    return;
  }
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

// Handles both sides of a seat swap: the question put to this player, and the outcome of a request
// this player made.
void draw_swap(const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  void *u = cb->user_data;
  char name[64] = "";
  int seat = 0;
  const bool asked = cb->swap_request_get && cb->swap_request_get(u, name, &seat);
  // The callback writes into a fixed buffer, so the end is secured before the name is printed.
  name[sizeof name - 1] = 0;
  if (asked && !ImGui::IsPopupOpen("Swap seats?")) ImGui::OpenPopup("Swap seats?");
  if (ImGui::BeginPopupModal("Swap seats?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("%s wants to swap seats with you.", name[0] ? name : "Another player");
    ImGui::TextColored(theme_colour(th->text_dim), "They are in P%d; you would move there.", seat + 1);
    // If the request is gone while the popup is still open, the popup closes without an answer
    // being sent.
    bool close = !asked;
    // The button is drawn before swap_answer is tested, so without that callback it is visible but
    // a click neither answers nor closes.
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
  // A result of 1 shows the waiting text and 2 is cleared without a message. The refusal, -1,
  // stays on screen until the player presses OK, and 0 shows nothing.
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

// Runs the room for one frame. Service events are taken in first, then the popup is opened or
// closed to match the lobby state, and the contents are drawn from a single seat snapshot. It has
// to be called every frame, also outside a lobby, because that is when the per-lobby flags are
// reset.
void draw_netplay_room_modal(LauncherModel *m, const LauncherTheme *th) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !th) return;
  void *u = cb->user_data;
  if (cb->pump) cb->pump(u);
  np_ingest_last_error(m, cb);
  if (cb->launch_ready && cb->launch_ready(u)) np_try_launch(m);
  // Without an in_lobby callback the LAN flag alone decides whether the room is shown.
  const bool in_lobby = cb->in_lobby ? cb->in_lobby(u) != 0 : g_np.lan_session;
  if (!in_lobby) {
    // Resets what belongs to one lobby, so the next one starts with both dialogs closed and looks
    // up the public address again.
    g_np.lan_session = false;
    g_np.want_lobby_settings = g_np.want_lobby_mods = false;
    g_np.public_ip_fetched = false;
    // CloseCurrentPopup works only inside the popup itself, so it is begun once more just to be
    // closed.
    if (ImGui::IsPopupOpen("LOBBY") && ImGui::BeginPopupModal("LOBBY")) {
      ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
    return;
  }
  if (!ImGui::IsPopupOpen("LOBBY")) ImGui::OpenPopup("LOBBY");
  ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(640.0f, 0.0f));
  // A null open flag means that there is no cross in the title bar, so players leave through the
  // Leave Lobby button. When this returns false, EndPopup must not be called.
  if (!ImGui::BeginPopupModal("LOBBY", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize))
    return;
  draw_address(cb, th);
  ImGui::Separator();
  draw_mods_line(m, th);
  if (g_np.status[0]) ImGui::TextColored(theme_colour(th->warn), "%s", g_np.status);
  // Taken once and shared by the calls below, so the tables, the BIOS notice and the Play button
  // agree within a frame.
  const Seats seats = read_seats(m, cb);
  draw_seats(seats, cb, th);
  draw_bios_notice(seats, th);
  draw_buttons(m, seats, cb, th);
  draw_mod_readiness(m, seats, cb, th);
  draw_swap(cb, th);
  // Drawn before EndPopup so that both dialogs stack on top of the room popup and do not replace
  // it.
  draw_lobby_mods_modal(m, th, seats.host);
  draw_lobby_settings_modal(m, th);
  ImGui::EndPopup();
}
