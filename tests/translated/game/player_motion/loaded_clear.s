# A stand-in for the loaded code's clear routine: marks the record the
# caller left in v0 (its heading) with the player index and returns.
        .set noreorder
        .set noat
        .text
        jr      $ra
        sh      $a0, 1068($v0)
