// The loaders' machine: the game's small-data base, the request machine's
// state table, the scripted CD library and the loading-screen hook.
#pragma once

#include <algorithm>
#include <vector>

#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/scripted_cd_library.h"

namespace psx_test {

class LoadingHarness : public ScriptedCdHarness {
 protected:
  static constexpr u32 kFileTable = 0x800F6FDCu, kPost = 0x800F70ACu, kStep = 0x800F70C4u,
                       kProgressHook = 0x800E3ACCu;
  static constexpr u32 kStateBlocks[9] = {0x800F7104u, 0x800F7138u, 0x800F7160u, 0x800F71D0u, 0x800F7208u,
                                          0x800F7230u, 0x800F7278u, 0x800F72B4u, 0x800F7314u};

  void SetUp() override {
    ScriptedCdHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("cd_requests.s"), kFileTable);
    for (u32 k = 0; k < 9; ++k) put_word(guest_cd_state_table + 4 * k, kStateBlocks[k]);
    install_cd_script();
    stub(kProgressHook, 0);
  }

  // The request machine as a stub: posts recorded, the steps of each request
  // answered in turn (the last answer repeats), the vertical-blank routine
  // answering 0.
  static constexpr u32 kVsync = 0x801060ECu;
  struct Post {
    u32 sector, count, dest;
    bool operator==(const Post &) const = default;
  };
  std::vector<u32> step_answers{0};
  std::vector<Post> posts;
  size_t step_cursor = 0;
  void stub_request_machine() {
    stub(kPost, 1, kCallerSaved,
         [this](CPUState &, const StubCall &at) {
           posts.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
           step_cursor = 0;
         });
    stub(kStep, 0, kCallerSaved, [this](CPUState &c, const StubCall &) {
      c.gpr[2] = step_answers[std::min(step_cursor, step_answers.size() - 1)];
      ++step_cursor;
    });
    stub(kVsync, 0);
  }
  void restart_machine() {
    posts.clear();
    step_cursor = 0;
  }
  // Each request stepped with the limit 10 until done, each busy step
  // followed by one wait of 1.
  void expect_polls(size_t requests) {
    const auto &s = stub_calls(kStep);
    EXPECT_EQ(s.size(), requests * step_answers.size());
    for (const auto &c : s) EXPECT_EQ(c.gpr[4], 10u);
    const auto &w = stub_calls(kVsync);
    EXPECT_EQ(w.size(), requests * (step_answers.size() - 1));
    for (const auto &c : w) EXPECT_EQ(c.gpr[4], 1u);
  }

  std::vector<u8> bytes(u32 address, u32 n) {
    std::vector<u8> out;
    for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(address + i));
    return out;
  }
  u8 byte(u32 address) { return (u8)cpu.read_byte(address); }
};

} // namespace psx_test
