// A machine for the 3D library's matrix routines: matrix records in guest
// memory and host models of the math-library callees, standing at their
// guest addresses as stubs.
#pragma once

#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/support/guest_harness.h"

#include <array>

namespace graphics_test {

using psx_test::RunMode;
using Mat = std::array<s16, 9>;
using Vec = std::array<s32, 3>;

// A matrix record: nine elements and a translation.
struct Record {
  Mat m;
  Vec t;
  bool operator==(const Record &) const = default;
};

constexpr Mat diag(s16 d) { return {d, 0, 0, 0, d, 0, 0, 0, d}; }
constexpr Record kIdentity = {diag(4096), {0, 0, 0}};

constexpr u32 kLoadRotation = 0x8010BBECu, kLoadLight = 0x8010BC1Cu, kLoadColour = 0x8010BC4Cu;
constexpr u32 kProduct = 0x8010B4ECu, kProductInPlace = 0x8010B8ECu, kTransform = 0x8010B75Cu;
constexpr u32 kTranspose = 0x8010C1ECu, kBackColour = 0x8010BD8Cu, kPrint = 0x801282DCu;

// ((sum of a[i][k] b[k][j]) >> 12) saturated to 16 bits.
inline Mat product(const Mat &a, const Mat &b) {
  Mat c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      s64 sum = 0;
      for (int k = 0; k < 3; ++k) sum += (s64)a[3 * i + k] * b[3 * k + j];
      sum >>= 12;
      c[3 * i + j] = (s16)(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
    }
  return c;
}

// The elements applied to a long vector, split into a high and a low part
// as the GTE takes it; wraps like the guest's sums.
inline Vec transform(const Mat &a, const Vec &v) {
  Vec r{};
  for (int i = 0; i < 3; ++i) {
    s64 hi = 0, lo = 0;
    for (int k = 0; k < 3; ++k) {
      const s64 mag = v[k] < 0 ? -(s64)v[k] : v[k];
      const s64 sign = v[k] < 0 ? -1 : 1;
      hi += (s64)a[3 * i + k] * (sign * (mag >> 15));
      lo += (s64)a[3 * i + k] * (sign * (mag & 0x7FFF));
    }
    r[i] = (s32)(u32)((u64)(hi * 8) + (u64)(lo >> 12));
  }
  return r;
}

// m1 composed with m2: m2 first.
inline Record compose(const Record &m1, const Record &m2) {
  Record r{product(m1.m, m2.m), transform(m1.m, m2.t)};
  for (int i = 0; i < 3; ++i) r.t[i] = (s32)((u32)r.t[i] + (u32)m1.t[i]);
  return r;
}

class GraphicsTest : public psx_test::GuestHarness {
 protected:
  // The interpreted mode keeps no load or GTE command log.
  static bool logs(RunMode mode) { return mode != RunMode::interpreted; }

  void put_mat(u32 at, const Mat &m) {
    for (u32 k = 0; k < 9; ++k) put_half(at + 2 * k, (u16)m[k]);
  }
  Mat mat(u32 at) {
    Mat m;
    for (u32 k = 0; k < 9; ++k) m[k] = (s16)half(at + 2 * k);
    return m;
  }
  void put_vec(u32 at, const Vec &v) {
    for (u32 i = 0; i < 3; ++i) put_word(at + 4 * i, (u32)v[i]);
  }
  Vec vec(u32 at) { return {(s32)word(at), (s32)word(at + 4), (s32)word(at + 8)}; }
  void put_record(u32 at, const Record &r) {
    put_mat(at, r.m);
    put_half(at + MATREC_PAD, 0x5A5Au);
    put_vec(at + MATREC_T(0), r.t);
  }
  Record record(u32 at) { return {mat(at), vec(at + MATREC_T(0))}; }
  // The five words of a matrix record's elements as the GTE holds them: the
  // fifth register keeps only element [2][2].
  std::array<u32, 5> words(u32 at) {
    return {word(at), word(at + 4), word(at + 8), word(at + 12), word(at + 16) & 0xFFFFu};
  }
  std::array<u32, 5> ctrl_words(CPUState &c, u32 first) {
    return {c.gte_ctrl[first], c.gte_ctrl[first + 1], c.gte_ctrl[first + 2], c.gte_ctrl[first + 3],
            c.gte_ctrl[first + 4] & 0xFFFFu};
  }
  void load_ctrl(CPUState &c, u32 first, u32 at) {
    for (u32 k = 0; k < 5; ++k) gte_write_ctrl(&c, first + k, word(at + 4 * k));
  }
  void write_product(u32 at, const Mat &m) {
    put_mat(at, m);
    put_half(at + MATREC_PAD, m[8] < 0 ? 0xFFFFu : 0u);
  }

  // The math library's routines as their contracts give them.
  void stub_math() {
    stub(kLoadRotation, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &in) { load_ctrl(c, 0, in.gpr[4]); });
    stub(kLoadLight, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &in) { load_ctrl(c, 8, in.gpr[4]); });
    stub(kLoadColour, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &in) { load_ctrl(c, 16, in.gpr[4]); });
    stub(kProduct, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      load_ctrl(c, 0, in.gpr[4]);
      write_product(in.gpr[6], product(mat(in.gpr[4]), mat(in.gpr[5])));
      c.gpr[2] = in.gpr[6];
    });
    stub(kProductInPlace, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      load_ctrl(c, 0, in.gpr[4]);
      write_product(in.gpr[4], product(mat(in.gpr[4]), mat(in.gpr[5])));
      c.gpr[2] = in.gpr[4];
    });
    stub(kTransform, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      load_ctrl(c, 0, in.gpr[4]);
      put_vec(in.gpr[6], transform(mat(in.gpr[4]), vec(in.gpr[5])));
      c.gpr[2] = in.gpr[6];
    });
    stub(kTranspose, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &in) {
      const Mat m = mat(in.gpr[4]);
      put_mat(in.gpr[5], {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]});
      c.gpr[2] = in.gpr[5];
    });
    stub(kPrint, 0);
  }
};

} // namespace graphics_test
