# The table jump of xl_kit_shapes_test.cpp, linked at 0x8012F300: entry a0
# of the two words at 0x8012F31C names the return that sets v0.
        .set noreorder
        .set noat
        .text
        sll     $t0, $a0, 2
        lui     $t1, 0x8013
        addu    $t1, $t1, $t0
        lw      $t1, -0x0CE4($t1)
        nop
        jr      $t1
        nop
        .word   0x8012F324, 0x8012F32C
        jr      $ra
        addiu   $v0, $zero, 1
        jr      $ra
        addiu   $v0, $zero, 2
