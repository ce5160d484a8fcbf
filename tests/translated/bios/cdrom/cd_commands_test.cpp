// The CD-ROM driver's command entries against the scripted controller:
// refusals while busy, with the parameter FIFO full and for a count not
// above 0; what each accepted entry stores and writes, in order. The event
// resets run as translated; B0 function 20h is a fake. Every case also runs
// interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include <algorithm>

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::CdCommand;
using psx_test::CdPortAccess;
using psx_test::RunMode;

constexpr u32 kSetLocation = 0x12BCu, kGetStatus = 0x1398u, kRead = 0x13F4u, kSetMode = 0x14C8u;
constexpr u32 kBuffer = 0x80040000u, kLocation = 0x80001230u, kResult = 0x80001240u;
const std::vector<u32> kResetA = {0x20, 0x80, 0x8000, 0x100, 0x200};
const std::vector<u32> kResetB = {0x40, 0x10, 0x20, 0x80, 0x8000, 0x100, 0x200};

class CdCommandsTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    fake_event_calls();
    record_stores();
    put_word(kState, kIdle);
    put_word(kSavedState, kIdle);
  }
  // The specs taken back, all before the first port write.
  std::vector<u32> reset_specs() {
    std::vector<u32> specs;
    for (const EventCall &e : undelivered) {
      EXPECT_EQ(e.cls, kCdClass);
      EXPECT_EQ(e.port_writes, 0u) << "an event reset after a port write";
      specs.push_back(e.spec);
    }
    return specs;
  }
  // Whether every store of the run went to the entry's frame or the
  // caller's argument words (sp is the caller's at the call).
  bool only_the_stack(u32 sp) {
    return std::all_of(stores().begin(), stores().end(),
                       [&](const Access &a) { return a.address - (sp - 40) < 40u; });
  }
  // The pc of the first store to an address.
  u32 pc_of_store(u32 address) {
    for (const Access &a : stores())
      if (a.address == address) return a.pc;
    return 0;
  }
};

// Set location looks at the state again after its event reset; nothing in
// the reset writes it, so that second refusal never comes.
TEST_F(CdCommandsTest, EveryEntryRefusesUnlessIdleAndTouchesNothingButItsFrame) {
  struct Entry {
    u32 address;
    std::array<u32, 4> args;
  };
  const Entry entries[] = {{kSetLocation, {kLocation}},
                           {kGetStatus, {kResult}},
                           {kRead, {2, kBuffer, 0x80}},
                           {kSetMode, {0x80}}};
  // A read under way, the initialisation, before it, and the two read
  // states of the kind the driver never stores.
  for (u32 state : {0xF6u, 0xCCCu, 0u, 0xE6u, 0xEBu}) {
    put_word(kState, state);
    for (const Entry &e : entries) {
      SCOPED_TRACE(testing::Message() << std::hex << "entry 0x" << e.address << ", state 0x" << state);
      in_all_modes([&](RunMode) {
        restart();
        const u32 sp = cpu.gpr[29];
        EXPECT_EQ(call(e.address, e.args), 0u);
        EXPECT_TRUE(cd->accesses().empty());
        EXPECT_TRUE(undelivered.empty());
        EXPECT_TRUE(only_the_stack(sp));
        EXPECT_EQ(word(kState), state);
      });
    }
  }
}

TEST_F(CdCommandsTest, AFullParameterFifoRefusesSetLocationBeforeTheResetAndTheOthersAfterTheirStores) {
  cd->set_fifo_room(false);
  in_all_modes([&](RunMode) {
    restart();
    const u32 sp = cpu.gpr[29];
    EXPECT_EQ(call(kSetLocation, {kLocation}), 0u);
    EXPECT_TRUE(undelivered.empty()) << "set location refuses before its event reset";
    EXPECT_EQ(cd->accesses(), (std::vector<CdPortAccess>{{false, kCdIndex, 0, 0}})) << "only the status read";
    EXPECT_TRUE(only_the_stack(sp));
  });
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(kRead, {3, kBuffer, 0x80}), 0u);
    EXPECT_EQ(reset_specs(), kResetB);
    EXPECT_EQ(word(kSectorWords), 0x200u);
    EXPECT_EQ(word(kToStart), 3u);
    EXPECT_EQ(word(kToFinish), 3u);
    EXPECT_EQ(word(kTransfer), kBuffer);
    EXPECT_EQ(word(kMode), 0x80u);
    EXPECT_EQ(pc_of_store(kReadAcked), 0x1468u) << "the read-acknowledged flag is cleared";
    EXPECT_TRUE(cd->writes().empty());
    EXPECT_EQ(word(kState), kIdle);
  });
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(kSetMode, {0x1A0}), 0u);
    EXPECT_EQ(reset_specs(), kResetB);
    EXPECT_EQ(word(kMode), 0x1A0u);
    EXPECT_TRUE(cd->writes().empty());
    EXPECT_EQ(word(kState), kIdle);
  });
}

TEST_F(CdCommandsTest, AReadOfNoSectorsIsRefusedBeforeAnythingIsStored) {
  for (u32 count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
    SCOPED_TRACE(count);
    in_all_modes([&](RunMode) {
      restart();
      const u32 sp = cpu.gpr[29];
      EXPECT_EQ(call(kRead, {count, kBuffer, 0x80}), 0u);
      EXPECT_TRUE(undelivered.empty());
      EXPECT_TRUE(cd->accesses().empty());
      EXPECT_TRUE(only_the_stack(sp));
    });
  }
}

TEST_F(CdCommandsTest, AReadSizesItsSectorsFromTheModeAndSendsItsLowByteWithCommand0E) {
  struct Case {
    u32 mode, words;
  };
  // 0x10 wins over 0x20; 0x100 (the read command's choice) does not change the size.
  for (Case c : {Case{0x30, 0x246}, Case{0x20, 0x249}, Case{0x80, 0x200}, Case{0x10, 0x246}, Case{0x1A0, 0x249}}) {
    SCOPED_TRACE(c.mode);
    put_word(kState, kIdle);
    put_word(kReadAcked, 1);
    in_all_modes([&](RunMode) {
      restart();
      EXPECT_EQ(call(kRead, {5, kBuffer, c.mode}), 1u);
      EXPECT_EQ(reset_specs(), kResetB);
      EXPECT_EQ(word(kSectorWords), c.words);
      EXPECT_EQ(word(kToStart), 5u);
      EXPECT_EQ(word(kToFinish), 5u);
      EXPECT_EQ(word(kTransfer), kBuffer);
      EXPECT_EQ(word(kMode), c.mode) << "the whole mode";
      EXPECT_EQ(word(kReadAcked), 0u);
      EXPECT_EQ(word(kState), 0xFEu);
      EXPECT_EQ(cd->commands(), (std::vector<CdCommand>{{0x0E, {(u8)c.mode}}}));
      EXPECT_LT(pc_of_store(kState), pc_of_store(kCdCommand)) << "the state word before the command byte";
    });
  }
}

TEST_F(CdCommandsTest, SetLocationSendsItsThreeBytesInOrderThenCommand02AndOnlyThenTheState) {
  put_word(kLocation, 0x00160200u); // minute 0x00, second 0x02, frame 0x16
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(kSetLocation, {kLocation}), 1u);
    EXPECT_EQ(reset_specs(), kResetA);
    const std::vector<CdPortAccess> writes = {{true, kCdIndex, 0, 0},
                                              {true, kCdParameter, 0, 0x00},
                                              {true, kCdParameter, 0, 0x02},
                                              {true, kCdParameter, 0, 0x16},
                                              {true, kCdCommand, 0, 0x02}};
    EXPECT_EQ(cd->writes(), writes);
    EXPECT_EQ(word(kState), 0xF2u);
    EXPECT_GT(pc_of_store(kState), pc_of_store(kCdCommand)) << "the state word after the command byte";
  });
}

TEST_F(CdCommandsTest, GetStatusSendsCommand01AndKeepsTheResultPointerRightAfterIt) {
  put_word(kStatusPointer, 0x1234u);
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(kGetStatus, {kResult}), 1u);
    EXPECT_EQ(reset_specs(), kResetB);
    EXPECT_EQ(cd->commands(), (std::vector<CdCommand>{{0x01, {}}}));
    EXPECT_EQ(word(kState), 1u);
    EXPECT_EQ(word(kStatusPointer), kResult);
    EXPECT_LT(pc_of_store(kState), pc_of_store(kCdCommand));
    EXPECT_GT(pc_of_store(kStatusPointer), pc_of_store(kCdCommand));
  });
}

TEST_F(CdCommandsTest, SetModeSendsTheModesLowByteWithCommand0E) {
  in_all_modes([&](RunMode) {
    restart();
    EXPECT_EQ(call(kSetMode, {0x1A0}), 1u);
    EXPECT_EQ(reset_specs(), kResetB);
    EXPECT_EQ(word(kMode), 0x1A0u);
    EXPECT_EQ(cd->commands(), (std::vector<CdCommand>{{0x0E, {0xA0}}}));
    EXPECT_EQ(word(kState), 0x0Eu);
    EXPECT_LT(pc_of_store(kState), pc_of_store(kCdCommand));
  });
}

} // namespace
} // namespace cd_test
