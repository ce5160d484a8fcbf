// What plugin code may do to the guest and ask of the runtime.
#include "mods/runtime/mod_plugin_api.h"

#include <cstring>

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "mods/runtime/runtime_mods.h"

// Forwards plugin requests to the bus, the interpreter and the guest memory allocators, and
// answers option queries from the runtime's package manager. Only the option query depends on the
// committed plan; the memory calls go straight through.
int psx_mod_game_started(void) { return fntrace_is_game_started(); }

int psx_mod_option_value(const char *package, const char *feature, const char *option, char *buffer, u32 size) {
  // Clearing comes before the checks, so each failing return below leaves an empty text.
  if (buffer && size) buffer[0] = 0;
  if (!package || !feature || !option || !buffer || !size) return 0;
  const VantrelixV4::RuntimeMods &rt = VantrelixV4::state();
  if (!rt.initialized || !rt.plan.ok) return 0;
  const std::string value = rt.manager.feature_option_value(package, feature, option);
  // The terminator counts: "true" needs a size of 5, and a size of 4 returns 0 rather than a cut
  // value.
  if (value.empty() || value.size() + 1 > size) return 0;
  std::memcpy(buffer, value.c_str(), value.size() + 1);
  return 1;
}

u32 psx_mod_read_byte(u32 address) { return psx_read_byte(address); }
void psx_mod_write_byte(u32 address, u32 value) { psx_write_byte(address, value & 0xFFu); }
u32 psx_mod_read_half(u32 address) { return psx_read_half(address); }
void psx_mod_write_half(u32 address, u32 value) { psx_write_half(address, value & 0xFFFFu); }
u32 psx_mod_read_word(u32 address) { return psx_read_word(address); }
void psx_mod_write_word(u32 address, u32 value) { psx_write_word(address, value); }

void psx_mod_write_code_word(u32 address, u32 value) {
  psx_write_word(address, value);
  // The mask drops the segment bits, so 0x80012340 and 0xA0012340 both mark physical 0x00012340.
  dirty_ram_mark_executable_range(address & 0x1FFFFFFFu, 4);
}

u32 psx_mod_alloc_guest_memory(u32 length, u32 alignment) { return psx_mod_memory_alloc(length, alignment); }
u32 psx_mod_alloc_gpu_dma_memory(u32 length, u32 alignment) {
  return psx_mod_gpu_dma_memory_alloc(length, alignment);
}
