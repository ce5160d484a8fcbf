# A caller that loads its callee's argument just before the call, so that
# the callee opens in the load's shadow, and the callee.
        .set noreorder
        .set noat
        .text
first:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lw      $a0, 0($a1)
        jal     first + 0x40
        nop
        lw      $ra, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .rept 8
        nop
        .endr
        addiu   $sp, $sp, -8
        sw      $s0, 0($sp)
        sw      $s1, 4($sp)
        addu    $v0, $a0, $zero
        lw      $s1, 4($sp)
        lw      $s0, 0($sp)
        jr      $ra
        addiu   $sp, $sp, 8
