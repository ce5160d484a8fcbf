// Writing a snapshot's document, naming it by content hash in the history
// folder and replacing the latest capture file.
#include "overlay/capture/capture_document.h"
#include "overlay/capture/capture_parts.h"
#include "overlay/capture/durable_file.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The FNV-1a prime with this store's own basis, which the history names
// and journal lines of earlier runs carry.
constexpr u64 kHashBasis = 0x14650FB0739D0383ull;
constexpr u64 kHashPrime = 0x100000001B3ull;

u64 s_latest_commit_seq = 0;

u64 hash_file(const char *path) {
  FILE *f = plat_fopen_regular_file(path, nullptr);
  if (!f) return 0;
  u64 h = kHashBasis;
  std::vector<unsigned char> block(64 * 1024);
  size_t n;
  while ((n = fread(block.data(), 1, block.size(), f)) > 0)
    for (size_t i = 0; i < n; i++) h = (h ^ block[i]) * kHashPrime;
  const bool ok = !ferror(f);
  fclose(f);
  return ok ? h : 0;
}

bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

std::string temp_name(const std::string &base, u64 sequence) {
  char suffix[64];
  snprintf(suffix, sizeof suffix, ".%lu.%llu.tmp", (unsigned long)getpid(), (unsigned long long)sequence);
  return base + suffix;
}

// The history file for the document: an existing one with the same bytes,
// else the first free name; sets `copy_needed`.
std::string history_name(const std::string &dir, u64 hash, const std::string &tmp, bool &copy_needed) {
  char name[64];
  snprintf(name, sizeof name, "/%016llX.json", (unsigned long long)hash);
  std::string candidate = dir + name;
  for (unsigned n = 1; exists(candidate); n++) {
    if (files_identical(candidate.c_str(), tmp.c_str())) {
      copy_needed = false;
      return candidate;
    }
    snprintf(name, sizeof name, "/%016llX-%u.json", (unsigned long long)hash, n);
    candidate = dir + name;
  }
  copy_needed = true;
  return candidate;
}

bool add_history(const std::string &name, const std::string &tmp, u64 sequence) {
  const std::string partial = temp_name(name, sequence);
  if (durable_copy(tmp.c_str(), partial.c_str()) && durable_rename(partial.c_str(), name.c_str())) return true;
  remove(partial.c_str());
  fprintf(stderr, "vantrelix: ERROR: additive capture history write failed: %s\n", name.c_str());
  return false;
}
} // namespace

u64 write_and_commit_snapshot(u32 page_words, const u32 *pages, const u32 *dispatch_bits,
                              const u32 *exec_bits, const u8 *ram, const char *reason, u64 sequence) {
  const std::string latest = capture_path_copy();
  const std::string tmp = temp_name(latest, sequence);
  FILE *out = plat_fopen_for_write(tmp.c_str(), 0);
  if (!out) return 0;
  const bool written = capture_document_write(out, page_words, pages, dispatch_bits, exec_bits, ram);
  if (!durable_close(out) || !written) {
    remove(tmp.c_str());
    return 0;
  }
  const u64 hash = hash_file(tmp.c_str());
  if (!hash) {
    remove(tmp.c_str());
    return 0;
  }

  std::lock_guard<std::mutex> lock(capture_commit_mutex());
  const std::string dir = latest + ".d";
  plat_make_folders(dir.c_str(), nullptr, 0);
  bool copy_needed = false;
  const std::string name = history_name(dir, hash, tmp, copy_needed);
  const bool history_ok = !copy_needed || add_history(name, tmp, sequence);

  bool latest_ok = true;
  if (sequence < s_latest_commit_seq) {
    remove(tmp.c_str());
  } else if (durable_rename(tmp.c_str(), latest.c_str())) {
    s_latest_commit_seq = sequence;
  } else {
    // The compiler reads the latest file: a stale one is a failed commit,
    // and the snapshot is kept for the next attempt.
    remove(tmp.c_str());
    fprintf(stderr, "vantrelix: ERROR: latest capture write failed: %s\n", latest.c_str());
    latest_ok = false;
  }
  if (!history_ok || !latest_ok) return 0;
  capture_history_note(name.c_str(), reason, hash);
  return hash;
}
