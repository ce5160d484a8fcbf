// gte_execute on the CPU record: dispatch by function code, canonical
// write-back, the busy time, and the stop on an unassigned code.
#include "core/gte/gte.h"
#include "core/gte/gte_commands.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "tests/core/core_fixture.h"
#include "tests/core/gte/gte_fixture.h"

#include <initializer_list>
#include <random>

namespace core_test {
namespace {

using namespace Vantrelix::GTE;
using gte_test::LM;
using gte_test::SF;

class GteExecute : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    sync_now();
  }
};

TEST_F(GteExecute, AverageDepthThroughTheTransfers) {
  gte_write_ctrl(&cpu, 29, 0x155);
  for (u32 n = 17; n <= 19; ++n) gte_write_data(&cpu, n, 0x100);
  gte_write_ctrl(&cpu, 31, 0x7FFFF000);
  gte_execute(&cpu, 0x4A00002D); // the whole COP2 word: only the low bits count
  EXPECT_EQ(gte_read_data(&cpu, 24), 0x3FF00u);
  EXPECT_EQ(gte_read_data(&cpu, 7), 0x3Fu);
  EXPECT_EQ(gte_read_ctrl(&cpu, 31), 0u) << "FLAG cleared by the command";
}

TEST_F(GteExecute, WriteBackIsCanonical) {
  gte_write_ctrl(&cpu, 0, 0x1000);     // RT11
  gte_write_ctrl(&cpu, 2, 0x1000);     // RT22
  gte_write_ctrl(&cpu, 4, 0x1000);     // RT33
  gte_write_data(&cpu, 0, 0x0F000100); // V0 x 0x100, y 0xF00
  cpu.gte_data[1] = 0x00008001;        // VZ0 left non-canonical: reads as -0x7FFF
  cpu.gte_data[23] = 0x1234;
  cpu.gte_ctrl[26] = 0x0000C000;       // H
  gte_execute(&cpu, SF | 0x12); // MVMVA RT x V0 + TR (0)
  EXPECT_EQ(cpu.gte_data[25], 0x100u);
  EXPECT_EQ(cpu.gte_data[27], 0xFFFF8001u);
  EXPECT_EQ(cpu.gte_data[11], 0xFFFF8001u) << "IR3 sign-extended";
  EXPECT_EQ(cpu.gte_data[1], 0xFFFF8001u) << "VZ0 sign-extended";
  EXPECT_EQ(cpu.gte_data[23], 0x1234u) << "RES1 keeps its word";
  EXPECT_EQ(cpu.gte_ctrl[26], 0xFFFFC000u) << "H sign-extended";
  EXPECT_EQ(cpu.gte_ctrl[4], 0x1000u);
  // IR1 0x100 -> 2, IR2 0xF00 -> 30, IR3 negative -> 0.
  EXPECT_EQ(cpu.gte_data[28], (30u << 5) | 2u);
  EXPECT_EQ(cpu.gte_data[29], (30u << 5) | 2u);
  EXPECT_EQ(cpu.gte_ctrl[31], 0u);

  // SQR sf 0 lm: every IR saturates (24, 23, 22), the summary bit is stored.
  gte_execute(&cpu, LM | 0x28);
  EXPECT_EQ(cpu.gte_ctrl[31], 0x81C00000u);
  EXPECT_EQ(gte_read_ctrl(&cpu, 31), 0x81C00000u);
  EXPECT_EQ(cpu.gte_data[28], 0x7FFFu);
}

// Words stored straight into the record, bypassing the transfers: the next
// command computes on them as the transfers would have left them, and
// leaves the whole block as its reads return it.
TEST_F(GteExecute, DirectlyStoredWordsAreSeenByTheNextCommand) {
  struct Word {
    bool control;
    u32 n, value;
  };
  struct Case {
    const char *name;
    std::initializer_list<Word> stored;
    u32 command;
    std::initializer_list<Word> reads;
  };
  const Case cases[] = {
      // ZSF3 0x1000 x (1 + 2 + 3): SZ1 and SZ2 count by their low halves.
      {"AVSZ3",
       {{false, 17, 0xFFFF0001}, {false, 18, 0x00010002}, {false, 19, 3}, {true, 29, 0x00011000}},
       0x2D,
       {{false, 24, 0x6000}, {false, 7, 6}, {false, 17, 1}, {false, 18, 2}, {true, 29, 0x1000}}},
      // IR1-IR3 by their low halves, 3, -2 and 4, squared.
      {"SQR",
       {{false, 9, 0x00010003}, {false, 10, 0x0000FFFE}, {false, 11, 0x7FFF0004}, {false, 28, 0x7FFF}},
       0x28,
       {{false, 25, 9}, {false, 26, 4}, {false, 27, 16}, {false, 9, 9}, {false, 10, 4}, {false, 11, 16},
        {false, 28, 0}, {false, 29, 0}}},
      // A new LZCS and a stale SXYP: both derived words follow.
      {"AVSZ4",
       {{false, 30, 0x0000FFFF}, {false, 31, 0}, {false, 14, 0x00050004}, {false, 15, 0x12345678}},
       0x2E,
       {{false, 30, 0x0000FFFF}, {false, 31, 16}, {false, 14, 0x00050004}, {false, 15, 0x00050004}}},
      // Screen points (0, 0), (1, 0), (0, 1) wind by 1; OTZ keeps its low half.
      {"NCLIP",
       {{false, 13, 0x00000001}, {false, 14, 0x00010000}, {false, 15, 0x12345678}, {false, 7, 0xABCD1234}},
       0x06,
       {{false, 24, 1}, {false, 15, 0x00010000}, {false, 7, 0x1234}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    psx_cpu_reset(&cpu);
    for (const Word &w : c.stored) (w.control ? cpu.gte_ctrl : cpu.gte_data)[w.n] = w.value;
    gte_execute(&cpu, c.command);
    for (const Word &w : c.reads) {
      EXPECT_EQ(w.control ? gte_read_ctrl(&cpu, w.n) : gte_read_data(&cpu, w.n), w.value)
          << (w.control ? "ctrl " : "data ") << w.n;
    }
    for (u32 n = 0; n < 32; ++n) {
      EXPECT_EQ(cpu.gte_data[n], gte_read_data(&cpu, n)) << "stored data " << n;
      EXPECT_EQ(cpu.gte_ctrl[n], gte_read_ctrl(&cpu, n)) << "stored ctrl " << n;
    }
  }
}

// H reads back negative from 0x8000 up but divides as an unsigned number:
// 0xFFFF over SZ3 0x8000 is 0x1FFFE (DQA 1 puts the quotient in MAC0).
TEST_F(GteExecute, HReadsSignedAndDividesUnsigned) {
  gte_write_ctrl(&cpu, 26, 0xFFFF);
  EXPECT_EQ(gte_read_ctrl(&cpu, 26), 0xFFFFFFFFu);
  gte_write_ctrl(&cpu, 7, 0x8000);     // TRZ: SZ3 0x8000
  gte_write_ctrl(&cpu, 27, 1);         // DQA
  gte_write_data(&cpu, 0, 0x00000004); // V0 x 4, with RT 0 so IR1 stays 0 and X = OFX
  gte_execute(&cpu, SF | 0x01);
  EXPECT_EQ(gte_read_data(&cpu, 19), 0x8000u);
  EXPECT_EQ(gte_read_data(&cpu, 24), 0x1FFFEu);
  EXPECT_EQ(gte_read_ctrl(&cpu, 31), 0x00400000u) << "z 0x8000 raises IR3 alone, no division overflow";
}

TEST_F(GteExecute, TellsTheStallModelTheBusyTime) {
  for (u32 code : {0x30u, 0x01u, 0x13u, 0x2Du}) {
    gte_execute(&cpu, code);
    EXPECT_EQ(cpu.gte_ready_cycle - psx_cycle_count, PSX_GTE_LAT_M1[code]) << std::hex << code;
    psx_gte_stall(&cpu);
  }
}

// Each assigned code runs its command: the record after gte_execute equals
// the working set after the command function, for random registers.
TEST_F(GteExecute, DispatchesEveryFunctionCode) {
  using Command = u32 (*)(GTEState *, u32);
  struct Entry {
    u32 code;
    Command fn;
  };
  const Entry table[] = {
      {0x01, gte_rtps},  {0x06, gte_nclip}, {0x0C, gte_op},    {0x10, gte_dpcs},  {0x11, gte_intpl}, {0x12, gte_mvmva},
      {0x13, gte_ncds},  {0x14, gte_cdp},   {0x16, gte_ncdt},  {0x1B, gte_nccs},  {0x1C, gte_cc},    {0x1E, gte_ncs},
      {0x20, gte_nct},   {0x28, gte_sqr},   {0x29, gte_dpcl},  {0x2A, gte_dpct},  {0x2D, gte_avsz3}, {0x2E, gte_avsz4},
      {0x30, gte_rtpt},  {0x3D, gte_gpf},   {0x3E, gte_gpl},   {0x3F, gte_ncct},
  };
  std::mt19937 rng(7);
  for (const Entry &e : table) {
    for (u32 fields : {0u, SF | LM | (3u << 13) | (1u << 15) | (2u << 17), SF | (1u << 17) | (3u << 15)}) {
      for (u32 i = 0; i < 32; ++i) {
        cpu.gte_data[i] = rng() & 0x00FF0FFF; // moderate values, so results are not all saturated
        cpu.gte_ctrl[i] = rng() & 0x0FFF0FFF;
      }
      cpu.gte_ctrl[26] = 0x200; // H
      gte_canonicalize_cpu_state(&cpu);
      GTEState s;
      gte_state_load(&s, &cpu);
      u32 flag = e.fn(&s, e.code | fields);
      CPUState expect = cpu;
      gte_state_store(&s, &expect);
      gte_execute(&cpu, e.code | fields);
      EXPECT_EQ(cpu.gte_ctrl[31], flag) << std::hex << e.code;
      EXPECT_EQ(std::memcmp(expect.gte_data, cpu.gte_data, sizeof cpu.gte_data), 0) << std::hex << e.code;
      EXPECT_EQ(std::memcmp(expect.gte_ctrl, cpu.gte_ctrl, sizeof cpu.gte_ctrl), 0) << std::hex << e.code;
    }
  }
}

TEST_F(GteExecute, UnassignedCodeStopsNamingIt) {
  EXPECT_EXIT(gte_execute(&cpu, 0x3C), ::testing::ExitedWithCode(1),
              "vantrelix: FATAL: unknown GTE command 0x3C \\(instruction 0x0000003C\\)");
  EXPECT_EXIT(gte_execute(&cpu, 0x4A180000), ::testing::ExitedWithCode(1), "unknown GTE command 0x00");
}

} // namespace
} // namespace core_test
