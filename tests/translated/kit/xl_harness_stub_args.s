# Two callers of the routine at 0x80120000 as the guest holds them, linked at
# 0x80130700: the first passes a0 + 1, the second a2 as its stack word.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80120000
        addiu   $a0, $a0, 1
        lw      $ra, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .word   0
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $a2, 16($sp)
        jal     0x80120000
        nop
        lw      $ra, 20($sp)
        jr      $ra
        addiu   $sp, $sp, 24
