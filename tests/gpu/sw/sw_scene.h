// The 320 x 240 scene of the software renderer's goldens: every primitive
// kind, drawn through the gr_ forwarders into whichever table is in force.
#pragma once

namespace psx_test {

// Writes the scene's 4-, 8- and 15-bit textures and colour tables.
void scene_make_textures();
// Draws the scene into VRAM (0, 0)-(319, 239).
void scene_draw();

} // namespace psx_test
