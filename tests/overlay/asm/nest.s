# Calls the routine at a3, then v0 += a0.
        .set noreorder
        .text
        addiu $sp, $sp, -8
        sw    $ra, 0($sp)
        jalr  $a3
        nop
        lw    $ra, 0($sp)
        addiu $sp, $sp, 8
        addu  $v0, $v0, $a0
        jr    $ra
        nop
