// Private to disc/image.
// The file handle under a disc image's tracks, apart from the folder's path
// helpers so that the image's header needs no file-system library.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_kind/file_kind.h"

namespace VantrelixV4 {

// An image or track file, opened as plat_open_regular_file opens it: a pipe
// or device in its place is never waited on, a folder never read.
class ImageFile {
 public:
  ImageFile() = default;
  ImageFile(ImageFile &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ImageFile &operator=(ImageFile &&other) noexcept;
  ImageFile(const ImageFile &) = delete;
  ImageFile &operator=(const ImageFile &) = delete;
  ~ImageFile() { close(); }

  // What is at the path; the file is open when it is PLAT_FILE_REGULAR.
  PlatFileKind open(const std::string &path);
  void close();
  bool is_open() const { return fd_ >= 0; }
  // The file's size now; false when it cannot be learnt.
  bool size(uint64_t &out) const;
  // Exactly len bytes at offset; false for a short or failed read.
  bool read_at(uint64_t offset, uint8_t *out, uint64_t len) const;

 private:
  int fd_ = -1;
};

}  // namespace VantrelixV4
