# A polling wait as the game's waits are written: a RAM flag, and in the
# branch's delay slot an I_STAT read, so that the block after it opens in
# that read's shadow; v0 counts the passes. Returns once the flag is set or
# line 3 is raised.
        .set noreorder
        .set noat
        .text
first:
        lui     $t0, 0x1F80
        nop
        lw      $v1, 0($a0)
        nop
        bne     $v1, $zero, first + 0x2C
        lw      $t1, 0x1070($t0)
        andi    $t1, $t1, 8
        nop
        nop
        beq     $t1, $zero, first + 0x8
        addiu   $v0, $v0, 1
        jr      $ra
        nop
