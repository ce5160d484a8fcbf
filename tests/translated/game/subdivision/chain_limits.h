// Cases every chain's rejection tests share, in screen terms: each corner
// alone on a limit with the others beyond it, the screen offsets' integer
// parts below zero, and an H of 0x8000, which CFC2 reads as -32768 so the
// near limit is 0xFFFFC000 unsigned.
#pragma once

#include "core/gte/gte.h"

#include <string>
#include <vector>

namespace psx_test::chain_limits {

struct Corner {
  s16 sx, sy;
  u32 sz;
};
struct Case {
  std::string name;
  std::vector<Corner> c;
  u32 h, ofx, ofy; // GTE control registers 26, 24 and 25
  bool drawn;
};

inline constexpr u32 kH = 512, kOfx = 160u << 16, kOfy = 120u << 16;
// Integer parts -100 and -50: the fractions go with the arithmetic shift.
inline constexpr u32 kLowOfx = (u32)(-100 * 65536) | 0xC000u, kLowOfy = (u32)(-50 * 65536) | 0x4000u;

// A 320 x 240 clip rectangle around the offsets' integer parts.
inline std::vector<Case> cases(u32 corners) {
  struct Edge {
    const char *name;
    bool x;
    s32 sign; // beyond lies this way
  };
  const Edge edges[] = {{"right", true, 1}, {"left", true, -1}, {"bottom", false, 1}, {"top", false, -1}};
  std::vector<Case> out;
  const auto on = [](const Edge &e, s32 ox, s32 oy, s32 past) {
    const s32 bound = e.x ? ox + e.sign * 160 : oy + e.sign * 120;
    const s32 v = bound + e.sign * past;
    return e.x ? Corner{(s16)v, (s16)oy, 900} : Corner{(s16)ox, (s16)v, 900};
  };
  for (const Edge &e : edges)
    for (u32 k = 0; k < corners; ++k) {
      Case c{std::string(e.name) + ": corner " + std::to_string(k) + " alone on the bound", {}, kH, kOfx, kOfy, true};
      for (u32 j = 0; j < corners; ++j) c.c.push_back(on(e, 160, 120, j == k ? 0 : 1 + (s32)j));
      out.push_back(c);
    }
  for (const Edge &e : edges)
    for (s32 past : {0, 1}) {
      Case c{std::string(e.name) + " of offsets -100, -50: " + (past ? "a pixel beyond" : "on the bound"), {}, kH, kLowOfx,
             kLowOfy, past == 0};
      for (u32 j = 0; j < corners; ++j) c.c.push_back(on(e, -100, -50, past + (s32)j * past));
      out.push_back(c);
    }
  for (u32 k = 0; k <= corners; ++k) {
    Case c{k == corners ? std::string("H 0x8000: every depth below 0xFFFFC000")
                        : "H 0x8000: corner " + std::to_string(k) + " at depth 0xFFFFC000",
           {}, 0x8000u, kOfx, kOfy, k < corners};
    for (u32 j = 0; j < corners; ++j) c.c.push_back({(s16)(100 + 10 * j), (s16)(100 + 5 * j), j == k ? 0xFFFFC000u : 0xFFFFBFFFu});
    out.push_back(c);
  }
  return out;
}

inline void set_gte(CPUState &cpu, const Case &c) {
  gte_write_ctrl(&cpu, 26, c.h);
  gte_write_ctrl(&cpu, 24, c.ofx);
  gte_write_ctrl(&cpu, 25, c.ofy);
}

} // namespace psx_test::chain_limits
