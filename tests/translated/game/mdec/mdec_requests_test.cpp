// The movie-decoder driver's entry points: the count, the start of decoding
// with its format bits, the output start, the queries and the installers.
#include "tests/translated/game/mdec/mdec_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mdec_test;
using psx_test::run_mode_name;

constexpr u32 kCount = 0x80125374u, kDecode = 0x80125380u, kReceive = 0x801253FCu;
constexpr u32 kInputQuery = 0x8012541Cu, kOutputQuery = 0x80125458u;
constexpr u32 kOnInputDone = 0x80125494u, kOnOutputDone = 0x801254B8u;
constexpr u32 kBuffer = 0x80060000u, kPixels = 0x80070000u;

class MdecRequestTest : public MdecDriverTest {
 protected:
  void SetUp() override {
    MdecDriverTest::SetUp();
    load_listing(PSX_LISTING("mdec_requests.s"), kCount);
  }
};

// The count is the unsigned low half of the command word.
TEST_F(MdecRequestTest, CountIsTheLowHalf) {
  for (const u32 w : {0x38000064u, 0x3000FFFFu, 0xFFFF0000u}) {
    put_word(kBuffer, w);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCount, {kBuffer}), w & 0xFFFFu) << std::hex << w << ' ' << run_mode_name(mode);
      EXPECT_TRUE(io().empty());
    });
  }
}

// Mode bit 0 clears bit 27 (set when clear), mode bit 1 sets bit 25; other
// mode bits count for nothing. The buffer keeps the changed word, which is
// the one the MDEC gets, with the count of its low half.
TEST_F(MdecRequestTest, DecodeSetsTheFormatBitsThenSends) {
  struct Case {
    u32 mode, before, after;
  };
  for (const Case k : {Case{0, 0x32000064u, 0x38000064u}, Case{3, 0x38000064u, 0x32000064u},
                       Case{4, 0x32000064u, 0x38000064u}, Case{2, 0x30000064u, 0x3A000064u},
                       Case{1, 0x3A000064u, 0x30000064u}, Case{0xFFFFFFFEu, 0x30000064u, 0x3A000064u}}) {
    put_word(kBuffer, k.before);
    each_mode([&](RunMode mode) {
      call(kDecode, {kBuffer, k.mode});
      EXPECT_EQ(word(kBuffer), k.after) << k.mode << ' ' << run_mode_name(mode);
      EXPECT_EQ(io(), std::vector<Io>{rd(kControl)} + input_transfer(kBuffer, k.after, 0x64u));
    });
  }
}

TEST_F(MdecRequestTest, ReceivePassesItsArguments) {
  each_mode([&](RunMode mode) {
    call(kReceive, {kPixels, 0x1F0u});
    EXPECT_EQ(io(), std::vector<Io>{rd(kChcr1)} + output_transfer(kPixels, 0x1F0u)) << run_mode_name(mode);
  });
}

// Mode 0 waits; any other mode answers one status bit at once: the busy
// bit for input, the signed-output flag (bit 24) for output, never the
// channel's busy bit.
TEST_F(MdecRequestTest, QueriesWaitOrAnswerAStatusBit) {
  struct Case {
    u32 query, mode, status, chcr1, result;
    std::vector<Io> io;
  };
  const Case cases[] = {
      {kInputQuery, 0, ~kMdecBusy, 0, 0, {rd(kControl)}},
      {kInputQuery, 1, kMdecBusy, 0, 1, {rd(kControl)}},
      {kInputQuery, 0xFFFFFFFFu, ~kMdecBusy, 0, 0, {rd(kControl)}},
      {kOutputQuery, 0, 0xFFFFFFFFu, ~kDma1Busy, 0, {rd(kChcr1)}},
      {kOutputQuery, 1, 0x01000000u, 0, 1, {rd(kControl)}},
      {kOutputQuery, 2, 0xFEFFFFFFu, kDma1Busy, 0, {rd(kControl)}},
  };
  for (const Case &k : cases) {
    status(k.status);
    dma1_control(k.chcr1);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(k.query, {k.mode}), k.result) << std::hex << k.query << ' ' << k.mode << ' '
                                                   << run_mode_name(mode);
      EXPECT_EQ(io(), k.io);
    });
  }
}

// A wait that times out in mode 0: the query passes its -1 on.
TEST_F(MdecRequestTest, ModeZeroQueriesPassATimeOutOn) {
  struct Case {
    u32 query, name;
  };
  status(kMdecBusy);
  dma1_control(kDma1Busy);
  set_step_budget(20'000'000);
  for (const Case k : {Case{kInputQuery, guest_mdec_in_wait_name}, Case{kOutputQuery, guest_mdec_out_wait_name}}) {
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(k.query, {0}), 0xFFFFFFFFu) << std::hex << k.query << ' ' << run_mode_name(mode);
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], k.name);
    });
  }
}

// Each installer names its channel to the interrupt library and passes
// its result back.
TEST_F(MdecRequestTest, InstallersNameTheirChannel) {
  struct Case {
    u32 installer, channel;
  };
  stub(kSetDmaCallback, 0x800F1234u);
  for (const Case k : {Case{kOnInputDone, 0}, Case{kOnOutputDone, 1}}) {
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(k.installer, {0x800F99ACu}), 0x800F1234u) << k.channel << ' ' << run_mode_name(mode);
      ASSERT_EQ(stub_calls(kSetDmaCallback).size(), 1u);
      EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[4], k.channel);
      EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[5], 0x800F99ACu);
    });
  }
}

} // namespace
