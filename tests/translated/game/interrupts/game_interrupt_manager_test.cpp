// The interrupt and callback manager: start, stop and restart, the handler
// install with its kernel calls, the handler's passes and its unserved-exit
// count, the mask exchange and the video-mode word.
#include "tests/translated/game/interrupts/interrupt_fixture.h"
#include "translated/game/guest_game.h"
#include "translated/game/interrupts/guest_game_interrupts.h"

namespace {

using psx_test::RunMode;

// Drives the game's guest interrupt manager by calling its routines at their guest addresses, then
// checks the manager's record, the interrupt mask and status, DPCR and the recorded kernel calls.
// Bodies run under in_all_modes, so one set of expectations must hold for each run mode. Most
// cases call the start first, because installs are ignored while the manager is stopped. The later
// fixture adds logging handlers on top, so that order and acknowledgement can be read from what
// each handler saw.
class ManagerTest : public psx_test::InterruptLayerTest {};

constexpr u32 kHandlerA = 0x80107100u, kHandlerB = 0x80107200u;

TEST_F(ManagerTest, TheFirstStartTakesTheExitOverAndASecondChangesNothing) {
  // The mask below also starts with a stray bit 2, and the start must drop it: 0x0004 becomes
  // 0x0009, bits 0 and 3.
  put_word(kManager + IMGR_HANDLER(2), 0x11111111u); // a record left over: cleared
  in_all_modes([&](RunMode) {
    g_i_mask = 0x0004u;
    ASSERT_EQ(call(0x801062FCu), kManager);
    EXPECT_EQ(half(kManager + IMGR_STARTED), 1u);
    EXPECT_EQ(handler(2), 0u);
    EXPECT_EQ(word(kDpcr), 0x33333333u);
    EXPECT_EQ(word(guest_exit_context + REGCTX_SP), guest_interrupt_stack_top);
    EXPECT_EQ(stub_calls(kSaveContext).at(0).gpr[4], guest_exit_context);
    EXPECT_EQ(kernel_calls(0xB0, 0x19).at(0).gpr[4], guest_exit_context);
    EXPECT_EQ(kernel_calls(0xA0, 0x72).size(), 1u);
    EXPECT_EQ(word(kServiceTable + SERVICE_VBLANK_CALLBACK), 0x80106A80u);
    EXPECT_EQ(word(kServiceTable + SERVICE_DMA_CALLBACK), 0x80106CA8u);
    EXPECT_EQ(handler(0), 0x80106A14u);
    EXPECT_EQ(handler(3), 0x80106B28u);
    EXPECT_EQ(g_i_mask, 0x0009u) << "only the two dispatchers' sources";
    EXPECT_EQ(cpu.cop0[12] & 0x401u, 0x401u) << "interrupts on at the end";
    // From here on a store counts as a failure: the second start has to return 0 before it writes
    // anything.
    watch_stores();
    EXPECT_EQ(call(0x801062FCu), 0u);
    EXPECT_TRUE(new_stores().empty());
  });
}

TEST_F(ManagerTest, AStartAfterAStopClearsTheHandlersARestartKeepsThem) {
  struct Case {
    u32 again, handler2;
  };
  // Both entries bring a stopped manager back. The first is expected to wipe the handler of source
  // 2, the second to keep it along with the saved mask and DPCR.
  for (const Case c : {Case{0x80106490u, 0u}, Case{0x80106920u, kHandlerA}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.again);
    in_all_modes([&](RunMode) {
      start();
      EXPECT_EQ(call(0x8010632Cu, {2, kHandlerA}), 0u);
      // Bit 10 is set behind the manager's back, so the stop must save the live mask: 0x0009 from
      // the start, 0x0004 from the install and 0x0400 give the 0x040D expected after the restart.
      g_i_mask |= 0x0400u;
      // Bit 3 of each DPCR nibble is a channel's enable and the low three bits are its priority,
      // so B becomes 3 and 8 becomes 0: 0xB8BB turns into 0x3033.
      put_word(kDpcr, 0x0000B8BBu);
      EXPECT_EQ(call(0x80106880u), kManager);
      EXPECT_EQ(g_i_mask, 0u);
      EXPECT_EQ(word(kDpcr), 0x00003033u) << "enables cleared, priorities kept";
      EXPECT_EQ(kernel_calls(0xB0, 0x18).size(), 1u);
      EXPECT_EQ(cpu.cop0[12] & 1u, 0u) << "the stop leaves interrupts off";
      EXPECT_EQ(call(0x80106880u), 0u) << "a second stop";
      EXPECT_EQ(call(c.again), kManager);
      EXPECT_EQ(handler(2), c.handler2);
      if (c.handler2) {
        EXPECT_EQ(g_i_mask, 0x040Du) << "the saved mask back";
        EXPECT_EQ(word(kDpcr), 0x0000B8BBu);
      }
      EXPECT_EQ(call(0x80106920u), 0u) << "a restart while started";
    });
  }
}

TEST_F(ManagerTest, InstallingMakesTheSourcesKernelCallsAndPutsTheOtherMaskBitsBack) {
  struct Case {
    u32 source, vector, fn, a0;
  };
  // Source 0 appears twice because its install makes two kernel calls, and each row checks one of
  // them. Sources 4 to 6 pass source minus 4 as a0, while source 0 passes 3.
  for (const Case c : {Case{0, 0xB0, 0x5B, 0}, Case{0, 0xC0, 0x0A, 3}, Case{4, 0xC0, 0x0A, 0},
                       Case{5, 0xC0, 0x0A, 1}, Case{6, 0xC0, 0x0A, 2}}) {
    SCOPED_TRACE(testing::Message() << "source " << c.source << " fn " << std::hex << c.fn);
    in_all_modes([&](RunMode) {
      start();
      // The start has already put a dispatcher on source 0. Removing it first lets the install
      // below report 0 as the previous handler for each source.
      call(0x8010632Cu, {c.source, 0});
      // A lone unrelated bit shows that the install changes only its own source's bit and puts the
      // rest back.
      g_i_mask = 0x0400u;
      EXPECT_EQ(call(0x8010632Cu, {c.source, kHandlerA}), 0u);
      EXPECT_EQ(g_i_mask, 0x0400u | (1u << c.source));
      EXPECT_NE(half(kManager + IMGR_ENABLED) & (1u << c.source), 0u);
      const auto &on = kernel_calls(c.vector, c.fn);
      ASSERT_FALSE(on.empty());
      // The last call is the one to look at, since the start and the removal above may have made
      // the same kernel call. The argument flips with direction: 5Bh gets 0 on install and 1 on
      // removal, and 0Ah does the same in a1.
      EXPECT_EQ(on.back().gpr[4], c.fn == 0x5B ? 0u : c.a0);
      if (c.fn == 0x0A) {
        EXPECT_EQ(on.back().gpr[5], 0u);
      }
      EXPECT_EQ(call(0x8010632Cu, {c.source, 0}), kHandlerA);
      EXPECT_EQ(g_i_mask, 0x0400u);
      const auto &off = kernel_calls(c.vector, c.fn);
      EXPECT_EQ(off.back().gpr[4], c.fn == 0x5B ? 1u : c.a0);
      if (c.fn == 0x0A) {
        EXPECT_EQ(off.back().gpr[5], 1u);
      }
    });
  }
}

TEST_F(ManagerTest, SomeInstallsChangeNothing) {
  in_all_modes([&](RunMode) {
    start();
    EXPECT_EQ(call(0x8010632Cu, {3, 0x80106B28u}), 0x80106B28u) << "the handler already there";
    EXPECT_EQ(call(0x8010632Cu, {2, kHandlerA}), 0u);
    // The single call recorded here comes from the start's own install on source 0.
    EXPECT_TRUE(kernel_calls(0xC0, 0x0A).size() == 1u) << "source 2 and 3: none of their own";
    watch_stores();
    EXPECT_EQ(call(0x80106738u, {2, kHandlerA}), kHandlerA);
    EXPECT_EQ(call(0x80106738u, {11, kHandlerB}), 0u) << "no source 11";
    // Minus one must fail the range check as well, which a signed test against the upper bound
    // alone would let through.
    EXPECT_EQ(call(0x80106738u, {0xFFFFFFFFu, kHandlerB}), 0u);
    EXPECT_TRUE(new_stores().empty());
    EXPECT_EQ(kernel_calls(0xC0, 0x0A).size(), 1u);
    call(0x80106880u);
    // Watching begins anew because the stop itself writes to memory.
    watch_stores();
    EXPECT_EQ(call(0x80106738u, {5, kHandlerB}), 0u) << "stopped";
    EXPECT_TRUE(new_stores().empty());
  });
}

// No case has a source left at n = 11 (11 sources) or an enabled source
// without a handler (the install sets both).
// The handler served by hand: B0 17h comes back here, so the routine runs
// on to its own return.
class HandlerTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    stub(kHandlerA, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      // The top digit names the handler and the low bits hold I_STAT as it stood on entry, so one
      // word records both the order and what was still pending.
      order_.push_back(0xA0000000u | g_i_stat);
      // Raises the source on the first logged call only; otherwise the handler's loop would never
      // run out of work. It depends on order_ being cleared before each run.
      if (raise_again_ && order_.size() == 1) g_i_stat |= 1u;
    });
    stub(kHandlerB, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { order_.push_back(0xB0000000u | g_i_stat); });
  }
  // Replaces the two dispatchers the start installed on sources 0 and 3, leaving the mask at
  // 0x0009.
  void serve_two() {
    start();
    call(0x8010632Cu, {0, kHandlerA});
    call(0x8010632Cu, {3, kHandlerB});
    cpu.cop0[12] &= ~1u; // inside the exception, as its entry leaves SR: no interrupt is taken
  }
  // Host-side state that the tests clear themselves at the top of each mode's run.
  std::vector<u32> order_;
  bool raise_again_ = false;
};

TEST_F(HandlerTest, SourcesAreServedLowestFirstEachAcknowledgedJustBeforeItsHandler) {
  in_all_modes([&](RunMode) {
    order_.clear();
    serve_two();
    g_i_stat = 0x0009u;
    call(0x80106568u);
    // With 0x0009 pending, A sees 8 because only bit 0 is gone, and B then sees 0. Acknowledging
    // both up front would show A a 0, and acknowledging afterwards would show it a 9.
    EXPECT_EQ(order_, (std::vector<u32>{0xA0000008u, 0xB0000000u}));
    EXPECT_EQ(half(kManager + IMGR_IN_INTERRUPT), 0u);
    EXPECT_EQ(kernel_calls(0xB0, 0x17).size(), 1u);
  });
}

TEST_F(HandlerTest, ASourceRaisedAgainIsServedAgainInTheSameInterrupt) {
  raise_again_ = true;
  in_all_modes([&](RunMode) {
    order_.clear();
    serve_two();
    g_i_stat = 0x0001u;
    call(0x80106568u);
    EXPECT_EQ(order_, (std::vector<u32>{0xA0000000u, 0xA0000000u}));
  });
}

TEST_F(HandlerTest, UnservedExitsAreCountedAndTheLimitAcknowledgesEverything) {
  struct Case {
    u32 before, after, prints, stat_after;
  };
  // The old count is compared with 2048 as a signed number: 2048 still counts up, 2049 prints and
  // resets, and 0x80000000 is negative and so stays below the limit.
  for (const Case c : {Case{0, 1, 0, 0x0400u}, Case{2048, 2049, 0, 0x0400u}, Case{2049, 0, 1, 0u},
                       Case{0x80000000u, 0x80000001u, 0, 0x0400u}}) {
    SCOPED_TRACE(c.before);
    put_word(guest_unserved_interrupt_count, c.before);
    in_all_modes([&](RunMode) {
      serve_two();
      // Source 10 is unmasked by hand and has no handler, so its pending bit survives the pass and
      // the exit counts as unserved.
      g_i_mask |= 0x0400u;
      g_i_stat = 0x0400u;
      call(0x80106568u);
      EXPECT_EQ(word(guest_unserved_interrupt_count), c.after);
      ASSERT_EQ(stub_calls(kPrint).size(), c.prints);
      if (c.prints) {
        const auto &r = stub_calls(kPrint)[0].gpr;
        EXPECT_EQ(r[4], guest_unserved_interrupt_text);
        EXPECT_EQ(r[5], 0x0400u);
        EXPECT_EQ(r[6], 0x0409u);
      }
      EXPECT_EQ(g_i_stat, c.stat_after);
      g_i_stat = 0;
      call(0x80106568u);
      EXPECT_EQ(word(guest_unserved_interrupt_count), 0u) << "a clean exit";
    });
  }
}

TEST_F(HandlerTest, EnteredWhileStoppedItPrintsAndLeavesTheException) {
  constexpr u32 kInterrupted = 0x80107000u;
  // Here the kernel's return does not come back to the handler: changing ra sends control to the
  // interrupted address, where the run stops. That is why the routine is entered with enter and
  // not call.
  kernel_call(0xB0, 0x17, 0, psx_test::kCallerSaved,
              [](CPUState &m, const psx_test::StubCall &) { m.gpr[31] = kInterrupted; });
  stop_at(kInterrupted);
  in_all_modes([&](RunMode) {
    g_i_stat = 0x0005u;
    enter(0x80106568u);
    EXPECT_EQ(stopped_at(), kInterrupted & 0x1FFFFFFFu);
    const auto &p = stub_calls(kPrint);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].gpr[4], guest_stopped_interrupt_text);
    EXPECT_EQ(p[0].gpr[5], 0x0005u);
    EXPECT_EQ(g_i_stat, 0x0005u) << "nothing acknowledged";
    EXPECT_EQ(half(kManager + IMGR_IN_INTERRUPT), 0u);
  });
}

TEST_F(ManagerTest, TheAccessorsReadTheFlagAndExchangeTheMask) {
  load_listing(PSX_LISTING("game_video_mode.s"), 0x80106D7Cu);
  put_word(guest_video_mode, 0x00000001u);
  in_all_modes([&](RunMode) {
    g_i_mask = 0x0404u;
    put_half(kManager + IMGR_IN_INTERRUPT, 1);
    EXPECT_EQ(call(0x80106450u), 1u);
    // Sign extension of the halfword would give 0xFFFF8001 instead.
    put_half(kManager + IMGR_IN_INTERRUPT, 0x8001u);
    EXPECT_EQ(call(0x80106450u), 0x8001u) << "zero-extended";
    EXPECT_EQ(call(0x80106460u), 0x0404u);
    // Only the low half of the argument reaches the mask, and the previous mask is returned.
    EXPECT_EQ(call(0x80106478u, {0xFFFF0009u}), 0x0404u);
    EXPECT_EQ(g_i_mask, 0x0009u);
    EXPECT_EQ(call(0x80106D7Cu, {0x00000000u}), 1u);
    EXPECT_EQ(call(0x80106D90u), 0u);
  });
}

TEST_F(ManagerTest, TheFrontEndsPassArgumentsToTheirSlotsAndHandTheResultBack) {
  struct Case {
    u32 front, slot, a0, a1;
  };
  // The second front end is the odd one: it supplies 4 as a0 and moves the caller's first argument
  // to a1. The others pass both through unchanged.
  for (const Case c : {Case{0x8010635Cu, SERVICE_DMA_CALLBACK, 0xA0u, 0xA1u},
                       Case{0x8010638Cu, SERVICE_VBLANK_CALLBACK, 4u, 0xA0u},
                       Case{0x801063C0u, SERVICE_VBLANK_CALLBACK, 0xA0u, 0xA1u},
                       Case{0x801063F0u, SERVICE_SLOT4, 0xA0u, 0xA1u}, Case{0x80106420u, SERVICE_SLOT6, 0xA0u, 0xA1u}}) {
    // Each slot gets its own routine address and return value, so a front end that jumps through
    // the wrong slot cannot pass.
    const u32 routine = 0x80107300u + c.slot;
    put_word(kServiceTable + c.slot, routine);
    stub(routine, 0x5100u + c.slot);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.front, {0xA0u, 0xA1u, 0xA2u, 0xA3u}), 0x5100u + c.slot) << std::hex << c.front;
      const auto &r = stub_calls(routine).at(0).gpr;
      EXPECT_EQ(r[4], c.a0);
      EXPECT_EQ(r[5], c.a1);
      EXPECT_EQ(r[7], 0xA3u);
    });
  }
}

} // namespace
