# A switch function whose two cases live in its second body, so they run
# entered from the dispatcher, outside the nesting of translated code. The
# first: a load, eight counts, the loaded word added, then I_STAT read.
        .set noreorder
        .set noat
        .text
head:
        jr      $a0
        nop
        lw      $t0, 0($a1)
        addu    $v0, $zero, $zero
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addiu   $v0, $v0, 1
        addu    $v0, $v0, $t0
        lui     $t1, 0x1F80
        lw      $t2, 0x1070($t1)
        nop
        jr      $ra
        addu    $v0, $v0, $t2
# The second case: a load, then a loop on its own block that adds to a
# word, stores it back and stores the count with SWL, then I_STAT read.
        addu    $v0, $zero, $zero
        addiu   $a2, $zero, 3
        lw      $t0, 0($a1)
loop:
        lw      $t1, 4($a1)
        addiu   $v0, $v0, 1
        addu    $t1, $t1, $v0
        sw      $t1, 4($a1)
        swl     $v0, 11($a1)
        addiu   $a2, $a2, -1
        bne     $a2, $zero, loop
        addu    $v0, $v0, $t0
        lui     $t2, 0x1F80
        lw      $t3, 0x1070($t2)
        nop
        jr      $ra
        addu    $v0, $v0, $t3
