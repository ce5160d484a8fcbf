// The guest harness with a file for the loaders: the file calls B0
// functions 32h (open), 34h (read) and 36h (close) answered from bytes the
// test holds, keeping the names opened.
#pragma once

#include "tests/support/guest_harness.h"

#include <string>
#include <vector>

namespace psx_test {

// A 2048-byte header whose bytes 16-75 are the BiosExecInfo words given,
// then `body` bytes that differ per offset.
std::vector<u8> executable(const std::vector<u32> &info, u32 body);

class LoaderHarness : public GuestHarness {
 protected:
  static constexpr u32 kDescriptor = 3;
  void SetUp() override;
  // At the start of every run mode: the file rewound, nothing opened yet.
  void new_run() {
    opened_.clear();
    position_ = read_calls_ = 0;
  }

  std::vector<u8> file_;
  s32 open_result_ = kDescriptor;
  // What the reads give in turn, further ones the whole count: a byte count
  // (at most the call's), or a failure that reads nothing.
  std::vector<s32> reads_;
  std::vector<std::string> opened_;

 private:
  u32 position_ = 0, read_calls_ = 0;
};

} // namespace psx_test
