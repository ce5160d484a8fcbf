// Private to launcher/ui.
// Where the page's main actions were drawn, kept only while a check asks
// for it: each rectangle beside the part of its window that shows.
#pragma once

struct LauncherItemProbe {
  char name[48];
  float min_x, min_y, max_x, max_y;             // the item
  float shown_x0, shown_y0, shown_x1, shown_y1; // its window's visible inside
};

// Records the last item under `name` when recording is on.
void launcher_probe_item(const char *name);
void launcher_probe_record(bool on); // on also forgets what was recorded
int launcher_probe_count(void);
const LauncherItemProbe *launcher_probe_at(int index);
