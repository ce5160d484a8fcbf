# The same in cached code, the read through the loaded register at the
# start of the next line.
        .set noreorder
        .set noat
        .text
first:
        lw      $v1, 0($a0)
        nop
        nop
        beq     $v1, $zero, first + 0x1C
        lw      $t3, 4($a0)
        jr      $ra
        addiu   $v0, $zero, 1
        nop
        lw      $v0, 0($t3)
        jr      $ra
        nop
