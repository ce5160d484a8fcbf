// The size the capability tables of a port would take.
#include "translated/kit/xl_kit.h"

// a0: the port record. The mode table in words of two entries, the
// actuator entries rounded to a word, a word for aligning the start and
// the list bytes the detection gathered.
XL_GAME_FN(8012A9F8, 14)
XL_BLOCK(8012A9F8)
  LBU(8012A9F8, v0, 227, a0);              // mode_count
  LBU(8012A9FC, v1, 233, a0);              // actuator_count
  ADDIU(8012AA00, v0, v0, 1);
  SRL(8012AA04, v0, v0, 1);
  SLL(8012AA08, v0, v0, 2);
  SLL(8012AA0C, a1, v1, 2);
  ADDU(8012AA10, a1, a1, v1);
  ADDIU(8012AA14, a1, a1, 3);
  ANDI(8012AA18, a1, a1, 0xFFC);
  LW(8012AA1C, v1, 236, a0);               // list_bytes_needed
  ADDU(8012AA20, v0, v0, a1);
  ADDU(8012AA24, v0, v0, v1);
  JR(8012AA28, ra, ADDIU(8012AA2C, v0, v0, 4));
XL_END
