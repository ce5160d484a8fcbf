/*
 * Gives the savestate tests a machine full of recognisable values and the tools to take containers
 * apart and rebuild them. The fixture resets the machine and then fills it with patterns; a test
 * saves it, scrambles it, loads it back and compares digests. Containers go through parse, an edit
 * and serialise, which renews the section sizes and the closing checksum but leaves the header's
 * section count to the caller. The machine is global state, so every set-up starts from a full
 * reset. Further helpers capture stderr and run code in a separate process.
 */
#include "tests/savestate/machine_fixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <ostream>

#include "core/bus/bus.h"
#include "core/bus/timers.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "core/gte/gte.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "savestate/container/container.h"

namespace savestate_test {

void PrintTo(const Digests &d, std::ostream *os) {
  for (const auto &[name, v] : d.values) *os << "\n  " << name << "=" << std::hex << v << std::dec;
}

Digests all_digests(const CPUState &cpu) {
  CoreDigestParts core;
  netplay_core_digest_parts(&cpu, &core);
  SioDigestParts sio;
  netplay_sio_digest_parts(&sio);
  return {{{"cpu", core.cpu},
           {"clk", core.clk},
           {"tim", core.tim},
           {"ram", core.ram},
           {"dirty", core.dirty},
           {"core", core.core},
           {"av", netplay_av_digest()},
           {"cdrom", netplay_cdrom_digest()},
           {"dma", netplay_dma_digest()},
           {"mdec", netplay_mdec_digest()},
           {"spu_regs", netplay_spu_regs_digest()},
           {"spu", netplay_spu_digest()},
           {"aux", netplay_aux_digest()},
           {"spad", netplay_spad_digest()},
           {"sioR", sio.regs},
           {"sioP", sio.pads},
           {"sioM", sio.cards},
           {"sioT", sio.protocol},
           {"sio_tail", sio.tail},
           {"sio", netplay_sio_digest()},
           {"baseline_ext", netplay_baseline_ext_digest()},
           {"master", netplay_master_digest(&cpu)}}};
}

// The closing check is recognised by its magic and by a recorded length equal to everything before
// it. Bytes that fail either test come back unchanged, as do raw containers, which have no check.
// The checksum itself is not compared.
std::string without_check(const std::string &bytes) {
  if (bytes.size() < BOOT_STATE_HEADER_BYTES + BOOT_STATE_CHECK_BYTES) return bytes;
  const size_t body = bytes.size() - BOOT_STATE_CHECK_BYTES;
  const u8 *check = reinterpret_cast<const u8 *>(bytes.data()) + body;
  if (psx_le_get32(check) != BOOT_STATE_CHECK_MAGIC || psx_le_get32(check + 8) != body) return bytes;
  return bytes.substr(0, body);
}

// The check is cut off before the version word at offset 4 becomes 5, so no checksum of the former
// header remains.
std::string older_format(const std::string &bytes) {
  std::string out = without_check(bytes);
  psx_le_put32(reinterpret_cast<u8 *>(out.data()) + 4, 5);
  return out;
}

Container parse(const std::string &all) {
  const std::string bytes = without_check(all);
  Container c;
  c.checked = bytes.size() != all.size();
  c.header = bytes.substr(0, BOOT_STATE_HEADER_BYTES);
  const u8 *b = reinterpret_cast<const u8 *>(bytes.data());
  size_t pos = BOOT_STATE_HEADER_BYTES;
  const u32 count = psx_le_get32(b + 28);
  // The loop ends at the header's count or when fewer than 16 bytes are left for a section head,
  // so a count that is too high gives a shorter list.
  for (u32 i = 0; i < count && pos + 16 <= bytes.size(); ++i) {
    const u64 n = psx_le_get32(b + pos + 8) | (u64)psx_le_get32(b + pos + 12) << 32;
    c.sections.push_back({psx_le_get32(b + pos), psx_le_get32(b + pos + 4), bytes.substr(pos + 16, n)});
    pos += 16 + n;
  }
  // A section may claim more bytes than there are, which moves pos past the end; substr would
  // throw there without the min.
  c.trailing = bytes.substr(std::min(pos, bytes.size()));
  return c;
}

std::string serialise(const Container &c) {
  std::string out = c.header;
  for (const Section &s : c.sections) {
    u8 head[16];
    psx_le_put32(head, s.id);
    psx_le_put32(head + 4, s.flags);
    // The size is taken from the stored bytes, so an edited payload needs no other change. Its
    // upper half is written as 0, which limits a section to 32-bit sizes.
    psx_le_put32(head + 8, (u32)s.stored.size());
    psx_le_put32(head + 12, 0);
    out.append(reinterpret_cast<const char *>(head), 16);
    out += s.stored;
  }
  out += c.trailing;
  if (!c.checked) return out;
  u8 check[BOOT_STATE_CHECK_BYTES];
  psx_le_put32(check, BOOT_STATE_CHECK_MAGIC);
  psx_le_put32(check + 4, (u32)crc32(0, reinterpret_cast<const Bytef *>(out.data()), (uInt)out.size()));
  psx_le_put32(check + 8, (u32)out.size());
  return out + std::string(reinterpret_cast<const char *>(check), sizeof check);
}

// A compressed payload begins with its inflated size in four bytes, followed by the zlib stream.
// That size serves as the output capacity, and a stream yielding fewer bytes is caught by the
// second expectation.
std::string payload(const Section &s) {
  if (s.flags != 1) return s.stored;
  const u8 *p = reinterpret_cast<const u8 *>(s.stored.data());
  std::string out(psx_le_get32(p), '\0');
  uLongf n = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(out.data()), &n, p + 4, s.stored.size() - 4), Z_OK)
      << "section " << s.id;
  EXPECT_EQ(n, out.size()) << "section " << s.id;
  return out;
}

Section raw_section(u32 id, const std::string &p) { return {id, 0, p}; }

void set_header_word(Container &c, int index, u32 value) {
  psx_le_put32(reinterpret_cast<u8 *>(c.header.data()) + 4 * index, value);
}

// The low byte of the product alone would repeat every 256 steps; mixing in i >> 7 breaks that up,
// so data restored at a wrong offset shows. The seed keeps the memories apart.
static u32 pattern(u32 i, u32 seed) { return (i * 2654435761u + seed) ^ (i >> 7); }

void MachineTest::make_distinctive(CPUState *c) {
  u8 *ram = memory_get_ram_ptr();
  for (u32 i = 0; i < PSX_RAM_SIZE; ++i) ram[i] = (u8)pattern(i, 1);
  u8 *spad = memory_get_scratchpad_ptr();
  for (u32 i = 0; i < PSX_SCRATCHPAD_SIZE; ++i) spad[i] = (u8)pattern(i, 2);
  std::vector<u16> pixels(1024 * 512);
  for (u32 i = 0; i < pixels.size(); ++i) pixels[i] = (u16)pattern(i, 3);
  gr_vram_transfer_in(0, 0, 1024, 512, pixels.data());
  u8 *sram = spu_get_ram_ptr();
  for (u32 i = 0; i < spu_get_ram_bytes(); ++i) sram[i] = (u8)pattern(i, 4);

  // Register 0 is hardwired to zero on this CPU, so the pattern starts at 1.
  for (u32 i = 1; i < 32; ++i) c->gpr[i] = pattern(i, 5);
  c->pc = 0x80012340u;
  c->hi = 0x11112222u;
  c->lo = 0x33334444u;
  c->cop0[12] = 0x40000404u;
  c->cop0[13] = 0x00000020u;
  c->cop0[14] = 0x80013000u;
  for (u32 i = 0; i < 32; ++i) {
    c->gte_data[i] = pattern(i, 6) & 0x7FFFu;
    c->gte_ctrl[i] = pattern(i, 7) & 0x7FFFu;
  }
  gte_canonicalize_cpu_state(c); // as a restore leaves them

  gpu_write_gp1(0x03000000u);                       // display on
  gpu_write_gp1(0x08000001u);                       // 320 wide
  gpu_write_gp1(0x05000000u | 64u | (32u << 10));    // display area
  gpu_write_gp0(0xE1000000u | 0x25u);               // texture page
  gpu_write_gp0(0xE3000000u | 10u | (20u << 10));   // draw area top left
  gpu_write_gp0(0xE4000000u | 300u | (200u << 10)); // draw area bottom right
  spu_write(0x1F801D80u, 0x1234);
  spu_write(0x1F801C00u, 0x0567);
  spu_write(0x1F801C04u, 0x0800);
  timers_write(0x1F801108u, 0x1357);
  timers_write(0x1F801114u, 0x0100);
  psx_write_word(0x1F801074u, 0x0000000Du);
  dma_write(0x1F8010F0u, 0x0B0A0908u);
  dma_write(0x1F801080u + 16 * 2, 0x00012340u);
  sio_write(0x1F80104Eu, 0x0088);
  mdec_write(0x1F801820u, 1u << 29 | 3u << 27 | 20); // a decode waiting for parameters
  // The command asks for 20 parameter words and gets 5, so the decoder is saved halfway through
  // its input with 15 still to come.
  for (u32 i = 0; i < 5; ++i) mdec_write(0x1F801820u, 0x00010000u * i + 7);
  cdrom_write(0x1F801800u, 1);
  g_psx_icache_tv[5] = 0x80010014u;
  g_psx_icache_tv[700] = 0x80012BF0u;
  const u32 dirty[DIRTY_RAM_BITMAP_WORDS] = {0x5u, 0, 0x80000000u, 7};
  dirty_ram_set_bitmap_words(dirty, DIRTY_RAM_BITMAP_WORDS);
  psx_cycle_count = 123456789u;
}

// The reset returns the devices to start-up state, and the fills then give memory, registers, pc
// and clock values unlike those of make_distinctive. Whatever a load fails to bring back differs
// in the digests.
void MachineTest::scramble(CPUState *c) {
  reset_machine(c);
  std::memset(memory_get_ram_ptr(), 0xEE, PSX_RAM_SIZE);
  std::memset(memory_get_scratchpad_ptr(), 0x11, PSX_SCRATCHPAD_SIZE);
  std::vector<u16> pixels(1024 * 512, 0x7C1F);
  gr_vram_transfer_in(0, 0, 1024, 512, pixels.data());
  std::memset(spu_get_ram_ptr(), 0x22, spu_get_ram_bytes());
  for (u32 &r : c->gpr) r = 0xDEADBEEFu;
  c->pc = 0x80099990u;
  psx_cycle_count = 42;
}

std::string MachineTest::ram() {
  return std::string(reinterpret_cast<const char *>(memory_get_ram_ptr()), PSX_RAM_SIZE);
}

std::string MachineTest::vram() {
  std::string out(1024 * 512 * 2, '\0');
  gr_vram_transfer_out(0, 0, 1024, 512, reinterpret_cast<u16 *>(out.data()));
  return out;
}

// Captures cannot be nested, so the body must not call this again.
std::string stderr_of(const std::function<void()> &body) {
  ::testing::internal::CaptureStderr();
  body();
  return ::testing::internal::GetCapturedStderr();
}

// The patterns have to come after the reset, which would wipe them.
void MachineTest::SetUp() {
  machine_wiring_install();
  reset_machine(&cpu);
  make_distinctive(&cpu);
}

void MachineTest::TearDown() {
  gr_use_table(nullptr);
  psx_cycles_reset_for_boot();
}

int run_in_child(const std::function<int()> &body) {
  // Output still buffered at the fork would otherwise exist in both processes and could be printed
  // twice.
  fflush(nullptr);
  const pid_t pid = fork();
  // _exit ends the child without running exit handlers or the rest of the test program. Only the
  // low 8 bits of the result reach the parent, which returns -1 if the child died by a signal.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void expect_in_fresh_process(const char *name, const char *value, const std::function<bool()> &body) {
  // In this style the test binary is started again and runs the test up to this point, so settings
  // read once per process are read anew. The variable is set before the child starts and is
  // inherited by it. Only the body's return value decides the outcome: a failed EXPECT inside it
  // does not change the exit code.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env(name, std::string(value));
  EXPECT_EXIT(_exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace savestate_test
