# A switch function whose one case lives in its second body, so the case
# runs entered from the dispatcher, outside the nesting of translated code:
# a load, eight counts, the loaded word added, then I_STAT read.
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
