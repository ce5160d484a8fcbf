/*
 * Plays the kernel and the card for the card layer's guest code, so that tests run transfers
 * without a driver. The stubs for the write and read calls log the request, move the data between
 * guest memory and a card image at once and count a pending completion; complete_all() then works
 * these off by entering the handler, which may issue the next request. Tests fill start_cards_ and
 * call begin_mode() at the start of a mode, because the records live outside the guest.
 */
#include "tests/translated/bios/card_engine/card_fixture.h"

namespace card_engine_test {

namespace {

// Installs the shipped image: install() copies it into the machine.
const PsxBiosBackend *shipped_rom() {
  static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
  return s_rom.install();
}

} // namespace

void CardEngineTest::SetUp() {
  GuestHarness::SetUp();
  activate(shipped_rom());
  if (listings_) {
    load_listing(PSX_LISTING("card_engine.s"), 0xBFC00E98u);
    load_listing(PSX_LISTING("card_frames.s"), 0xBFC0039Cu);
    load_listing(PSX_LISTING("card_requests.s"), 0xBFC016C0u);
    // The clear and the byte copy the layer calls.
    load_listing(PSX_LISTING("../clib/clib_strings.s"), 0xBFC05858u);
    load_listing(PSX_LISTING("../clib/clib_bytes.s"), 0xBFC085D8u);
  }
  cpu.gpr[29] = kStackTop;
  kernel_call(0xB0, 0x58, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = channel_; });
  kernel_call(0xB0, 0x07, 1, psx_test::kCallerSaved,
              [this](CPUState &, const StubCall &c) { events_.push_back({c.gpr[4], c.gpr[5]}); });
  kernel_call(0xB0, 0x50, 0);
  // The synchronous waits take the last request's end; the event reset
  // clears what they poll.
  stub(kWait, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) {
    // A synchronous wait uses up the completion itself, so complete_all() will not run the handler
    // for it.
    pending_ = 0;
    m.gpr[2] = last_outcome() ? 0 : 1;
  });
  stub(kWaitIndex, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) {
    pending_ = 0;
    m.gpr[2] = last_outcome();
  });
  stub(kEventReset, 0);
  for (u32 fn : {0x4Eu, 0x4Fu})
    kernel_call(0xB0, fn, 0, psx_test::kCallerSaved, [this, fn](CPUState &m, const StubCall &c) {
      const Request r{fn, c.gpr[4], c.gpr[5], c.gpr[6]};
      const bool refused = refuse_.count((u32)requests_.size()) != 0;
      requests_.push_back(r);
      // A refused request stays in the log, but moves no data and gives no completion.
      if (refused) return;
      MemcardImage &card = cards_[(r.channel >> 4) & 1];
      std::vector<u8> f(MemcardImage::kFrameSize);
      if (fn == 0x4F) {
        f = card.frame_bytes(r.sector);
        for (u32 i = 0; i < f.size(); ++i) m.write_byte(r.address + i, f[i]);
      } else {
        for (u32 i = 0; i < f.size(); ++i) f[i] = (u8)m.read_byte(r.address + i);
        card.set_frame(r.sector, f);
      }
      ++pending_;
      m.gpr[2] = 1;
    });
}

void CardEngineTest::begin_mode() {
  cards_ = start_cards_;
  requests_.clear();
  events_.clear();
  pending_ = 0;
}

u32 CardEngineTest::last_outcome() const {
  if (requests_.empty()) return 0;
  // A request listed in fail_ has still moved its data; it is the waits that report the failure.
  auto it = fail_.find((u32)requests_.size() - 1);
  return it == fail_.end() ? 0 : it->second;
}

void CardEngineTest::complete_all(u32 limit) {
  for (u32 turn = 0; pending_ && turn < limit; ++turn) {
    // Counted down before the call, since the handler may raise it again with a new request.
    --pending_;
    const auto raised = raise_.find((u32)requests_.size() - 1);
    call(raised == raise_.end() ? kHandler : raised->second);
  }
  EXPECT_EQ(pending_, 0u) << "transfers still pending";
}

} // namespace card_engine_test
