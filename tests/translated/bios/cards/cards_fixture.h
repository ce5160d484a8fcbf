// The kernel with the scripted SIO0 port, for the card path: the real SIO0
// interrupt handler, the image's own words as listings, the driver's SIO0
// record ready for list 1, and the event delivery and the A0 card calls as
// stubs that note what the driver had done when it reported.
#pragma once

#include "tests/translated/bios/pads/pads_fixture.h"

#include <map>
#include <memory>
#include <vector>

namespace cards_test {

using pads_test::RunMode;

constexpr u32 kHandler = 0x3834u, kSioVerifier = 0x36D8u, kReadDispatch = 0x2B5Cu, kWriteDispatch = 0x2F44u,
              kCardCheck = 0x330Cu;
constexpr u32 kSettle = 0x4C04u, kSectors = 0x4C08u, kSelectors = 0x4C10u, kDispatchers = 0x4C18u,
              kChecksums = 0x4C20u, kBuffers = 0x4C28u, kDataFlag = 0x4C40u, kDelivered = 0x4C50u,
              kEventPort = 0x4C54u, kStep4Quiet = 0x4BFCu, kWriteFlags = 0xAE94u, kStep11Bytes = 0xAE98u;
constexpr u32 kCardClass = 0xF0000011u;

// What the driver had done when it reported: the event, whether its record
// was still on list 1 and whether SIO0 was still unmasked.
struct Report {
  u32 cls, spec;
  bool on_list, unmasked;
  bool operator==(const Report &) const = default;
};

// A memory card behind the port, byte by byte: the replies of a sector read
// (0x52) and write (0x57), a frame store, and answers a case overrides.
struct CardModel {
  std::vector<u8> frames = std::vector<u8>(1024u * 128u);
  u8 flag = 0x00;                  // the flag byte after the command
  u8 end = 0x47;                   // the last answer
  u32 end_hold = 0;                // status reads that still show no last answer once it came
  std::map<u32, u8> answer_at;     // the answer to byte n, in place of the card's
  u8 command = 0, high = 0, low = 0, written[128] = {}, check = 0;
  u8 *frame() { return &frames[((high << 8 | low) & 1023u) * 128u]; }
};
psx_test::SioDevice card_device(std::shared_ptr<CardModel> card);

class CardsTest : public pads_test::PadsTest {
 protected:
  void SetUp() override;

  // The reports and the A0 calls of the run so far.
  const std::vector<Report> &reports() const { return reports_; }
  // A0 function fn's calls: a0 at each.
  std::vector<u32> a0_calls(u32 fn);
  bool on_list1();
  // An operation armed on port p as the starters and the card service leave
  // it: selector p * 16 + slot, the dispatcher, the sector, the buffer, the
  // pending state byte, step 0, the record on list 1.
  void arm(u32 p, u32 slot, u32 dispatcher, u32 sector, u32 buffer);
  // Runs the armed operation to its end, at most `interrupts` of them: the
  // handler at each, the data phase's bytes moved as the fast path moves
  // them. The handler runs it took.
  u32 run_operation(u32 interrupts = 200);

  std::vector<Report> reports_;
};

} // namespace cards_test
