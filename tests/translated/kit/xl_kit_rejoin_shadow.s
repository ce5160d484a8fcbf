# Blocks of an ordinary routine that open off their record: one run into
# with the last load pending, and both sides of a branch whose delay slot
# loads. Each reads the loaded register in its first line.
        .set noreorder
        .set noat
        .text
first:
        lw      $t0, 0($a0)
        lw      $t1, 4($a0)
        nop
        addu    $v0, $t0, $t1
        sll     $v0, $v0, 1
        lw      $t2, 8($a0)
        nop
        subu    $v0, $v0, $t2
        nop
        nop
        nop
        bne     $a1, $zero, taken
        lw      $t3, 12($a0)
        nop
        addu    $v0, $v0, $t3
        jr      $ra
        nop
taken:
        nop
        xor     $v0, $v0, $t3
        nop
        sll     $v0, $v0, 2
        addiu   $v0, $v0, 3
        nop
        nop
        nop
        nop
        jr      $ra
        nop
