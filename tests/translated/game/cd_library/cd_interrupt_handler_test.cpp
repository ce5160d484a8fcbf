// The CD interrupt handler, its installation and the setter beside them.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Drives the CD interrupt handler with a stubbed service that hands out a list of masks from guest
// memory. The handler notes the port index it was entered with, then calls the service until it
// returns 0, passing bit 4 of a mask to the ready callback and bit 2 to the sync callback. masks()
// must set the list, counters and callback words before a run, and the checks then read the
// callback order and the port log. The installation and the setter are run from the same listing,
// and the last event test puts the real service and default callbacks underneath.
constexpr u32 kListing = 0x80107C18u, kHandler = 0x80108D44u, kInstallHandler = 0x801087B8u,
              kSetter = 0x80108D38u, kService = 0x801076BCu, kServiceTable = 0x801062FCu,
              kInstall = 0x8010632Cu;
constexpr u32 kMasks = 0x800F0040u; // the masks the service stub returns, one a word, 0 ending
// kCount is how many times the service was called and so the index of the next mask; kOrder
// collects the callback digits.
constexpr u32 kCount = 0x800F0030u, kOrder = 0x800F0034u;

class CdInterruptHandlerTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_command_layer.s"), kListing);
    // Each service call returns the next mask; the first also records a
    // report on both sides and selects index 3, as the real one may.
    stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      const u32 n = m.read_word(kCount);
      m.write_word(kCount, n + 1);
      m.gpr[2] = m.read_word(kMasks + 4 * n);
      if (n == 0) {
        // The two sides get different values, 5 and 4, so a callback handed the other side's
        // status byte shows up in its a0.
        m.write_byte(guest_cd_sync_status, 5);
        m.write_byte(guest_cd_ready_status, 4);
        // Leaving index 3 selected means the closing check for index 1 can't pass unless the
        // handler writes the index itself.
        m.write_byte(kIndexPort, 3);
      }
    });
    stub_callbacks(kOrder);
    // 0x19 has more bits set than the index; its low two bits are 1, and that is the value
    // expected to be written back, not 0x19.
    ScriptedPorts::script(kIndexPort, 0, {0x19}); // index 1 when the interrupt came
  }
  void masks(const std::vector<u32> &m, u32 ready, u32 sync) {
    put_word(kCount, 0);
    put_word(kOrder, 0);
    for (size_t i = 0; i < m.size(); ++i) put_word(kMasks + 4 * (u32)i, m[i]);
    // The ending 0 also cuts off what a longer case left: {6, 2} runs after {6, 1, 4, 2}, whose
    // third word would otherwise still read 4.
    put_word(kMasks + 4 * (u32)m.size(), 0);
    put_word(guest_cd_ready_callback, ready);
    put_word(guest_cd_sync_callback, sync);
  }
};

struct HandlerCase {
  const char *name;
  std::vector<u32> masks;
  u32 ready, sync;
  u32 order; // the callbacks in call order, one hex digit each (1 ready, 2 sync)
};

TEST_F(CdInterruptHandlerTest, EachReportGoesToItsSideThenTheEntryIndexIsBack) {
  // In {1, 2, 4} the mask 1 calls nobody, 2 adds digit 2 and 4 adds digit 1, giving 0x21. Mask 6
  // holds both bits and runs ready before sync, giving 0x12.
  const HandlerCase cases[] = {
      {"nothing pending", {}, kReadyCallback, kSyncCallback, 0},
      {"a drive error: ready, sync, then the service again", {6}, kReadyCallback, kSyncCallback, 0x12},
      {"acknowledge, complete, data", {1, 2, 4}, kReadyCallback, kSyncCallback, 0x21},
      {"no callbacks: reports dropped", {6, 1, 4, 2}, 0, 0, 0},
      {"only a ready callback", {6, 2}, kReadyCallback, 0, 0x1},
  };
  for (const HandlerCase &c : cases) {
    SCOPED_TRACE(c.name);
    masks(c.masks, c.ready, c.sync);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kHandler), kIndexPort) << psx_test::run_mode_name(mode);
      // One call more than there are masks, because the 0 that ends the loop is a call too.
      EXPECT_EQ(stub_calls(kService).size(), c.masks.size() + 1);
      EXPECT_EQ(word(kOrder), c.order);
      for (const psx_test::StubCall &r : stub_calls(kReadyCallback)) {
        EXPECT_EQ(r.gpr[4], 4u);
        EXPECT_EQ(r.gpr[5], guest_cd_ready_result);
      }
      for (const psx_test::StubCall &r : stub_calls(kSyncCallback)) {
        EXPECT_EQ(r.gpr[4], 5u);
        EXPECT_EQ(r.gpr[5], guest_cd_sync_result);
      }
      const auto &log = ScriptedPorts::log();
      ASSERT_FALSE(log.empty());
      // The index has to be read before the first service call, which changes it.
      EXPECT_EQ(log.front(), cd_read(kIndexPort, 0));
      EXPECT_EQ(log.back().kind, 'w');
      EXPECT_EQ(log.back().address, kIndexPort);
      EXPECT_EQ(log.back().value, 1u) << "the entry index is written back";
    });
  }
}

TEST_F(CdInterruptHandlerTest, TheInstallationClearsFourWordsAndHooksSourceTwo) {
  stub(kServiceTable, 0x33);
  stub(kInstall, 0x44);
  // A nonzero filling, so that a word the installation skips can't pass for a cleared one.
  for (u32 a : {guest_cd_sync_callback, guest_cd_ready_callback, guest_cd_status_word, guest_cd_second_status_word})
    put_word(a, 0x5151u);
  put_byte(guest_cd_last_command, 0x1B);
  each_mode([&](RunMode mode) {
    record_stores();
    // The result is that of the second stub, 0x44, and not the 0x33 of the service table look-up.
    EXPECT_EQ(call(kInstallHandler), 0x44u) << psx_test::run_mode_name(mode);
    std::vector<u32> cleared;
    for (const psx_test::Access &s : stores())
      if (s.address >= guest_cd_sync_callback && s.address < guest_cd_setloc_parameters) {
        cleared.push_back(s.address);
        EXPECT_EQ(s.value, 0u);
      }
    // The order of the stores is checked as well as the set: ready before sync, second status word
    // before the first.
    EXPECT_EQ(cleared, (std::vector<u32>{guest_cd_ready_callback, guest_cd_sync_callback,
                                         guest_cd_second_status_word, guest_cd_status_word}));
    EXPECT_EQ(byte(guest_cd_last_command), 0x1Bu);
    EXPECT_EQ(stub_calls(kServiceTable).size(), 1u);
    ASSERT_EQ(stub_calls(kInstall).size(), 1u);
    EXPECT_EQ(stub_calls(kInstall)[0].gpr[4], 2u);
    EXPECT_EQ(stub_calls(kInstall)[0].gpr[5], kHandler);
    EXPECT_TRUE(ScriptedPorts::log().empty());
  });
}

TEST_F(CdInterruptHandlerTest, WithTheDefaultsInstalledReportsBecomeKernelEvents) {
  unstub(kService);
  load_listing(PSX_LISTING("cd_interrupt_service.s"), kService);
  load_listing(PSX_LISTING("cd_library_entries.s"), 0x80106DACu);
  stub(0x80128C4Cu, 1);
  put_word(guest_cd_sync_callback, 0x80106EA8u);
  put_word(guest_cd_ready_callback, 0x80106ED0u);
  put_word(guest_cd_status_word, 0x02);
  // report type, command, the event spec delivered
  const std::tuple<u32, u32, u32> cases[] = {{2, 0x09, 0x20}, {1, 0x06, 0x40}};
  for (const auto &[type, command, spec] : cases) {
    SCOPED_TRACE(type);
    put_byte(guest_cd_last_command, (u8)command);
    // The first two reads agree on the type and make one report; the third reads type 0, so the
    // second service call returns 0 and the handler's loop ends.
    ScriptedPorts::script(kFlagPort, 1, {0xE0u | type, 0xE0u | type, 0xE0u});
    // 0x20 announces one response byte and 0x00 ends the drain. The entry index comes from the
    // separate script for index 0.
    ScriptedPorts::script(kIndexPort, 1, {0x20, 0x00});
    ScriptedPorts::script(kResponsePort, 1, {0x22});
    each_mode([&](RunMode mode) {
      call(kHandler);
      ASSERT_EQ(stub_calls(0x80128C4Cu).size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(0x80128C4Cu)[0].gpr[4], 0xF0000003u);
      EXPECT_EQ(stub_calls(0x80128C4Cu)[0].gpr[5], spec);
      EXPECT_EQ(ScriptedPorts::log().back().value, 1u) << "the entry index is back";
    });
  }
}

TEST_F(CdInterruptHandlerTest, TheSetterStoresItsArgument) {
  each_mode([&](RunMode mode) {
    call(kSetter, {0xCAFE1234u});
    EXPECT_EQ(word(guest_cd_handler_setting), 0xCAFE1234u) << psx_test::run_mode_name(mode);
  });
}

} // namespace
} // namespace cd_test
