/*
 * Owns one POSIX file descriptor, with -1 standing for closed, and reads from it by absolute
 * position. Opening and move assignment both close what was held before; size queries and reads
 * fail on a closed handle.
 */
#include "disc/image/image_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace VantrelixV4 {

ImageFile &ImageFile::operator=(ImageFile &&other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

PlatFileKind ImageFile::open(const std::string &path) {
  close();
  return plat_open_regular_file(path.c_str(), &fd_);
}

void ImageFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool ImageFile::size(uint64_t &out) const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0 || st.st_size < 0) return false;
  out = static_cast<uint64_t>(st.st_size);
  return true;
}

bool ImageFile::read_at(uint64_t offset, uint8_t *out, uint64_t len) const {
  // Subtracting from the maximum keeps this check from wrapping when offset and len are both
  // large.
  if (fd_ < 0 || offset > uint64_t(INT64_MAX) || len > uint64_t(INT64_MAX) - offset) return false;
  while (len > 0) {
    const ssize_t n = pread(fd_, out, len, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means end of file, so a range running past it fails, though out may already hold its
    // first bytes.
    if (n <= 0) return false;
    out += n;
    offset += static_cast<uint64_t>(n);
    len -= static_cast<uint64_t>(n);
  }
  return true;
}

}  // namespace VantrelixV4
