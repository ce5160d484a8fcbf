#include "config/config.h"
#include "config/file_read.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace VantrelixV4 {

namespace {

ssize_t read_some(int fd, void *buf, size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buf, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

} // namespace

template <class Bytes>
FileRead read_whole_file(const std::filesystem::path &path, uint64_t limit, Bytes &bytes) {
  bytes.clear();
  FileRead r;
  int fd = -1;
  r.kind = plat_open_regular_file(path.c_str(), &fd);
  if (r.kind == PLAT_FILE_UNKNOWN) r.error = errno;
  if (r.kind != PLAT_FILE_REGULAR) return r;
  struct stat st;
  if (fstat(fd, &st) != 0) r.error = errno;
  else r.size = (uint64_t)st.st_size;
  if (r.size > limit) r.too_large = true;
  if (!r.ok()) {
    close(fd);
    return r;
  }
  bytes.resize((size_t)r.size);
  size_t used = 0;
  while (used < bytes.size()) {
    const ssize_t n = read_some(fd, bytes.data() + used, bytes.size() - used);
    if (n <= 0) {
      if (n < 0) r.error = errno;
      break;
    }
    used += (size_t)n;
  }
  // A file that grew meanwhile: what follows, as far as the limit.
  for (char more[4096]; used == bytes.size() && r.ok();) {
    const ssize_t n = read_some(fd, more, sizeof more);
    if (n <= 0) {
      if (n < 0) r.error = errno;
      break;
    }
    if (used + (size_t)n > limit) {
      r.too_large = true;
    } else {
      bytes.insert(bytes.end(), more, more + n);
      used += (size_t)n;
    }
  }
  close(fd);
  bytes.resize(r.ok() ? used : 0);
  if (r.ok()) r.size = used;
  return r;
}

template FileRead read_whole_file(const std::filesystem::path &, uint64_t, std::string &);
template FileRead read_whole_file(const std::filesystem::path &, uint64_t, std::vector<uint8_t> &);

std::string file_read_problem(const FileRead &read, uint64_t limit) {
  if (read.ok()) return {};
  if (read.error) return std::string("cannot be read: ") + std::strerror(read.error);
  if (read.kind != PLAT_FILE_REGULAR) return std::string("is ") + plat_file_kind_text(read.kind);
  return "is larger than " +
         (limit % kMiB == 0 ? std::to_string(limit / kMiB) + " MiB" : std::to_string(limit) + " bytes");
}

} // namespace VantrelixV4
