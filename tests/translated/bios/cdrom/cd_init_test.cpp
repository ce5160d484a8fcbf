// The CD-ROM driver's initialisation: against a controller that never
// answers (every mode, the rebuilt words interpreted too), and against one
// that answers command 0x0A with a first and a second response, whose
// interrupts the kernel's exception path delivers to a fake of the
// interrupt case. Interrupts come from the host's long jumps, which the
// interpreted mode does not take, so that case runs in the translated
// modes.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::CdPortAccess;
using psx_test::RunMode;

constexpr u32 kInit = 0x1594u, kGetStatus = 0x1398u;
constexpr u32 kIMask = 0xBF801074u, kIStat = 0xBF801070u;
constexpr u32 kCaseRecord = 0x9400u, kFakeCase = 0x80122000u;

class CdInitTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    cd->preset_dma(kDicr, 0x7F123456u);
    // What an earlier run may have left.
    put_word(kInitResult, 5);
    put_word(kRetry, 1);
    put_word(kReadAcked, 1);
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    CdTest::TearDown();
  }
  void start_mode() {
    restart();
    interrupts_init();
    g_i_mask = 0x3F;
    g_i_stat = 0x0C;
    cpu.cop0[12] = 0x401u;
  }
  // What every initialisation sets, answered or not.
  void expect_set_up() {
    EXPECT_EQ(word(kSavedState), kIdle);
    EXPECT_EQ(word(kRetry), 0u);
    EXPECT_EQ(word(kReadAcked), 0u);
    EXPECT_EQ(word(kHandlerFlags), 1u);
    EXPECT_EQ(word(kHandlerFlags + 4), 1u);
    EXPECT_EQ(cd->dma(kDpcr), 0x9099u);
    EXPECT_EQ(cd->dma(kDicr), 0x88123456u) << "bits 31 and 27 set, 24-26 and 28-30 clear, the low 24 kept";
    EXPECT_EQ(cpu.read_byte(kErrorStatus) & 0xFFu, 0u);
    EXPECT_EQ(cpu.read_byte(kErrorCode) & 0xFFu, 0u);
    EXPECT_EQ(word(0), 3u) << "the acknowledgement's last dummy store";
    EXPECT_EQ(cd->interrupt_enable(), 0x1Fu);
    EXPECT_EQ(g_i_mask, 0x3Fu) << "the CD-ROM and DMA interrupts unmasked again";
    EXPECT_EQ(cpu.cop0[12] & 0x401u, 0x401u) << "interrupts on";
  }
  u32 polls() {
    u32 n = 0;
    for (const Access &a : loads()) n += a.address == kInitResult;
    return n;
  }
};

TEST_F(CdInitTest, ASilentControllerGivesZeroAfterExactly30000PollsAndTheDriverStaysBusy) {
  load_cd_listings();
  record_stores();
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    start_mode();
    EXPECT_EQ(call(kInit), 0u);
    expect_set_up();
    EXPECT_EQ(word(kState), 0xCCCu);
    EXPECT_EQ(word(kInitResult), 0u);
    if (mode != RunMode::interpreted) { EXPECT_EQ(polls(), 30000u); }
    // The controller: acknowledged and enabled at index 1, then command 0x0A.
    const std::vector<CdPortAccess> writes = {{true, kCdIndex, 0, 1},   {true, kCdFlags, 1, 0x1F},
                                              {true, kCdIndex, 1, 1},   {true, kCdParameter, 1, 0x1F},
                                              {true, kCdIndex, 1, 0},   {true, kCdCommand, 0, 0x0A}};
    EXPECT_EQ(cd->writes(), writes);
    // Masked and cleared bit by bit, then unmasked.
    std::vector<std::pair<u32, u32>> irq;
    for (const Access &a : stores())
      if (a.address == kIMask || a.address == kIStat) irq.push_back({a.address, a.value});
    const std::vector<std::pair<u32, u32>> expected = {{kIMask, 0x3B}, {kIMask, 0x33}, {kIStat, 0x08},
                                                       {kIStat, 0x00}, {kIStat, 0x00}, {kIMask, 0x37},
                                                       {kIMask, 0x3F}};
    EXPECT_EQ(irq, expected);
    EXPECT_EQ(call(kGetStatus, {0x80001240u}), 0u) << "every entry refuses until an initialisation completes";
  });
}

// The poll's completion and error sides come only through an interrupt, so
// only the translated modes take them.
TEST_F(CdInitTest, AControllerThatCompletesCommand0AGivesOneAndLeavesTheDriverIdle) {
  cd->answer(0x0A, {{psx_test::kCdFirst, {0x02}}, {psx_test::kCdSecond, {0x02}}});
  put_record(kCaseRecord, 0, kFakeCase);
  set_list(0, {kCaseRecord});
  // The interrupt case: acknowledged; the second response ends the
  // initialisation as the driver's case does.
  std::vector<u8> types;
  stub(kFakeCase, 0, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &) {
    const u8 type = cd->pending();
    types.push_back(type);
    m.write_word(kIStat, ~4u);
    cd->acknowledge();
    if (type == psx_test::kCdSecond) {
      m.write_word(kInitResult, 1);
      m.write_word(kState, kIdle);
    }
  });
  record_loads_and_gte();
  in_all_modes([&](RunMode) {
    start_mode();
    types.clear();
    EXPECT_EQ(call(kInit), 1u);
    expect_set_up();
    EXPECT_EQ(types, (std::vector<u8>{psx_test::kCdFirst, psx_test::kCdSecond}));
    EXPECT_EQ(word(kState), kIdle);
    EXPECT_EQ(word(kInitResult), 1u);
    EXPECT_GT(polls(), 0u);
    EXPECT_LT(polls(), 30000u);
    EXPECT_EQ(psx_get_in_exception(), 0);
    EXPECT_EQ(cd->commands().size(), 1u);
  });
}

} // namespace
} // namespace cd_test
