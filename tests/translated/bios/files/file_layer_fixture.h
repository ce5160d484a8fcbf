// The file layer under test: the shipped image with the layer's guest code,
// the kernel table calls it makes as fakes, the message print as a stub that
// keeps what it was asked to print, and fake devices whose records live in
// guest RAM and whose operations are stubs.
#pragma once

#include "translated/bios/files/guest_bios_files.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <string>
#include <vector>

namespace files_test {

using psx_test::RunMode;
using psx_test::StubCall;
using psx_test::StubEffect;

// Routines of the layer.
constexpr u32 kFirstEntry = 0xBFC03F00u, kNextEntry = 0xBFC03FB0u, kDeviceOp = 0xBFC03FD4u;
constexpr u32 kInit = 0xBFC04080u, kSpareGet = 0xBFC0414Cu, kSpareSet = 0xBFC0415Cu;
constexpr u32 kListing = 0xBFC04168u, kLookup = 0xBFC041D0u, kRemoval = 0xBFC04270u;
constexpr u32 kDescriptor = 0xBFC04304u, kErrorExit = 0xBFC04330u, kFatal = 0xBFC04348u;
constexpr u32 kFreeDescriptor = 0xBFC04374u, kParser = 0xBFC043D0u, kControlPass = 0xBFC044D0u;
constexpr u32 kStreamReset = 0xBFC04538u, kFlagTest = 0xBFC0459Cu, kAddDevice = 0xBFC045E0u;
constexpr u32 kCountedWrite = 0xBFC04668u, kOpen = 0xBFC046C0u, kSeek = 0xBFC04790u;
constexpr u32 kRead = 0xBFC04840u, kWrite = 0xBFC04974u, kClose = 0xBFC04AA8u;
constexpr u32 kStreamOpen = 0xBFC04B2Cu, kConsoleStart = 0xBFC04B84u, kControl = 0xBFC04C0Cu;
constexpr u32 kCharIn = 0xBFC04CBCu, kCharOut = 0xBFC04CF0u, kConsoleOut = 0xBFC04D1Cu;
constexpr u32 kConsoleIn = 0xBFC04DA0u, kLineIn = 0xBFC04DCCu, kStringOut = 0xBFC04F1Cu;
constexpr u32 kTwoPath = 0xBFC04FA4u, kPathOp = 0xBFC050DCu;
// Routines of other areas the layer calls.
constexpr u32 kPrint = 0xBFC06990u, kContextRestore = 0xBFC066ECu;

// Guest RAM the tests use: texts and buffers, and the stack.
constexpr u32 kScratch = 0x80040000u;
constexpr u32 kStackTop = 0x801FFF00u;

// One call of the message print: the text's address and its three values.
struct Printed {
  u32 format, a1, a2, a3;
  bool operator==(const Printed &) const = default;
};

class FileLayerTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  // A device of the test, number `index` (0-7): its record at
  // device_record(index), named `name`, each operation a stub of its own
  // that answers 0 until told otherwise.
  void make_device(u32 index, const std::string &name, u32 flags = 0, u32 block_size = 0);
  static u32 device_record(u32 index) { return 0x80020000u + 0x100u * index; }
  static u32 device_op_address(u32 index, u32 slot) { return 0x80030000u + 0x100u * index + slot; }
  // The operation at `slot` (a BIOS_DEV offset) answers v0; a non-zero
  // `error` goes into the descriptor's error word (a0) as a device does.
  void device_answers(u32 index, u32 slot, u32 v0, u32 error = 0, StubEffect effect = {});
  const std::vector<StubCall> &device_calls(u32 index, u32 slot) { return stub_calls(device_op_address(index, slot)); }
  // Row `row` of the device table holds device `index`'s record, copied by
  // the host (the registration has tests of its own).
  void install_device(u32 index, u32 row);

  // Descriptor n's address, one of its words, and one open by the host.
  static u32 fd(u32 n) { return bios_descriptors + n * bios_descriptor_size; }
  u32 fd_word(u32 n, u32 field) { return word(fd(n) + field); }
  void open_by_host(u32 n, u32 mode, u32 device_index);
  // Every descriptor numbered and free, as the initialisation leaves them.
  void number_descriptors();

  // A RAM word written by the host, past the store log (for stub effects).
  static void poke(u32 address, u32 value);
  void put_text(u32 address, const std::string &text);
  std::string text_at(u32 address);
  std::vector<Printed> printed();
  // The POST codes the recorded stores wrote, in order.
  std::vector<u32> post_codes() const;

  static psx_test::RomImageBuilder &rom();
};

} // namespace files_test
