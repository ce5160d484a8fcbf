/*
 * Rasterizes the expected text afresh and compares it with a snapshot of the live OSD, sizes
 * first, so memcmp reads strips of equal shape.
 */
#include "tests/frontend/osd/osd_shows.h"

#include <cstring>

#include "frontend/host_osd/host_osd.h"
#include "frontend/osd/osd.h"

bool osd_shows(const char *text) {
  static HostOsdSnapshot snap;
  static u32 want[OSD_TEXT_MAX_W * OSD_TEXT_H];
  host_osd_snapshot(&snap);
  const int w = osd_rasterize_text(want, text);
  return snap.text_w == w && snap.text_h == OSD_TEXT_H &&
         std::memcmp(snap.text, want, sizeof(u32) * w * OSD_TEXT_H) == 0;
}
