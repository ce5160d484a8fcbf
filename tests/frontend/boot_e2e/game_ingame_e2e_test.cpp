// The translated game's in-game mode on the shipped BIOS, the whole program
// headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/bus/bus.h"
#include "core/interp/fntrace.h"
#include "devices/sio/pad.h"
#include "devices/dma/dma.h"
#include "devices/spu/spu.h"
#include "core/bus/mmio.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_ingame_disc.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

uint32_t ram_word(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr();
  const uint32_t o = addr & 0x1FFFFCu;
  return ram[o] | ram[o + 1] << 8 | ram[o + 2] << 16 | (uint32_t)ram[o + 3] << 24;
}

constexpr uint32_t kGameMode = 0x8013B9D4u, kPhase = 0x8013B9DCu, kFlowState = 0x8013BCECu;

struct Watch {
  uint64_t frame = 0;
  uint32_t mode = ~0u, phase = ~0u, flow = ~0u;
  bool started = false, in_game = false, back_in_mode_zero = false;
} s_w;

// The controllers: the buttons of the controller protocol's word, active low.
constexpr uint16_t kUp = 0x0010, kDown = 0x0040, kCross = 0x4000;
void press(int port, uint16_t buttons) { sio_set_pad_state_slot(port, (uint16_t)~buttons); }

// The players' hands by the game-flow state: in the fight player 0 taps
// cross (icons) and player 1 holds up, then down (its voice); after a round
// cross cuts the result's sprites short; cross held hurries the count on.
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

void watch_dispatch(uint32_t pc) {
  if (!s_w.started) {
    s_w.started = true;
    game_functions::watch_start();
  }
  if (pc == game_ingame::kInGameUpdate) s_w.in_game = true;
  if (pc == game_ingame::kModeZeroHandler && s_w.in_game) s_w.back_in_mode_zero = true;
  // A renderer a drawing dispatcher's case called: that case ran.
  const DispTailRecord &last = g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE];
  const bool first = last.ra >= 0x8011652Cu && last.ra < 0x80116DBCu, second = last.ra >= 0x8011F11Cu && last.ra < 0x8011F9ACu;
  if (first || second) game_functions::note_entered(game_ingame::dispatcher_case_calling(last.pc, second));
  if (pc == 0x800EFA48u || pc == 0x800E5C6Cu || pc == 0x801B38D4u)
    std::fprintf(stderr, "at %08X frame %llu rot0 kind %08X attr %08X\n", pc, (unsigned long long)s_w.frame, ram_word(0x801840B8u), ram_word(0x801840BCu));
  static int dtrace = 0;
  if (s_w.frame > 1000 && dtrace < 60 && ((pc >= 0x8011652Cu && pc < 0x80116DBCu) || (pc >= 0x80116DBCu && pc < 0x8011A000u) || pc == 0x800E7A90u)) {
    ++dtrace;
    std::fprintf(stderr, "disp %08X ra %08X\n", pc, g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE].ra);
  }
  static int seen3548 = 0;
  if (pc == 0x800E3548u && seen3548++ < 3) std::fprintf(stderr, "3548 at %llu\n", (unsigned long long)s_w.frame);
  static int dumps = 0;
  if (pc == 0x80122A4Cu && s_w.frame >= 1000 && dumps++ < 1) {
    const uint32_t area = ram_word(0x8013BA30u);
    const psx_test::OtWalk w = psx_test::ot_walk(area + 0x40F0u);
    std::fprintf(stderr, "frame %llu: %zu nodes ended %d %s\n", (unsigned long long)s_w.frame, w.nodes.size(), w.ended, w.error.c_str());
    std::map<uint32_t, int> seen_at;
    for (size_t i = 0; i < w.nodes.size(); ++i) {
      auto it = seen_at.find(w.nodes[i].address);
      if (it != seen_at.end()) {
        std::fprintf(stderr, "loop: node %zu at %08X first seen as node %d (area %08X, next prim %08X)\n", i, w.nodes[i].address, it->second, area, ram_word(0x801ACDB0u));
        for (size_t k = it->second > 3 ? it->second - 3 : 0; k < i + 2 && k < w.nodes.size(); ++k)
          std::fprintf(stderr, "  node %zu %08X words %zu w1 %08X\n", k, w.nodes[k].address, w.nodes[k].words.size(), w.nodes[k].words.empty() ? 0 : w.nodes[k].words[0]);
        break;
      }
      seen_at[w.nodes[i].address] = (int)i;
    }
    if (false)
    for (const psx_test::GpuPacket &p : psx_test::gpu_decode_ot(w))
      if (p.kind != psx_test::GpuKind::nop)
        std::fprintf(stderr, "  op %02X kind %d n %zu w %u h %u v0 %d,%d\n", p.op, (int)p.kind, p.vertices.size(), p.w, p.h,
                     p.vertices.empty() ? 0 : p.vertices[0].x, p.vertices.empty() ? 0 : p.vertices[0].y);
  }
  const size_t before = game_functions::entered().size();
  game_functions::watch_dispatch(pc);
  if (game_functions::entered().size() != before)
    std::fprintf(stderr, "f%llu new %08X sp %08X\n", (unsigned long long)s_w.frame, pc, g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE].sp);
}

bool watch_vblank(uint64_t frame) {
  s_w.frame = frame;
  const uint32_t mode = ram_word(kGameMode), phase = ram_word(kPhase), flow = ram_word(kFlowState);
  if (mode != s_w.mode || phase != s_w.phase || flow != s_w.flow)
    std::fprintf(stderr, "frame %llu: mode %u phase %u flow %u\n", (unsigned long long)frame, mode, phase, flow);
  if (frame >= 366 && frame < 372)
    std::fprintf(stderr, "f%llu dicr %08X chcr4 %08X madr4 %08X bcr4 %08X spucnt %04X spustat %04X taddr %04X\n", (unsigned long long)frame,
                 dma_read(0x1F8010F4u), dma_read(0x1F8010C8u), dma_read(0x1F8010C0u), dma_read(0x1F8010C4u), spu_read(0x1F801DAAu), spu_read(0x1F801DAEu), spu_read(0x1F801DA6u));
  s_w.mode = mode, s_w.phase = phase, s_w.flow = flow;
  play_pads(flow, frame);
  return s_w.back_in_mode_zero;
}

void watch_report(std::ostream &out) {
  for (uint32_t a = 0x801840B8u; a < 0x801840B8u + 0x74; a += 16)
    std::fprintf(stderr, "rot %08X: %08X %08X %08X %08X\n", a, ram_word(a), ram_word(a + 4), ram_word(a + 8), ram_word(a + 12));
  for (uint32_t p = 0; p < 2; ++p) {
    const uint32_t r = 0x8017F958u + 2752 * p;
    std::fprintf(stderr, "player %u pos %d %d %d motion %d %d %d speed %d health %d state %d flags %d %d\n", p,
                 (int)ram_word(r + 0x43C), (int)ram_word(r + 0x440), (int)ram_word(r + 0x444), (int)ram_word(r + 1128),
                 (int)ram_word(r + 1132), (int)ram_word(r + 1136), (int16_t)ram_word(r + 1160), (int16_t)ram_word(0x80184288u + 8 * p),
                 (int)ram_word(r + 4), (int)ram_word(r + 8), (int)ram_word(r + 12));
  }
  std::fprintf(stderr, "list heads %08X %08X %08X\n", ram_word(0x801F4000u), ram_word(0x801F4004u), ram_word(0x801F4008u));
  for (uint64_t i = 0; i < 24; ++i) {
    const DispTailRecord &r = g_disp_tail[(g_disp_tail_seq - 24 + i) % DISP_TAIL_SIZE];
    std::fprintf(stderr, "tail pc %08X ra %08X sp %08X\n", r.pc, r.ra, r.sp);
  }
  const auto reach = game_functions::reachable({0x800E31B8u, game_ingame::kInGameUpdate, game_ingame::kWorldRender});
  for (const std::string &l : game_functions::report_lines(reach, game_functions::entered()))
    std::fprintf(stderr, "%s\n", l.c_str());
  out << "entered " << game_functions::entered().size() << '\n';
}

class GameInGameE2E : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const game_start::GameExe game = game_start::shipped_game();
    dir_ = new psx_test::TempDir;
    const psx_test::DiscBuilder disc = game_ingame::game_disc(game);
    psx_test::write_bytes(dir_->path() / "game.iso", disc.cooked());
    RunSpec run;
    run.args = {"--headless", "--game", game_start::shipped_game_toml(), "--disc", (dir_->path() / "game.iso").string(),
                "--memcard-dir", (dir_->path() / "cards").string()};
    run.frame_budget = 5000;
    run.watch_dispatch = watch_dispatch;
    run.watch_vblank = watch_vblank;
    run.watch_report = watch_report;
    const fs::path err = dir_->path() / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      if (!std::freopen(err.c_str(), "w", stderr)) std::_Exit(93);
      run_program(dir_->path(), run);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    report_ = new Report(read_report(dir_->path()));
    stderr_ = new std::string(psx_test::read_file(err));
  }
  static void TearDownTestSuite() {
    delete report_;
    delete stderr_;
    delete dir_;
  }
  static psx_test::TempDir *dir_;
  static Report *report_;
  static std::string *stderr_;
  static int exit_code_;
};
psx_test::TempDir *GameInGameE2E::dir_ = nullptr;
Report *GameInGameE2E::report_ = nullptr;
std::string *GameInGameE2E::stderr_ = nullptr;
int GameInGameE2E::exit_code_ = -1;

TEST_F(GameInGameE2E, Probe) { std::printf("exit %d\n%s\n", exit_code_, stderr_->c_str()); }

} // namespace
