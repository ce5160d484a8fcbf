#include "tools/shell_music/music_source.h"

#include "tools/shell_music/music_module.h"
#include "tools/shell_music/shell_music_tables.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace shell_music {

namespace {

// Where the shell's RAM byte lies in the ROM that the start-up copies it from.
uint32_t rom(uint32_t ram) { return ram - 0x80030000u + 0xBFC0A500u; }

template <class T> void values(std::string &out, const char *directive, uint32_t ram, const T &items, size_t per_line,
                               const char *note) {
  char line[32];
  out += std::string("# ") + note + "\n";
  for (size_t i = 0; i < items.size(); i += per_line) {
    std::snprintf(line, sizeof line, "%s 0x%08X", directive, rom(ram + (uint32_t)(i * sizeof(items[0]))));
    out += line;
    for (size_t j = i; j < i + per_line && j < items.size(); ++j) {
      std::snprintf(line, sizeof line, " 0x%X", (unsigned)items[j]);
      out += line;
    }
    out += "\n";
  }
}

} // namespace

std::string music_source() {
  const std::vector<uint8_t> module = placeholder_module();
  if (kModuleAddress + module.size() > 0x800434E8u) throw std::runtime_error("the module runs into the shell's texts");
  std::string out =
      "# The start-up shell's music data, made by tools/shell_music (shell_music_data\n"
      "# writes this file; do not edit it by hand).\n"
      "space rom\n";
  values(out, "word", kTickEffects, kTickEffectSteps, 4, "per-tick effect steps by code 0-14");
  values(out, "word", kRowEffects, kRowEffectSteps, 4, "row-start effect handlers by code 3-15");
  values(out, "word", kExtEffects, kExtEffectSteps, 4, "extended effect handlers by sub-code 1-14");
  values(out, "half", kPeriods, periods(), 12, "periods: 16 finetune rows of 36 notes");
  values(out, "byte", kWaveTable, wave_table(), 16, "modulation wave magnitudes");
  values(out, "word", kEnabled, std::vector<uint32_t>{kEnabledValue}, 1, "the section poll may request jumps");
  values(out, "word", kMasterVolume, std::vector<uint32_t>{kMasterVolumeValue}, 1, "master volume factor");
  values(out, "byte", kModuleAddress, module, 16, "the placeholder tune");
  return out;
}

} // namespace shell_music
