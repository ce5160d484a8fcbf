// The executable start and the register-state save and restore in every
// run mode, the guest code of exec_start.s interpreted included, also for a
// restore inside an interrupt handler, whose escape drops the handler's
// frames where it is translated.
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0xBFC06634u, kSave = 0xBFC066B0u, kRestore = 0xBFC066ECu;
constexpr u32 kInfo = 0x80100000u, kBss = 0x80120000u, kEntry = 0x80130000u;

class ExecStartTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("exec_start.s"), kStart);
    for (u32 a = kInfo; a < kInfo + BIOS_EXEC_BYTES; a += 4) put_word(a, 0x1F000000u | a);
    put_word(kInfo + BIOS_EXEC_ENTRY, kEntry);
    put_word(kInfo + BIOS_EXEC_GP, 0x80090000u);
    put_word(kInfo + BIOS_EXEC_BSS, kBss);
    // The program changes gp, sp and fp as programs do, and returns.
    stub(kEntry, 0x3333u, psx_test::kCallerSaved | 1u << 28 | 1u << 29 | 1u << 30);
  }
};

TEST_F(ExecStartTest, TheBssIsClearedAWordATurnAndTheStackSetWhenItHasABase) {
  struct Case {
    const char *name;
    u32 bss_size, words, stack, stack_size;
  };
  const Case cases[] = {
      {"no BSS", 0, 0, 0x80180000u, 0x800u}, {"five bytes: two words", 5, 2, 0x80180000u, 0x800u},
      {"eight bytes", 8, 2, 0, 0x800u},       {"a negative size: one word", (u32)-8, 1, 0, 0},
      {"sixty bytes", 60, 15, 0x80180000u, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 a = kBss - 8; a < kBss + 0x40; a += 4) put_word(a, 0xB5000000u | a);
    put_word(kInfo + BIOS_EXEC_BSS_SIZE, c.bss_size);
    put_word(kInfo + BIOS_EXEC_STACK, c.stack);
    put_word(kInfo + BIOS_EXEC_STACK_SIZE, c.stack_size);
    cpu.gpr[16] = 0x51600000u;
    cpu.gpr[28] = 0x6B000000u;
    cpu.gpr[30] = 0xF9000000u;
    in_all_modes([&](RunMode) {
      const u32 sp = cpu.gpr[29] - 16;
      EXPECT_EQ(call(kStart, {kInfo, 0xA1u, 0xA2u}), 1u);
      for (u32 a = kBss - 8; a < kBss + 0x40; a += 4)
        EXPECT_EQ(word(a), a >= kBss && a < kBss + 4 * c.words ? 0u : 0xB5000000u | a) << std::hex << a;
      const auto &ran = stub_calls(kEntry);
      ASSERT_EQ(ran.size(), 1u);
      EXPECT_EQ(ran[0].gpr[4], 0xA1u);
      EXPECT_EQ(ran[0].gpr[5], 0xA2u);
      EXPECT_EQ(ran[0].gpr[28], 0x80090000u);
      EXPECT_EQ(ran[0].gpr[29], c.stack ? c.stack + c.stack_size : sp);
      EXPECT_EQ(ran[0].gpr[30], c.stack ? c.stack + c.stack_size : 0xF9000000u);
      EXPECT_EQ(ran[0].gpr[31], 0xBFC06694u);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_SAVED_SP), sp);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_SAVED_FP), 0xF9000000u);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_SAVED_GP), 0x6B000000u);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_SAVED_RA), psx_test::kSentinelRa);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_SAVED_S0), 0x51600000u);
      EXPECT_EQ(word(kInfo + BIOS_EXEC_TEXT), 0x1F000000u | (kInfo + BIOS_EXEC_TEXT)) << "not the start's";
      EXPECT_EQ(word(kInfo + 16), 0x1F000000u | (kInfo + 16));
    });
  }
}

// A save from one call and a restore from a later one at the same stack
// depth: the restore comes back to where the save returned (the harness's
// sentinel), with the saved registers and the value given.
class SaveRestoreTest : public psx_test::GuestHarness {
 protected:
  static constexpr u32 kBuffer = 0x80100800u, kSp = 0x801FFF00u;
  void SetUp() override {
    GuestHarness::SetUp();
    for (u32 a = kBuffer; a < kBuffer + BIOS_JUMP_BYTES + 4; a += 4) put_word(a, 0xBF000000u | a);
  }
  // Callee-saved registers distinct per `seed`.
  void saved_registers(u32 seed) {
    for (u32 r = 16; r < 24; ++r) cpu.gpr[r] = seed + r;
    cpu.gpr[28] = seed + 28;
    cpu.gpr[30] = seed + 30;
  }
  // A save at stack depth kSp; then other registers, as the code after it
  // would leave them, and the stack pointer the save saw.
  void save() {
    saved_registers(0x5A000000u);
    cpu.gpr[29] = kSp;
    EXPECT_EQ(call(kSave, {kBuffer}), 0u);
    saved_registers(0x77000000u);
    cpu.gpr[29] = kSp - 16;
  }
  void expect_back_at_the_save(const u32 *gpr, u32 value) {
    EXPECT_EQ(gpr[2], value);
    for (u32 reg : {16u, 17u, 20u, 23u, 28u, 30u}) EXPECT_EQ(gpr[reg], 0x5A000000u + reg) << "register " << reg;
    EXPECT_EQ(gpr[29], kSp - 16);
  }
};

class SaveRestoreListingTest : public SaveRestoreTest {
 protected:
  void SetUp() override {
    SaveRestoreTest::SetUp();
    load_listing(PSX_LISTING("exec_start.s"), kStart);
  }
};

TEST_F(SaveRestoreListingTest, TheSaveKeepsTheStateAndTheRestoreDeliversTheValueThere) {
  for (u32 value : {0u, 5u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(value);
    in_all_modes([&](RunMode) {
      save();
      EXPECT_EQ(word(kBuffer + BIOS_JUMP_RA), psx_test::kSentinelRa);
      EXPECT_EQ(word(kBuffer + BIOS_JUMP_SP), kSp - 16);
      EXPECT_EQ(word(kBuffer + BIOS_JUMP_FP), 0x5A000000u + 30);
      for (u32 s = 0; s < 8; ++s) EXPECT_EQ(word(kBuffer + BIOS_JUMP_S(s)), 0x5A000000u + 16 + s);
      EXPECT_EQ(word(kBuffer + BIOS_JUMP_GP), 0x5A000000u + 28);
      EXPECT_EQ(word(kBuffer + BIOS_JUMP_BYTES), 0xBF000000u | (kBuffer + BIOS_JUMP_BYTES)) << "48 bytes";
      cpu.gpr[4] = kBuffer;
      cpu.gpr[5] = value;
      enter(kRestore); // it ends at the sentinel, at the save's stack depth
      expect_back_at_the_save(cpu.gpr, value);
    });
  }
}

// The restore run by an interrupt handler (restore_handler.s, in RAM) that
// interrupted a loop in RAM, which enables the pending line itself: the
// escape leaves the handler for the saved
// return address, here a stub that ends the handler and lets the loop go on.
class SaveRestoreInterruptTest : public SaveRestoreTest {
 protected:
  static constexpr u32 kHandler = 0x80100400u, kLoop = 0x80100500u, kFlag = 0x80100A00u;
  static constexpr u32 kResume = 0x80140000u, kAfter = 0xBFC065D4u;
  void SetUp() override {
    SaveRestoreTest::SetUp();
    load_listing(PSX_LISTING("exec_start.s"), kStart);
    put_code(PSX_LISTING("restore_handler.s"), kHandler);
    put_word(kFlag, 0);
    stub(kResume, 0, 0, [](CPUState &m, const psx_test::StubCall &) {
      m.write_word(kFlag, 1);
      m.gpr[31] = 0; // the handler's dispatch ends here
    });
    stop_at(kAfter);
  }
  void TearDown() override {
    psx_test::interrupts_detach();
    SaveRestoreTest::TearDown();
  }
};

TEST_F(SaveRestoreInterruptTest, ARestoreInAHandlerLeavesItForTheSavedReturn) {
  in_all_modes([&](RunMode mode) {
    save();
    put_word(kBuffer + BIOS_JUMP_RA, kResume);
    psx_test::pend_interrupt(cpu, kHandler, 0);
    const u64 seq = g_irqctx_seq;
    enter(kLoop);
    EXPECT_EQ(stopped_at(), kAfter & 0x1FFFFFFFu);
    const auto &resumed = stub_calls(kResume);
    ASSERT_EQ(resumed.size(), 1u);
    expect_back_at_the_save(resumed[0].gpr.data(), 5);
    ASSERT_EQ(g_irqctx_seq, seq + 1) << "one delivery";
    // The listing's return is a plain jr: interpreted, the restored return
    // is reached inside the handler's dispatch, with no escape.
    const PsxIrqCtxRecord &rec = g_irqctx_ring[seq % PSX_IRQCTX_RING_SIZE];
    if (mode != RunMode::interpreted) {
      EXPECT_EQ(rec.redispatch, 1u) << "the escape: dispatched again at the restored pc";
    }
  });
}

} // namespace
