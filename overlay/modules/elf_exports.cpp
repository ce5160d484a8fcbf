// The function exports of a module, read from its ELF64 .dynsym and
// .dynstr. The file comes from outside: every offset and size is checked
// against the file before it is used.
#include "overlay/modules/module_parts.h"
#include "platform/file_kind/file_kind.h"

#include <elf.h>
#include <stdio.h>
#include <string.h>

#include <vector>

namespace {

constexpr u64 kFileCap = 256u << 20;

bool read_whole(const char *path, std::vector<unsigned char> &out) {
  const PlatFileRead read = plat_read_regular_file_into(path, kFileCap, out);
  return plat_file_read_ok(&read);
}

bool span_fits(u64 offset, u64 size, u64 file_size) { return offset <= file_size && size <= file_size - offset; }

template <typename T> T load_at(const std::vector<unsigned char> &file, u64 offset) {
  T v;
  memcpy(&v, file.data() + offset, sizeof v);
  return v;
}

const char *walk(const std::vector<unsigned char> &file, PsxOverlayExportVisit visit, void *ctx, int *count) {
  const u64 n = file.size();
  if (n < sizeof(Elf64_Ehdr)) return "file shorter than an ELF header";
  const auto eh = load_at<Elf64_Ehdr>(file, 0);
  if (memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB) return "not a 64-bit little-endian ELF file";
  if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0) return "bad section header table";
  if (!span_fits(eh.e_shoff, (u64)eh.e_shnum * sizeof(Elf64_Shdr), n)) return "section headers past the end";
  auto section = [&](u32 i) { return load_at<Elf64_Shdr>(file, eh.e_shoff + (u64)i * sizeof(Elf64_Shdr)); };
  for (u32 i = 0; i < eh.e_shnum; ++i) {
    const Elf64_Shdr sym = section(i);
    if (sym.sh_type != SHT_DYNSYM) continue;
    if (sym.sh_entsize != sizeof(Elf64_Sym) || sym.sh_size % sizeof(Elf64_Sym) != 0) return "bad .dynsym entry size";
    if (!span_fits(sym.sh_offset, sym.sh_size, n)) return ".dynsym past the end";
    if (sym.sh_link >= eh.e_shnum) return ".dynsym names no string table";
    const Elf64_Shdr str = section(sym.sh_link);
    if (str.sh_type != SHT_STRTAB || !span_fits(str.sh_offset, str.sh_size, n)) return "bad .dynstr";
    const char *strings = reinterpret_cast<const char *>(file.data() + str.sh_offset);
    std::vector<const char *> names; // visited only once the whole table checks out
    for (u64 k = 1; k < sym.sh_size / sizeof(Elf64_Sym); ++k) {
      const auto s = load_at<Elf64_Sym>(file, sym.sh_offset + k * sizeof(Elf64_Sym));
      if (s.st_name >= str.sh_size) return "symbol name past .dynstr";
      if (!memchr(strings + s.st_name, '\0', str.sh_size - s.st_name)) return "unterminated symbol name";
      const unsigned bind = ELF64_ST_BIND(s.st_info);
      if (s.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(s.st_info) != STT_FUNC) continue;
      if (bind != STB_GLOBAL && bind != STB_WEAK) continue;
      names.push_back(strings + s.st_name);
    }
    *count = (int)names.size();
    for (const char *name : names)
      if (visit) visit(ctx, name);
    return nullptr;
  }
  return "no .dynsym section";
}

} // namespace

int psx_overlay_posix_library_entry(const char *path, PsxOverlayExportVisit visit, void *ctx, char *error,
                                    size_t error_size) {
  std::vector<unsigned char> file;
  const char *why = "cannot be read";
  int count = 0;
  if (path && read_whole(path, file)) why = walk(file, visit, ctx, &count);
  if (!why) return count;
  if (error && error_size) snprintf(error, error_size, "%s", why);
  return -1;
}
