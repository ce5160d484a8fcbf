// The guest's own card files as its kernel keeps them in RAM: the file
// table's descriptors open on the card device, the card layer's transfers
// that run on after a write call returns, and the file the game's card
// manager writes through. Every word is read from guest RAM at its fixed
// kernel address, masked; nothing read is taken for a host index unchecked.
#include "core/bus/bus.h"
#include "core/bus/game_started.h"
#include "devices/sio/memcard_store.h"

namespace {

// The kernel's system table: where the file table lies and its size.
constexpr u32 kFileTableWord = 0x140u, kFileTableBytesWord = 0x144u;
constexpr u32 kDescriptorBytes = 44u, kDescriptors = 16u;
// A descriptor: its open mode (0 free; the directory search keeps its own
// with bit 31 alone), its unit (the card's port times 16) and its device.
constexpr u32 kMode = 0x00u, kUnit = 0x04u, kDevice = 0x1Cu;
constexpr u32 kModeWrite = 0x2u, kModeCreate = 0x200u;
// A port's state word in the card layer: 3 while an event-driven write
// holds the port, 7 while its last sector's status is awaited.
constexpr u32 kCardPortState = 0x4BA4u;
constexpr u32 kStateWriting = 3u, kStateWriteEnding = 7u;
// The game's card manager: its operation (4 writes a file by name, 6 the
// file it holds open) and the descriptor of that file.
constexpr u32 kManagerOp = 0x801B2C70u, kManagerFile = 0x801B2C80u;
constexpr u32 kOpWriteByName = 4u, kOpWrite = 6u;

// Descriptors open on a card while a sector of that card was written, or
// while the game's manager wrote through them: writing until they close.
u16 s_wrote;

// A byte of RAM or of the BIOS ROM; 0 anywhere else.
u8 guest_byte(u32 addr) {
  const u32 phys = addr & 0x1FFFFFFFu;
  if (phys < 0x00800000u) return memory_get_ram_ptr()[phys & PSX_RAM_MASK];
  if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) return memory_get_bios_rom_ptr()[phys - 0x1FC00000u];
  return 0;
}

// The memory-card device's record: the one named "bu".
bool card_device(u32 record) {
  const u32 name = psx_ram_word(record);
  return guest_byte(name) == 'b' && guest_byte(name + 1) == 'u' && guest_byte(name + 2) == 0;
}

// The descriptor the game's card manager writes through, or -1.
int manager_writes(void) {
  if (!fntrace_is_game_started()) return -1;
  const u32 op = psx_ram_word(kManagerOp), file = psx_ram_word(kManagerFile);
  return (op == kOpWriteByName || op == kOpWrite) && file < kDescriptors ? (int)file : -1;
}

} // namespace

void memcard_guest_files_look(int closing, int written_port, u32 writing[2]) {
  writing[0] = writing[1] = 0;
  const u32 table = psx_ram_word(kFileTableWord);
  u32 count = psx_ram_word(kFileTableBytesWord) / kDescriptorBytes;
  if (count > kDescriptors) count = kDescriptors;
  if ((table & 0x1FFFFFFFu) >= 0x00800000u) count = 0;
  const int manager = manager_writes();
  for (u32 n = 0; n < kDescriptors; ++n) {
    const u16 bit = (u16)(1u << n);
    const u32 d = table + n * kDescriptorBytes;
    const u32 mode = n < count ? psx_ram_word(d + kMode) : 0;
    const s32 port = (s32)psx_ram_word(d + kUnit) / 16;
    if ((int)n == closing || (mode << 1) == 0 || (port != 0 && port != 1) || !card_device(psx_ram_word(d + kDevice))) {
      s_wrote &= (u16)~bit;
      continue;
    }
    if (port == written_port || (int)n == manager) s_wrote |= bit;
    if ((mode & (kModeWrite | kModeCreate)) || (s_wrote & bit)) writing[port] = 1;
  }
  // The sectors of an event-driven write go on after its call returned.
  if (count == 0) return;
  for (int port = 0; port < 2; ++port) {
    const u32 state = psx_ram_word(kCardPortState + 4u * (u32)port);
    if (state == kStateWriting || state == kStateWriteEnding) writing[port] = 1;
  }
}

void memcard_guest_files_reset(void) { s_wrote = 0; }
