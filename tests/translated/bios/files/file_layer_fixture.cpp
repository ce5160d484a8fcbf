/*
 * Sets up the guest memory and fakes the file layer runs against, and turns what a run recorded
 * into lists to compare. SetUp loads the layer's code and answers its kernel calls and message
 * print with stubs. A test makes a device first, then installs it in a table row or opens a
 * descriptor on it, as both read its record. Host writes through ram() go straight to memory,
 * while the stubs read guest memory through the CPU.
 */
#include "translated/bios/guest_bios.h"
#include "tests/translated/bios/files/file_layer_fixture.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"

#include <cstring>

namespace files_test {

namespace {

// Keeps the low 21 bits, so 0x80020000 becomes offset 0x20000; a ROM address would land in RAM
// too, so pass RAM addresses only.
u8 *ram(u32 address) { return memory_get_ram_ptr() + (address & 0x1FFFFFu); }

std::string guest_string(CPUState &m, u32 address) {
  std::string s;
  // The limit of 256 characters ends the read of a text without a terminator.
  for (u32 a = address; s.size() < 256; ++a) {
    const char c = (char)m.read_byte(a);
    if (!c) break;
    s += c;
  }
  return s;
}

// The slots a device record names an operation in.
constexpr u32 kSlots[] = {BIOS_DEV(init_op),     BIOS_DEV(open_op),        BIOS_DEV(transfer_op),
                          BIOS_DEV(close_op),    BIOS_DEV(control_op),     BIOS_DEV(read_op),
                          BIOS_DEV(write_op),    BIOS_DEV(path_op),        BIOS_DEV(first_entry_op),
                          BIOS_DEV(next_entry_op), BIOS_DEV(device_op),    BIOS_DEV(two_path_op),
                          BIOS_DEV(remove_op)};

} // namespace

psx_test::RomImageBuilder &FileLayerTest::rom() {
  static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
  return s_rom;
}

void FileLayerTest::SetUp() {
  GuestHarness::SetUp();
  activate(rom().install());
  load_listing(PSX_LISTING("file_layer.s"), 0xBFC03DE0u);
  cpu.gpr[29] = kStackTop;
  stub(kPrint, 0);
  // A0 17h compares two strings, 0 when equal; A0 2Ah copies a2 bytes.
  kernel_call(0xA0, 0x17, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    m.gpr[2] = guest_string(m, c.gpr[4]) == guest_string(m, c.gpr[5]) ? 0u : 1u;
  });
  kernel_call(0xA0, 0x2A, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    for (u32 i = 0; i < c.gpr[6]; ++i) *ram(c.gpr[4] + i) = (u8)m.read_byte(c.gpr[5] + i);
    m.gpr[2] = c.gpr[4];
  });
  // These answer 0 until a test registers its own fake for the same number, as the table tests do
  // for 96h and 97h.
  for (u32 fn : {0x44u, 0x96u, 0x97u, 0x98u, 0x99u, 0x3Au, 0xB2u}) kernel_call(0xA0, fn, 0);
}

// The 0x100 bytes hold the record, the name from 0x80 and the description from 0xC0; with "device
// " and the terminator, a name has room for 56 characters.
void FileLayerTest::make_device(u32 index, const std::string &name, u32 flags, u32 block_size) {
  const u32 rec = device_record(index);
  std::memset(ram(rec), 0, 0x100);
  put_text(rec + 0x80, name);
  put_text(rec + 0xC0, "device " + name);
  put_word(rec + BIOS_DEV(name), rec + 0x80);
  put_word(rec + BIOS_DEV(flags), flags);
  put_word(rec + BIOS_DEV(block_size), block_size);
  put_word(rec + BIOS_DEV(description), rec + 0xC0);
  for (u32 slot : kSlots) {
    put_word(rec + slot, device_op_address(index, slot));
    device_answers(index, slot, 0);
  }
}

void FileLayerTest::device_answers(u32 index, u32 slot, u32 v0, u32 error, StubEffect effect) {
  stub(device_op_address(index, slot), v0, psx_test::kCallerSaved,
       [error, effect](CPUState &m, const StubCall &c) {
         // Needs a descriptor in a0, so leave the error 0 for an operation whose first argument is
         // something else; the effect runs afterwards and can overwrite it.
         if (error) poke(c.gpr[4] + BIOS_FD(error), error);
         if (effect) effect(m, c);
       });
}

void FileLayerTest::install_device(u32 index, u32 row) {
  // Copies the record as it is now, so later changes to its words do not reach the row; new
  // answers do, since the row holds the same stub addresses.
  std::memcpy(ram(bios_device_table + row * bios_device_record_size), ram(device_record(index)),
              bios_device_record_size);
}

void FileLayerTest::open_by_host(u32 n, u32 mode, u32 device_index) {
  const u32 rec = device_record(device_index);
  put_word(fd(n) + BIOS_FD(mode), mode);
  put_word(fd(n) + BIOS_FD(unit), 0);
  // Points at the record itself and not at a table row, so the device need not be installed.
  put_word(fd(n) + BIOS_FD(device), rec);
  put_word(fd(n) + BIOS_FD(flags), word(rec + BIOS_DEV(flags)));
  put_word(fd(n) + BIOS_FD(position), 0);
}

void FileLayerTest::number_descriptors() {
  std::memset(ram(bios_descriptors), 0, bios_descriptors_size);
  for (u32 n = 0; n < 16; ++n) put_word(fd(n) + BIOS_FD(number), n);
}

void FileLayerTest::poke(u32 address, u32 value) { psx_le_put32(ram(address), value); }

void FileLayerTest::put_text(u32 address, const std::string &text) {
  std::memcpy(ram(address), text.c_str(), text.size() + 1);
}

std::string FileLayerTest::text_at(u32 address) { return guest_string(cpu, address); }

std::vector<Printed> FileLayerTest::printed() {
  std::vector<Printed> out;
  // Keeps the four argument registers a0 to a3 only; text_at reads a text later, from what memory
  // holds by then.
  for (const StubCall &c : stub_calls(kPrint)) out.push_back({c.gpr[4], c.gpr[5], c.gpr[6], c.gpr[7]});
  return out;
}

std::vector<u32> FileLayerTest::post_codes() const {
  std::vector<u32> out;
  for (const psx_test::Access &a : stores())
    if ((a.address & 0x1FFFFFFFu) == bios_post_register) out.push_back(a.value);
  return out;
}

} // namespace files_test
