// The translated game's in-game mode on the shipped BIOS, the whole program
// headless on a synthetic disc (game_ingame_disc.h): the start-up hands over
// to game mode 0, whose handler in the code file switches to game mode 1,
// whose slots hold the in-game pair; the match is then played round after
// round with scripted pads for both players, up to its end, where the game
// returns to game mode 0. The code file the match end loads sets up a
// second match in another game state, and the run ends by its own check
// when that match is decided. Only the entries of the run-time-loaded code
// are the test's (game_ingame_code.s).
// Each step is seen by its effect on the machine: the files the drive read,
// the ordering tables sent and what they draw, VRAM, the GTE, the SPU, the
// display, and the game's own words.
//
// One run serves every test: the suite runs as one process (its CMake entry).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/diag/diag.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "devices/sio/pad.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_state.h"
#include "disc/cdrom/cdrom_debug.h"
#include "gpu/gpu.h"
#include "gpu/trace/gpu_trace_read.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_ingame_disc.h"
#include "tests/frontend/boot_e2e/game_ingame_draw.h"
#include "tests/frontend/boot_e2e/game_ingame_draw_players.h"
#include "tests/frontend/boot_e2e/game_ingame_draw_stage.h"
#include "tests/frontend/boot_e2e/game_ingame_hud.h"
#include "tests/frontend/boot_e2e/game_ingame_run.h"
#include "tests/frontend/boot_e2e/game_ingame_sprites.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

// --- guest words ---------------------------------------------------------------

int16_t ram_s16(uint32_t addr) { return (int16_t)ram_half(addr); }

constexpr uint32_t kGameMode = 0x8013B9D4u, kPhase = 0x8013B9DCu, kFlowState = 0x8013BCECu;
constexpr uint32_t kCountdown = 0x8013B8F4u, kCountdownStart = 0x8013BC68u, kRoundCount = 0x8013BCBCu;
constexpr uint32_t kMatchWinner = 0x8013BD30u, kGameState = 0x8013BA4Au;
constexpr uint32_t kPlayerRecords = 0x8017F958u, kPlayerBytes = 2752, kHealth = 0x80184288u;
constexpr uint32_t kPadHeld = 0x801842F0u, kIconsToRemove = 0x8013BB24u;
constexpr uint32_t kCurrentArea = 0x8013BA30u, kNextPrimitive = 0x801ACDB0u;
// The ground lookup's work block (the round start's lookup of each player).
constexpr uint32_t kGroundCount = 0x8013BBC4u, kGroundDx = 0x8013BBCCu, kGroundTriangle = 0x8013BBE0u;
constexpr uint32_t kGroundTriangles = 0x8013B81Cu;
// Routines whose dispatch the watch takes as a step.
constexpr uint32_t kDrawOt = 0x80122A4Cu, kPadRead = 0x800E3880u; // the table draw; the controller read, once a turn
constexpr uint32_t kAskAlignment = 0x80129A3Cu;
// The two drawing dispatchers' report cases (a block of a kind outside
// their tables).
constexpr uint32_t kReportFirst = 0x80116D74u, kReportSecond = 0x8011F964u; // the controller library's actuator-alignment request
constexpr uint32_t kChains[] = {0x8010DB54u, 0x8010DEC4u, 0x8010E2C4u}; // subdivision library chains
// A frame area's primitive buffer.
constexpr uint32_t kPrimitivesAt = 33012, kAreaBytes = 0x1D274;

int16_t player_half(uint32_t p, uint32_t offset) { return ram_s16(kPlayerRecords + kPlayerBytes * p + offset); }
int16_t health(uint32_t p) { return ram_s16(kHealth + 8 * p); }

// The controllers: the buttons of the controller protocol's word, active
// low; in the game's held word (bits inverted, the first byte high) up is
// 0x1000, down 0x4000 and cross 0x0040.
constexpr uint16_t kUp = 0x0010, kDown = 0x0040, kCross = 0x4000;
constexpr uint32_t kHeldUp = 0x1000, kHeldDown = 0x4000, kHeldCross = 0x0040;
// The buttons each pad holds, handed to the pads at every dispatch (the
// front end samples its own devices once a frame).
uint16_t s_pads[2] = {0, 0};
void press(int port, uint16_t buttons) { s_pads[port] = buttons; }

// The players' hands by the game-flow state: in the fight player 0 taps
// cross and player 1 holds up, then down; after a round cross cuts the
// result's wait short; in the match result's count cross is held.
void play_pads(uint32_t flow, uint64_t frame) {
  const bool tap = (frame / 4) % 2 == 0;
  if (flow == 5) {
    press(0, tap ? kCross : 0);
    press(1, (frame / 32) % 2 ? kUp : kDown);
  } else {
    press(0, (flow == 9 && tap) || flow == 12 ? kCross : 0);
    press(1, 0);
  }
}

// --- what the child watches ------------------------------------------------------

enum Kind { kFlat, kGouraud, kTextured, kSubdivided, kSprites, kOther, kKinds };
const char *const kKindNames[kKinds] = {"flat", "gouraud", "textured", "subdivided", "sprites", "other"};

struct Round {
  uint64_t start = 0, judged = 0, decided = 0;
  uint32_t result = 0, countdown_start = 0, countdown_at_start = 0, countdown_at_judge = ~0u, countdown_steps = 0;
  int32_t h0 = 0, h1 = 0, wins0 = 0, wins1 = 0, icons_at_start = 0, icons_least = 0;
  uint32_t ground_count = 0, ground_dx = 0, ground_triangle = 0, ground_triangles = 0;
  uint32_t keyons = 0, held_cross0 = 0, held_up1 = 0, held_down1 = 0, fight_frames = 0;
};

// A file's sectors on the disc.
struct FileSpan {
  std::string name;
  uint32_t lba, sectors;
};

struct Watch {
  // Set by the parent before the run.
  std::vector<FileSpan> files;
  fs::path side_file;
  bool stop_at_first_result = false;

  uint64_t frame = 0;
  uint32_t mode = ~0u, phase = ~0u, flow = ~0u;
  bool started = false;
  uint64_t in_game = 0, first_play_frame = 0, back_in_mode_zero = 0;
  uint32_t mode_at_in_game = ~0u;
  std::string phases, flows;
  std::vector<Round> rounds;
  uint64_t match_decided = 0;
  uint32_t match_winner = ~0u, rounds_counted = ~0u;
  // The second match, from its first in-game frame to its decision.
  struct Second {
    uint64_t in_game = 0, knocked_out = 0, decided = 0;
    uint32_t game_state = ~0u, match_winner = ~0u, knocked_player = ~0u;
    int32_t health_least[2] = {0x7FFF, 0x7FFF};
    std::string flows;
    uint32_t flow = ~0u;
  } second;
  // Files read: first frame and sectors, by name, in first-read order.
  std::vector<std::string> read_order;
  std::map<std::string, std::pair<uint64_t, uint32_t>> read;
  uint64_t sectors_seen = 0;
  // Packs found in VRAM: first frame, by file.
  std::vector<game_ingame::VramBlock> blocks;
  std::vector<bool> block_found;
  std::map<std::string, uint64_t> pack_in_vram;
  // Ordering tables: play frames (the world render's), their packets.
  uint64_t play_sends = 0, play_ended = 0, play_unknown = 0;
  uint64_t kind_total[kKinds] = {}, kind_frames[kKinds] = {};
  uint64_t loading_sends = 0;
  struct Mark {
    uint32_t address;
    bool subdivided;
  };
  std::vector<Mark> marks; // where packets began, and who wrote from there
  uint32_t last_next_primitive = 0;
  uint64_t chain_calls = 0;
  // GTE: dispatches after which it had been given work, projections.
  uint64_t gte_last_ready = 0, gte_busy = 0, gte_projections = 0, gte_frames = 0;
  uint32_t gte_last_sxy2 = 0;
  bool gte_this_frame = false;
  uint64_t play_vblanks = 0, world_renders = 0, turns = 0;
  // SPU.
  uint64_t spu_seen = 0, keyons_loading = 0, keyons_announce = 0, keyons_fight = 0, keyons_after = 0;
  uint32_t voices = 0, noise_voices = 0;
  // What the world objects' blocks drew in the chosen frames (draw_*).
  // Every renderer the second dispatcher called in the world object pass:
  // the unlit four-register ones are checked, the others give where the
  // block before them had to end.
  struct DrawCall {
    uint32_t routine, record, packet, count, object, semi;
    game_ingame::Transform t;
    uint32_t handle = 0; // a stage object's: its handle and turn
    int32_t angle = 0;
    uint32_t passes = 0; // the rotating pass's calls so far
    game_ingame::DepthCue cue{};
  };
  // Every renderer the object sort called in the player pass.
  struct SortCall {
    uint32_t routine, block, buffer, flag, player, parent;
    game_ingame::Transform t;
    game_ingame::LocalMatrix local;
  };
  struct DrawFrame {
    uint64_t frame = 0, seq_from = 0, seq_to = 0, host_from = 0;
    std::vector<DrawCall> calls;
    std::vector<SortCall> sorts;
    std::vector<game_ingame::ShownSprite> shown; // what the flow shows as the list is drawn
    std::string hud_unfollowed;
    uint32_t list_from = 0, list_to = 0; // the sprites' packets, from the next free byte on
    bool list_drawn = false, closed = false, hud_only = false;
  };
  std::vector<DrawFrame> draws;
  bool draw_armed = false, in_world_pass = false, in_rotating_pass = false, in_player_pass = false;
  uint32_t sort_player = 0, sort_coordinate = 0;
  // The head-up display as the flow's rules make it; the frames checked
  // for it alone (hud_*), each armed once.
  game_ingame::HudModel hud;
  bool hud_armed = false;
  std::vector<bool> hud_done;
  uint64_t hud_frames = 0, hud_plain = 0, hud_quads = 0;
  std::vector<std::string> hud_failures;
  uint32_t stage_object = 0, stage_handle = 0, rotating_passes = 0;
  uint32_t last_pc = 0;
  uint64_t draw_packets = 0, draw_blocks = 0, stage_packets = 0, stage_blocks = 0, hud_sprites = 0; // compared
  uint64_t player_packets = 0, player_blocks = 0;
  std::vector<std::string> draw_failures;
  std::vector<std::string> vram_digests;
  // Display.
  uint64_t flips = 0, in_game_vblanks = 0;
  int last_display_y = -1;
  uint32_t shown_colours = 0;
} s_w;

void write_side_lines() {
  std::ofstream out(s_w.side_file);
  out << "phases" << s_w.phases << '\n' << "flows" << s_w.flows << '\n' << "second flows" << s_w.second.flows << '\n';
  for (const std::string &name : s_w.read_order)
    out << "file " << name << ' ' << s_w.read[name].first << ' ' << s_w.read[name].second << '\n';
  for (const std::string &l : game_functions::report_lines(game_functions::entered())) out << l << '\n';
  for (const std::string &l : s_w.draw_failures) out << "draw " << l << '\n';
  for (const std::string &l : s_w.hud_failures) out << "hud " << l << '\n';
  for (const std::string &l : s_w.vram_digests) out << "vram " << l << '\n';
}

// Where a buffer address belongs: the frame area whose primitives it holds.
bool in_buffer(uint32_t a, uint32_t area) {
  return (a & 0x1FFFFFu) >= ((area + kPrimitivesAt) & 0x1FFFFFu) && (a & 0x1FFFFFu) < ((area + kAreaBytes) & 0x1FFFFFu);
}

// Every command of one ordering table, counted by kind. Packets that the
// subdivision library wrote (from a chain's packet pointer up to the next
// mark) are the subdivided ones, counted by their kind as well.
void count_ot(uint32_t start, bool play) {
  const uint32_t area = ram_word(kCurrentArea);
  const psx_test::OtWalk walk = psx_test::ot_walk(start);
  std::vector<Watch::Mark> marks;
  for (const Watch::Mark &m : s_w.marks)
    if (in_buffer(m.address, area)) marks.push_back(m);
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Watch::Mark &a, const Watch::Mark &b) { return (a.address & 0x1FFFFFu) < (b.address & 0x1FFFFFu); });
  uint64_t n[kKinds] = {};
  bool unknown = false;
  for (const psx_test::OtNode &node : walk.nodes) {
    if (node.words.empty()) continue;
    // The last mark at or below the packet.
    const uint32_t at = node.address & 0x1FFFFFu;
    const auto above = std::upper_bound(marks.begin(), marks.end(), at,
                                        [](uint32_t a, const Watch::Mark &m) { return a < (m.address & 0x1FFFFFu); });
    const bool subdivided = above != marks.begin() && std::prev(above)->subdivided;
    for (const psx_test::GpuPacket &p : psx_test::gpu_decode(node.words)) {
      if (p.kind == psx_test::GpuKind::unknown) unknown = true;
      if (p.kind == psx_test::GpuKind::polygon) {
        ++n[p.textured ? kTextured : p.shaded ? kGouraud : kFlat];
        n[kSubdivided] += subdivided;
      } else if (p.kind == psx_test::GpuKind::rect) {
        ++n[kSprites];
      } else if (p.kind != psx_test::GpuKind::nop && p.kind != psx_test::GpuKind::env) {
        ++n[kOther];
      }
    }
  }
  // The marks of this area are used up.
  s_w.marks.erase(std::remove_if(s_w.marks.begin(), s_w.marks.end(),
                                 [&](const Watch::Mark &m) { return in_buffer(m.address, area); }),
                  s_w.marks.end());
  if (!play) {
    ++s_w.loading_sends;
    return;
  }
  ++s_w.play_sends;
  s_w.play_ended += walk.ended;
  s_w.play_unknown += unknown;
  for (int k = 0; k < kKinds; ++k) {
    s_w.kind_total[k] += n[k];
    s_w.kind_frames[k] += n[k] > 0;
  }
}

void mark(uint32_t address, bool subdivided) {
  if (s_w.marks.size() < 200000) s_w.marks.push_back({address, subdivided});
}

// --- what is drawn ---------------------------------------------------------------

// The world render's passes (the world object pass draws the world
// objects through the second dispatcher), the drawn object's index it
// sets, and the flag the dispatchers hand the renderers.
constexpr uint32_t kWorldPass = 0x800E730Cu, kPlayerPass = 0x800E77BCu, kRotatingPass = 0x800E7A90u;
constexpr uint32_t kDrawnObject = 0x8013BA28u, kSemitransparency = 0x801ACDBCu;
// The 2D sprite list and its drawer, which the main loop runs after the
// world render; the layout word that would split it over two views.
constexpr uint32_t kSpriteListDrawer = 0x800FB148u, kBoxSorter = 0x80111DACu;
constexpr uint32_t kSplitScreen = 0x8013BCD4u, kSplitLayout = 0x8013BC60u;
// The words of the flow that choose what the head-up display shows: the
// zoom sequence's state and the play mode.
constexpr uint32_t kZoomState = 0x8013BCF4u, kPlayMode = 0x8013BD20u;
// The rotating pass's objects and their angles; the first dispatcher. A
// stage object's calls carry kStageCall plus its index.
constexpr uint32_t kRotatingObjects = 0x801840B8u, kRotatingBytes = 116, kRotatingAngles = 0x8013FB30u;
constexpr uint32_t kFirstDispatcher = 0x8011652Cu, kStageCall = 100;
// The object sort, which the player pass calls for each part.
constexpr uint32_t kObjectSort = 0x80114F54u;
// The start-up's work-RAM clear, which zeroes the rotating pass's angles.
constexpr uint32_t kWorkClear = 0x800E5230u;
// The camera as the start-up sets it up: no turn, at z -2000.
constexpr int32_t kCameraZ = -2000;
// The screen offset and projection distance the 3D library's start-up
// leaves: no offset (the screen's centre comes from the drawing offset).
constexpr int32_t kScreenX = 0, kScreenY = 0;
constexpr uint16_t kProjection = 1000;
// The game's lit renderers: the window the in-game update sets for one
// view (the screen's half-size about its centre) and the depths the screen
// set-up sets.
constexpr game_ingame::LitRules kLitRules = {160, 120, 1000, 400};
// The play frames whose world objects are checked, by round and fight
// frame, and the vertical blanks whose VRAM is digested.
constexpr uint32_t kDrawRounds[][2] = {{0, 30}, {1, 40}, {2, 45}, {3, 50}};
constexpr uint64_t kVramFrames[] = {450, 600, 1200, 2000, 2600};

game_ingame::DepthCue gte_depth_cue(const CPUState *cpu) {
  const uint32_t *c = cpu->gte_ctrl;
  return {{(int32_t)c[21], (int32_t)c[22], (int32_t)c[23]}, (int32_t)(int16_t)c[27], (int32_t)c[28]};
}

game_ingame::Transform gte_transform(const CPUState *cpu) {
  const uint32_t *c = cpu->gte_ctrl;
  auto half = [&](int i) { return (int32_t)(int16_t)(c[i / 2] >> (16 * (i % 2))); };
  game_ingame::Transform t{};
  for (int i = 0; i < 9; ++i) t.r[i / 3][i % 3] = half(i);
  for (int i = 0; i < 3; ++i) t.tr[i] = (int32_t)c[5 + i];
  t.ofx = (int32_t)c[24], t.ofy = (int32_t)c[25], t.h = (uint16_t)c[26];
  for (int i = 0; i < 9; ++i) t.light[i / 3][i % 3] = half(16 + i), t.colours[i / 3][i % 3] = half(32 + i);
  for (int i = 0; i < 3; ++i) t.bk[i] = (int32_t)c[13 + i];
  return t;
}

// World object k seen by the camera: its record's place less the camera's;
// no light is set up, so every light word is 0.
game_ingame::Transform world_transform(uint32_t k) {
  game_ingame::Transform t{};
  for (int i = 0; i < 3; ++i) t.r[i][i] = 4096;
  t.tr[0] = game_ingame::kWorldX[k], t.tr[1] = 0, t.tr[2] = game_ingame::kWorldZ - kCameraZ;
  t.ofx = kScreenX << 16, t.ofy = kScreenY << 16, t.h = kProjection;
  return t;
}

// Stage object j seen by the camera: turned about its vertical axis by the
// angle its pass has reached (4096 a turn), its place less the camera's.
game_ingame::Transform stage_transform(uint32_t j, int32_t angle) {
  game_ingame::Transform t{};
  const double a = (double)(angle & 4095) * 2 * M_PI / 4096;
  const int32_t c = (int32_t)std::lround(4096 * std::cos(a)), s = (int32_t)std::lround(4096 * std::sin(a));
  t.r[0][0] = c, t.r[0][2] = s, t.r[1][1] = 4096, t.r[2][0] = -s, t.r[2][2] = c;
  t.tr[0] = game_ingame::kStageObjectAt[j][0], t.tr[1] = game_ingame::kStageObjectAt[j][1];
  t.tr[2] = game_ingame::kStageObjectAt[j][2] - kCameraZ;
  t.ofx = kScreenX << 16, t.ofy = kScreenY << 16, t.h = kProjection;
  return t;
}

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}

// The commands the GPU took in the ring's window, in the order sent.
std::vector<Gp0RingRecord> sent_in_order(const Watch::DrawFrame &f) {
  std::vector<Gp0RingRecord> sent;
  static std::vector<Gp0RingRecord> buf(1 << 16);
  const uint32_t span = (uint32_t)(f.seq_to - f.seq_from);
  for (uint64_t host = f.host_from; host <= psx_host_frame_count(); ++host) {
    const int n = gpu_gp0_ring_dump_frame((uint32_t)host, buf.data(), (int)buf.size());
    for (int i = 0; i < n; ++i)
      if (buf[i].seq - (uint32_t)f.seq_from < span) sent.push_back(buf[i]);
  }
  std::sort(sent.begin(), sent.end(), [&](const Gp0RingRecord &a, const Gp0RingRecord &b) {
    return a.seq - (uint32_t)f.seq_from < b.seq - (uint32_t)f.seq_from;
  });
  return sent;
}

// The same by the guest address of their first word.
std::map<uint32_t, Gp0RingRecord> by_address(const std::vector<Gp0RingRecord> &sent) {
  std::map<uint32_t, Gp0RingRecord> out;
  for (const Gp0RingRecord &r : sent)
    if (r.source_addr != 0xFFFFFFFFu) out[r.source_addr & 0x1FFFFFu] = r;
  return out;
}

// The head-up display's sprites of a frame: each shows one whole image of
// a pack (4-bit texels of the texture page the last draw-mode word set, at
// the image's place in VRAM, of its size) with that image's colour table.
void check_hud(const Watch::DrawFrame &, const std::vector<Gp0RingRecord> &sent,
               const std::function<void(const char *, const std::string &, const std::string &)> &fail) {
  const std::vector<game_ingame::VramBlock> &packs = s_w.blocks;
  uint32_t mode = 0, sprites = 0;
  for (const Gp0RingRecord &r : sent) {
    if (r.opcode == 0xE1) mode = r.words[0];
    if ((r.opcode & 0xE4) != 0x64) continue; // textured rectangles
    ++sprites;
    const std::string at = "sprite " + std::to_string(sprites) + " (" + hex(r.words[0]) + " " + hex(r.words[1]) + " " +
                           hex(r.words[2]) + (r.count > 3 ? " " + hex(r.words[3]) : std::string()) + ", mode " + hex(mode) + ")";
    const uint32_t size = (r.opcode & 0x18) == 0 ? r.words[3] : (r.opcode & 0x18) == 0x08 ? 0x00010001u
                          : (r.opcode & 0x18) == 0x10 ? 0x00080008u : 0x00100010u;
    const uint32_t w = size & 0xFFFF, h = size >> 16, u = r.words[2] & 0xFF, v = (r.words[2] >> 8) & 0xFF;
    const uint32_t clut = r.words[2] >> 16;
    if ((mode >> 7 & 3) != 0 || w % 4) {
      fail("the HUD's sprites", at, "not 4-bit texels in whole half-words, as every image of the packs");
      continue;
    }
    const uint32_t x = (mode & 15) * 64 + u / 4, y = (mode >> 4 & 1) * 256 + v;
    size_t k = 0;
    while (k + 1 < packs.size() && !(packs[k].h != 1 && packs[k].x == x && packs[k].y == y && packs[k].w == w / 4 && packs[k].h == h)) k += 2;
    if (k + 1 >= packs.size()) {
      fail("the HUD's sprites", at, "VRAM (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(w / 4) +
                                        " x " + std::to_string(h) + " is no whole image of the packs");
      continue;
    }
    const game_ingame::VramBlock &table = packs[k + 1];
    if (clut != (table.x / 16u | (uint32_t)table.y << 6))
      fail("the HUD's sprites", at, "CLUT " + hex(clut).substr(4) + ", the image's colour table is at (" +
                                        std::to_string(table.x) + ", " + std::to_string(table.y) + ")");
  }
  if (!sprites) fail("the HUD's sprites", "the frame", "no sprite was drawn");
  s_w.hud_sprites += sprites;
}

// The same sprites against what the game builds of the packs: every entry
// the flow shows (the model's, not the list's enable words) becomes the
// sorter's packet of its pack image at the place and scale the flow gives
// it, sent deepest slot first and, within a slot, the highest entry first.
// Every command of the list's stretch of the primitive buffer is one of
// them, and no plain sprite comes from elsewhere: the overlay's own records
// add none (the work-RAM clear leaves their heights 0 and no HUD routine
// writes one).
void check_sprite_places(const Watch::DrawFrame &f, const std::vector<Gp0RingRecord> &sent,
                         const std::function<void(const char *, const std::string &, const std::string &)> &fail) {
  const char *step = "the HUD's sprite places";
  if (!f.list_drawn) {
    fail(step, "the frame", "the sprite list was never drawn");
    return;
  }
  if (!f.hud_unfollowed.empty()) {
    fail(step, "the frame", f.hud_unfollowed);
    return;
  }
  struct Want {
    game_ingame::ShownSprite shown;
    std::vector<uint32_t> words;
  };
  std::vector<Want> want;
  for (const game_ingame::ShownSprite &e : f.shown) {
    uint32_t image = 0;
    size_t k = 0;
    for (; k + 1 < s_w.blocks.size(); k += 2)
      if (s_w.blocks[k].file == e.pack && image++ == e.image) break;
    if (k + 1 >= s_w.blocks.size()) {
      fail(step, "entry " + std::to_string(e.entry), std::string("no image ") + std::to_string(e.image) + " in " + e.pack);
      continue;
    }
    // No data the stage places sets the sprite intensity: the clear's 0.
    const game_ingame::VramBlock &pixels = s_w.blocks[k], &table = s_w.blocks[k + 1];
    Want w{e, {}};
    if (e.scale == 4096) {
      const game_ingame::ExpectedSprite p = game_ingame::expected_sprite(pixels, table, e.x, e.y, kScreenX, kScreenY, 0);
      w.words = {p.mode, p.command, p.place, p.texture, p.size};
    } else {
      w.words = game_ingame::expected_quad(pixels, table, e.x, e.y, e.scale, kScreenX << 16, kScreenY << 16, kProjection, 0);
    }
    want.push_back(w);
  }
  std::stable_sort(want.begin(), want.end(), [](const Want &a, const Want &b) {
    return a.shown.priority != b.shown.priority ? a.shown.priority > b.shown.priority : a.shown.entry > b.shown.entry;
  });
  const uint32_t from = f.list_from & 0x1FFFFFu, to = f.list_to & 0x1FFFFFu;
  size_t n = 0;
  for (size_t i = 0; i < sent.size(); ++i) {
    const Gp0RingRecord &r = sent[i];
    const uint32_t at = r.source_addr & 0x1FFFFFu;
    const bool plain = (r.opcode & 0xFC) == 0x64, quad = (r.opcode & 0xFC) == 0x2C;
    if (r.source_addr == 0xFFFFFFFFu || at < from || at >= to) {
      // The world's polygons lie outside; no sprite does.
      if (plain) fail(step, "a sprite at " + hex(r.words[1]), "sent from outside the list's packets, which no shown entry makes");
      continue;
    }
    if (r.opcode == 0xE1 && i + 1 < sent.size() && (sent[i + 1].opcode & 0xFC) == 0x64) continue; // the sprite's mode word
    if (!plain && !quad) {
      fail(step, "the list's packets", "a command " + hex(r.words[0]) + " at " + hex(r.source_addr) + " no shown entry makes");
      continue;
    }
    if (n >= want.size()) {
      fail(step, "sprite " + std::to_string(n + 1), "at " + hex(r.words[1]) + ", which no shown entry makes");
      ++n;
      continue;
    }
    const Want &e = want[n++];
    const std::string at_entry = "entry " + std::to_string(e.shown.entry) + " at scale " + std::to_string(e.shown.scale);
    std::vector<uint32_t> got;
    if (plain) got.push_back(i > 0 && sent[i - 1].opcode == 0xE1 ? sent[i - 1].words[0] : 0);
    for (uint32_t j = 0; j < r.count && j < GP0_RING_MAX_WORDS; ++j) got.push_back(r.words[j]);
    static const char *const kPlain[] = {"draw mode before it", "command and colour", "screen place", "texel and CLUT", "size"};
    static const char *const kQuad[] = {"command and colour", "corner 0", "texel 0 and CLUT", "corner 1", "texel 1 and page",
                                        "corner 2", "texel 2", "corner 3", "texel 3"};
    if (got.size() != e.words.size()) {
      fail(step, at_entry, std::string(plain ? "a sprite" : "a quad") + " of " + std::to_string(got.size()) + " words, want " +
                               (e.words.size() == 5 ? "a sprite" : "a quad"));
      continue;
    }
    for (size_t j = 0; j < e.words.size(); ++j)
      if (got[j] != e.words[j]) {
        fail(step, at_entry, std::string(plain ? kPlain[j] : kQuad[j]) + ": sent " + hex(got[j]) + ", want " + hex(e.words[j]));
        break;
      }
    ++(plain ? s_w.hud_plain : s_w.hud_quads);
  }
  for (; n < want.size(); ++n) fail(step, "entry " + std::to_string(want[n].shown.entry), "shown, but no sprite of it was sent");
}

// The players' blocks of a frame: each drawn with the transform its body
// record and the camera make, its packet (in the model, the buffer half's)
// as placed with the screen points of its corners, and every kind of both
// players drawn.
void check_players(const Watch::DrawFrame &f, const std::map<uint32_t, Gp0RingRecord> &sent,
                   const std::function<void(const char *, const std::string &, const std::string &)> &fail) {
  std::set<std::pair<uint32_t, uint32_t>> blocks;
  for (const Watch::SortCall &c : f.sorts) {
    uint32_t kind = 0;
    game_ingame::sort_renderer(c.routine, kind);
    const std::string at = "player " + std::to_string(c.player) + ", kind " + std::to_string(kind);
    if (c.player > 1) {
      fail("the players' transforms", at, "no player's block");
      continue;
    }
    ++s_w.player_blocks;
    blocks.insert({c.player, kind});
    // The body record is a root (the work-RAM clear leaves its parent 0).
    if (c.parent) fail("the players' transforms", at, "the body record has a parent " + hex(c.parent) + ", which this check does not follow");
    const game_ingame::Transform want = game_ingame::placed_transform(c.local, kCameraZ, kProjection);
    if (!(c.t == want)) fail("the players' transforms", at, game_ingame::describe(c.t) + ", want " + game_ingame::describe(want));
    // The handles' attribute bit 8 (and every block's kind bit 5): no cull.
    if (c.flag != 1) fail("the players' packets", at, "the no-cull flag " + std::to_string(c.flag) + ", want 1");
    uint32_t block = 0, packet = 0;
    const std::vector<game_ingame::ExpectedPacket> e = game_ingame::expected_player_block(want, c.player, kind, c.buffer, block, packet);
    if ((c.block & 0x1FFFFFu) != (block & 0x1FFFFFu)) fail("the players' packets", at, "the block at " + hex(c.block) + ", the model's is at " + hex(block));
    for (const game_ingame::ExpectedPacket &p : e) {
      ++s_w.player_packets;
      const auto it = sent.find((packet & 0x1FFFFFu) + 4);
      const std::string which = "packet at " + hex(packet);
      if (it == sent.end()) {
        fail("the players' packets", at, which + " never reached the GPU");
      } else if (it->second.count != p.words.size()) {
        fail("the players' packets", at, which + ": " + std::to_string(it->second.count) + " words sent, want " + std::to_string(p.words.size()));
      } else {
        for (size_t j = 0; j < p.words.size() && j < GP0_RING_MAX_WORDS; ++j)
          if ((it->second.words[j] & p.masks[j]) != p.words[j]) {
            fail("the players' packets", at, which + ", " + p.what[j] + ": sent " + hex(it->second.words[j]) + ", want " + hex(p.words[j]));
            break;
          }
      }
    }
  }
  for (uint32_t p = 0; p < 2; ++p)
    for (uint32_t kind = 0; kind < 16; ++kind)
      if (!blocks.count({p, kind})) fail("every block drawn", "player " + std::to_string(p), "kind " + std::to_string(kind) + " was never drawn");
}

// One chosen frame against what the placed data makes, step by step: the
// transform each block was drawn with, every packet's words as sent
// (vertices, colours, texture page and CLUT), nothing else sent from a
// block's stretch, and every block of every world object drawn.
void check_draw(const Watch::DrawFrame &f) {
  Watch &w = s_w;
  const std::vector<Gp0RingRecord> in_order = sent_in_order(f);
  const std::map<uint32_t, Gp0RingRecord> sent = by_address(in_order);
  const std::vector<game_ingame::ModelPolygon> &model = game_ingame::stage_data().model;
  std::vector<std::string> &failures = f.hud_only ? w.hud_failures : w.draw_failures;
  auto fail = [&](const char *step, const std::string &at, const std::string &what) {
    if (failures.size() < 40) failures.push_back(std::string(step) + ": frame " + std::to_string(f.frame) + ", " + at + ": " + what);
  };
  if (f.hud_only) {
    // A frame chosen for what the head-up display shows in it.
    ++w.hud_frames;
    check_sprite_places(f, in_order, fail);
    return;
  }
  std::set<std::pair<uint32_t, uint32_t>> blocks;
  for (size_t n = 0; n < f.calls.size(); ++n) {
    const Watch::DrawCall &c = f.calls[n];
    const uint32_t own = game_ingame::own_renderer_code(c.routine), lit = game_ingame::lit_renderer_code(c.routine);
    game_ingame::LibraryRenderer plain{};
    game_ingame::SubdividingRenderer split_by{};
    const bool library = c.object >= kStageCall && game_ingame::library_renderer(c.routine, plain);
    const bool subdividing = c.object >= kStageCall && game_ingame::subdividing_renderer(c.routine, split_by);
    const uint32_t code = own | lit | (library ? plain.code : 0u) | (subdividing ? split_by.code : 0u);
    if (!code) {
      fail("every block drawn", "a renderer " + hex(c.routine), "none of the game's for the world objects");
      continue;
    }
    const bool stage = c.object >= kStageCall;
    ++(stage ? w.stage_blocks : w.draw_blocks);
    const uint32_t j = c.object - kStageCall;
    const std::string at = stage ? "stage object " + std::to_string(j) + " handle " + std::to_string(c.handle) + ", kind " + hex(code).substr(6)
                                 : "world object " + std::to_string(c.object) + ", kind " + hex(code).substr(6);
    if (stage && (j >= game_ingame::kStageObjects || !(own || library || subdividing))) {
      fail("the stage objects' transforms", at, "no stage object's block of the library's renderers");
      continue;
    }
    // The handle's split levels choose the subdivision-capable renderers.
    const uint32_t levels = stage ? game_ingame::kStageHandles[j][c.handle] >> 9 & 7 : 0;
    if (stage && (levels != 0) != subdividing) {
      fail("the stage objects' transforms", at, "a renderer " + hex(c.routine) + " for a handle of " + std::to_string(levels) + " split levels");
      continue;
    }
    if (!stage && c.object >= game_ingame::kWorldObjects) {
      fail("the world objects' transforms", at, "no world object has this index");
      continue;
    }
    blocks.insert({c.object + 16 * c.handle, code});
    // The pass adds 56 to each angle at each of its calls since the
    // start-up clear.
    const int32_t angle = (int32_t)(56u * c.passes);
    if (stage && c.angle != angle)
      fail("the stage objects' transforms", at, "angle " + std::to_string(c.angle) + ", want " + std::to_string(angle) +
                                                    " after " + std::to_string(c.passes) + " passes");
    const game_ingame::Transform want = stage ? stage_transform(j, angle) : world_transform(c.object);
    if (!(c.t == want))
      fail(stage ? "the stage objects' transforms" : "the world objects' transforms", at, game_ingame::describe(c.t) + ", want " + game_ingame::describe(want));
    if ((library || subdividing) && !(c.cue == game_ingame::kLibraryDepthCue))
      fail("the stage objects' transforms", at, game_ingame::describe(c.cue) + ", want " + game_ingame::describe(game_ingame::kLibraryDepthCue));
    const char *packets_step = stage ? "the stage objects' packets" : "the world objects' packets";
    size_t first = 0;
    while (first < model.size() && model[first].record != c.record) ++first;
    if (first == model.size() || model[first].code != code) {
      fail(packets_step, at, "the block at " + hex(c.record) + " is none of the model's of this kind");
      continue;
    }
    // Attribute bit 30 of the handle: the world objects' is clear, opaque.
    const uint32_t semi = stage ? game_ingame::kStageHandles[j][c.handle] >> 30 & 1 : 0;
    if (c.semi != semi) fail(packets_step, at, "the semi-transparency flag " + std::to_string(c.semi) + ", want " + std::to_string(semi));
    uint32_t split = 0;
    const std::vector<game_ingame::ExpectedPacket> want_packets =
        library       ? game_ingame::expected_library_block(want, game_ingame::kLibraryDepthCue, first, c.count, semi, plain.lighting)
        : subdividing ? game_ingame::expected_subdivided_block(want, game_ingame::kLibraryDepthCue, first, c.count, semi,
                                                                split_by.source, levels, kLitRules.window_x, kLitRules.window_y)
                      : game_ingame::expected_block(want, first, c.count, semi, lit ? &kLitRules : nullptr, split);
    if (split) fail(packets_step, at, std::to_string(split) + " polygons near enough to be split, which this check does not follow");
    uint32_t p = c.packet & 0x1FFFFFu;
    std::set<uint32_t> expected_at;
    for (size_t i = 0; i < want_packets.size(); ++i) {
      const game_ingame::ExpectedPacket &e = want_packets[i];
      const std::string which = "packet " + std::to_string(i) + " at " + hex(p | 0x80000000u);
      expected_at.insert(p + 4);
      ++(stage ? w.stage_packets : w.draw_packets);
      const auto it = sent.find(p + 4);
      if (it == sent.end()) {
        fail(packets_step, at, which + " never reached the GPU");
      } else if (it->second.count != e.words.size()) {
        fail(packets_step, at, which + ": " + std::to_string(it->second.count) + " words sent, want " + std::to_string(e.words.size()));
      } else {
        for (size_t j = 0; j < e.words.size() && j < GP0_RING_MAX_WORDS; ++j) {
          if ((it->second.words[j] & e.masks[j]) != e.words[j]) {
            fail(packets_step, at, which + ", " + e.what[j] + ": sent " + hex(it->second.words[j]) + ", want " + hex(e.words[j]));
            break;
          }
        }
      }
      p += 4 * (1 + (uint32_t)e.words.size());
    }
    // The dispatcher hands the next block the pointer this one returned
    // (a stage object's next block of the same handle).
    const bool next_follows = n + 1 < f.calls.size() && (!stage || (f.calls[n + 1].object == c.object && f.calls[n + 1].handle == c.handle));
    if (next_follows && (f.calls[n + 1].packet & 0x1FFFFFu) != p)
      fail(stage ? "the stage objects' packet pointer" : "the world objects' packet pointer", at,
           "the block's packets end at " + hex(p | 0x80000000u) + ", the next block's begin at " + hex(f.calls[n + 1].packet));
    for (auto it = sent.lower_bound(c.packet & 0x1FFFFFu); it != sent.end() && it->first < p; ++it)
      if (!expected_at.count(it->first))
        fail(stage ? "the stage objects' packet stretch" : "the world objects' packet stretch", at, "a command " + hex(it->second.words[0]) + " at " + hex(it->first | 0x80000000u) + " the block does not make");
  }
  check_players(f, sent, fail);
  check_hud(f, in_order, fail);
  check_sprite_places(f, in_order, fail);
  for (uint32_t k = 0; k < game_ingame::kWorldObjects; ++k)
    for (uint32_t code : {0x20u, 0x21u, 0x24u, 0x25u, 0x28u, 0x29u, 0x2Cu, 0x2Du, 0x30u, 0x31u, 0x34u, 0x35u, 0x38u, 0x39u, 0x3Cu, 0x3Du})
      if (!blocks.count({k, code})) fail("every block drawn", "world object " + std::to_string(k), "kind " + hex(code).substr(6) + " was never drawn");
  // Every handle of a stage object shown, whole or subdivided: its sixteen
  // kinds. Player 0 takes object 3 in a round's first frame, which hides
  // both its handles.
  for (uint32_t j = 0; j + 1 < game_ingame::kStageObjects; ++j)
    for (uint32_t h = 0; h < 2; ++h)
      for (uint32_t code = 0x20; code <= 0x3D; code += 1 + (code & 1) * 2)
        if (!blocks.count({kStageCall + j + 16 * h, code}))
          fail("every block drawn", "stage object " + std::to_string(j) + " handle " + std::to_string(h), "kind " + hex(code).substr(6) + " was never drawn");
}

void close_draw(Watch::DrawFrame &f) {
  f.seq_to = gpu_gp0_ring_total();
  f.closed = true;
  check_draw(f);
  gpu_gp0_ring_detach(); // the ring records only around a checked frame
}

// `play`: the first match in play; `hud_play`: either match in play.
void watch_draw(uint32_t pc, const CPUState *cpu, bool play, bool hud_play) {
  Watch &w = s_w;
  // A renderer: entered right from the second dispatcher.
  auto in_second = [](uint32_t a) { return a >= 0x8011F11Cu && a < 0x8011F9ACu; };
  auto in_first = [](uint32_t a) { return a >= kFirstDispatcher && a < 0x80116DBCu; };
  auto in_sort = [](uint32_t a) { return a >= kObjectSort && a < kObjectSort + 824; };
  const bool renderer = in_second(w.last_pc) && !in_second(pc);
  const bool first_renderer = in_first(w.last_pc) && !in_first(pc); // likewise from the first
  const bool from_sort = in_sort(w.last_pc) && !in_sort(pc);          // and from the object sort
  w.last_pc = pc;
  if (pc == kPlayerPass || pc == kRotatingPass || pc == kDrawOt) w.in_world_pass = false;
  if (pc == kRotatingPass || pc == kWorldPass || pc == kDrawOt) w.in_player_pass = false;
  if (pc == kPlayerPass) w.in_player_pass = true;
  if (w.in_player_pass && pc == kObjectSort) {
    // a0 is a handle of a player record; part 0 is placed by handle 0's
    // coordinate record.
    w.sort_player = (cpu->gpr[4] - kPlayerRecords) / kPlayerBytes;
    w.sort_coordinate = ram_word(kPlayerRecords + kPlayerBytes * w.sort_player + 0x80);
  }
  if (pc == kWorldPass) w.in_world_pass = true;
  if (pc == kPlayerPass || pc == kWorldPass || pc == kDrawOt) w.in_rotating_pass = false;
  if (pc == kWorkClear) w.rotating_passes = 0;
  if (pc == kRotatingPass) {
    w.in_rotating_pass = true;
    ++w.rotating_passes;
  }
  if (w.in_rotating_pass && pc == kFirstDispatcher) {
    // a0 is a handle of a rotating object: +4 or +20 of its record.
    const uint32_t off = cpu->gpr[4] - kRotatingObjects;
    w.stage_object = off / kRotatingBytes, w.stage_handle = (off % kRotatingBytes) / 16;
  }
  Watch::DrawFrame *f = w.draws.empty() || w.draws.back().closed ? nullptr : &w.draws.back();
  if (f && f->seq_to == 0 && pc == kDrawOt) {
    f->seq_to = 1; // the table is sent from here on
    if (!f->list_to) f->list_to = ram_word(kNextPrimitive);
  }
  // The drawer sorts every sprite before the first box.
  if (f && f->list_drawn && !f->seq_to && !f->list_to && pc == kBoxSorter) f->list_to = ram_word(kNextPrimitive);
  if (f && f->seq_to && pc == game_ingame::kWorldRender) {
    // The next frame's render: the checked frame's table has been sent.
    close_draw(*f);
    f = nullptr;
  }
  if (w.draw_armed && (w.hud_armed ? hud_play : play) && pc == game_ingame::kWorldRender) {
    w.draw_armed = false;
    Watch::DrawFrame d;
    d.frame = w.frame, d.seq_from = gpu_gp0_ring_total(), d.host_from = psx_host_frame_count();
    d.hud_only = w.hud_armed;
    w.hud_armed = false;
    w.draws.push_back(d);
    return;
  }
  if (hud_play && pc == kSpriteListDrawer) {
    w.hud.step({ram_word(kFlowState), ram_word(kZoomState), ram_word(kRoundCount), ram_word(kMatchWinner), ram_word(kPlayMode),
                ram_word(kSplitLayout), ram_word(kSplitScreen), ram_word(kPadHeld)});
    if (f && !f->seq_to && !f->list_drawn) {
      f->list_drawn = true;
      f->shown = w.hud.shown();
      f->hud_unfollowed = w.hud.unfollowed();
      f->list_from = ram_word(kNextPrimitive);
    }
  }
  uint32_t sort_kind = 0;
  if (f && !f->seq_to && w.in_player_pass && from_sort && game_ingame::sort_renderer(pc, sort_kind)) {
    // Form A (the inline kinds): buffer half in a3, flag at sp+16; form B:
    // both a word later on the stack.
    const bool indexed = sort_kind >= 8;
    const uint32_t sp = cpu->gpr[29];
    Watch::SortCall c{pc, cpu->gpr[4], indexed ? psx_read_word_raw(sp + 16) : cpu->gpr[7],
                      psx_read_word_raw(sp + (indexed ? 20 : 16)), w.sort_player, ram_word(w.sort_coordinate + 72),
                      gte_transform(cpu), {}};
    for (int i = 0; i < 9; ++i) c.local.r[i / 3][i % 3] = ram_s16(w.sort_coordinate + 4 + 2 * i);
    for (int i = 0; i < 3; ++i) c.local.tr[i] = (int32_t)ram_word(w.sort_coordinate + 24 + 4 * i);
    f->sorts.push_back(c);
    return;
  }
  game_ingame::LibraryRenderer plain{};
  game_ingame::SubdividingRenderer split{};
  const bool library = game_ingame::library_renderer(pc, plain);
  const bool subdividing = game_ingame::subdividing_renderer(pc, split);
  if (f && !f->seq_to && w.in_rotating_pass && first_renderer && (library || subdividing || game_ingame::own_renderer_code(pc))) {
    // The four-register form: packet pointer in a2, count in a3; the
    // normal-array form: packet pointer in a3, count in the first stack word.
    const bool normals = library || (subdividing && split.source != game_ingame::Source::own);
    const uint32_t packet = normals ? cpu->gpr[7] : cpu->gpr[6];
    const uint32_t count = normals ? psx_read_word_raw(cpu->gpr[29] + 16) & 0xFFFF : cpu->gpr[7];
    Watch::DrawCall c{pc, cpu->gpr[4], packet, count, kStageCall + w.stage_object, ram_word(kSemitransparency),
                      gte_transform(cpu)};
    c.handle = w.stage_handle, c.angle = (int32_t)ram_word(kRotatingAngles + 4 * w.stage_object);
    c.passes = w.rotating_passes, c.cue = gte_depth_cue(cpu);
    f->calls.push_back(c);
    return;
  }
  if (!f || !renderer || !w.in_world_pass || f->seq_to) return;
  // The four-register form passes the packet pointer in a2, most others in a3.
  // (The dispatcher's return to the pass is no renderer: no packet pointer.)
  const bool own = game_ingame::own_renderer_code(pc) != 0;
  const uint32_t area = ram_word(kCurrentArea);
  const uint32_t packet = own || !in_buffer(cpu->gpr[7], area) ? cpu->gpr[6] : cpu->gpr[7];
  if (!in_buffer(packet, area)) return;
  // The count: a3 in the four-register form, the first stack word in the
  // other (the passes run on a stack in the scratchpad).
  const uint32_t count = own ? cpu->gpr[7] : psx_read_word_raw(cpu->gpr[29] + 16) & 0xFFFF;
  f->calls.push_back({pc, cpu->gpr[4], packet, count, ram_word(kDrawnObject), ram_word(kSemitransparency),
                      gte_transform(cpu)});
}

// Chosen frames of the fights are armed at the vertical blank.
void arm_draw(size_t round, uint32_t fight_frame) {
  for (const auto &d : kDrawRounds)
    if (d[0] == round && d[1] == fight_frame) {
      gpu_gp0_ring_attach();
      s_w.draw_armed = true;
    }
}

// The frames checked for the head-up display alone, each the first drawn
// after a vertical blank that meets its condition: the first round's
// announcement growing and shrinking, the last round's result growing, the
// count, the closing sprite growing and at full size, the second match's
// result growing.
constexpr size_t kHudFrames = 7;
void arm_hud(uint32_t flow) {
  Watch &w = s_w;
  const uint32_t zoom = ram_word(kZoomState);
  const bool second = w.back_in_mode_zero != 0;
  const size_t round = w.rounds.size();
  const bool when[kHudFrames] = {
      !second && round == 1 && flow == 3 && zoom == 2 && w.hud.zoom_steps() >= 3,
      !second && round == 1 && flow == 4 && zoom == 4 && w.hud.zoom_steps() >= 3,
      !second && round == 4 && flow == 9 && zoom == 2,
      !second && flow == 12 && w.hud.count_step() == 3,
      !second && flow == 14 && w.hud.flow_steps() >= 5,
      !second && flow == 15 && w.hud.flow_steps() >= 3,
      second && flow == 9 && zoom == 2,
  };
  w.hud_done.resize(kHudFrames);
  for (size_t i = 0; i < kHudFrames; ++i)
    if (when[i] && !w.hud_done[i] && !w.draw_armed) {
      w.hud_done[i] = true;
      gpu_gp0_ring_attach();
      w.draw_armed = w.hud_armed = true;
    }
}

// A 64-bit FNV-1a digest of the whole of VRAM.
void digest_vram(uint64_t frame) {
  if (std::find(std::begin(kVramFrames), std::end(kVramFrames), frame) == std::end(kVramFrames)) return;
  const uint16_t *vram = gpu_get_vram();
  uint64_t h = 0xCBF29CE484222325ull;
  for (uint32_t i = 0; i < 1024 * 512; ++i)
    for (int b = 0; b < 2; ++b) h = (h ^ (uint8_t)(vram[i] >> (8 * b))) * 0x100000001B3ull;
  char line[64];
  std::snprintf(line, sizeof line, "%llu %016llX", (unsigned long long)frame, (unsigned long long)h);
  s_w.vram_digests.push_back(line);
}

void watch_dispatch(uint32_t pc) {
  Watch &w = s_w;
  if (!w.started) {
    w.started = true;
    game_functions::watch_start();
    // A second controller in port 2: the front end connects one only when
    // the user gives player 2 a device.
    sio_set_pad_connected(1, 1);
    sio_set_pad_analog(1, 0, 0x80, 0x80, 0x80, 0x80); // digital, as player 1's
    sio_set_pad_config_capable(1, 0);
    // The first one a configurable pad with actuators, which the game
    // aligns.
    sio_set_pad_config_capable(0, 1);
  }
  for (int port = 0; port < 2; ++port) sio_set_pad_state_slot(port, (uint16_t)~s_pads[port]);
  if (pc == game_ingame::kInGameUpdate && !w.in_game) {
    w.in_game = w.frame + 1;
    w.mode_at_in_game = ram_word(kGameMode);
  }
  if (pc == game_ingame::kModeZeroHandler && w.in_game && !w.back_in_mode_zero) w.back_in_mode_zero = w.frame + 1;
  const CPUState *cpu = debug_cpu_ptr;
  const bool play = w.in_game && !w.back_in_mode_zero && ram_word(kGameMode) == game_ingame::kInGameMode &&
                    ram_word(kPhase) == 3;
  if (play && pc == game_ingame::kWorldRender) ++w.world_renders;
  if (w.in_game && !w.back_in_mode_zero && pc == kPadRead) ++w.turns;
  // The primitive buffer: the next free byte as the dispatchers leave it,
  // and each chain's packet pointer.
  const uint32_t next = ram_word(kNextPrimitive);
  if (next != w.last_next_primitive) {
    w.last_next_primitive = next;
    mark(next, false);
  }
  const DispTailRecord &last = g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE];
  const bool first = last.ra >= 0x8011652Cu && last.ra < 0x80116DBCu, second = last.ra >= 0x8011F11Cu && last.ra < 0x8011F9ACu;
  const bool in_dispatcher = (pc >= 0x8011652Cu && pc < 0x80116DBCu) || (pc >= 0x8011F11Cu && pc < 0x8011F9ACu);
  if (cpu && (first || second) && !in_dispatcher) {
    // A renderer a drawing dispatcher called writes from its packet pointer
    // (a3, or a2 in the layout that passes it there).
    const uint32_t area = ram_word(kCurrentArea);
    if (in_buffer(cpu->gpr[7], area)) mark(cpu->gpr[7], false);
    else if (in_buffer(cpu->gpr[6], area)) mark(cpu->gpr[6], false);
  }
  if (cpu) {
    for (uint32_t chain : kChains)
      if (pc == chain) {
        mark(cpu->gpr[4], true);
        w.chain_calls += play;
      }
    if (pc == kDrawOt) count_ot(cpu->gpr[4], play);
    const bool hud_play = w.in_game && ram_word(kGameMode) == game_ingame::kInGameMode && ram_word(kPhase) == 3;
    watch_draw(pc, cpu, play, hud_play);
    if (play) {
      if (cpu->gte_ready_cycle != w.gte_last_ready) {
        ++w.gte_busy;
        w.gte_this_frame = true;
      }
      if (cpu->gte_data[14] != w.gte_last_sxy2) ++w.gte_projections;
    }
    w.gte_last_ready = cpu->gte_ready_cycle;
    w.gte_last_sxy2 = cpu->gte_data[14];
  }
  game_functions::watch_dispatch(pc);
}

// The sectors the drive read since the last look, by file.
void watch_sectors() {
  Watch &w = s_w;
  const CdromSectorRecord *ring = nullptr;
  const uint64_t n = cdrom_debug_get_sector_history(&ring);
  for (uint64_t i = std::max(w.sectors_seen, n > CDROM_SECTOR_HISTORY_SIZE ? n - CDROM_SECTOR_HISTORY_SIZE : 0); i < n; ++i) {
    const int32_t lba = ring[i % CDROM_SECTOR_HISTORY_SIZE].lba;
    for (const FileSpan &f : w.files)
      if (lba >= (int32_t)f.lba && lba < (int32_t)(f.lba + f.sectors)) {
        auto it = w.read.find(f.name);
        if (it == w.read.end()) {
          w.read_order.push_back(f.name);
          it = w.read.emplace(f.name, std::make_pair(w.frame, 0u)).first;
        }
        ++it->second.second;
      }
  }
  w.sectors_seen = n;
}

void watch_vram() {
  Watch &w = s_w;
  const uint16_t *vram = gpu_get_vram();
  std::map<std::string, bool> whole;
  for (size_t i = 0; i < w.blocks.size(); ++i) {
    const game_ingame::VramBlock &b = w.blocks[i];
    if (!w.block_found[i]) {
      bool same = true;
      for (uint32_t y = 0; y < b.h && same; ++y)
        for (uint32_t x = 0; x < b.w && same; ++x) same = vram[(b.y + y) * 1024 + b.x + x] == b.halves[y * b.w + x];
      w.block_found[i] = same;
    }
    auto it = whole.emplace(b.file, true).first;
    it->second = it->second && w.block_found[i];
  }
  for (const auto &[file, all] : whole)
    if (all && !w.pack_in_vram.count(file)) w.pack_in_vram[file] = w.frame;
}

// Key-ons since the last look, by the part of the match they came in.
void watch_spu(uint32_t flow, bool in_game, Round *fight) {
  Watch &w = s_w;
  const uint64_t total = spu_event_total();
  static std::vector<spu_event> events(65536);
  const uint32_t want = (uint32_t)std::min<uint64_t>(total - w.spu_seen, events.size());
  const uint32_t got = spu_event_get(events.data(), want);
  for (uint32_t i = 0; i < got; ++i) {
    if (events[i].kind != SPU_EV_KEYON || !in_game) continue;
    w.voices |= 1u << (events[i].v & 31);
    if (w.mode == 1 && w.phase < 3) ++w.keyons_loading;
    else if (flow >= 2 && flow <= 4) ++w.keyons_announce;
    else if (flow == 5) {
      ++w.keyons_fight;
      if (fight) ++fight->keyons;
    } else ++w.keyons_after;
  }
  w.spu_seen = total;
  // The voices the noise generator plays (the SPU's noise-mode pair).
  w.noise_voices |= spu_read(0x1F801D94u) | spu_read(0x1F801D96u) << 16;
}

// The displayed area's colours in the middle of the first fight.
uint32_t shown_colours() {
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  const uint16_t *vram = gpu_get_vram();
  std::set<uint16_t> colours;
  for (int y = 0; y < d.height && y < 240; y += 2)
    for (int x = 0; x < d.width && x < 320; x += 2) colours.insert(vram[((d.display_y + y) & 511) * 1024 + ((d.display_x + x) & 1023)]);
  return (uint32_t)colours.size();
}

// The second match: its game state, the first knock-out, the flow to the
// decision.
void watch_second(uint32_t mode, uint32_t phase, uint32_t flow) {
  Watch::Second &m = s_w.second;
  if (!s_w.back_in_mode_zero || mode != game_ingame::kInGameMode) return;
  if (!m.in_game) m.in_game = s_w.frame;
  if (phase != 3) return;
  m.game_state = ram_half(kGameState);
  if (flow != m.flow) m.flows += " " + std::to_string(flow);
  m.flow = flow;
  for (uint32_t p = 0; p < 2; ++p) {
    m.health_least[p] = std::min<int32_t>(m.health_least[p], health(p));
    if (health(p) <= 0 && !m.knocked_out) m.knocked_out = s_w.frame, m.knocked_player = p;
  }
  if (flow == 10 && !m.decided) {
    m.decided = s_w.frame;
    m.match_winner = ram_word(kMatchWinner);
  }
}

bool watch_vblank(uint64_t frame) {
  Watch &w = s_w;
  w.frame = frame;
  const uint32_t mode = ram_word(kGameMode), phase = ram_word(kPhase), flow = ram_word(kFlowState);
  const bool in_game = w.in_game && !w.back_in_mode_zero;
  if (in_game && (phase != w.phase || w.phases.empty())) w.phases += " " + std::to_string(phase);
  if (in_game && (flow != w.flow || w.flows.empty())) w.flows += " " + std::to_string(flow);
  // A round starts when the round start leaves phase 2.
  if (in_game && phase == 2 && w.phase != 2) {
    Round r;
    r.start = frame;
    r.countdown_start = ram_word(kCountdownStart);
    r.countdown_at_start = ram_word(kCountdown);
    r.icons_at_start = r.icons_least = ram_s16(kIconsToRemove);
    r.ground_count = ram_word(kGroundCount);
    r.ground_dx = ram_word(kGroundDx);
    r.ground_triangle = ram_word(kGroundTriangle);
    r.ground_triangles = ram_word(kGroundTriangles);
    w.rounds.push_back(r);
  }
  Round *round = w.rounds.empty() || !in_game ? nullptr : &w.rounds.back(); // the first match's
  if (round && !round->judged) {
    // The countdown from the round start to the judge's decision.
    const uint32_t countdown = ram_word(kCountdown);
    if (countdown != round->countdown_at_judge && round->countdown_at_judge != ~0u) ++round->countdown_steps;
    round->countdown_at_judge = countdown;
  }
  if (round && phase == 3 && flow == 5) {
    ++round->fight_frames;
    round->icons_least = std::min<int32_t>(round->icons_least, ram_s16(kIconsToRemove));
    round->held_cross0 += (ram_word(kPadHeld) & kHeldCross) != 0;
    round->held_up1 += (ram_word(kPadHeld + 4) & kHeldUp) != 0;
    round->held_down1 += (ram_word(kPadHeld + 4) & kHeldDown) != 0;
    if (round->fight_frames == 60 && w.rounds.size() == 1) w.shown_colours = shown_colours();
    arm_draw(w.rounds.size() - 1, round->fight_frames);
  }
  if (mode == game_ingame::kInGameMode && phase == 3) arm_hud(flow);
  // The judge's decision, then the after-round one.
  if (round && w.flow == 5 && flow != 5 && !round->judged) {
    round->judged = frame;
    round->result = flow;
    round->h0 = health(0), round->h1 = health(1);
  }
  if (round && flow == 9 && w.flow != 9) {
    round->decided = frame;
    round->wins0 = player_half(0, 0), round->wins1 = player_half(1, 0);
  }
  if (in_game && flow == 10 && !w.match_decided) {
    w.match_decided = frame;
    w.match_winner = ram_word(kMatchWinner);
    w.rounds_counted = ram_word(kRoundCount);
  }
  watch_second(mode, phase, flow);
  digest_vram(frame);
  watch_sectors();
  watch_vram();
  watch_spu(flow, in_game, round && phase == 3 && flow == 5 ? round : nullptr);
  if (in_game) {
    ++w.in_game_vblanks;
    GpuDisplayInfo d{};
    gpu_get_display_info(&d);
    if (w.last_display_y >= 0 && d.display_y != w.last_display_y) ++w.flips;
    w.last_display_y = d.display_y;
    if (phase == 3) {
      if (!w.first_play_frame) w.first_play_frame = frame;
      ++w.play_vblanks;
      w.gte_frames += w.gte_this_frame;
    }
  }
  w.gte_this_frame = false;
  w.mode = mode, w.phase = phase, w.flow = flow;
  play_pads(flow, frame);
  if (w.stop_at_first_result && round && round->decided) return true;
  return w.second.decided != 0;
}

void watch_report(std::ostream &out) {
  // A checked frame whose table was sent as the run ended (the second
  // match's decision comes in the frame after it).
  if (!s_w.draws.empty() && !s_w.draws.back().closed && s_w.draws.back().seq_to) close_draw(s_w.draws.back());
  const Watch &w = s_w;
  auto put = [&](const std::string &key, uint64_t v) { out << key << ' ' << v << '\n'; };
  put("in_game", w.in_game);
  put("mode_at_in_game", w.mode_at_in_game);
  put("first_play_frame", w.first_play_frame);
  put("back_in_mode_zero", w.back_in_mode_zero);
  put("match_decided", w.match_decided);
  put("match_winner", w.match_winner);
  put("rounds_counted", w.rounds_counted);
  put("rounds", w.rounds.size());
  put("second_in_game", w.second.in_game), put("second_game_state", w.second.game_state);
  put("second_knocked_out", w.second.knocked_out), put("second_knocked_player", w.second.knocked_player);
  put("second_health_least0", (uint32_t)w.second.health_least[0]);
  put("second_health_least1", (uint32_t)w.second.health_least[1]);
  put("second_decided", w.second.decided), put("second_match_winner", w.second.match_winner);
  for (size_t i = 0; i < w.rounds.size(); ++i) {
    const Round &r = w.rounds[i];
    const std::string k = "round" + std::to_string(i) + "_";
    put(k + "start", r.start), put(k + "judged", r.judged), put(k + "decided", r.decided), put(k + "result", r.result);
    put(k + "countdown_start", r.countdown_start), put(k + "countdown_at_start", r.countdown_at_start);
    put(k + "countdown_at_judge", r.countdown_at_judge), put(k + "countdown_steps", r.countdown_steps);
    put(k + "h0", (uint32_t)r.h0), put(k + "h1", (uint32_t)r.h1), put(k + "wins0", (uint32_t)r.wins0), put(k + "wins1", (uint32_t)r.wins1);
    put(k + "icons_at_start", (uint32_t)r.icons_at_start), put(k + "icons_least", (uint32_t)r.icons_least);
    put(k + "ground_count", r.ground_count), put(k + "ground_dx", r.ground_dx);
    put(k + "ground_triangle", r.ground_triangle), put(k + "ground_triangles", r.ground_triangles);
    put(k + "keyons", r.keyons), put(k + "fight_frames", r.fight_frames);
    put(k + "held_cross0", r.held_cross0), put(k + "held_up1", r.held_up1), put(k + "held_down1", r.held_down1);
  }
  for (const auto &[file, frame] : w.pack_in_vram) put("vram_" + file, frame);
  put("play_sends", w.play_sends), put("play_ended", w.play_ended);
  put("play_unknown", w.play_unknown), put("loading_sends", w.loading_sends);
  for (int k = 0; k < kKinds; ++k) {
    put(std::string("total_") + kKindNames[k], w.kind_total[k]);
    put(std::string("frames_") + kKindNames[k], w.kind_frames[k]);
  }
  put("chain_calls", w.chain_calls);
  put("gte_busy", w.gte_busy), put("gte_projections", w.gte_projections), put("gte_frames", w.gte_frames);
  put("play_vblanks", w.play_vblanks), put("world_renders", w.world_renders), put("turns", w.turns);
  put("keyons_loading", w.keyons_loading), put("keyons_announce", w.keyons_announce);
  put("keyons_fight", w.keyons_fight), put("keyons_after", w.keyons_after), put("voices", w.voices);
  put("noise_voices", w.noise_voices);
  put("pad0_alignment_asked", game_functions::entered().count(kAskAlignment));
  put("flips", w.flips), put("in_game_vblanks", w.in_game_vblanks), put("shown_colours", w.shown_colours);
  put("functions_entered", game_functions::entered().size());
  put("report_first", game_functions::entered().count(kReportFirst));
  put("report_second", game_functions::entered().count(kReportSecond));
  put("draw_frames", std::count_if(w.draws.begin(), w.draws.end(), [](const Watch::DrawFrame &d) { return d.closed && !d.hud_only; }));
  put("hud_frames", w.hud_frames), put("hud_plain", w.hud_plain), put("hud_quads", w.hud_quads);
  size_t calls = 0;
  for (const Watch::DrawFrame &d : w.draws) calls += d.hud_only ? 0 : d.calls.size();
  put("draw_calls", calls);
  put("draw_packets", w.draw_packets), put("draw_blocks", w.draw_blocks), put("hud_sprites", w.hud_sprites);
  put("stage_packets", w.stage_packets), put("stage_blocks", w.stage_blocks);
  put("player_packets", w.player_packets), put("player_blocks", w.player_blocks);
  write_side_lines();
}

// --- the parent: one run, what it left -------------------------------------------

struct GameRun {
  psx_test::TempDir dir;
  Report report;
  std::string err;
  std::vector<std::string> side; // the side file's lines
  int exit_code = -1;
  uint64_t operator[](const std::string &key) const { return report[key]; }
  std::string line(const std::string &head) const {
    for (const std::string &l : side)
      if (l.compare(0, head.size(), head) == 0) return l.substr(head.size());
    return "";
  }
  std::vector<std::string> lines(const std::string &head) const {
    std::vector<std::string> v;
    for (const std::string &l : side)
      if (l.compare(0, head.size(), head) == 0) v.push_back(l);
    return v;
  }
};

constexpr uint32_t kFrameBudget = 6000;

// Runs the game on the disc in a child process.
GameRun *run_game(const std::vector<game_start::DataWord> &changed, bool stop_at_first_result,
                  void (*adjust)(RunSpec &) = nullptr) {
  GameRun *run = new GameRun;
  const game_start::GameExe game = game_start::shipped_game();
  const psx_test::DiscBuilder disc = game_ingame::game_disc(game, changed);
  psx_test::write_bytes(run->dir.path() / "game.iso", disc.cooked());
  s_w = Watch{};
  s_pads[0] = s_pads[1] = 0;
  for (const game_ingame::DiscFile &f : game_ingame::disc_files())
    s_w.files.push_back({f.name, disc.lba_of(f.name), (uint32_t)(f.data.size() + 2047) / 2048});
  s_w.files.push_back({game.exe, disc.lba_of(game.exe), 0});
  s_w.files.back().sectors = (uint32_t)(game_start::game_exe(game).size() + 2047) / 2048;
  s_w.blocks = game_ingame::pack_blocks();
  s_w.block_found.assign(s_w.blocks.size(), false);
  s_w.side_file = run->dir.path() / "ingame.txt";
  s_w.stop_at_first_result = stop_at_first_result;
  RunSpec how;
  how.args = {"--headless", "--game", game_start::shipped_game_toml(), "--disc", (run->dir.path() / "game.iso").string(),
               "--memcard-dir", (run->dir.path() / "cards").string()};
  how.frame_budget = kFrameBudget;
  how.watch_dispatch = watch_dispatch;
  how.watch_vblank = watch_vblank;
  how.watch_report = watch_report;
  if (adjust) adjust(how);
  const fs::path err = run->dir.path() / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(err.c_str(), "w", stderr)) std::_Exit(93);
    run_program(run->dir.path(), how);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run->exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run->report = read_report(run->dir.path());
  run->err = psx_test::read_file(err);
  if (fs::exists(s_w.side_file)) {
    std::ifstream in(s_w.side_file);
    for (std::string l; std::getline(in, l);) run->side.push_back(l);
  }
  return run;
}

constexpr uint64_t kNever = ~0ull;

// --- the steps, each a check that names itself -------------------------------------

// Failures of one step, each line saying what was seen.
struct Step {
  std::string name;
  std::vector<std::string> failures;
  void expect(bool ok, const std::string &what) {
    if (!ok) failures.push_back(name + ": " + what);
  }
  bool ok() const { return failures.empty(); }
  std::string text() const {
    std::string s;
    for (const std::string &f : failures) s += f + '\n';
    return s;
  }
};
std::string num(uint64_t v) { return v == kNever ? "never" : std::to_string(v); }

// The rounds the stage's scenarios make: player 0 ahead when time runs
// out, player 1 ahead, a draw, player 0 ahead again; the round count and
// the wins after each.
struct RoundWant {
  uint32_t result;
  const char *what;
  int32_t wins0, wins1;
};
constexpr RoundWant kRounds[] = {
    {6, "player 0 takes the round", 1, 0},
    {7, "player 1 takes the round", 1, 1},
    {8, "a drawn round", 1, 1},
    {6, "player 0 takes the round", 2, 1},
};

Step round_step(const GameRun &r, size_t i) {
  const RoundWant &want = kRounds[i];
  Step s{"round " + std::to_string(i + 1) + " (" + want.what + ")", {}};
  const std::string k = "round" + std::to_string(i) + "_";
  auto v = [&](const char *f) { return r[k + f]; };
  s.expect(v("start") != kNever, "the round never started (phase 1 to 2)");
  if (!s.ok()) return s;
  s.expect(v("countdown_at_start") == v("countdown_start") && v("countdown_start") > 0,
           "the countdown loaded at the round start: " + num(v("countdown_at_start")) + ", start value " +
               num(v("countdown_start")));
  s.expect(v("fight_frames") > 0, "no frame of the fight (state 5)");
  s.expect(v("countdown_at_judge") == 0, "the countdown ran out before the judge: left " + num(v("countdown_at_judge")));
  s.expect(v("countdown_steps") == v("countdown_start"),
           "the countdown counted down one by one: " + num(v("countdown_steps")) + " steps from " + num(v("countdown_start")));
  s.expect(v("result") == want.result, "the judge's state " + num(v("result")) + ", want " + std::to_string(want.result) +
                                           " (health " + std::to_string((int16_t)v("h0")) + " to " +
                                           std::to_string((int16_t)v("h1")) + ")");
  const int16_t h0 = (int16_t)v("h0"), h1 = (int16_t)v("h1");
  const bool healths = want.result == 6 ? h0 > h1 : want.result == 7 ? h1 > h0 : h0 == h1;
  s.expect(healths, "the healths at the judge: " + std::to_string(h0) + " and " + std::to_string(h1));
  s.expect(v("decided") != kNever && v("decided") > v("judged"), "the after-round state 9 never came");
  s.expect((int32_t)v("wins0") == want.wins0 && (int32_t)v("wins1") == want.wins1,
           "round wins " + num(v("wins0")) + " to " + num(v("wins1")) + ", want " + std::to_string(want.wins0) + " to " +
               std::to_string(want.wins1));
  return s;
}

// The flow states a run went through from the match set-up on.
std::vector<uint32_t> numbers(const std::string &text) {
  std::vector<uint32_t> v;
  std::istringstream in(text);
  for (uint32_t n; in >> n;) v.push_back(n);
  return v;
}

class GameInGameE2E : public testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = run_game({}, false); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const GameRun &run() { return *run_; }
  static GameRun *run_;
};
GameRun *GameInGameE2E::run_ = nullptr;

TEST_F(GameInGameE2E, TheStartUpHandsOverAndTheInGameModeIsEnteredFromModeOnesSlots) {
  const GameRun &r = run();
  ASSERT_NE(r["in_game"], kNever) << "the in-game update never ran\n" << r.err;
  ASSERT_NE(r["in_game"], 0u) << "the in-game update never ran\n" << r.err;
  EXPECT_EQ(r["mode_at_in_game"], game_ingame::kInGameMode) << "the game mode when the in-game update first ran";
  std::printf("the in-game update first ran at frame %llu, the world was first drawn at frame %llu\n",
              (unsigned long long)r["in_game"], (unsigned long long)r["first_play_frame"]);
}

TEST_F(GameInGameE2E, ThePhasesRunZeroOneTwoThreeAndEachRoundStartsAgainAtOne) {
  const GameRun &r = run();
  // Phase 0 (the mode's set-up), 1 (a round's start), 2, 3 (play); each
  // further round from 1 again; the match end leaves phase 0.
  const std::vector<uint32_t> phases = numbers(r.line("phases"));
  const std::vector<uint32_t> want = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0};
  EXPECT_EQ(phases, want) << "the phases seen:" << r.line("phases");
}

TEST_F(GameInGameE2E, TheFilesAreReadByName) {
  const GameRun &r = run();
  // Each file by the frame the drive first read it and its sectors read.
  std::map<std::string, uint64_t> first;
  for (const std::string &l : r.lines("file ")) {
    std::istringstream in(l.substr(5));
    std::string name;
    uint64_t frame = 0, sectors = 0;
    in >> name >> frame >> sectors;
    first[name] = frame;
    std::printf("read %-12s from frame %5llu, %llu sectors\n", name.c_str(), (unsigned long long)frame,
                (unsigned long long)sectors);
  }
  auto at = [&](const char *name) { return first.count(name) ? first[name] : kNever; };
  // Phase 0: the loading screen's pack, the in-game code file, the sprite
  // set by number, file-table entry 0 (by number, from the table), the
  // sprite set by path; the archives; the match end's code file.
  const uint64_t in_game = r["in_game"];
  for (const char *name : {"LOADING.PAK", "INGAME.BIN", "SPRITES.PAK", "STAGESPR.PAK", "DATA.ARC", "SOUND.ARC"})
    EXPECT_NE(at(name), kNever) << name << " was never read";
  EXPECT_LT(at(game_start::kFirstFileName), in_game) << "the start-up's code file before the mode";
  EXPECT_GE(at("LOADING.PAK"), in_game) << "the loading screen's pack in the mode's set-up";
  EXPECT_LT(at("LOADING.PAK"), at("INGAME.BIN")) << "the loading screen first, then the code file";
  EXPECT_LT(at("INGAME.BIN"), at("SPRITES.PAK")) << "the code file, then the sprite set by number";
  EXPECT_LE(at("SPRITES.PAK"), at("STAGESPR.PAK")) << "the sprite set by number, then the one by path";
  EXPECT_LT(at("STAGESPR.PAK"), r["first_play_frame"]) << "all before the first frame of play";
  EXPECT_NE(at("TITLE.BIN"), kNever) << "the match end's code file";
  EXPECT_GT(at("TITLE.BIN"), r["match_decided"]) << "the match end's code file after the match is decided";
}

TEST_F(GameInGameE2E, ThePacksImagesAreInVram) {
  const GameRun &r = run();
  for (const char *pack : {"LOADING.PAK", "SPRITES.PAK", "STAGESPR.PAK"})
    EXPECT_NE(r[std::string("vram_") + pack], kNever) << "the images of " << pack << " never all reached VRAM";
  EXPECT_LE(r["vram_LOADING.PAK"], r["vram_SPRITES.PAK"]);
  EXPECT_LT(r["vram_STAGESPR.PAK"], r["first_play_frame"]);
}

TEST_F(GameInGameE2E, EveryFrameOfPlaySendsAnOrderingTableThatEnds) {
  const GameRun &r = run();
  EXPECT_GT(r["play_sends"], 500u) << "ordering tables sent in play";
  // One table a frame: as many as the world render drew.
  EXPECT_EQ(r["play_sends"], r["world_renders"]) << "tables sent in play and world renders";
  EXPECT_EQ(r["play_ended"], r["play_sends"]) << "tables that did not reach the list end";
  EXPECT_EQ(r["play_unknown"], 0u) << "tables with a packet cut short";
  EXPECT_GT(r["loading_sends"], 0u) << "tables of the loading screen's frames";
}

TEST_F(GameInGameE2E, ThePrimitivesDrawnInPlayCountedByKind) {
  const GameRun &r = run();
  const uint64_t sends = r["play_sends"];
  for (int k = 0; k < kOther; ++k) {
    const std::string name = kKindNames[k];
    std::printf("%-10s %8llu in %llu of %llu frames of play\n", name.c_str(), (unsigned long long)r["total_" + name],
                (unsigned long long)r["frames_" + name], (unsigned long long)sends);
    EXPECT_GT(r["total_" + name], 0u) << "no " << name << " primitive drawn in play";
  }
  // The world in every frame of play.
  for (const char *k : {"flat", "gouraud", "textured", "subdivided"})
    EXPECT_EQ(r[std::string("frames_") + k], sends) << "frames of play with " << k << " polygons";
  // The subdivision library splits every triangle it is handed at least
  // once: more pieces than calls.
  EXPECT_GT(r["total_subdivided"], r["chain_calls"]) << r["chain_calls"] << " triangles handed to the library";
  EXPECT_EQ(r["total_other"], 0u) << "lines, fills or transfers in the world's tables";
}

TEST_F(GameInGameE2E, TheGteWorksInEveryFrameOfPlay) {
  const GameRun &r = run();
  // Work given to the GTE between two dispatches, in every frame of the
  // world render; new projected points.
  EXPECT_GE(r["gte_frames"], r["world_renders"]) << "vertical blanks of play with GTE work";
  EXPECT_GT(r["gte_busy"], 100 * r["world_renders"]) << "dispatches after GTE work";
  EXPECT_GT(r["gte_projections"], 10 * r["world_renders"]) << "projected points";
  std::printf("GTE: work before %llu dispatches, %llu new projected points, in %llu world renders\n",
              (unsigned long long)r["gte_busy"], (unsigned long long)r["gte_projections"],
              (unsigned long long)r["world_renders"]);
}

TEST_F(GameInGameE2E, SoundVoicesAreKeyedForTheAnnouncementsAndTheFight) {
  const GameRun &r = run();
  EXPECT_GT(r["keyons_announce"], 0u) << "the round announcements' effects";
  EXPECT_GT(r["keyons_fight"], 0u) << "the fight's sounds";
  EXPECT_GT(r["keyons_after"], 0u) << "the round results' effects";
  EXPECT_NE(r["noise_voices"], 0u) << "no voice in noise mode: the noise tone of program 0 never played";
  std::printf("key-ons: %llu in the set-up, %llu in the announcements, %llu in the fights, %llu after; voices %08llX\n",
              (unsigned long long)r["keyons_loading"], (unsigned long long)r["keyons_announce"],
              (unsigned long long)r["keyons_fight"], (unsigned long long)r["keyons_after"],
              (unsigned long long)r["voices"]);
}

TEST_F(GameInGameE2E, FramesArePresentedAndShowTheWorld) {
  const GameRun &r = run();
  // The double buffer flips once a turn of the main loop, and once a frame
  // the loading screen draws by itself.
  EXPECT_GE(r["flips"] + 2, r["turns"]) << r["flips"] << " flips in " << r["turns"] << " turns of the mode";
  EXPECT_LE(r["flips"], r["turns"] + r["loading_sends"] + 2)
      << r["flips"] << " flips in " << r["turns"] << " turns of the mode and " << r["loading_sends"]
      << " frames of the loading screen";
  std::printf("%llu frames presented in %llu vertical blanks of the mode\n", (unsigned long long)r["flips"],
              (unsigned long long)r["in_game_vblanks"]);
  EXPECT_GT(r["shown_colours"], 8u) << "colours on the screen in the first fight";
}

TEST_F(GameInGameE2E, ThePadsReachTheGameAndItsObjectLogicTheHudAndTheGround) {
  const GameRun &r = run();
  for (size_t i = 0; i < 4; ++i) {
    const std::string k = "round" + std::to_string(i) + "_";
    SCOPED_TRACE("round " + std::to_string(i + 1));
    EXPECT_GT(r[k + "held_cross0"], 0u) << "player 0's cross in the game's held word";
    EXPECT_GT(r[k + "held_up1"], 0u) << "player 1's up";
    EXPECT_GT(r[k + "held_down1"], 0u) << "player 1's down";
    // The ground: the round start's lookup found its point in the one
    // cell's first triangle, for player 1 (the last looked up) at x 100.
    EXPECT_EQ(r[k + "ground_count"], 2u) << "the cell's triangle count";
    EXPECT_EQ(r[k + "ground_triangle"], r[k + "ground_triangles"]) << "the triangle hit";
    EXPECT_EQ(r[k + "ground_dx"], 100u + 4096u) << "the point's x from the triangle's first corner";
    // The head-up display: the icons booked for removal were removed.
    EXPECT_EQ(r[k + "icons_at_start"], 2u);
    EXPECT_EQ(r[k + "icons_least"], 0u) << "icons still to remove";
    EXPECT_GT(r[k + "keyons"], 0u) << "sounds in the fight";
  }
  // The first controller, a configurable one: the controller output
  // update asks the library to align its actuators.
  EXPECT_EQ(r["pad0_alignment_asked"], 1u) << "the game never asked for the first controller's actuator alignment";
  // The object logic: the contact of round 1's player 0 in its stop state
  // took 50 of player 1's health, and round 2's the other way round.
  EXPECT_EQ((int16_t)r["round0_h1"], 950) << "player 1's health at round 1's end";
  EXPECT_EQ((int16_t)r["round1_h0"], 950) << "player 0's health at round 2's end";
}

TEST_F(GameInGameE2E, EveryRoundEndsWhenTheCountdownRunsOutAsItsScenarioSays) {
  const GameRun &r = run();
  ASSERT_EQ(r["rounds"], 4u) << "rounds started";
  for (size_t i = 0; i < 4; ++i) {
    const Step s = round_step(r, i);
    EXPECT_TRUE(s.ok()) << s.text();
  }
}

TEST_F(GameInGameE2E, TheMatchEndsAndTheGameReturnsToModeZero) {
  const GameRun &r = run();
  // The flow from the last round's after-round state on: the match result,
  // the count, the closing sprite, the fade, the match end.
  const std::vector<uint32_t> flows = numbers(r.line("flows"));
  const std::vector<uint32_t> want_end = {9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
  ASSERT_GE(flows.size(), want_end.size()) << r.line("flows");
  EXPECT_EQ(std::vector<uint32_t>(flows.end() - (long)want_end.size(), flows.end()), want_end) << "flows:" << r.line("flows");
  EXPECT_EQ(r["match_winner"], 0u) << "the match's winner";
  EXPECT_EQ(r["rounds_counted"], 3u) << "decided rounds";
  ASSERT_NE(r["back_in_mode_zero"], 0u) << "game mode 0's handler never ran again\n" << r.err;
  EXPECT_GT(r["back_in_mode_zero"], r["match_decided"]);
  // The run ended by its own check, the second match's decision, not by
  // its budget.
  EXPECT_EQ(r["frames"], r["second_decided"]);
  EXPECT_LT(r["frames"], kFrameBudget);
  std::printf("match decided at frame %llu, game mode 0 again at frame %llu\n", (unsigned long long)r["match_decided"],
              (unsigned long long)r["back_in_mode_zero"]);
}

// The file the match end loads sets up a second match in game state 12,
// where the axis contact test stands in for the players' contact pass and
// the countdown stands still: player 1's strong contact knocks player 0
// out in the first round, and that round decides the match.
TEST_F(GameInGameE2E, ASecondMatchInGameState12EndsWithAKnockOut) {
  const GameRun &r = run();
  ASSERT_NE(r["second_in_game"], 0u) << "the second match never began\n" << r.err;
  EXPECT_GE(r["second_in_game"], r["back_in_mode_zero"]) << "the second match after game mode 0";
  EXPECT_EQ(r["second_game_state"], game_ingame::kSecondGameState) << "the second match's game state";
  ASSERT_NE(r["second_knocked_out"], 0u) << "no player was knocked out: their least healths "
                                        << (int16_t)r["second_health_least0"] << " and "
                                        << (int16_t)r["second_health_least1"];
  EXPECT_EQ(r["second_knocked_player"], 0u) << "the player knocked out";
  // The fight (5), player 1's round (7), the after-round state (9), the
  // match decided (10).
  EXPECT_EQ(numbers(r.line("second flows")), (std::vector<uint32_t>{2, 3, 4, 5, 7, 9, 10}))
      << "the second match's flows:" << r.line("second flows");
  EXPECT_EQ(r["second_match_winner"], 1u) << "the second match's winner";
  EXPECT_GT(r["second_decided"], r["second_knocked_out"]);
  std::printf("second match from frame %llu: player 0 knocked out at frame %llu, the match decided at frame %llu\n",
              (unsigned long long)r["second_in_game"], (unsigned long long)r["second_knocked_out"],
              (unsigned long long)r["second_decided"]);
}

// The model's last block has a kind outside both dispatchers' tables: each
// reports it in every frame and the run goes on.
TEST_F(GameInGameE2E, ABlockOfAKindOutsideTheTablesIsReportedByBothDispatchers) {
  const GameRun &r = run();
  EXPECT_EQ(r["report_first"], 1u) << "the first dispatcher's report case never ran";
  EXPECT_EQ(r["report_second"], 1u) << "the second dispatcher's report case never ran";
}

TEST_F(GameInGameE2E, NothingWentUnservedOrUnknownAndNothingStopped) {
  const GameRun &r = run();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r["unknown_dispatches"], 0u);
  EXPECT_EQ(r.err.find("unknown call"), std::string::npos) << "an unserved kernel call:\n" << r.err;
  EXPECT_EQ(r.err.find("FAIL-FAST unknown dispatch"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("FATAL"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("play stopped abnormally"), std::string::npos) << r.err;
}

// What the world objects, the stage objects and the players draw in the
// chosen frames of play, worked out from the placed models, the camera,
// the screen and the players' body records with the test's own transform:
// each failing step is named with the frame, the object, the kind and the
// packet.
TEST_F(GameInGameE2E, TheWorldObjectsDrawWhatTheirDataAndTheCameraMake) {
  const GameRun &r = run();
  EXPECT_EQ(r["draw_frames"], std::size(kDrawRounds)) << "chosen frames checked";
  // Three objects, sixteen kinds each.
  EXPECT_EQ(r["draw_blocks"], std::size(kDrawRounds) * 3 * 16) << "blocks of the world objects";
  EXPECT_EQ(r["draw_calls"], r["draw_blocks"] + r["stage_blocks"]) << "renderer calls";
  // The stage objects' blocks: sixteen kinds of each of the six handles
  // shown (three drawn whole, three subdivided; object 3 is taken).
  EXPECT_EQ(r["stage_blocks"], std::size(kDrawRounds) * 6 * 16) << "blocks of the stage objects";
  EXPECT_GT(r["stage_packets"], 0u) << "packets of the stage objects compared";
  // The players' models: sixteen kinds of each player, through the object
  // sort.
  EXPECT_EQ(r["player_blocks"], std::size(kDrawRounds) * 2 * 16) << "blocks of the players";
  EXPECT_GT(r["player_packets"], 0u) << "packets of the players compared";
  // One face of each polygon faces the camera; the lit renderers draw
  // only object 0's, the others lying outside their window.
  EXPECT_EQ(r["draw_packets"], std::size(kDrawRounds) * (3 * 8 + 8)) << "packets compared";
  std::printf("world objects: %llu blocks and %llu packets, stage objects: %llu blocks and %llu packets, players: %llu blocks and %llu packets, HUD: %llu sprites, in %llu frames compared with the data\n",
              (unsigned long long)r["draw_blocks"], (unsigned long long)r["draw_packets"], (unsigned long long)r["stage_blocks"],
              (unsigned long long)r["stage_packets"], (unsigned long long)r["player_blocks"], (unsigned long long)r["player_packets"],
              (unsigned long long)r["hud_sprites"],
              (unsigned long long)r["draw_frames"]);
  std::string failures;
  for (const std::string &l : r.lines("draw ")) failures += l.substr(5) + '\n';
  EXPECT_EQ(failures, "") << "what was drawn departs from the data:\n" << failures;
}

// What the head-up display shows where the flow zooms, counts and closes,
// worked out from the flow's rules and the packs: the plain sprites and the
// scaled ones the sorter turns into quads, every word of each.
TEST_F(GameInGameE2E, TheHudShowsWhatTheFlowBuildsAtEachMatchEnd) {
  const GameRun &r = run();
  EXPECT_EQ(r["hud_frames"], kHudFrames) << "frames checked for the head-up display";
  EXPECT_GT(r["hud_quads"], 0u) << "scaled sprites compared";
  std::printf("HUD: %llu plain sprites and %llu scaled quads compared word by word\n", (unsigned long long)r["hud_plain"],
              (unsigned long long)r["hud_quads"]);
  std::string failures;
  for (const std::string &l : r.lines("hud ")) failures += l.substr(4) + '\n';
  EXPECT_EQ(failures, "") << "what the head-up display drew departs from the flow and the packs:\n" << failures;
}

// The digests of VRAM at fixed vertical blanks, as kept beside the test with
// the reason for each (a change of what the run draws changes them).
TEST_F(GameInGameE2E, VramAtFixedFramesMatchesItsDigests) {
  const GameRun &r = run();
  std::map<std::string, std::string> kept;
  std::ifstream in(psx_test::source_dir(__FILE__) / "game_ingame_vram.txt");
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream words(l);
    std::string frame, digest;
    words >> frame >> digest;
    kept[frame] = digest;
  }
  std::vector<std::string> seen = r.lines("vram ");
  EXPECT_EQ(seen.size(), std::size(kVramFrames)) << "digests taken";
  for (const std::string &l : seen) {
    std::istringstream words(l.substr(5));
    std::string frame, digest;
    words >> frame >> digest;
    EXPECT_EQ(kept[frame], digest) << "VRAM at frame " << frame << " (the run's line: " << l.substr(5) << ")";
  }
}

// The floor is what this run enters, both matches together, of every
// function entry of the game's table; the count and each subsystem's share
// are printed.
constexpr uint64_t kFunctionFloor = 787;

TEST_F(GameInGameE2E, TheGameFunctionsEnteredReachTheFloor) {
  const GameRun &r = run();
  for (const std::string &l : r.lines("game functions entered")) std::printf("%s\n", l.c_str());
  for (const std::string &l : r.lines("  subsystem")) std::printf("%s\n", l.c_str());
  EXPECT_EQ(r.line("game functions entered: "),
            std::to_string(r["functions_entered"]) + " of " + std::to_string(game_functions::all().size()));
  EXPECT_GE(r["functions_entered"], kFunctionFloor);
}

// A fault in one data table: the game-flow table's entry of state 6 holds
// the drawn round's handler. The first round then ends drawn though
// player 0 is ahead, and the step that checks it says so.
TEST_F(GameInGameE2E, AFaultInTheFlowTableFailsTheFirstRoundsStep) {
  const std::vector<game_start::DataWord> fault = {
      {0x800E202Cu + 4 * 6, 0x800FA5D0u, false, "state 6's entry: the drawn round's handler (the fault)"}};
  const GameRun *faulty = run_game(fault, true);
  const Step s = round_step(*faulty, 0);
  EXPECT_FALSE(s.ok()) << "the faulty table went unnoticed";
  EXPECT_NE(s.text().find("round 1 (player 0 takes the round): round wins 0 to 0, want 1 to 0"), std::string::npos)
      << s.text();
  std::printf("with the fault:\n%s", s.text().c_str());
  // The same step passes on the good run.
  EXPECT_TRUE(round_step(run(), 0).ok());
  delete faulty;
}

} // namespace

game_ingame::SuiteRun game_ingame::run_suite_game(void (*adjust)(RunSpec &)) {
  const GameRun *run = run_game({}, false, adjust);
  SuiteRun out{run->exit_code, run->err, run->report};
  delete run;
  return out;
}
