// Shared fixture of the player routines: the two player records, the game's
// gp, and stubs for the main program's services and the loaded code.
#pragma once
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace player_test {

using psx_test::RunMode;

// Main-program services.
constexpr u32 kGameStateTest = 0x800E3570u;
constexpr u32 kPlaySound = 0x800E40F8u;
constexpr u32 kPlayRandomSound = 0x800E425Cu;
constexpr u32 kPadOutput = 0x800E501Cu;

// The double library's conversions.
constexpr u32 kIntToDouble = 0x800FD29Cu;
constexpr u32 kToInt = 0x800FD19Cu;

// A guest double in a register pair, low word first.
inline double as_double(u32 lo, u32 hi) {
  const u64 b = (u64)hi << 32 | lo;
  double d;
  std::memcpy(&d, &b, 8);
  return d;
}
inline void put_double(CPUState &c, double d) {
  u64 b;
  std::memcpy(&b, &d, 8);
  c.gpr[2] = (u32)b;
  c.gpr[3] = (u32)(b >> 32);
}

class PlayerFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    // The game-state predicate as the main program answers it, a0 kept.
    stub(kGameStateTest, 0, psx_test::kCallerSaved & ~(1u << 4), [](CPUState &c, const psx_test::StubCall &s) {
      c.gpr[2] = ((s16)(c.read_half(guest_game_state) & 0xFFFFu) == 12 && s.gpr[4] == 1) ? 0u : 1u;
    });
  }
  void put_word(u32 a, u32 v) { cpu.write_word(a, v); }
  u32 word(u32 a) { return cpu.read_word(a); }
  s32 sword(u32 a) { return (s32)cpu.read_word(a); }
  s32 shalf(u32 a) { return (s16)(cpu.read_half(a) & 0xFFFFu); }
  void put_shalf(u32 a, s32 v) { cpu.write_half(a, (u16)v); }
  // Player i's field.
  static u32 pr(u32 i, u32 field) { return guest_player(i) + field; }
  // Both records filled with bytes that differ per offset, so a wrong field shows.
  void fill_records() {
    for (u32 i = 0; i < 2 * PLAYER_BYTES; i += 4) put_word(guest_players + i, 0x5A000000u ^ (i * 0x9E37u));
  }
  std::vector<u8> record_bytes(u32 i) {
    std::vector<u8> b(PLAYER_BYTES);
    for (u32 k = 0; k < PLAYER_BYTES; ++k) b[k] = (u8)cpu.read_byte(guest_player(i) + k);
    return b;
  }
  static u32 arg(const psx_test::StubCall &c, u32 n) { return c.gpr[4 + n]; }
  // The math routines as the distance tests use them: the squares of the
  // three low half-words read signed (the GTE's 16-bit registers), and the
  // exact integer root.
  void stub_squares_and_root(u32 squares, u32 root) {
    stub(squares, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 k = 0; k < 3; ++k) {
        const s32 h = (s16)(c.read_word(s.gpr[4] + 4 * k) & 0xFFFFu);
        c.write_word(s.gpr[5] + 4 * k, (u32)(h * h));
      }
    });
    stub(root, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &s) { c.gpr[2] = (u32)std::sqrt((double)s.gpr[4]); });
  }
  // The double routines on host doubles: the conversions and the operation
  // at `binary` on a0:a1 and a2:a3.
  void stub_host_doubles(u32 binary, std::function<double(double, double)> op) {
    stub(kIntToDouble, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &s) { put_double(c, (double)(s32)s.gpr[4]); });
    stub(binary, 0, psx_test::kCallerSaved, [op](CPUState &c, const psx_test::StubCall &s) {
      put_double(c, op(as_double(s.gpr[4], s.gpr[5]), as_double(s.gpr[6], s.gpr[7])));
    });
    stub(kToInt, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &s) { c.gpr[2] = (u32)(s32)as_double(s.gpr[4], s.gpr[5]); });
  }
  // The word the caller left at sp+16 for a fifth argument.
  u32 fifth(const psx_test::StubCall &c) { return cpu.read_word(c.gpr[29] + 16); }
};

} // namespace player_test
