# The fixture routine at 0x80130000 as the guest holds it: the OR does not
# name the loaded register, so it runs in the load's shadow.
        .set noreorder
        .set noat
        .text
        lw      $t0, 0($a0)
        nop
        or      $t1, $t1, $zero
        jr      $ra
        nop
