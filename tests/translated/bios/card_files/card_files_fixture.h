// The card device's files on the fake card of the card engine's tests: the
// status request joins the card requests (fn 0x4D), and the context save
// and restore run as the guest's.
#pragma once

#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/translated/bios/card_engine/card_fixture.h"

#include <string>

namespace card_files_test {

using card_engine_test::Event;
using card_engine_test::Request;
using psx_test::MemcardImage;
using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kLock = 0xBFC00CFCu, kUpdate = 0xBFC0175Cu;
constexpr u32 kMap = 0xBFC02594u, kReplacement = 0xBFC025ECu, kRead = 0xBFC02640u, kWrite = 0xBFC029A4u;
constexpr u32 kOpen = 0xBFC01BC4u, kDelete = 0xBFC01EECu, kRename = 0xBFC023C8u;
constexpr u32 kTransferStop = 0xBFC01A44u, kControlStop = 0xBFC02554u;
constexpr u32 kScan = 0xBFC01A84u, kNextEntry = 0xBFC02144u, kFirstEntry = 0xBFC02258u, kPortCheck = 0xBFC01830u;

class CardFilesTest : public card_engine_test::CardEngineTest {
 public:
  // A directory cache entry as the tests compare it.
  struct Entry {
    u32 state, size;
    s16 link;
    std::string name; // up to its zero, at most 22 bytes
    bool operator==(const Entry &) const = default;
  };
 protected:
  void SetUp() override;
  // Directory cache entry e of a port.
  static u32 entry(u32 port, u32 e) { return bios_card_directory + 480 * port + 32 * e; }
  void set_entry(u32 port, u32 e, u32 state, u32 size, s16 link, const std::string &name);
  Entry entry_at(u32 port, u32 e);
  std::vector<u8> ram(u32 a, u32 n);
  // Only the requests with function fn, in order.
  std::vector<Request> requests_of(u32 fn) const;
  static Request write(u32 channel, u32 sector, u32 address) { return {0x4E, channel, sector, address}; }
  static Request status(u32 channel) { return {0x4D, channel, 0, 0}; }

  u32 mode_ = 0;    // the search mode C0 1Dh reports
  u32 port_ok_ = 1; // what the port check returns
};

} // namespace card_files_test
