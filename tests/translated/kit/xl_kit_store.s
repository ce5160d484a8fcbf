# Stores as the game writes its variables: a word in a load's shadow, a
# half and a byte of it, and a word through a1, which a case points into
# the code of the routine after it.
        .set noreorder
        .set noat
        .text
        lw      $t0, 0($a0)
        sw      $t0, 4($a0)
        sh      $t0, 8($a0)
        lw      $t1, 12($a0)
        sb      $t1, 10($a0)
        sw      $t1, 0($a1)
        addu    $v0, $t0, $t1
        jr      $ra
        nop
        .space  0xDC
# The routine whose code the stores may change.
        jr      $ra
        nop
# A block that opens with the latency of a scratchpad read and stores in
# the shadow of its own load.
        lw      $t2, 0($a2)
        nop
        b       1f
        nop
1:      nop
        lw      $t0, 0($a0)
        sw      $t0, 0($a1)
        addu    $v0, $t0, $t2
        jr      $ra
        nop
# The cache isolated by the block before, and given back after the store.
        mtc0    $a2, $12
        nop
        sw      $a1, 0($a0)
        mtc0    $a3, $12
        jr      $ra
        nop
# Stores of each width into the scratchpad after a block that read it: the
# word in the shadow of a RAM load, SWL and SWR into the middle of words;
# then the words read back.
        lw      $t5, 16($a0)
        nop
        b       2f
        nop
2:      nop
        lw      $t0, 0($a1)
        sw      $t0, 0($a0)
        sh      $a2, 4($a0)
        sb      $a2, 7($a0)
        swl     $a2, 9($a0)
        swr     $a2, 14($a0)
        lw      $t1, 0($a0)
        lw      $t2, 4($a0)
        lw      $t3, 8($a0)
        lw      $t4, 12($a0)
        addu    $v0, $t1, $t2
        addu    $v0, $v0, $t3
        addu    $v0, $v0, $t4
        jr      $ra
        addu    $v0, $v0, $t5
