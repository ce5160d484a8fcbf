// Program entry: start-up, then the hand-over to the machine boot.
#include "frontend/startup.h"

int main(int argc, char **argv) {
  StartupState state;
  const int code = startup_run(state, argc, argv);
  return code >= 0 ? code : startup_hand_over(state);
}
