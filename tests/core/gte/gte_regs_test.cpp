// The GTE register file: transfer rules, canonical form, the working set.
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/le.h"
#include "core/gte/gte.h"
#include "tests/core/gte/gte_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <random>
#include <vector>

namespace gte_test {
namespace {

using Vantrelix::GTE::gte_state_load;
using Vantrelix::GTE::gte_state_store;

class GteRegs : public ::testing::Test {
 protected:
  CPUState cpu{};
  u32 data(u32 n) { return gte_read_data(&cpu, n); }
  u32 ctrl(u32 n) { return gte_read_ctrl(&cpu, n); }
};

TEST_F(GteRegs, DataWritesFollowTheRegisterWidths) {
  struct Case {
    u32 n, written, reads;
  };
  const Case cases[] = {
      {1, 0x00008001, 0xFFFF8001},  // VZ0: sign-extended
      {3, 0x0001FFFF, 0xFFFFFFFF},  // VZ1
      {5, 0x12345678, 0x00005678},  // VZ2
      {7, 0xFFFFFFFF, 0x0000FFFF},  // OTZ: zero-extended
      {8, 0x00008000, 0xFFFF8000},  // IR0: sign-extended
      {9, 0xFFFF8001, 0xFFFF8001},  // IR1
      {10, 0x0000FFFE, 0xFFFFFFFE}, // IR2
      {11, 0x00018001, 0xFFFF8001}, // IR3: only the low half counts
      {17, 0xABCD1234, 0x00001234}, // SZ1
      {0, 0xFFFF8001, 0xFFFF8001},  // VXY0: as written
      {6, 0x89ABCDEF, 0x89ABCDEF},  // RGBC
      {21, 0xFEDCBA98, 0xFEDCBA98}, // RGB1
      {23, 0x12345678, 0x12345678}, // RES1 keeps the word
      {25, 0x80000000, 0x80000000}, // MAC1
  };
  for (const Case &c : cases) {
    gte_write_data(&cpu, c.n, c.written);
    EXPECT_EQ(data(c.n), c.reads) << "register " << c.n;
    EXPECT_EQ(cpu.gte_data[c.n], c.reads) << "stored canonical, register " << c.n;
  }
}

TEST_F(GteRegs, IrgbExpandsIntoIrAndOrgbIgnoresWrites) {
  gte_write_data(&cpu, 28, 0x7FFF);
  for (u32 n = 9; n <= 11; ++n) EXPECT_EQ(data(n), 0xF80u) << n; // 0x1F << 7
  EXPECT_EQ(data(29), 0x7FFFu);
  EXPECT_EQ(data(28), 0x7FFFu);

  gte_write_data(&cpu, 29, 0);
  EXPECT_EQ(data(29), 0x7FFFu);
  EXPECT_EQ(data(9), 0xF80u);

  // Bit 15 and above are dropped; R 1, G 2, B 3 go to bits 7+ of IR1-IR3.
  gte_write_data(&cpu, 28, 0xFFFF0000u | (3u << 10) | (2u << 5) | 1u);
  EXPECT_EQ(data(9), 1u << 7);
  EXPECT_EQ(data(10), 2u << 7);
  EXPECT_EQ(data(11), 3u << 7);
  EXPECT_EQ(cpu.gte_data[28], 0x0C41u);
}

TEST_F(GteRegs, IrWritesRepackTheColourMirrors) {
  // Components: -5 -> 0; 0x7FFF >> 7 = 255 -> 31; 0x1000 >> 7 = 32 -> 31.
  gte_write_data(&cpu, 9, (u32)-5);
  gte_write_data(&cpu, 10, 0x7FFF);
  gte_write_data(&cpu, 11, 0x1000);
  EXPECT_EQ(data(28), 0x7FE0u);
  EXPECT_EQ(data(29), 0x7FE0u);
  EXPECT_EQ(cpu.gte_data[28], 0x7FE0u);
  EXPECT_EQ(cpu.gte_data[29], 0x7FE0u);
  // 0x17F >> 7 = 2 in the red bits.
  gte_write_data(&cpu, 9, 0x17F);
  EXPECT_EQ(data(29), 0x7FE2u);
}

TEST_F(GteRegs, LeadingBitCount) {
  struct Case {
    u32 lzcs, lzcr;
  };
  for (Case c : {Case{0, 32}, Case{0xFFFFFFFF, 32}, Case{1, 31}, Case{0x40000000, 1}, Case{0xFFFF0000, 16},
                 Case{0x80000000, 1}, Case{0x7FFFFFFF, 1}, Case{0xFFFFFFFE, 31}}) {
    gte_write_data(&cpu, 30, c.lzcs);
    EXPECT_EQ(data(31), c.lzcr) << std::hex << c.lzcs;
    EXPECT_EQ(cpu.gte_data[31], c.lzcr) << std::hex << c.lzcs;
    EXPECT_EQ(data(30), c.lzcs);
  }
  gte_write_data(&cpu, 31, 7);
  EXPECT_EQ(data(31), 31u) << "LZCR is derived from 0xFFFFFFFE, never written";
}

TEST_F(GteRegs, ScreenFifo) {
  gte_write_data(&cpu, 15, 0xA);
  gte_write_data(&cpu, 15, 0xB);
  gte_write_data(&cpu, 15, 0xC);
  EXPECT_EQ(data(12), 0xAu);
  EXPECT_EQ(data(13), 0xBu);
  EXPECT_EQ(data(14), 0xCu);
  EXPECT_EQ(data(15), 0xCu);

  gte_write_data(&cpu, 14, 0xD);
  EXPECT_EQ(data(13), 0xBu) << "a write to SXY2 does not push";
  EXPECT_EQ(data(15), 0xDu);
  EXPECT_EQ(cpu.gte_data[15], 0xDu);
  gte_write_data(&cpu, 12, 0xE);
  EXPECT_EQ(data(12), 0xEu);
  EXPECT_EQ(data(14), 0xDu);
}

TEST_F(GteRegs, ControlWritesFollowTheRegisterWidths) {
  struct Case {
    u32 n, written, reads;
  };
  const Case cases[] = {
      {26, 0x00008000, 0xFFFF8000}, // H: reads signed (divides unsigned)
      {26, 0xFFFF7FFF, 0x00007FFF},
      {27, 0x00008000, 0xFFFF8000}, // DQA
      {29, 0x0001FFFF, 0xFFFFFFFF}, // ZSF3
      {30, 0x00017FFF, 0x00007FFF}, // ZSF4
      {4, 0x00008000, 0xFFFF8000},  // RT33
      {12, 0x0000FFFF, 0xFFFFFFFF}, // L33
      {20, 0x80000001, 0x00000001}, // LB3
      {20, 0x0000C000, 0xFFFFC000},
      {0, 0x80017FFF, 0x80017FFF},  // RT11/RT12 pair
      {5, 0x80000000, 0x80000000},  // TRX
      {24, 0xFFFF0000, 0xFFFF0000}, // OFX
      {28, 0x80000000, 0x80000000}, // DQB
  };
  for (const Case &c : cases) {
    gte_write_ctrl(&cpu, c.n, c.written);
    EXPECT_EQ(ctrl(c.n), c.reads) << "register " << c.n;
    EXPECT_EQ(cpu.gte_ctrl[c.n], c.reads) << "stored canonical, register " << c.n;
  }
}

// A write keeps bits 12-30; bit 31 is the summary of what was kept.
TEST_F(GteRegs, FlagWritesSummariseTheKeptBits) {
  struct Case {
    u32 written, reads;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFFFFF000},
      {0x80000000, 0x00000000}, // bit 31 alone is not kept
      {0x00002000, 0x80002000}, // SY2 counts
      {0x00400000, 0x00400000}, // IR3 does not
      {0x00381FFF, 0x00381000}, // colours and IR0 do not; bits 0-11 read 0
      {0x40000000, 0xC0000000},
  };
  for (const Case &c : cases) {
    gte_write_ctrl(&cpu, 31, c.written);
    EXPECT_EQ(ctrl(31), c.reads) << std::hex << c.written;
    EXPECT_EQ(cpu.gte_ctrl[31], c.reads);
  }
}

TEST_F(GteRegs, ReadsDeriveFromNonCanonicalWords) {
  // As a direct store by translated code could leave them.
  cpu.gte_data[1] = 0xFFFF8001;
  cpu.gte_data[9] = 0x00008001;
  cpu.gte_data[10] = 0x00007FFF;
  cpu.gte_data[14] = 0x11112222;
  cpu.gte_data[15] = 0x99999999;
  cpu.gte_data[23] = 0x55;
  cpu.gte_data[28] = cpu.gte_data[29] = 0x1234;
  cpu.gte_data[30] = 1;
  cpu.gte_data[31] = 0;
  cpu.gte_ctrl[26] = 0xFFFF8000;
  cpu.gte_ctrl[27] = 0x00008000;
  cpu.gte_ctrl[31] = 0x80001000;
  EXPECT_EQ(data(1), 0xFFFF8001u);
  EXPECT_EQ(data(9), 0xFFFF8001u);
  EXPECT_EQ(data(15), 0x11112222u);
  EXPECT_EQ(data(23), 0x55u);
  EXPECT_EQ(data(28), 31u << 5) << "IR1 negative -> 0, IR2 0x7FFF -> 31";
  EXPECT_EQ(data(29), 31u << 5);
  EXPECT_EQ(data(31), 31u);
  EXPECT_EQ(ctrl(26), 0xFFFF8000u);
  EXPECT_EQ(ctrl(27), 0xFFFF8000u);
  EXPECT_EQ(ctrl(31), 0x80001000u) << "FLAG reads as stored";
}

TEST_F(GteRegs, NumbersAbove31ReadZeroAndAreIgnored) {
  for (u32 i = 0; i < 32; ++i) cpu.gte_data[i] = cpu.gte_ctrl[i] = 0xDEAD0000 + i;
  const CPUState before = cpu;
  for (u32 n : {32u, 33u, 63u, 0xFFFFFFFFu}) {
    EXPECT_EQ(data(n), 0u);
    EXPECT_EQ(ctrl(n), 0u);
    gte_write_data(&cpu, n, 1);
    gte_write_ctrl(&cpu, n, 1);
  }
  EXPECT_EQ(std::memcmp(&before, &cpu, sizeof cpu), 0);
}

// Fills both blocks with random words so every field sees both halves set.
void scramble(CPUState *cpu, u32 seed) {
  std::mt19937 rng(seed);
  for (u32 i = 0; i < 32; ++i) {
    cpu->gte_data[i] = rng();
    cpu->gte_ctrl[i] = rng();
  }
}

TEST_F(GteRegs, CanonicalFormEqualsWhatTransfersRead) {
  for (u32 seed = 1; seed <= 20; ++seed) {
    scramble(&cpu, seed);
    const u32 flag = cpu.gte_ctrl[31];
    gte_canonicalize_cpu_state(&cpu);
    for (u32 n = 0; n < 32; ++n) {
      EXPECT_EQ(cpu.gte_data[n], data(n)) << "data " << n << " seed " << seed;
      if (n != 31) {
        EXPECT_EQ(cpu.gte_ctrl[n], ctrl(n)) << "ctrl " << n << " seed " << seed;
      }
    }
    EXPECT_EQ(cpu.gte_ctrl[31], flag) << "FLAG is not touched";
  }
}

TEST_F(GteRegs, AnyWriteCanonicalizesTheWholeBlock) {
  cpu.gte_data[3] = 0x0000F001; // VZ1
  cpu.gte_data[23] = 9;
  cpu.gte_ctrl[27] = 0x8000; // DQA
  gte_write_ctrl(&cpu, 5, 1);
  EXPECT_EQ(cpu.gte_data[3], 0xFFFFF001u);
  EXPECT_EQ(cpu.gte_data[23], 9u);
  EXPECT_EQ(cpu.gte_ctrl[27], 0xFFFF8000u);

  cpu.gte_ctrl[4] = 0xFFFF1234; // RT33
  cpu.gte_ctrl[26] = 0x0000FFFF; // H
  cpu.gte_data[15] = 0;
  cpu.gte_data[14] = 0x77;
  gte_write_data(&cpu, 24, 1);
  EXPECT_EQ(cpu.gte_ctrl[4], 0x1234u);
  EXPECT_EQ(cpu.gte_ctrl[26], 0xFFFFFFFFu);
  EXPECT_EQ(cpu.gte_data[15], 0x77u);
}

// The write-back stores every word a command can change and leaves the
// inputs (already canonical) as they are.
TEST_F(GteRegs, WorkingSetRoundTripKeepsCanonicalWords) {
  const u32 outputs[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29};
  for (u32 seed = 100; seed < 110; ++seed) {
    scramble(&cpu, seed);
    gte_canonicalize_cpu_state(&cpu);
    gte_write_ctrl(&cpu, 31, cpu.gte_ctrl[31]); // FLAG as a write leaves it
    const CPUState before = cpu;
    GTEState s;
    gte_state_load(&s, &cpu);
    for (u32 n : outputs) cpu.gte_data[n] = 0xEEEEEEEE;
    cpu.gte_ctrl[31] = 0xEEEEEEEE;
    gte_state_store(&s, &cpu);
    EXPECT_EQ(std::memcmp(before.gte_data, cpu.gte_data, sizeof cpu.gte_data), 0) << seed;
    EXPECT_EQ(std::memcmp(before.gte_ctrl, cpu.gte_ctrl, sizeof cpu.gte_ctrl), 0) << seed;
  }
}

TEST_F(GteRegs, WorkingSetFields) {
  gte_write_data(&cpu, 2, 0x8000FFFF);  // VXY1: x -1, y -0x8000
  gte_write_data(&cpu, 3, 0x8001);      // VZ1
  gte_write_ctrl(&cpu, 1, 0x00050004);  // RT13 = 4, RT21 = 5
  gte_write_ctrl(&cpu, 4, 0x9999);      // RT33
  gte_write_ctrl(&cpu, 11, 0xFFFE0003); // L31 = 3, L32 = -2
  gte_write_ctrl(&cpu, 17, 0x00070006); // LR3 = 6, LG1 = 7
  gte_write_ctrl(&cpu, 26, 0xFFFF);     // H
  gte_write_ctrl(&cpu, 31, 0xFFFFFFFF);
  cpu.gte_data[15] = 0x1;               // stale SXYP: the set takes SXY2
  cpu.gte_data[14] = 0x2;
  GTEState s;
  gte_state_load(&s, &cpu);
  EXPECT_EQ(s.v[1].x, -1);
  EXPECT_EQ(s.v[1].y, -0x8000);
  EXPECT_EQ(s.v[1].z, -0x7FFF);
  EXPECT_EQ(s.rt[0][2], 4);
  EXPECT_EQ(s.rt[1][0], 5);
  EXPECT_EQ(s.rt[2][2], (s16)0x9999);
  EXPECT_EQ(s.llm[2][0], 3);
  EXPECT_EQ(s.llm[2][1], -2);
  EXPECT_EQ(s.lcm[0][2], 6);
  EXPECT_EQ(s.lcm[1][0], 7);
  EXPECT_EQ(s.h, 0xFFFF);
  EXPECT_EQ(s.flag, 0xFFFFF000u) << "as a read returns it, the summary bit included";
  EXPECT_EQ(s.sxy[3], 2u);
  EXPECT_EQ(s.lzcr, 32);
}

// A CPU section saved before VZ, RT33, L33, LB3 and H read sign-extended and
// RES1 kept its word: the restore brings every word into the form a read
// returns now, and the arithmetic sees the same values as before.
TEST_F(GteRegs, ASectionSavedInTheOldFormRestores) {
  std::vector<u8> section(PSX_CPU_SECTION_BYTES, 0);
  auto data_word = [&](u32 n, u32 v) { psx_le_put32(section.data() + 268 + 4 * n, v); };
  auto ctrl_word = [&](u32 n, u32 v) { psx_le_put32(section.data() + 396 + 4 * n, v); };
  psx_le_put32(section.data() + 128, 0x80010000); // pc
  data_word(0, 0x00020001);                       // VXY0
  data_word(1, 0x00008001);                       // VZ0 -0x7FFF, zero-extended
  data_word(3, 0x00000123);                       // VZ1
  data_word(5, 0x0000FFFF);                       // VZ2 -1
  data_word(9, 0xFFFFF000);                       // IR1
  data_word(14, 0x00050004);                      // SXY2
  data_word(15, 0x00050004);
  data_word(28, 0);                               // IRGB / ORGB as packed from IR1 < 0
  data_word(29, 0);
  data_word(31, 32);                              // LZCR of LZCS 0
  ctrl_word(0, 0x00001000);                       // RT11
  ctrl_word(4, 0x0000F000);                       // RT33 -0x1000
  ctrl_word(12, 0x00008000);                      // L33
  ctrl_word(20, 0x0000FFFF);                      // LB3
  ctrl_word(26, 0x0000FFFF);                      // H 0xFFFF
  ctrl_word(27, 0xFFFF8000);                      // DQA
  ctrl_word(31, 0x80041000);                      // FLAG as a command left it

  ASSERT_EQ(psx_cpu_section_load(&cpu, section.data(), section.size()), 1);
  EXPECT_EQ(cpu.pc, 0x80010000u);
  const struct {
    const u32 *word;
    u32 value;
  } expect[] = {
      {&cpu.gte_data[0], 0x00020001}, {&cpu.gte_data[1], 0xFFFF8001}, {&cpu.gte_data[3], 0x00000123},
      {&cpu.gte_data[5], 0xFFFFFFFF}, {&cpu.gte_data[23], 0},         {&cpu.gte_ctrl[4], 0xFFFFF000},
      {&cpu.gte_ctrl[12], 0xFFFF8000}, {&cpu.gte_ctrl[20], 0xFFFFFFFF}, {&cpu.gte_ctrl[26], 0xFFFFFFFF},
      {&cpu.gte_ctrl[27], 0xFFFF8000}, {&cpu.gte_ctrl[31], 0x80041000},
  };
  for (const auto &e : expect) EXPECT_EQ(*e.word, e.value) << std::hex << e.value;
  for (u32 n = 0; n < 32; ++n) {
    EXPECT_EQ(cpu.gte_data[n], data(n)) << "data " << n;
    EXPECT_EQ(cpu.gte_ctrl[n], ctrl(n)) << "ctrl " << n;
  }

  GTEState s;
  gte_state_load(&s, &cpu);
  EXPECT_EQ(s.v[0].z, -0x7FFF);
  EXPECT_EQ(s.v[2].z, -1);
  EXPECT_EQ(s.rt[2][2], -0x1000);
  EXPECT_EQ(s.llm[2][2], -0x8000);
  EXPECT_EQ(s.lcm[2][2], -1);
  EXPECT_EQ(s.h, 0xFFFF) << "H stays unsigned for the division";
  EXPECT_EQ(s.ir[1], -0x1000);
}

// One transfer on a known block: the register written and those derived
// from it read their new values, every other register reads as before, and
// every stored word equals what its read returns.
class GteTransferTable : public GteRegs {
 protected:
  static constexpr u32 kBaseData[32] = {
      0x00020001, 0xFFFF8003, 0x00050004, 0x00000006, 0x00080007, 0x00000009, 0x2A0B0C0D, 0x0000000E,
      0x00000F00, 0x00000100, 0x00000280, 0x00000380, 0x00110010, 0x00130012, 0x00150014, 0x00150014,
      0x00000016, 0x00000017, 0x00000018, 0x00000019, 0x20202020, 0x21212121, 0x22222222, 0x00000023,
      0x00000024, 0x00000025, 0x00000026, 0x00000027,
      0x00001CA2, 0x00001CA2, // IR1-IR3 0x100, 0x280, 0x380: 2, 5, 7
      0x00010000, 15,         // LZCS and its count
  };
  // Pairs and words as written; the 16-bit ones written 0x8000 + n.
  static u32 base_ctrl(u32 n) {
    if (n == 31) return 0;
    const bool half = n == 4 || n == 12 || n == 20 || n == 26 || n == 27 || n == 29 || n == 30;
    return half ? 0xFFFF8000u + n : (n << 16) + 0x8000u + n;
  }

  void SetUp() override {
    for (u32 n = 0; n < 32; ++n) {
      // SXYP would push the FIFO and IRGB replace IR1-IR3; ORGB and LZCR
      // ignore what they are given.
      const u32 written = n == 1 ? 0x12348003u : n == 29 || n == 31 ? 0x7FFFu : kBaseData[n];
      if (n != 15 && n != 28) gte_write_data(&cpu, n, written);
      gte_write_ctrl(&cpu, n, n == 31 ? 0 : (base_ctrl(n) & 0xFFFFu) | (n << 16));
    }
  }

  struct Read {
    u32 n, value;
  };
  // Every read and stored word against the base with `changed` applied.
  void expect_block(bool control, std::initializer_list<Read> changed) {
    for (u32 n = 0; n < 32; ++n) {
      u32 want = control ? base_ctrl(n) : kBaseData[n];
      for (const Read &r : changed)
        if (r.n == n) want = r.value;
      const u32 got = control ? ctrl(n) : data(n);
      const u32 stored = control ? cpu.gte_ctrl[n] : cpu.gte_data[n];
      EXPECT_EQ(got, want) << (control ? "ctrl " : "data ") << n;
      EXPECT_EQ(stored, want) << (control ? "stored ctrl " : "stored data ") << n;
    }
  }
};

TEST_F(GteTransferTable, TheBaseReadsAsWritten) {
  expect_block(false, {});
  expect_block(true, {});
}

TEST_F(GteTransferTable, DataWritesChangeOnlyTheirRegisterAndWhatDerivesFromIt) {
  struct Case {
    u32 n, written;
    std::initializer_list<Read> reads;
  };
  const Case cases[] = {
      {0, 0xFFFF8001, {{0, 0xFFFF8001}}},
      {1, 0x12348001, {{1, 0xFFFF8001}}},
      {5, 0xFFFF7FFF, {{5, 0x7FFF}}},
      {7, 0xFFFFFFFF, {{7, 0xFFFF}}},
      {8, 0x00018000, {{8, 0xFFFF8000}}}, // IR0 is not packed
      {9, 0xFFFFFF80, {{9, 0xFFFFFF80}, {28, 0x1CA0}, {29, 0x1CA0}}},
      {11, 0x00007FFF, {{11, 0x7FFF}, {28, 0x7CA2}, {29, 0x7CA2}}},
      {12, 0xAAAA5555, {{12, 0xAAAA5555}}},
      {14, 0xBBBB6666, {{14, 0xBBBB6666}, {15, 0xBBBB6666}}},
      {15, 0xCCCC7777, {{12, 0x00130012}, {13, 0x00150014}, {14, 0xCCCC7777}, {15, 0xCCCC7777}}},
      {17, 0x12345678, {{17, 0x5678}}},
      {21, 0x87654321, {{21, 0x87654321}}},
      {23, 0xDEADBEEF, {{23, 0xDEADBEEF}}},
      {24, 0x80000000, {{24, 0x80000000}}},
      {28, 0xFFFF8421, {{9, 0x80}, {10, 0x80}, {11, 0x80}, {28, 0x0421}, {29, 0x0421}}},
      {29, 0x12345678, {}},
      {30, 0xFFFFFFFF, {{30, 0xFFFFFFFF}, {31, 32}}},
      {30, 0xF0000000, {{30, 0xF0000000}, {31, 4}}},
      {31, 5, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "MTC2 " << c.n << " 0x" << std::hex << c.written);
    SetUp();
    gte_write_data(&cpu, c.n, c.written);
    expect_block(false, c.reads);
    expect_block(true, {});
  }
}

TEST_F(GteTransferTable, ControlWritesChangeOnlyTheirRegister) {
  struct Case {
    u32 n, written;
    std::initializer_list<Read> reads;
  };
  const Case cases[] = {
      {0, 0x80017FFF, {{0, 0x80017FFF}}},
      {4, 0x00017FFF, {{4, 0x7FFF}}},
      {7, 0xFFFF0000, {{7, 0xFFFF0000}}},
      {20, 0x0000C000, {{20, 0xFFFFC000}}},
      {26, 0x0000C000, {{26, 0xFFFFC000}}},
      {30, 0xFFFF0001, {{30, 1}}},
      {31, 0xFFFFFFFF, {{31, 0xFFFFF000}}},
      {31, 0x00400FFF, {{31, 0x00400000}}}, // IR3 saturated is no error
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "CTC2 " << c.n << " 0x" << std::hex << c.written);
    SetUp();
    gte_write_ctrl(&cpu, c.n, c.written);
    expect_block(true, c.reads);
    expect_block(false, {});
  }
}

// The writes translated code makes, on a block the transfers keep canonical:
// every data and control register once, the derived ones included.
TEST_F(GteTransferTable, CanonicalDataWritesChangeOnlyTheirRegisterAndWhatDerivesFromIt) {
  struct Case {
    u32 n, written;
    std::initializer_list<Read> reads;
  };
  const Case cases[] = {
      {0, 0x8001FFFF, {{0, 0x8001FFFF}}},
      {1, 0x00018000, {{1, 0xFFFF8000}}},
      {2, 0x7FFF8000, {{2, 0x7FFF8000}}},
      {3, 0xFFFF7FFF, {{3, 0x7FFF}}},
      {4, 0x12345678, {{4, 0x12345678}}},
      {5, 0x0000FFFF, {{5, 0xFFFFFFFF}}},
      {6, 0xFF00FF00, {{6, 0xFF00FF00}}},
      {7, 0x8000FFFF, {{7, 0xFFFF}}},
      {8, 0x0000F000, {{8, 0xFFFFF000}}},
      {9, 0x00000F80, {{9, 0xF80}, {28, 0x1CBF}, {29, 0x1CBF}}},      // red 31
      {10, 0xFFFF8000, {{10, 0xFFFF8000}, {28, 0x1C02}, {29, 0x1C02}}}, // green 0
      {11, 0x0001007F, {{11, 0x7F}, {28, 0xA2}, {29, 0xA2}}},          // blue 0
      {12, 0x80007FFF, {{12, 0x80007FFF}}},
      {13, 0x0001FFFF, {{13, 0x0001FFFF}}},
      {14, 0x12345678, {{14, 0x12345678}, {15, 0x12345678}}},
      {15, 0x9ABCDEF0, {{12, 0x00130012}, {13, 0x00150014}, {14, 0x9ABCDEF0}, {15, 0x9ABCDEF0}}},
      {16, 0xFFFF0001, {{16, 1}}},
      {17, 0x00018000, {{17, 0x8000}}},
      {18, 0x7FFF0000, {{18, 0}}},
      {19, 0x0001FFFF, {{19, 0xFFFF}}},
      {20, 0x01020304, {{20, 0x01020304}}},
      {21, 0xFFFFFFFF, {{21, 0xFFFFFFFF}}},
      {22, 0x80808080, {{22, 0x80808080}}},
      {23, 0x80000001, {{23, 0x80000001}}},
      {24, 0xFFFFFFFF, {{24, 0xFFFFFFFF}}},
      {25, 0x00008000, {{25, 0x00008000}}},
      {26, 0xFFFF0000, {{26, 0xFFFF0000}}},
      {27, 0x7FFFFFFF, {{27, 0x7FFFFFFF}}},
      {28, 0x00007C1F, {{9, 0xF80}, {10, 0}, {11, 0xF80}, {28, 0x7C1F}, {29, 0x7C1F}}},
      {29, 0xFFFFFFFF, {}},
      {30, 0x00000001, {{30, 1}, {31, 31}}},
      {30, 0x80000000, {{30, 0x80000000}, {31, 1}}},
      {31, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "MTC2 " << c.n << " 0x" << std::hex << c.written);
    SetUp();
    gte_write_canonical_data(&cpu, c.n, c.written);
    expect_block(false, c.reads);
    expect_block(true, {});
    for (u32 m = 0; m < 32; ++m) EXPECT_EQ(gte_read_canonical_data(&cpu, m), data(m)) << "read " << m;
  }
}

TEST_F(GteTransferTable, CanonicalControlWritesChangeOnlyTheirRegister) {
  // RT33, L33, LB3, H, DQA, ZSF3 and ZSF4 keep 16 bits and read them
  // sign-extended; the rest keep the word.
  const u32 half[] = {4, 12, 20, 26, 27, 29, 30};
  struct Value {
    u32 written, word, half;
  };
  const Value values[] = {{0x12347FFF, 0x12347FFF, 0x7FFF}, {0x0000FFFE, 0x0000FFFE, 0xFFFFFFFE}};
  for (u32 n = 0; n < 31; ++n) {
    const bool is_half = std::find(std::begin(half), std::end(half), n) != std::end(half);
    for (const Value &v : values) {
      SCOPED_TRACE(testing::Message() << "CTC2 " << n << " 0x" << std::hex << v.written);
      SetUp();
      gte_write_canonical_ctrl(&cpu, n, v.written);
      expect_block(true, {{n, is_half ? v.half : v.word}});
      expect_block(false, {});
    }
  }
  struct Flag {
    u32 written, reads;
  };
  // Bits 0-11 read 0; IR0 (12) is no error, MAC0 (16) is.
  for (Flag f : {Flag{0x00001FFF, 0x00001000}, Flag{0x00010000, 0x80010000}, Flag{0xFFFFFFFF, 0xFFFFF000}}) {
    SCOPED_TRACE(testing::Message() << "CTC2 31 0x" << std::hex << f.written);
    SetUp();
    gte_write_canonical_ctrl(&cpu, 31, f.written);
    expect_block(true, {{31, f.reads}});
    expect_block(false, {});
  }
}

// A reset zeroes the record: LZCR then reads 32, and the first write
// through either road stores it so.
TEST_F(GteRegs, ACanonicalWriteOnAZeroedBlockStoresLzcr) {
  EXPECT_EQ(gte_read_canonical_data(&cpu, 31), 32u) << "before any write";
  EXPECT_EQ(gte_read_canonical_data(&cpu, 32), 0u);
  for (int control = 0; control < 2; ++control) {
    CPUState zeroed{};
    if (control)
      gte_write_canonical_ctrl(&zeroed, 5, 1);
    else
      gte_write_canonical_data(&zeroed, 0, 1);
    EXPECT_EQ(zeroed.gte_data[31], 32u) << control;
    for (u32 n = 0; n < 32; ++n) {
      EXPECT_EQ(zeroed.gte_data[n], gte_read_data(&zeroed, n)) << "data " << n;
      EXPECT_EQ(zeroed.gte_ctrl[n], gte_read_ctrl(&zeroed, n)) << "ctrl " << n;
    }
  }
}

TEST(GteReplayGate, BeginOnlyOnceEndClears) {
  EXPECT_EQ(gte_replay_side_effects_active(), 0);
  EXPECT_EQ(gte_replay_side_effects_begin(), 1);
  EXPECT_EQ(gte_replay_side_effects_begin(), 0);
  EXPECT_EQ(gte_replay_side_effects_active(), 1);
  gte_replay_side_effects_end();
  EXPECT_EQ(gte_replay_side_effects_active(), 0);
  gte_replay_side_effects_end();
  EXPECT_EQ(gte_replay_side_effects_begin(), 1);
  gte_replay_side_effects_end();
}

// The working-set transfers must read and write exactly as the CPUState ones
// do, FLAG's summary bit included; RES1 aside (the set holds no such word).
TEST_F(GteRegs, WorkingSetTransfersMatchTheCpuTransfers) {
  const u32 values[] = {0x00000000u, 0xFFFFFFFFu, 0x80007FFFu, 0x12345678u, 0x00008000u, 0x7FFF0001u};
  for (u32 seed = 200; seed < 203; ++seed) {
    for (u32 v : values) {
      for (u32 n = 0; n < 32; ++n) {
        for (int control = 0; control < 2; ++control) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << (control ? " ctrl " : " data ") << n << " value " << v);
          scramble(&cpu, seed);
          gte_canonicalize_cpu_state(&cpu);
          gte_write_ctrl(&cpu, 31, cpu.gte_ctrl[31]); // FLAG as a write leaves it
          GTEState s;
          gte_state_load(&s, &cpu);
          if (control) {
            gte_write_ctrl(&cpu, n, v);
            Vantrelix::GTE::gte_ctc2(s, (u8)n, v);
          } else {
            gte_write_data(&cpu, n, v);
            Vantrelix::GTE::gte_mtc2(s, (u8)n, v);
          }
          for (u32 m = 0; m < 32; ++m) {
            if (m != 23) { EXPECT_EQ(Vantrelix::GTE::gte_mfc2(s, (u8)m), data(m)) << "data " << m; }
            EXPECT_EQ(Vantrelix::GTE::gte_cfc2(s, (u8)m), ctrl(m)) << "ctrl " << m;
          }
        }
      }
    }
  }
  GTEState s{};
  Vantrelix::GTE::gte_mtc2(s, 23, 5);
  EXPECT_EQ(Vantrelix::GTE::gte_mfc2(s, 23), 0u);
  EXPECT_EQ(Vantrelix::GTE::gte_mfc2(s, 0x20), 0u) << "the number is taken as 8 bits";
  EXPECT_EQ(Vantrelix::GTE::gte_cfc2(s, 0xFF), 0u);
}

} // namespace
} // namespace gte_test
