# v0 = a0 + a1, stored at a2.
        .set noreorder
        .text
        addu  $v0, $a0, $a1
        sw    $v0, 0($a2)
        jr    $ra
        nop
