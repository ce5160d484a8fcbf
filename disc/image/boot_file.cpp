/*
 * Finds the boot line of SYSTEM.CNF by text search and judges from it whether a disc can start.
 * The file name, the presence test and the problem text all rest on iso_boot_path, which reads
 * SYSTEM.CNF anew on each call. disc_boot_problem opens its own reader and goes from image to file
 * system to program, as each step needs the one before.
 */
#include "disc/image/image.h"
#include "disc/image/boot_file.h"

#include <cctype>
#include <cstdint>

std::string iso_boot_path(PS1::ISOReader &iso) {
  // Zero-filled and read one byte short, so the text always ends in a null.
  uint8_t buf[2048] = {};
  iso.ReadFile("SYSTEM.CNF", buf, sizeof buf - 1);
  const std::string text(reinterpret_cast<const char *>(buf));
  std::string lower = text;
  for (char &c : lower) c = (char)std::tolower((unsigned char)c);
  // The copy has the same length as text, so the index found here also holds there, where the name
  // keeps its own case.
  const size_t at = lower.find("cdrom:");
  if (at == std::string::npos) return {};
  size_t i = at + 6;
  while (i < text.size() && (text[i] == '\\' || text[i] == '/')) ++i;
  // The line BOOT=cdrom:\DIR\GAME.EXE;1 gives DIR\GAME.EXE.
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

std::string disc_boot_problem(const std::string &path) {
  PS1::ISOReader iso;
  if (!iso.Open(path))
    return iso.OpenError().empty() ? "The disc image could not be read." : iso.OpenError();
  if (!iso.ParseVolumeDescriptor())
    return "The disc has no ISO 9660 file system: it is not a PlayStation disc, or the image is "
           "damaged.";
  if (iso_boot_file_present(iso)) return {};
  PS1::ISOFileEntry cnf;
  const std::string program = iso_boot_path(iso);
  if (!iso.FindFile("SYSTEM.CNF", cnf) || cnf.is_directory)
    return "The disc has no SYSTEM.CNF and no PSX.EXE, so there is no program to start: it is not "
           "a PlayStation game disc, or the image is incomplete.";
  if (program.empty())
    return "The disc's SYSTEM.CNF names no program, and the disc has no PSX.EXE: the image is "
           "damaged or was changed.";
  return "The disc's SYSTEM.CNF names the program \"" + program +
         "\", which is not on the disc: the image is incomplete or was changed.";
}

bool iso_boot_file_present(PS1::ISOReader &iso) {
  const std::string path = iso_boot_path(iso);
  PS1::ISOFileEntry entry;
  // PSX.EXE stands in only for an empty path; a named program that is missing gives false.
  return iso.FindFile(path.empty() ? "PSX.EXE" : path, entry) && !entry.is_directory;
}
