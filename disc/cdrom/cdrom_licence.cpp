/*
 * Turns a disc image's identified region into four licence letters, without a terminator. The
 * output is zeroed first, so a null path, a std::exception or another region leaves zeros.
 */
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_licence.h"

#include "disc/image/disc_identity.h"

#include <cstring>
#include <exception>

extern "C" void cdrom_licence_for_disc(const char *path, u8 out[4]) {
  std::memset(out, 0, 4);
  if (!path) return;
  std::string region;
  try {
    region = VantrelixV4::identify_disc(path, "", 0, false, false, nullptr).region;
  } catch (const std::exception &) {
    return;  // an unknown region: the letters stay zero
  }
  const char *letters = region == "NTSC-U" ? "SCEA" : region == "PAL" ? "SCEE" : region == "NTSC-J" ? "SCEI" : nullptr;
  if (letters) std::memcpy(out, letters, 4);
}
