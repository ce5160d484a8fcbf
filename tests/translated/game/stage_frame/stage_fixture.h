// Shared fixture of the stage-frame routines: the player records with the
// game's gp, one log of every stubbed call in order (a0-a3, s0, sp and ra
// at the call) and the two stack routines as stubs that read and set sp.
#pragma once
#include "tests/translated/game/player_motion/player_fixture.h"

#include <vector>

namespace stage_test {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kGetStack = 0x80128DACu, kSetStack = 0x80128D0Cu;

struct Call {
  u32 at;
  std::array<u32, 4> a;
  u32 s0, sp, ra;
};

class StageFixture : public player_test::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    stub(kGetStack, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      note(kGetStack, s);
      c.gpr[2] = s.gpr[29];
    });
    stub(kSetStack, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      note(kSetStack, s);
      c.gpr[2] = s.gpr[29];
      c.gpr[29] = s.gpr[4];
    });
  }
  // A stub at `at` that logs its call and then runs `effect`.
  void logged(u32 at, u32 v0 = 0, psx_test::StubEffect effect = {}) {
    stub(at, v0, psx_test::kCallerSaved, [this, at, effect](CPUState &c, const StubCall &s) {
      note(at, s);
      if (effect) effect(c, s);
    });
  }
  void note(u32 at, const StubCall &s) {
    calls_.push_back({at, {s.gpr[4], s.gpr[5], s.gpr[6], s.gpr[7]}, s.gpr[16], s.gpr[29], s.gpr[31]});
  }
  std::vector<u32> called() const {
    std::vector<u32> v;
    for (const Call &c : calls_) v.push_back(c.at);
    return v;
  }
  const Call *first_call(u32 at) const {
    for (const Call &c : calls_)
      if (c.at == at) return &c;
    return nullptr;
  }
  u32 run(u32 address, std::array<u32, 4> a = {}) {
    calls_.clear();
    return call(address, a);
  }
  static std::string mode_name(RunMode m) { return psx_test::run_mode_name(m); }
  std::vector<Call> calls_;
};

} // namespace stage_test
