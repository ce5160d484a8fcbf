# A stand-in for the loaded code's clear routine: marks the record the
# caller left in v0 with the player index and returns.
        .set noreorder
        .set noat
        .text
        jr      $ra
        sh      $a0, 1082($v0)
