// What the tests read of the OSD.
#pragma once

// What the OSD's message line shows equals `text` drawn alone.
bool osd_shows(const char *text);
