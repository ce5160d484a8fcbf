// The slots the shipped image gives the numbers the translated game and
// BIOS call: each call goes through the table stub, the dispatcher and the
// slot's routine, and gives what its caller relies on (what the caller
// passes and what it uses of the result).
// One case table over the numbers; every case runs in every harness mode,
// the kernel's and the new routines' words interpreted too.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include <functional>
#include <string>

namespace kernel_test {
namespace {

using psx_test::RunMode;

constexpr u32 kCaller = 0x80150000u;
constexpr u32 kA = 0x88000u, kB = 0x88100u, kPad = 0x88200u, kHeap = 0x90000u, kRing = 0xAF40u;

std::string guest_text(CPUState &m, u32 a) {
  std::string s;
  for (; s.size() < 128 && m.read_byte(a); ++a) s += (char)m.read_byte(a);
  return s;
}

class KernelSlotsTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    load_listing(PSX_LISTING("slot_caller.s"), kCaller);
    allow_ram_code(kCaller, kCaller + 0x20);
    // The routines the slots name, for the interpreter: the BIOS's rebuilt
    // listings (the print's words after the file layer, which leaves them
    // empty).
    load_listing(PSX_LISTING("../boot/boot_low.s"), 0xBFC00084u);
    load_listing(PSX_LISTING("../card_files/card_lock.s"), 0xBFC00CFCu);
    load_listing(PSX_LISTING("../card_engine/card_requests.s"), 0xBFC016C0u);
    load_listing(PSX_LISTING("../files/file_layer.s"), 0xBFC03DE0u);
    load_listing(PSX_LISTING("../print/print_routine.s"), 0xBFC04F64u);
    load_listing(PSX_LISTING("../gpu/gpu.s"), 0xBFC05190u);
    load_listing(PSX_LISTING("../clib/clib_strings.s"), 0xBFC05858u);
    load_listing(PSX_LISTING("../print/print_engine.s"), 0xBFC088F0u);
    // ... and the project routines, whose instructions the image carries:
    // the console ring's put and take, the unresolved-exception report.
    load_listing(0xBFC22BE4u, rom_words(0xBFC22BE4u, 54));
    // Text the routines print goes nowhere; the kernel's fast fill, which
    // the pad start-up clears its buffers with, fills.
    kernel_call(0xA0, 0x3F, 0);
    stub(0x540u, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, (u8)c.gpr[5]);
    });
  }
  std::vector<u32> rom_words(u32 at, u32 n) {
    std::vector<u32> w;
    for (u32 i = 0; i < n; ++i) w.push_back(cpu.read_word(at + 4 * i));
    return w;
  }
  void put_string(u32 at, const std::string &text) {
    for (size_t i = 0; i <= text.size(); ++i) cpu.write_byte(at + (u32)i, i < text.size() ? (u8)text[i] : 0);
  }
  // The table call t2 = table, t1 = number with a0-a3.
  u32 table_call(u32 table, u32 number, std::array<u32, 4> a) {
    cpu.gpr[10] = table;
    cpu.gpr[9] = number;
    return call(kCaller, a);
  }
};

struct Case {
  const char *what;
  u32 table, number;
  std::array<u32, 4> a;
  std::function<void()> before; // memory and stubs, once
  std::function<void(u32 v0)> after;
};

TEST_F(KernelSlotsTest, EachNewSlotsRoutineGivesWhatItsCallerReliesOn) {
  std::string printed;
  const Case cases[] = {
      {"A0 15h: the game's C library appends a string", 0xA0, 0x15, {kA, kB},
       [this] {
         put_string(kA, "ab");
         put_string(kB, "cd");
       },
       [this](u32 v0) {
         EXPECT_EQ(v0, kA);
         EXPECT_EQ(guest_text(cpu, kA), "abcd");
       }},
      {"A0 1Bh: the string length", 0xA0, 0x1B, {kA}, [this] { put_string(kA, "hello"); },
       [](u32 v0) { EXPECT_EQ(v0, 5u); }},
      {"A0 2Eh: a byte among a count of bytes", 0xA0, 0x2E, {kA, 'c', 3}, [this] { put_string(kA, "abcd"); },
       [](u32 v0) { EXPECT_EQ(v0, kA + 2); }},
      // The formatted print bounds a string by its precision this way.
      {"A0 2Eh: the NUL within the count", 0xA0, 0x2E, {kA, 0, 8}, [this] { put_string(kA, "abcd"); },
       [](u32 v0) { EXPECT_EQ(v0, kA + 4); }},
      {"A0 2Eh: no NUL within the count", 0xA0, 0x2E, {kA, 0, 4}, [this] { put_string(kA, "abcd"); },
       [](u32 v0) { EXPECT_EQ(v0, 0u); }},
      {"A0 30h, then 2Fh: seeded with 1, the first number", 0xA0, 0x30, {1}, {},
       [this](u32) { EXPECT_EQ(table_call(0xA0, 0x2F, {}), 16838u); }},
      {"A0 39h, then 33h: the heap set up, a block from it", 0xA0, 0x39, {kHeap, 0x1000}, {},
       [this](u32) {
         // The heap's one free block starts at its aligned start; a block
         // handed out follows its two-word header.
         EXPECT_EQ(table_call(0xA0, 0x33, {16}), kHeap + 8);
         EXPECT_EQ(word(0x6540u), kHeap + 24) << "heap 1's free list goes on after the block";
       }},
      {"A0 49h: the command word goes to GP0", 0xA0, 0x49, {0x00123456u},
       [this] {
         stub(0xBFC052F4u, 0); // the ready wait: ready
         record_stores();
       },
       [this](u32) {
         bool sent = false;
         for (const psx_test::Access &s : mmio_stores())
           sent = sent || ((s.address & 0x1FFFFFFFu) == 0x1F801810u && s.value == 0x00123456u);
         EXPECT_TRUE(sent);
       }},
      {"A0 ABh: the card state query of channel 0 starts", 0xA0, 0xAB, {0},
       [this] { kernel_call(0xB0, 0x4D, 1); },
       [this](u32 v0) {
         EXPECT_EQ(v0, 1u);
         EXPECT_EQ(word(0x4BA4u), 1u) << "port 0 waits for its status";
       }},
      {"A0 ACh: the directory load of channel 0 starts", 0xA0, 0xAC, {0},
       [this] { kernel_call(0xB0, 0x4F, 1); },
       [this](u32 v0) {
         EXPECT_EQ(v0, 1u);
         EXPECT_EQ(word(0x4BA4u), 4u) << "port 0 loads";
       }},
      {"B0 12h: the pad receive buffers", 0xB0, 0x12, {kA, 34, kB, 34}, {},
       [this](u32 v0) {
         EXPECT_EQ(v0, 1u);
         EXPECT_EQ(word(0xAEDCu), kA);
         EXPECT_EQ(word(0xAEE0u), kB);
       }},
      {"B0 13h: the pad driver's start puts its vertical-blank record first on list 2", 0xB0, 0x13, {},
       [this] {
         set_list(2, {});
         put_word(0xAEC8u, 0);
       },
       [this](u32) {
         ASSERT_FALSE(list(2).empty());
         EXPECT_EQ(list(2)[0], 0xAECCu);
         EXPECT_EQ(word(0xAEC8u), 1u) << "the driver acknowledges the blank";
       }},
      {"B0 14h: the pad driver's stop takes the record off list 2", 0xB0, 0x14, {},
       [this] {
         put_record(0xAECCu, 0x3E6Cu, 0x371Cu);
         set_list(2, {0xAECCu});
       },
       [this](u32) { EXPECT_TRUE(list(2).empty()); }},
      {"B0 15h: the pad start-up in one call", 0xB0, 0x15, {0x20000001u, kPad}, {},
       [this](u32 v0) {
         EXPECT_EQ(v0, 2u);
         EXPECT_EQ(word(0x4C64u), kPad) << "the caller's pad word";
       }},
      {"B0 16h: the pad word", 0xB0, 0x16, {}, [this] { put_word(0x4C64u, kPad); },
       [this](u32 v0) { EXPECT_EQ(v0, word(kPad)); }},
      {"C0 15h, then 17h: the console ring takes a character and gives it back", 0xC0, 0x15, {kRing, 0x141}, {},
       [this](u32 v0) {
         EXPECT_EQ(v0, 1u);
         EXPECT_EQ(table_call(0xC0, 0x17, {kRing}), 0x41u);
         EXPECT_EQ(table_call(0xC0, 0x17, {kRing}), 0xFFFFFFFFu) << "empty again";
       }},
      {"C0 19h: the refused transfer's report", 0xC0, 0x19, {0xBFC09D08u, 2},
       [this, &printed] {
         kernel_call(0xB0, 0x3D, 0, psx_test::kCallerSaved,
                       [&printed](CPUState &, const psx_test::StubCall &c) { printed += (char)c.gpr[4]; });
       },
       [&printed](u32) {
         EXPECT_NE(printed.find("tty: bad transfer 2"), std::string::npos) << printed;
         printed.clear();
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before();
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      const u32 v0 = table_call(c.table, c.number, c.a);
      c.after(v0);
    });
  }
}

// The numbers whose routines do not come back: each stops where its caller
// expects the machine to go on.
TEST_F(KernelSlotsTest, TheSlotsThatDoNotReturnGoWhereTheirCallersExpect) {
  struct Stop {
    const char *what;
    u32 table, number, a0, at;
    std::array<s64, 3> args; // a0-a2 at the stop, -1 not checked
  };
  put_word(frame_cause(kThread), 0x24u);
  put_word(frame_pc(kThread), 0x80123450u);
  const Stop stops[] = {
      {"A0 3Ah: exit with the status, on to the final halt", 0xA0, 0x3A, 7, 0xBFC09108u, {7, -1, -1}},
      {"A0 B2h: back to the start-up's recovery point with 1", 0xA0, 0xB2, 1, 0xBFC066ECu, {0xAE58, 1, -1}},
      {"A0 40h: the thread's saved cause and pc reported", 0xA0, 0x40, 0, 0xBFC091ECu, {0xBFC22CC0u, 0x24, 0x80123450u}},
  };
  for (const Stop &s : stops) stop_at(s.at);
  for (const Stop &s : stops) {
    SCOPED_TRACE(s.what);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      // Entered, not called: the routine never comes back to check the
      // saved registers against.
      cpu.gpr[10] = s.table;
      cpu.gpr[9] = s.number;
      cpu.gpr[4] = s.a0;
      enter(kCaller);
      ASSERT_EQ(stopped_at(), s.at & 0x1FFFFFFFu);
      for (int i = 0; i < 3; ++i)
        if (s.args[i] >= 0) { EXPECT_EQ(stop_regs().gpr[4 + i], (u32)s.args[i]) << "a" << i; }
    });
  }
}

} // namespace
} // namespace kernel_test
