// The game's interrupt layer over a fake kernel: the registers are the
// machine's (I_STAT and I_MASK), DICR and the vertical-blank set-up
// register are RAM words, and the listings of every routine of the layer
// are loaded so the interpreted mode runs them.
#pragma once

#include "translated/game/interrupts/guest_game_interrupts.h"
#include "tests/translated/game/interrupts/kernel_stub_words.h"
#include "tests/support/guest_harness.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <algorithm>

namespace psx_test {

// The layer's words, the service table and the fake kernel, with no
// listings.
class InterruptWordsTest : public GuestHarness {
 protected:
  static constexpr u32 kServiceTable = 0x80133D00u;
  static constexpr u32 kDicr = 0x80133D40u, kDpcr = 0x80133D44u, kSetupRegister = 0x80133D48u;
  static constexpr u32 kChannelRegisters = 0x80133E00u;
  static constexpr u32 kPrint = 0x801282DCu, kSaveContext = 0x8012824Cu, kPuts = 0x80128234u;
  static constexpr u32 kManager = guest_interrupt_manager;
  static constexpr u32 kGameGp = 0x8013B7BCu;

  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGameGp; // the start-up's gp, which the vertical-blank slot setter addresses from
    put_word(guest_service_table_pointer, kServiceTable);
    put_word(kServiceTable + SERVICE_INSTALL_HANDLER, 0x80106738u);
    put_word(kServiceTable + SERVICE_START, 0x80106490u);
    put_word(guest_interrupt_status_pointer, 0x1F801070u);
    put_word(guest_interrupt_mask_pointer, 0x1F801074u);
    put_word(guest_dma_control_pointer, kDpcr);
    put_word(guest_dma_interrupt_pointer, kDicr);
    put_word(guest_vblank_setup_register_pointer, kSetupRegister);
    put_word(guest_dma_channel_registers_pointer, kChannelRegisters);
    for (u32 c = 0; c < 7; ++c) put_word(kChannelRegisters + 16 * c, 0xC0DE0000u | c);
    stub(kPrint, 0);
    stub(kPuts, 0);
    stub(kSaveContext, 0);
    for (u32 fn : {0x17u, 0x18u, 0x19u, 0x5Bu}) kernel_call(0xB0, fn, 0x0B000000u | fn);
    kernel_call(0xA0, 0x72, 0);
    // The critical sections' system calls, as their routines leave SR.
    stub(0x80128CECu, 0, kCallerSaved, [](CPUState &c, const StubCall &) {
      c.gpr[2] = c.cop0[12] & 1u;
      c.cop0[12] &= ~1u;
    });
    stub(0x80128CFCu, 0, kCallerSaved, [](CPUState &c, const StubCall &) { c.cop0[12] |= 0x401u; });
    kernel_call(0xC0, 0x0A, 0x0C00000Au);
  }
  void TearDown() override {
    g_i_stat = 0;
    g_i_mask = 0;
    GuestHarness::TearDown();
  }
};

// The same with the listings of every routine of the layer and of the kernel
// stubs it calls, so the interpreted mode runs them.
class InterruptLayerTest : public InterruptWordsTest {
 protected:
  void SetUp() override {
    InterruptWordsTest::SetUp();
    load_listing(PSX_LISTING("game_interrupt_front.s"), 0x801062FCu);
    load_listing(PSX_LISTING("game_interrupt_manager.s"), 0x80106490u);
    load_listing(PSX_LISTING("game_vblank_dispatch.s"), 0x801069BCu);
    load_listing(PSX_LISTING("game_dma_dispatch.s"), 0x80106ADCu);
    for (const KernelStub &s : {KernelStub{0x80128C34u, 0xA0, 0x72}, {0x80128CBCu, 0xB0, 0x17}, {0x80128CCCu, 0xB0, 0x18},
                                {0x80128CDCu, 0xB0, 0x19}, {0x80128D9Cu, 0xB0, 0x5B}, {0x80128DBCu, 0xC0, 0x0A}})
      load_listing(s.address, kernel_stub_words(s));
  }
  // The manager started, with its kernel calls' logs emptied by the caller.
  // A case of a table may follow one that left the manager started.
  void start() {
    put_half(kManager + IMGR_STARTED, 0);
    ASSERT_EQ(call(0x801062FCu), kManager);
  }
  u32 handler(u32 n) { return word(kManager + IMGR_HANDLER(n)); }
  // Recording goes on across the modes: only what came after the mark counts.
  void watch_stores() {
    record_stores();
    mark_ = stores().size();
    mark_sp_ = cpu.gpr[29];
  }
  // The stores since the mark, the call frames below the sp at the mark left
  // out (each call() takes its argument area below the last one's).
  std::vector<Access> new_stores() const {
    std::vector<Access> out;
    const u32 sp = mark_sp_;
    for (size_t i = std::min(mark_, stores().size()); i < stores().size(); ++i)
      if (stores()[i].address - (sp - 0x1000u) >= 0x1000u) out.push_back(stores()[i]);
    return out;
  }

 private:
  size_t mark_ = 0;
  u32 mark_sp_ = 0;
};

} // namespace psx_test
