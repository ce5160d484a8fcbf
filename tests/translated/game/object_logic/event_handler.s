# A handler the event table names: it marks the slot with y and returns.
        .set noreorder
        .set noat
        .text
        jr      $ra
        sh      $a1, 4($a0)
