# Loads of every width from the region at a0, in the shadow of a RAM load
# (a1) the block before left: two bytes, two halves, a word, an unaligned
# word as the game reads one, a word into the GTE, a word used right after
# its delay slot, and a word into the GTE in the return's delay slot (its
# latency is the load state the routine leaves).
        .set noreorder
        .set noat
        .text
        lw      $t9, 0($a1)
        nop
        b       1f
        nop
1:      lb      $t0, 5($a0)
        lbu     $t1, 6($a0)
        lh      $t2, 6($a0)
        lhu     $t3, 2($a0)
        lw      $t4, 12($a0)
        lwl     $t5, 9($a0)
        lwr     $t5, 6($a0)
        lwc2    $0, 0($a0)
        lw      $t6, 4($a0)
        nop
        addu    $t7, $t6, $t1
        mfc2    $t8, $0
        nop
        addu    $v0, $t8, $t9
        jr      $ra
        lwc2    $1, 4($a0)
