# A load from a root counter, through the bus, whose overlap window runs
# shorter than a RAM load's, then a store of the count.
        .set noreorder
        .set noat
        .text
        lui     $t0, 0x1F80
        lhu     $t1, 0x1110($t0)
        sw      $zero, 0($a0)
        nop
        nop
        nop
        nop
        sw      $t1, 4($a0)
        addiu   $v0, $t1, 1
        jr      $ra
        nop
