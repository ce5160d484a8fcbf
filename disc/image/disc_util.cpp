#include "disc/image/image.h"
#include "disc/image/disc_util.h"

#include <cctype>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_kind/file_kind.h"

namespace VantrelixV4 {

static char upper_char(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string ascii_upper(std::string_view s) {
  std::string u(s);
  for (char &c : u) c = upper_char(c);
  return u;
}

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper_char(a[i]) != upper_char(b[i])) return false;
  return true;
}

bool is_existing_file(const std::filesystem::path &p) {
  return plat_file_kind(p.c_str()) == PLAT_FILE_REGULAR;
}

std::string quoted_file_name(const std::filesystem::path &p) {
  std::string name = p.filename().string();
  name.insert(name.begin(), '"');
  name.push_back('"');
  return name;
}

ImageFile &ImageFile::operator=(ImageFile &&other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

PlatFileKind ImageFile::open(const std::filesystem::path &path) {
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
  if (fd_ < 0 || offset > uint64_t(INT64_MAX) || len > uint64_t(INT64_MAX) - offset) return false;
  while (len > 0) {
    const ssize_t n = pread(fd_, out, len, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    offset += static_cast<uint64_t>(n);
    len -= static_cast<uint64_t>(n);
  }
  return true;
}

}  // namespace VantrelixV4
