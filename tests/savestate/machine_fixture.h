// A machine with its real devices in a distinctive state: RAM, scratchpad,
// VRAM, SPU RAM, registers and every device's registers set to values no
// reset gives, so a container that loses or mixes up a part shows in the
// digests. Also container surgery for the tests that break containers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cpu/cpu.h"
#include "savestate/digest/digest.h"
#include "tests/savestate/machine_devices.h"
#include "tests/support/test_env.h"

namespace savestate_test {

// Every digest of the machine, named, for comparisons with readable output.
struct Digests {
  std::vector<std::pair<std::string, u32>> values;
  bool operator==(const Digests &o) const { return values == o.values; }
};
void PrintTo(const Digests &d, std::ostream *os);
Digests all_digests(const CPUState &cpu);

// One section of a container as stored.
struct Section {
  u32 id;
  u32 flags;
  std::string stored;
};

struct Container {
  std::string header; // 36 bytes
  std::vector<Section> sections;
  std::string trailing; // after the sections, the check not included
  bool checked = false; // it ended with a check of its bytes
};

// A container's parts; the check at its end, when it has one, is taken off.
Container parse(const std::string &bytes);
// The bytes again, ending with a fresh check of them when `checked`.
std::string serialise(const Container &c);
// The bytes without the check at their end: a slot as older builds wrote it.
std::string without_check(const std::string &bytes);
// A slot of the older format: the version before the check, without it.
std::string older_format(const std::string &bytes);
// The payload as the reader sees it (inflated when compressed).
std::string payload(const Section &s);
// Stored uncompressed with flags 0.
Section raw_section(u32 id, const std::string &payload);
void set_header_word(Container &c, int index, u32 value);

class MachineTest : public ::testing::Test {
 protected:
  CPUState cpu{};
  psx_test::TempDir dir;

  void SetUp() override;
  void TearDown() override;

  static void make_distinctive(CPUState *cpu);
  // Changes everything the distinctive state set.
  static void scramble(CPUState *cpu);
  static std::string ram();
  static std::string vram();
};

// What was printed on standard error while `body` ran.
std::string stderr_of(const std::function<void()> &body);

// Runs `body` in a forked child; returns its exit code (-1 when it died).
int run_in_child(const std::function<int()> &body);

// Runs the current test's `body` in a fresh process whose environment has
// name = value, so switches read once are read anew; `body` returns true on
// success.
void expect_in_fresh_process(const char *name, const char *value, const std::function<bool()> &body);

} // namespace savestate_test
