/*
 * Sets up a machine in which the card file routines run against recorded kernel calls, and builds
 * and reads back the directory entries the tests compare. SetUp installs handlers that log status
 * requests, finish them when the code waits, and answer from members such as port_ok_ and refuse_.
 * The handlers read those members at call time, so a test may set them after SetUp. The other
 * methods carry values between guest memory, the request log and the tests.
 */
#include "tests/translated/bios/card_files/card_files_fixture.h"

namespace card_files_test {

void CardFilesTest::SetUp() {
  CardEngineTest::SetUp();
  if (listings_) {
    load_listing(PSX_LISTING("card_lock.s"), kLock);
    load_listing(PSX_LISTING("card_update.s"), kUpdate);
    load_listing(PSX_LISTING("../exec/exec_start.s"), 0xBFC06634u);
    load_listing(PSX_LISTING("card_sector_map.s"), kMap);
    load_listing(PSX_LISTING("card_file_read.s"), kRead);
    load_listing(PSX_LISTING("card_file_write.s"), kWrite);
    load_listing(PSX_LISTING("card_dir_scan.s"), kScan);
    load_listing(PSX_LISTING("card_dir_search.s"), kNextEntry);
    load_listing(PSX_LISTING("card_file_open.s"), kOpen);
    load_listing(PSX_LISTING("card_file_delete.s"), kDelete);
    load_listing(PSX_LISTING("card_file_rename.s"), kRename);
    load_listing(PSX_LISTING("card_transfer_stop.s"), kTransferStop);
    load_listing(PSX_LISTING("card_control_stop.s"), kControlStop);
  }
  kernel_call(0xB0, 0x4D, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
    // The index is taken before the request is logged, so the first request is 0 in refuse_. A
    // refused one is logged but does not become pending.
    const bool refused = refuse_.count((u32)requests_.size()) != 0;
    requests_.push_back(status(c.gpr[4]));
    if (refused) return;
    ++pending_;
    m.gpr[2] = 1;
  });
  // A status request's completion returns its port to idle, as the
  // completion handler does.
  for (u32 wait : {card_engine_test::kWait, card_engine_test::kWaitIndex})
    stub(wait, 0, psx_test::kCallerSaved, [this, wait](CPUState &m, const StubCall &) {
      pending_ = 0;
      const u32 outcome = last_outcome();
      // Only a status request that ends without a failure flag frees the port, which is bit 4 of
      // the channel: 0x10 gives port 1. The end of a data sector leaves the state word as it is.
      if (!requests_.empty() && requests_.back().fn == 0x4D && !outcome)
        m.write_word(bios_card_op_state + 4 * ((requests_.back().channel >> 4) & 1), 0);
      m.gpr[2] = wait == card_engine_test::kWait ? (outcome ? 0 : 1) : outcome;
    });
  // The search mode: C0 1Ah sets it, C0 1Dh reads it.
  kernel_call(0xC0, 0x1A, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &c) { mode_ = c.gpr[4]; });
  kernel_call(0xC0, 0x1D, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = mode_; });
  stub(kPortCheck, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = port_ok_; });
}

void CardFilesTest::set_entry(u32 port, u32 e, u32 state, u32 size, s16 link, const std::string &name) {
  const u32 a = entry(port, e);
  // Clears the 32 bytes first so no tail of a longer old name survives. The name has 22 bytes from
  // offset 10, and one that fills them has no terminating zero.
  for (u32 i = 0; i < 32; ++i) cpu.write_byte(a + i, 0);
  put_word(a, state);
  put_word(a + 4, size);
  cpu.write_half(a + 8, (u16)link);
  for (u32 i = 0; i < name.size() && i < 22; ++i) cpu.write_byte(a + 10 + i, (u8)name[i]);
}

CardFilesTest::Entry CardFilesTest::entry_at(u32 port, u32 e) {
  const u32 a = entry(port, e);
  std::string name;
  // Stops at a zero or at the entry's end, the bound that a name of 22 characters needs.
  for (u32 i = 10; i < 32 && cpu.read_byte(a + i); ++i) name += (char)cpu.read_byte(a + i);
  return {word(a), word(a + 4), (s16)cpu.read_half(a + 8), name};
}

std::vector<u8> CardFilesTest::ram(u32 a, u32 n) {
  std::vector<u8> v(n);
  for (u32 i = 0; i < n; ++i) v[i] = (u8)cpu.read_byte(a + i);
  return v;
}

std::vector<Request> CardFilesTest::requests_of(u32 fn) const {
  std::vector<Request> v;
  for (const Request &r : requests_)
    if (r.fn == fn) v.push_back(r);
  return v;
}

} // namespace card_files_test
