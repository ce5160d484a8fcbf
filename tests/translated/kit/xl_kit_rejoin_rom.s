# ROM code whose branch has a load in its delay slot, the blocks after it
# opening with that load or the last one pending.
        .set noreorder
        .set noat
        .text
first:
        lw      $v1, 0($a0)
        nop
        beq     $v1, $zero, first + 0x18
        lw      $t3, 4($a0)
        jr      $ra
        addiu   $v0, $zero, 1
        nop
        lw      $t0, 8($a0)
        lw      $t1, 12($a0)
        lw      $t2, 16($a0)
        or      $t0, $t0, $t1
        or      $t2, $t2, $t3
        or      $v0, $t0, $t2
        jr      $ra
        nop
