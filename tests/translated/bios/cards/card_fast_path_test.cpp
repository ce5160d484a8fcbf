// The card driver's port-state routines, its two verifiers and the fast SIO0
// data path, run from the image's own words: the fast path entered as the
// patched exception entry calls it, with the interrupted registers in the
// current thread's frame, and the exception entry itself with the patch in
// place.
#include "tests/translated/bios/pads/pads_fixture.h"

#include "tests/support/guest_irq.h"

#include "core/bus/code_integrity.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace pads_test {
namespace {

using kernel_test::frame_pc;
using kernel_test::frame_reg;
using kernel_test::kThread;

constexpr u32 kPortStateRead = 0x350Cu, kWaitIdle = 0x3524u, kFastPath = 0x3554u;
constexpr u32 kSioVerifier = 0x36D8u, kVblankVerifier = 0x371Cu;
constexpr u32 kDataCount = 0x4C30u, kDataChecksum = 0x4C34u, kDataBuffer = 0x4C38u, kDataState = 0x4C3Cu,
              kDataFlag = 0x4C40u, kChecksums = 0x4C20u;
constexpr u32 kSector = 0x9800u;          // the sector buffer
constexpr u32 kResume = 0x80150200u;      // the interrupted program's pc
constexpr u32 kIoBase = 0x1F800000u;
constexpr u32 kSelectPort1 = 0x3003u;     // select, transmit and acknowledge interrupt on port 1

class CardFastPathTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_kernel_listings();
    stop_at(kResume);
  }

  // What the patched entry leaves: the interrupted at, v0, v1 and ra in the
  // frame, its pc at +0x88, k0 at the frame, ra back into the entry.
  void interrupted_frame() {
    put_word(frame_reg(kThread, 1), 0xA7A7A7A7u);
    put_word(frame_reg(kThread, 2), 0x0B0B0B0Bu);
    put_word(frame_reg(kThread, 3), 0x0C0C0C0Cu);
    put_word(frame_reg(kThread, 31), 0x8001F0F0u);
    put_word(frame_pc(kThread), kResume);
  }
  // A data phase on port 1 with the state byte s, the checksum seeded.
  void data_phase(u8 s, u32 seed) {
    cpu.write_byte(kPortState + 1, s);
    put_word(kDataState, kPortState + 1);
    put_word(kDataBuffer, kSector);
    put_word(kDataChecksum, kChecksums + 4);
    put_word(kChecksums + 4, seed);
    put_word(kDataCount, 0);
    put_word(kDataFlag, 1);
  }
  // One SIO0 interrupt served by the fast path as the entry calls it.
  void serve_one() {
    g_i_stat = 0x80u;
    g_i_mask = 0x81u;
    cpu.gpr[26] = kThread + 8;
    enter(kFastPath);
  }
  void expect_left_exception() {
    EXPECT_EQ(stopped_at(), kResume & 0x1FFFFFFFu);
    EXPECT_EQ(stop_regs().gpr[1], 0xA7A7A7A7u) << "at";
    EXPECT_EQ(stop_regs().gpr[2], 0x0B0B0B0Bu) << "v0";
    EXPECT_EQ(stop_regs().gpr[3], 0x0C0C0C0Cu) << "v1";
    EXPECT_EQ(stop_regs().gpr[31], 0x8001F0F0u) << "ra";
    EXPECT_EQ(g_i_stat & 0x80u, 0u) << "SIO0 acknowledged";
  }
};

TEST_F(CardFastPathTest, PortStateReadAndWaitGiveTheStateByte) {
  cpu.write_byte(kPortState, 0x21);
  cpu.write_byte(kPortState + 1, 0x01);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kPortStateRead, {0}), 0x21u);
    EXPECT_EQ(call(kPortStateRead, {1}), 0x01u);
    EXPECT_EQ(call(kWaitIdle, {1}), 0x01u) << "idle already: at once";
    EXPECT_EQ(call(kWaitIdle, {0}), 0x21u);
  });
}

// A busy port is waited on until an interrupt's handler marks it idle: here
// one that stores over the state bytes of both ports, as the card path's
// handler ends an operation, some passes in.
TEST_F(CardFastPathTest, TheWaitPollsABusyPortUntilAnInterruptMarksItIdle) {
  constexpr u32 kIrqHandler = 0x80100400u;
  put_code(PSX_LISTING("../events/event_delivery.s"), kIrqHandler);
  allow_ram_code(0x80000080u, 0x80000090u);
  put_word(0x800FFF00u, 0x80000000u | kPortState); // where the handler stores
  put_word(0x800FFF04u, 0x2101u);                  // port 0 idle, port 1 0x21
  put_word(kPortState, 0x2120u);                   // port 0 busy
  in_all_modes([&](RunMode) {
    psx_test::pend_interrupt(cpu, kIrqHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(2001, 0, true);
    psx_devices_service_to_now();
    EXPECT_EQ(call(kWaitIdle, {0}), 0x01u);
    EXPECT_TRUE(psx_test::line_event_done());
    psx_test::line_event_detach();
  });
  psx_test::interrupts_detach();
}

TEST_F(CardFastPathTest, VerifiersAnswerByTheMaskStatusAndDataPhase) {
  struct Case {
    u32 mask, status, flag, sio, vblank;
  };
  const Case cases[] = {
      {0x80u, 0x80u, 0, 1, 0}, {0x80u, 0x80u, 1, 0, 0}, {0x00u, 0x80u, 0, 0, 0}, {0x80u, 0x00u, 0, 0, 0},
      {0x01u, 0x01u, 0, 0, 1}, {0x00u, 0x01u, 0, 0, 0}, {0x81u, 0x81u, 0, 1, 1}, {0x01u, 0x00u, 0, 0, 0},
  };
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.mask << " " << c.status << " " << c.flag);
    put_word(kDataFlag, c.flag);
    in_all_modes([&](RunMode) {
      g_i_mask = c.mask;
      g_i_stat = c.status;
      EXPECT_EQ(call(kSioVerifier), c.sio);
      EXPECT_EQ(call(kVblankVerifier), c.vblank);
      EXPECT_EQ(g_i_stat, c.status) << "nothing acknowledged";
      EXPECT_TRUE(stores().empty());
    });
  }
}

TEST_F(CardFastPathTest, NotItsInterruptReturnsToTheEntryWithOnlyV0AndV1Changed) {
  struct Case {
    const char *what;
    u32 flag, status, mask;
  };
  const Case cases[] = {{"no data phase", 0, 0x80u, 0x80u},
                        {"no SIO0 interrupt", 1, 0x01u, 0x80u},
                        {"SIO0 masked", 1, 0x80u, 0x01u}};
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    data_phase(4, 0);
    put_word(kDataFlag, c.flag);
    in_all_modes([&](RunMode) {
      port_.reset();
      g_i_stat = c.status;
      g_i_mask = c.mask;
      EXPECT_EQ(call(kFastPath), 0u);
      EXPECT_EQ(cpu.gpr[3], kIoBase);
      EXPECT_TRUE(stores().empty());
      EXPECT_EQ(g_i_stat, c.status);
      for (const SioEvent &e : port_.log()) EXPECT_EQ(e.kind, SioEvent::istat_reads) << "no SIO0 access";
    });
  }
}

TEST_F(CardFastPathTest, AWriteSendsAll128BytesAndTheChecksumAbsorbsThem) {
  std::vector<u8> data;
  u32 sum = 0x5Du;
  for (u32 i = 0; i < 128; ++i) {
    data.push_back((u8)(i * 37 + 11));
    sum ^= data.back();
    cpu.write_byte(kSector + i, data.back());
  }
  interrupted_frame();
  data_phase(4, 0x5Du);
  port_.plug(1, sio_script(std::vector<psx_test::SioReply>(200, {0xEE, 1})));
  in_all_modes([&](RunMode) {
    port_.reset();
    put_half(0x1F80104Au, kSelectPort1);
    for (u32 i = 0; i < 128; ++i) {
      serve_one();
      expect_left_exception();
      EXPECT_EQ(word(kDataFlag), i < 127 ? 1u : 0u) << i;
    }
    EXPECT_EQ(word(kDataCount), 128u);
    EXPECT_EQ(word(kDataBuffer), kSector + 128);
    EXPECT_EQ(word(kChecksums + 4), sum);
    EXPECT_EQ(port_.sent(1), data);
    // The interrupt after the last byte is the handler's.
    g_i_stat = 0x80u;
    EXPECT_EQ(call(kFastPath), 0u);
  });
}

TEST_F(CardFastPathTest, AReadTakes127BytesAndLeavesTheLastToTheSteps) {
  // The answer read at each interrupt is the card's reply to the byte before.
  std::vector<psx_test::SioReply> replies;
  std::vector<u8> want;
  u32 sum = 0x22u;
  for (u32 i = 0; i < 129; ++i) replies.push_back({(u8)(0xC3 ^ (i * 29)), 1});
  for (u32 i = 0; i < 127; ++i) {
    want.push_back(replies[i].answer);
    sum ^= want.back();
  }
  interrupted_frame();
  data_phase(2, 0x22u);
  port_.plug(1, sio_script(replies));
  in_all_modes([&](RunMode) {
    port_.reset();
    put_half(0x1F80104Au, kSelectPort1);
    cpu.write_byte(0x1F801040u, 0x00); // the step's byte that the first data byte answers
    for (u32 i = 0; i < 127; ++i) {
      serve_one();
      expect_left_exception();
    }
    EXPECT_EQ(word(kDataFlag), 0u);
    EXPECT_EQ(word(kDataCount), 127u);
    EXPECT_EQ(bytes(kSector, 127), want);
    EXPECT_EQ(cpu.read_byte(kSector + 127), 0u) << "byte 127 is read step 12's";
    EXPECT_EQ(word(kChecksums + 4), sum);
    EXPECT_EQ(port_.sent(1), std::vector<u8>(128, 0x00));
  });
}

TEST_F(CardFastPathTest, AStateByteOfNoSectorTransferEndsTheDataPhaseUnacknowledged) {
  // Left as it was, the same unacknowledged interrupt would come back to the
  // fast path for ever; with the flag off the handler's verifier takes it.
  interrupted_frame();
  record_stores();
  for (u8 s : {0x00, 0x01, 0x21}) {
    SCOPED_TRACE(s);
    data_phase(s, 0);
    in_all_modes([&](RunMode) {
      port_.reset();
      serve_one();
      EXPECT_EQ(stopped_at(), kResume & 0x1FFFFFFFu);
      EXPECT_EQ(word(kDataFlag), 0u);
      EXPECT_EQ(g_i_stat & 0x80u, 0x80u) << "nothing acknowledged";
      EXPECT_EQ(word(kDataCount), 0u);
      EXPECT_TRUE(port_.sent(1).empty());
      EXPECT_EQ(call(kSioVerifier), 1u) << "the next exception is the handler's";
    });
  }
}

// The exception entry with the driver set-up's four patch words at 0x281C:
// an SIO0 interrupt in a data phase never reaches the handler lists.
class CardPatchedEntryTest : public CardFastPathTest {
 protected:
  static constexpr u32 kEntry = 0x27ACu, kEpc = 0x80150100u;
  void SetUp() override {
    CardFastPathTest::SetUp();
    for (u32 i = 0; i < 4; ++i) put_word(0x281Cu + 4 * i, cpu.read_word(0xBFC076F4u + 4 * i));
    allow_ram_code(0x279Cu, 0x2B5Cu);
    stop_at(kEpc);
    // A record on list 1 whose verifier must not be asked.
    put_record(0x9400u, 0x80123000u, 0x80124000u);
    set_list(1, {0x9400u});
    stub(0x80123000u, 0);
    stub(0x80124000u, 0);
    put_word(kEpc, 0);
    data_phase(4, 0);
    cpu.write_byte(kSector, 0x9C);
  }
  void interrupt() {
    cpu.cop0[12] = 0x404u;
    cpu.cop0[13] = 0x400u;
    cpu.cop0[14] = kEpc;
    cpu.gpr[1] = 0x11111111u;
    cpu.gpr[2] = 0x22222222u;
    cpu.gpr[3] = 0x33333333u;
    cpu.gpr[4] = 0x44444444u;
    g_i_stat = 0x80u;
    g_i_mask = 0x80u;
    enter(kEntry);
  }
  void expect_served() {
    EXPECT_EQ(stopped_at(), kEpc & 0x1FFFFFFFu);
    EXPECT_EQ(stop_regs().gpr[1], 0x11111111u);
    EXPECT_EQ(stop_regs().gpr[2], 0x22222222u);
    EXPECT_EQ(stop_regs().gpr[3], 0x33333333u);
    EXPECT_EQ(stop_regs().gpr[4], 0x44444444u);
    EXPECT_EQ(stop_regs().gpr[31], psx_test::kSentinelRa);
    EXPECT_EQ(port_.sent(1), std::vector<u8>{0x9C});
    EXPECT_EQ(word(kDataCount), 1u);
    EXPECT_EQ(g_i_stat & 0x80u, 0u);
    EXPECT_TRUE(stub_calls(0x80124000u).empty()) << "the lists never saw it";
    EXPECT_EQ(cpu.cop0[12], 0x401u) << "SR popped";
  }
};

TEST_F(CardPatchedEntryTest, ADataPhaseInterruptIsServedWithoutTheLists) {
  in_all_modes([&](RunMode) {
    port_.reset();
    put_half(0x1F80104Au, kSelectPort1);
    interrupt();
    expect_served();
  });
}

// Its patch: five words at 0x357C jump to its own mask test, which goes on
// at 0x3590 with v1 still the I/O base. The code from 0x3590 on is the
// image's, so it runs natively there; a word changed there too keeps the
// rest of the path interpreted, with the same result.
TEST_F(CardPatchedEntryTest, TheGameLibrarysPatchOfTheMaskTestStillServesTheByte) {
  const u32 patch[5] = {0x080037EBu, 0, 0, 0, 0}; // j 0xDFAC
  const u32 wait[] = {0x8C621074u,  // lw v0, 0x1074(v1)
                      0, 0x30420080u, // andi v0, v0, 0x80
                      0x10400003u,  // beq v0, zero, +3
                      0, 0x08000D64u, // j 0x3590
                      0, 0x03E00008u, // jr ra
                      0};
  // The words the patch replaces are the whole mask test, and the image's
  // first test returns with v1 already the base.
  EXPECT_EQ(cpu.read_word(0xBFC1E4D4u + 0x357Cu - 0x500u), 0x8C621074u);
  EXPECT_EQ(cpu.read_word(0xBFC1E4D4u + 0x355Cu - 0x500u), 0x3C031F80u) << "lui v1, 0x1F80";
  EXPECT_EQ(cpu.read_word(0xBFC1E4D4u + 0x3598u - 0x500u), 0u) << "the load's slot at 0x3598";
  for (const bool slot_changed : {false, true}) {
    SCOPED_TRACE(slot_changed ? "a word past the patch changed too" : "the patch alone");
    for (u32 i = 0; i < 5; ++i) put_word(0x357Cu + 4 * i, patch[i]);
    for (u32 i = 0; i < 9; ++i) put_word(0xDFACu + 4 * i, wait[i]);
    put_word(0x3598u, slot_changed ? 0x00000025u : 0u); // or zero, zero, zero: no effect
    data_phase(4, 0);
    cpu.write_byte(kSector, 0x9C);
    allow_ram_code(0x3554u, 0x36D8u);
    allow_ram_code(0xDFACu, 0xDFD0u);
    EXPECT_EQ(psx_kernel_bless_dispatchable(0x3554u), 0) << "the entry reaches the patch";
    EXPECT_EQ(psx_kernel_bless_dispatchable(0x3590u), slot_changed ? 0 : 1);
    EXPECT_EQ(psx_kernel_bless_dispatchable(0x36D0u), 1) << "the return reaches nothing changed";
    in_all_modes([&](RunMode) {
      port_.reset();
      put_half(0x1F80104Au, kSelectPort1);
      interrupt();
      expect_served();
    });
  }
}

} // namespace
} // namespace pads_test
