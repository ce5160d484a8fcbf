// A fake memory card for the card layer's engine: the kernel's card calls
// over two 128 KiB images, each accepted transfer completed by running the
// completion handler, as the driver does at interrupt time.
#pragma once

#include "tests/support/guest_harness.h"
#include "tests/support/memcard_image.h"
#include "tests/support/rom_builder.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace card_engine_test {

using psx_test::MemcardImage;
using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kHandler = 0xBFC00EE0u;
constexpr u32 kStackTop = 0x801FFF00u;
constexpr u32 kWait = 0xBFC07604u, kWaitIndex = 0xBFC0767Cu, kEventReset = 0xBFC07578u;

struct Request {
  u32 fn; // 0x4E write, 0x4F read
  u32 channel, sector, address;
  bool operator==(const Request &) const = default;
};
struct Event {
  u32 cls, spec;
  bool operator==(const Event &) const = default;
};

class CardEngineTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;
  // The card state each mode starts from; the test sets it up once.
  void begin_mode();
  // Completes accepted transfers until none is left (at most `limit`).
  void complete_all(u32 limit = 64);
  // The completion flag the last request ended with, 0 when it completed.
  u32 last_outcome() const;
  void set_port_word(u32 base, u32 port, u32 value) { put_word(base + 4 * port, value); }
  u32 port_word(u32 base, u32 port) { return word(base + 4 * port); }

  std::array<MemcardImage, 2> start_cards_, cards_;
  std::vector<Request> requests_;
  std::vector<Event> events_;
  std::set<u32> refuse_; // request numbers (from 0) the driver refuses
  // Request numbers whose completion raises completion flag 1-4 instead;
  // the card waits report it for the last request.
  std::map<u32, u32> fail_;
  // Request numbers whose end the driver reports through a callback (its
  // entry) instead of the completion handler.
  std::map<u32, u32> raise_;
  u32 channel_ = 0;      // what B0 58h reports
  u32 pending_ = 0;      // accepted transfers not yet completed
  // Off for cases that also run routines this fixture has no listing of
  // (the file layer's).
  bool listings_ = true;
};

} // namespace card_engine_test
