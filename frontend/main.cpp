// Program entry. The machine is not assembled yet: the program explains its
// command line and exits.
#include <cstdio>

static const char kUsage[] =
    "usage: gorbuzzle [options] [bios-path]\n"
    "\n"
    "  --bios PATH          BIOS image\n"
    "  --game PATH          game description (game.toml)\n"
    "  --disc PATH          disc image (.cue, .bin, .iso, .img, .chd)\n"
    "  --memcard-dir DIR    folder of the memory-card images\n"
    "  --renderer NAME      software, opengl or vulkan (vulkan uses OpenGL)\n"
    "  --window-title TEXT  window title\n"
    "  --launcher           show the launcher\n"
    "  --no-launcher        skip the launcher\n"
    "  --headless           run without a window\n"
    "  --debug-port N       accepted and ignored\n"
    "\n"
    "This build cannot run the game yet; see README.md for what works so far.\n";

int main(int argc, char **argv) {
  (void)argc;
  (void)argv;
  std::fputs(kUsage, stdout);
  return 0;
}
