#include "disc/image/image.h"
#include "disc/image/boot_file.h"

#include <cctype>
#include <cstdint>

std::string iso_boot_path(PS1::ISOReader &iso) {
  uint8_t buf[2048] = {};
  iso.ReadFile("SYSTEM.CNF", buf, sizeof buf - 1);
  const std::string text(reinterpret_cast<const char *>(buf));
  std::string lower = text;
  for (char &c : lower) c = (char)std::tolower((unsigned char)c);
  const size_t at = lower.find("cdrom:");
  if (at == std::string::npos) return {};
  size_t i = at + 6;
  while (i < text.size() && (text[i] == '\\' || text[i] == '/')) ++i;
  std::string path;
  for (; i < text.size() && path.size() < 65; ++i) {
    const char c = text[i];
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ';') break;
    path += c;
  }
  return path;
}

std::string iso_boot_file_name(PS1::ISOReader &iso) {
  const std::string path = iso_boot_path(iso);
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool iso_boot_file_present(PS1::ISOReader &iso) {
  const std::string path = iso_boot_path(iso);
  PS1::ISOFileEntry entry;
  return iso.FindFile(path.empty() ? "PSX.EXE" : path, entry) && !entry.is_directory;
}
