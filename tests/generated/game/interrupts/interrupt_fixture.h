// The game's interrupt layer over a fake kernel: the registers are the
// machine's (I_STAT and I_MASK), DICR and the vertical-blank set-up
// register are RAM words, and the listings of every routine of the layer
// are loaded so the interpreted mode runs them.
#pragma once

#include "generated/game/guest_game.h"
#include "tests/support/guest_harness.h"

#include "core/irq/irq_regs.h"

namespace psx_test {

class InterruptLayerTest : public GuestHarness {
 protected:
  static constexpr u32 kServiceTable = 0x80133D00u;
  static constexpr u32 kDicr = 0x80133D40u, kDpcr = 0x80133D44u, kSetupRegister = 0x80133D48u;
  static constexpr u32 kChannelRegisters = 0x80133E00u;
  static constexpr u32 kPrint = 0x801282DCu, kSaveContext = 0x8012824Cu, kPuts = 0x80128234u;
  static constexpr u32 kManager = guest_interrupt_manager;

  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_interrupt_front.s"), 0x801062FCu);
    load_listing(PSX_LISTING("game_interrupt_manager.s"), 0x80106490u);
    load_listing(PSX_LISTING("game_vblank_dispatch.s"), 0x801069BCu);
    load_listing(PSX_LISTING("game_dma_dispatch.s"), 0x80106ADCu);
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
    kernel_call(0xC0, 0x0A, 0x0C00000Au);
  }
  void TearDown() override {
    g_i_stat = 0;
    g_i_mask = 0;
    GuestHarness::TearDown();
  }
  // The manager started, with its kernel calls' logs emptied by the caller.
  void start() { ASSERT_EQ(call(0x801062FCu), kManager); }
  u32 handler(u32 n) { return word(kManager + IMGR_HANDLER(n)); }
};

} // namespace psx_test
