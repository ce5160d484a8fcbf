/*
 * Turns a PS-X EXE image into a decoded header and its payload, refusing images whose addresses or
 * sizes disagree. The file route checks kind and length before reading, then passes the bytes to
 * the buffer route, which decodes the header, validates it, compares the total size and copies the
 * payload. A separate step can later shorten a parsed executable to a configured text size.
 * Failure is told by the return value, with the reason in the error text; that text can also carry
 * a warning on success.
 */
#include "config/config.h"
#include "config/ps1_exe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/file_kind/file_kind.h"

namespace Vantrelix {

namespace {

// Exclusive end of the 2 MiB of RAM as seen in KSEG0: 0x80000000 + 0x200000.
constexpr uint32_t kRamEnd = 0x80200000u;
constexpr uint32_t kMaxPayload = 0x200000u;
// The header plus one 4-byte instruction, 2052 bytes.
constexpr size_t kMinFileSize = kPs1ExeHeaderSize + 4;

bool in_kseg0(uint32_t a) { return a >= 0x80000000u && a <= 0x9FFFFFFFu; }

// Moves a bare RAM offset into KSEG0, so 0x10000 becomes 0x80010000. Zero stays zero, and values
// from 0x200000 up pass unchanged.
uint32_t normalise(uint32_t v) { return (v >= 1 && v <= 0x1FFFFFu) ? (v | 0x80000000u) : v; }

// Assembled byte by byte, so neither the host's byte order nor the pointer's alignment matters.
uint32_t le32(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads fixed offsets without a length check; both callers hold at least kPs1ExeHeaderSize bytes
// by then.
PS1ExeHeader decode_header(const uint8_t *b) {
  PS1ExeHeader h;
  std::memcpy(h.magic.data(), b, 8);
  std::memcpy(h.zero.data(), b + 8, 8);
  h.initial_pc = normalise(le32(b + 0x10));
  h.initial_gp = normalise(le32(b + 0x14));
  h.load_address = normalise(le32(b + 0x18));
  h.file_size = le32(b + 0x1C);
  h.data_address = le32(b + 0x20);
  h.data_size = le32(b + 0x24);
  h.bss_address = normalise(le32(b + 0x28));
  h.bss_size = le32(b + 0x2C);
  h.stack_base = normalise(le32(b + 0x30));
  h.stack_size = normalise(le32(b + 0x34));
  h.stack_word = normalise(le32(b + 0x38));
  std::memcpy(h.rest.data(), b + 0x3C, h.rest.size());
  return h;
}

std::string size_mismatch(const PS1ExeHeader &h, uint64_t actual) {
  return fmt::format("File size mismatch: header specifies {} bytes total (2048 + {}), got {}",
                     kPs1ExeHeaderSize + h.file_size, h.file_size, actual);
}

} // namespace

bool PS1ExeParser::validate_header(const PS1ExeHeader &h, std::string &error) {
  if (std::memcmp(h.magic.data(), "PS-X EXE", 8) != 0) {
    // The magic field has no terminator of its own, so strnlen keeps the copy within its 8 bytes.
    error = fmt::format("Invalid magic identifier. Expected 'PS-X EXE', got '{:.8s}'",
                        std::string(h.magic.data(), strnlen(h.magic.data(), 8)));
    return false;
  }
  if (!in_kseg0(h.load_address)) {
    error = fmt::format("Invalid load address 0x{:08X}. Must be in KSEG0 (0x80000000-0x9FFFFFFF)",
                        h.load_address);
    return false;
  }
  if (h.file_size == 0) {
    error = "Invalid file size: 0 bytes";
    return false;
  }
  if (h.file_size > kMaxPayload) {
    error = fmt::format("Suspicious file size: {} bytes (> 2MB). PS1 only has 2MB RAM", h.file_size);
    return false;
  }
  // Both terms are bounded (KSEG0 start, 2 MiB), so the sum cannot wrap.
  const uint32_t end = h.load_address + h.file_size;
  // Ending exactly at the limit is allowed: load address 0x80010000 with 0x1F0000 bytes gives
  // 0x80200000 and passes.
  if (end > kRamEnd) {
    error = fmt::format("Load region overflows RAM: 0x{:08X}-0x{:08X} (beyond 0x80200000)",
                        h.load_address, end);
    return false;
  }
  if (!in_kseg0(h.initial_pc)) {
    error = fmt::format("Invalid entry point 0x{:08X}. Must be in KSEG0", h.initial_pc);
    return false;
  }
  // Only a warning: error is filled but the result is still true, so callers must go by the return
  // value and not by an empty error text.
  if (h.initial_pc < h.load_address || h.initial_pc >= end)
    error = fmt::format("Warning: Entry point 0x{:08X} is outside loaded range [0x{:08X}, 0x{:08X}). "
                        "This may indicate overlay-based loading.",
                        h.initial_pc, h.load_address, end);
  return true;
}

bool PS1Executable::validate(std::string &error) const {
  if (!PS1ExeParser::validate_header(header, error)) return false;
  if (payload.size() != header.file_size) {
    error = fmt::format("Code data size mismatch: header specifies {} bytes, got {}",
                        header.file_size, payload.size());
    return false;
  }
  const uint32_t code_end = header.load_address + header.file_size;
  // A BSS may start right at the end of the code: with load address 0x80010000 and 0x800 bytes,
  // 0x80010800 passes. A size of zero skips the test, whatever the address field holds.
  if (header.bss_size != 0 && header.bss_address < code_end) {
    error = fmt::format("BSS section [0x{:08X}, 0x{:08X}) overlaps code [0x{:08X}, 0x{:08X})",
                        header.bss_address, header.bss_address + header.bss_size,
                        header.load_address, code_end);
    return false;
  }
  return true;
}

std::optional<PS1Executable> PS1ExeParser::parse_buffer(const std::vector<uint8_t> &bytes,
                                                        std::string &error) {
  if (bytes.size() < kMinFileSize) {
    error = fmt::format("Buffer too small: {} bytes (minimum 2052 bytes)", bytes.size());
    return std::nullopt;
  }
  PS1Executable exe;
  exe.header = decode_header(bytes.data());
  if (!validate_header(exe.header, error)) return std::nullopt;
  // The match is exact, so trailing bytes are refused as well as missing ones. It comes after
  // validate_header, which has limited file_size to 2 MiB.
  if (bytes.size() != kPs1ExeHeaderSize + exe.header.file_size) {
    error = size_mismatch(exe.header, bytes.size());
    return std::nullopt;
  }
  exe.payload.assign(bytes.begin() + kPs1ExeHeaderSize, bytes.end());
  if (!exe.validate(error)) return std::nullopt;
  return exe;
}

std::optional<PS1Executable> PS1ExeParser::parse_file(const std::filesystem::path &path,
                                                      std::string &error) {
  PlatFileKind kind = PLAT_FILE_MISSING;
  // The handle closes on every return path; unique_ptr does not call fclose for a null pointer.
  const std::unique_ptr<FILE, int (*)(FILE *)> in(plat_fopen_regular_file(path.c_str(), &kind), std::fclose);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) {
    error = fmt::format("{} is {}", path.string(), plat_file_kind_text(kind));
    return std::nullopt;
  }
  if (!in) {
    error = fmt::format("Failed to open file: {}", path.string());
    return std::nullopt;
  }
  // A failed seek and a failed tell both end up as a negative size.
  const off_t size = fseeko(in.get(), 0, SEEK_END) == 0 ? ftello(in.get()) : -1;
  if (size < 0) {
    error = "Failed to read file";
    return std::nullopt;
  }
  if (static_cast<uint64_t>(size) < kMinFileSize) {
    error = fmt::format("File too small: {} bytes (minimum 2052 bytes)", size);
    return std::nullopt;
  }
  // No valid executable is larger than its header plus 2 MiB; reading a huge
  // file whole would only waste memory before the size check fails.
  const bool huge = static_cast<uint64_t>(size) > kPs1ExeHeaderSize + kMaxPayload;
  std::vector<uint8_t> bytes(huge ? kPs1ExeHeaderSize : static_cast<size_t>(size));
  std::rewind(in.get());
  if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) {
    error = "Failed to read file";
    return std::nullopt;
  }
  // This branch always fails. Decoding the header first lets a file that is no PS-X EXE be
  // reported as such, and not as a size mismatch.
  if (huge) {
    PS1ExeHeader h = decode_header(bytes.data());
    if (!validate_header(h, error)) return std::nullopt;
    error = size_mismatch(h, static_cast<uint64_t>(size));
    return std::nullopt;
  }
  return parse_buffer(bytes, error);
}

// n is the wanted text size and d the size in the header. Equal sizes, or n as d rounded up to a
// page, succeed without changing anything; a smaller page-aligned n cuts the executable.
bool apply_static_analysis_bound(PS1Executable &exe, uint32_t n, std::string &error) {
  PS1ExeHeader &h = exe.header;
  const uint32_t d = h.file_size;
  if (n == 0) {
    error = "game.text_size must be nonzero";
    return false;
  }
  if (n % 4 != 0) {
    error = fmt::format("game.text_size 0x{:X} is not instruction-aligned", n);
    return false;
  }
  // Added in 64 bits, as a large n could wrap a 32-bit sum and slip under the limit.
  if (uint64_t(h.load_address) + n > kRamEnd) {
    error = fmt::format("game.text_size 0x{:X} extends past PS1 RAM", n);
    return false;
  }
  // The smaller of n and d is used because the entry point must lie in bytes that are both kept
  // and present in the payload.
  if (h.initial_pc < h.load_address || uint64_t(h.initial_pc) >= uint64_t(h.load_address) + std::min(n, d)) {
    error = fmt::format("game.text_size 0x{:X} excludes entry_pc 0x{:08X}", n, h.initial_pc);
    return false;
  }
  if (n > d) {
    // Rounds d up to the next 4 KiB: 0x1800 + 0xFFF is 0x27FF, masked to 0x2000. That n is
    // accepted, but the header and payload keep their 0x1800 bytes.
    const uint64_t page_rounded = (uint64_t(d) + 0xFFF) & ~uint64_t(0xFFF);
    if (n == page_rounded) return true;
    error = fmt::format(
        "game.text_size 0x{:X} exceeds PS-X EXE size 0x{:X} and is not its canonical page-rounded reservation",
        n, d);
    return false;
  }
  if (n == d) return true;
  if (n % 4096 != 0) {
    error = fmt::format("truncated game.text_size 0x{:X} must be 4 KiB page-aligned", n);
    return false;
  }
  // Checked before either is touched, so a refusal leaves the executable unchanged.
  if (exe.payload.size() != d) {
    error = fmt::format("cannot apply analysis bound: EXE payload is {} bytes, header is {}",
                        exe.payload.size(), d);
    return false;
  }
  // Header size and payload shrink together, keeping the equality that PS1Executable::validate
  // demands.
  h.file_size = n;
  exe.payload.resize(n);
  return true;
}

} // namespace Vantrelix
