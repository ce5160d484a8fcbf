// The double library's fixture: its guest code as the listing, the
// kernel-call stub of the reporter recorded, doubles as u64 bit patterns.
#pragma once

#include <cstring>

#include "translated/game/softfloat/guest_game_softfloat.h"
#include "tests/support/guest_harness.h"

namespace softfloat_test {

using psx_test::kCallerSaved;
using psx_test::RunMode;

constexpr u32 kAdd = 0x800FC8BCu, kPairAdd = 0x800FCC3Cu, kShiftA = 0x800FCCECu, kDiv = 0x800FCDACu,
              kPairCmp = 0x800FD08Cu, kShiftL = 0x800FD0DCu, kToInt = 0x800FD19Cu, kToDouble = 0x800FD29Cu,
              kLess2 = 0x800FD39Cu, kPairNeg = 0x800FD47Cu, kMul = 0x800FD4ECu, kProduct = 0x800FD800u,
              kNeg = 0x800FD8ECu, kKernel = 0x800FD92Cu, kTan = 0x800FDB24u, kSin = 0x800FDBACu,
              kCos = 0x800FDC88u, kLess = 0x800FDDBCu, kNotEq = 0x800FDE9Cu, kSub = 0x800FDEECu,
              kSqrt = 0x800FDF6Cu, kGreater = 0x800FE0ACu, kReport = 0x800FE18Cu, kDeliver = 0x80128C4Cu;

inline u64 bits(double d) {
  u64 b;
  std::memcpy(&b, &d, 8);
  return b;
}
inline double real(u64 b) {
  double d;
  std::memcpy(&d, &b, 8);
  return d;
}
inline u64 hl(u32 hi, u32 lo) { return (u64)hi << 32 | lo; }

class SoftFloatTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("softfloat.s"), kAdd);
    stub(kDeliver, 0);
    cpu.write_word(guest_math_errno, 0xE5E5E5E5u);
    cpu.write_word(guest_math_error_origin, 0x0B0B0B0Bu);
  }
  // A double routine: x in a0/a1, y in a2/a3, the result from v0/v1.
  u64 dcall(u32 address, u64 x, u64 y = 0) {
    const u32 v0 = call(address, {(u32)x, (u32)(x >> 32), (u32)y, (u32)(y >> 32)});
    return (u64)cpu.gpr[3] << 32 | v0;
  }
  // The same in every run mode (the harness compares them): the last result.
  u64 dcall_all(u32 address, u64 x, u64 y = 0) {
    u64 r = 0;
    in_all_modes([&](RunMode) { r = dcall(address, x, y); });
    return r;
  }
  void put_double(u32 address, u64 v) {
    cpu.write_word(address, (u32)v);
    cpu.write_word(address + 4, (u32)(v >> 32));
  }
  // (errno, origin) as the reporter left them.
  std::pair<u32, u32> report() { return {cpu.read_word(guest_math_errno), cpu.read_word(guest_math_error_origin)}; }
  bool unreported() { return report() == std::pair<u32, u32>{0xE5E5E5E5u, 0x0B0B0B0Bu}; }
  std::vector<u32> delivered() {
    std::vector<u32> specs;
    for (const auto &c : stub_calls(kDeliver)) {
      EXPECT_EQ(c.gpr[4], 0xF4000002u);
      specs.push_back(c.gpr[5]);
    }
    return specs;
  }
};

} // namespace softfloat_test
