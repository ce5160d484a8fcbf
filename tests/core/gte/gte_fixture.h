// Shared pieces of the GTE tests: instruction fields, working sets and the
// table form of a command case.
#pragma once

#include "core/gte/gte.h"
#include "core/gte/gte_state.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

namespace gte_test {

using Vantrelix::GTE::GTEState;

constexpr u32 SF = 1u << 19;
constexpr u32 LM = 1u << 10;
constexpr u32 mvmva(u32 mx, u32 v, u32 tx) { return 0x12u | (mx << 17) | (v << 15) | (tx << 13); }

inline GTEState zero_state() {
  GTEState s;
  std::memset(&s, 0, sizeof s);
  return s;
}

inline void set_diag(s16 m[3][3], s16 a, s16 b, s16 c) {
  std::memset(m, 0, sizeof(s16[3][3]));
  m[0][0] = a;
  m[1][1] = b;
  m[2][2] = c;
}

using Command = u32 (*)(GTEState *, u32);
using Prepare = void (*)(GTEState &);

// One command on a prepared working set and what it must leave in MAC1-3,
// IR1-3 and FLAG, with the pushed colour (none: the FIFO must not move).
struct CommandCase {
  const char *name;
  Command fn;
  u32 instruction;
  Prepare setup;
  s32 mac[3];
  s16 ir[3];
  u32 flag;
  std::optional<u32> rgb2;
};

inline void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

inline std::string case_name(const ::testing::TestParamInfo<CommandCase> &info) {
  std::string n = info.param.name;
  for (char &ch : n)
    if (!std::isalnum((unsigned char)ch)) ch = '_';
  return n;
}

inline void expect_command(const CommandCase &c) {
  GTEState s = zero_state();
  c.setup(s);
  s.rgb[0] = 0x11, s.rgb[1] = 0x22, s.rgb[2] = 0x33;
  s.flag = 0xFFFFFFFF; // cleared by the command
  EXPECT_EQ(c.fn(&s, c.instruction), c.flag) << std::hex << "returned FLAG";
  EXPECT_EQ(s.flag, c.flag) << std::hex << "FLAG";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.mac[i + 1], c.mac[i]) << std::hex << "MAC" << i + 1;
    EXPECT_EQ(s.ir[i + 1], c.ir[i]) << std::hex << "IR" << i + 1;
  }
  if (c.rgb2) {
    EXPECT_EQ(s.rgb[2], *c.rgb2) << std::hex << "pushed colour";
    EXPECT_EQ(s.rgb[1], 0x33u) << "the colour FIFO moved once";
    EXPECT_EQ(s.rgb[0], 0x22u);
  } else {
    EXPECT_EQ(s.rgb[2], 0x33u) << "no colour push";
  }
}

} // namespace gte_test
