/*
 * Turns the member list of the netplay service into a Seats snapshot and draws the lobby's seating
 * from it. The caller takes the snapshot with read_seats and hands it to draw_seats,
 * draw_bios_notice and waiting_on, which leave it unchanged. Moves, swaps and kicks go out through
 * the service callbacks and are not written into the snapshot, so they become visible once the
 * service reports new members. An empty name marks an open seat throughout.
 */
#include "launcher/ui/netplay/netplay_seats.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "launcher/netplay/netplay.h"
#include "launcher/netplay/netplay_rules.h"
#include "launcher/ui/panels/panel_helpers.h"

namespace {

// Starts with a newline so that it lands on its own line below whichever notice it is appended to.
constexpr const char *kSaveNote =
    "\nNote: Save states are not cross compatible with SCPH1001 and ReduZERE sessions";

// Must follow the item that acts as the drop target. The host moves other players outright; a
// player dragging their own seat, the host included, has to ask, for a swap if the target is taken
// and for the seat if it is open.
void seat_drop(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, int to) {
  if (!ImGui::BeginDragDropTarget()) return;
  if (const ImGuiPayload *pl = ImGui::AcceptDragDropPayload("NETPLAY_MEMBER_SLOT")) {
    const int from = *static_cast<const int *>(pl->Data);
    void *u = cb->user_data;
    // The index comes out of the drag payload, so it is range-checked before it is used on the
    // array of eight.
    const bool own = from >= 0 && from < 8 && s.seat[from].is_self;
    if (s.host && !own && cb->move_member) {
      cb->move_member(u, from, to);
    } else if (own && s.seat[to].name[0]) {
      // Nonzero from request_swap or request_seat means the request failed, and an absent callback
      // is reported in the same way.
      if (!cb->request_swap || cb->request_swap(u, to))
        std::snprintf(g_np.status, sizeof g_np.status, "Could not ask %s to swap seats.", s.seat[to].name);
    } else if (own && (!cb->request_seat || cb->request_seat(u, to))) {
      std::snprintf(g_np.status, sizeof g_np.status,
                    "Could not move to P%d (seat refused by the host).", to + 1);
    }
  }
  ImGui::EndDragDropTarget();
}

void draw_seat_row(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th,
                   int i) {
  const VorlinLauncherCNetplayMember &mb = s.seat[i];
  const bool taken = mb.name[0] != 0;
  ImGui::PushID(i);
  ImGui::TableNextRow(0, 42.0f);
  ImGui::TableSetColumnIndex(0);
  ImGui::InvisibleButton("##grip", ImVec2(28.0f, 42.0f));
  seat_drop(s, cb, i);
  // A guest can pick up only their own row, the host any occupied one.
  if (taken && (s.host || mb.is_self) && ImGui::BeginDragDropSource()) {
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
  if (taken && mb.bios_known && ImGui::IsItemHovered())
    ImGui::SetTooltip("BIOS: %s%s", mb.uses_reduzere ? "ReduZERE" : "SCPH-1001",
                      mb.has_proprietary_bios ? "" : " (no SCPH dump)");
  ImGui::TableSetColumnIndex(4);
  char latency[32];
  // An open seat and the player's own seat have no latency to show, so -1 is passed in place of a
  // reading.
  np_latency_text(taken && !mb.is_self ? mb.latency_ms : -1, latency, sizeof latency);
  ImGui::TextUnformatted(latency);
  ImGui::TableSetColumnIndex(5);
  if (s.host && taken && !mb.is_host && cb->kick) {
    if (ImGui::Button("##kick", ImVec2(34.0f, 34.0f))) cb->kick(cb->user_data, i);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Kick player");
  } else {
    ImGui::Dummy(ImVec2(34.0f, 34.0f));
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", !taken ? "Open slot" : !s.host ? "Only the host can kick"
                              : mb.is_host ? "Cannot kick the host" : "Kick unavailable");
  }
  ImGui::PopID();
}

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

} // namespace

// Besides building the snapshot this writes g_np.room_max_players, which keeps the last usable
// size: after a report of 4, a later report of 0 still gives 4 seats. Before any report the size
// is derived from the host's player count.
Seats read_seats(const LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb) {
  Seats s{};
  void *u = cb->user_data;
  s.host = cb->is_host && cb->is_host(u);
  const int reported = cb->max_players_get ? cb->max_players_get(u) : 0;
  if (reported > 1) g_np.room_max_players = reported;
  s.max = g_np.room_max_players > 1 ? g_np.room_max_players : np_seats_for_players(m->host.player_count);
  // The upper bound matches the seat array, since the tables use max - 1 as their last index.
  s.max = std::clamp(s.max, 2, 8);
  const int n = cb->member_count && cb->member_get ? cb->member_count(u) : 0;
  for (int i = 0; i < n; ++i) {
    VorlinLauncherCNetplayMember mb{};
    // Members without a valid seat are dropped before the index is used. If two report the same
    // seat, the later one replaces the earlier.
    if (!cb->member_get(u, i, &mb) || mb.seat < 0 || mb.seat > 7) continue;
    mb.name[sizeof mb.name - 1] = 0;
    s.seat[mb.seat] = mb;
  }
  for (const auto &mb : s.seat) s.occupied += mb.name[0] != 0;
  return s;
}

void draw_seats(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th) {
  void *u = cb->user_data;
  // The two-console layout needs at least four seats and either a lobby of kind 1 or a service
  // that supports lobby kinds. A two-seat room therefore gets the single table in every case.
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

// Draws nothing until a host is seated. ReduZERE chosen by the host, or a host BIOS that is not
// known, settles the text; otherwise every occupied seat must have the proprietary BIOS.
void draw_bios_notice(const Seats &s, const LauncherTheme *th) {
  const VorlinLauncherCNetplayMember *host = nullptr;
  bool all_proprietary = true;
  for (const auto &mb : s.seat) {
    if (!mb.name[0]) continue;
    if (mb.is_host) host = &mb;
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
  // True for exactly the third text above, so this condition has to change along with that chain.
  const bool warn = !(host->uses_reduzere || !host->bios_known) && !all_proprietary;
  ImGui::TextColored(theme_colour(warn ? th->warn : th->ok), "%s", text.c_str());
}

// An empty result means that no guest is holding up the match.
std::string waiting_on(const Seats &s) {
  std::string names;
  for (const auto &mb : s.seat)
    if (mb.name[0] && !mb.is_host && !mb.mods_ready) names += (names.empty() ? "" : ", ") + std::string(mb.name);
  return names;
}

