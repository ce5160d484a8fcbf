# The branch over the rest of its block of xl_kit_shapes_test.cpp, linked
# at 0x8012F800: v0 = a0 + 1, and when a0 != a1 the store and v0 += 2.
        .set noreorder
        .set noat
        .text
        addu    $v0, $a0, $zero
        beq     $a0, $a1, 1f
        addiu   $v0, $v0, 1
        sb      $a0, 0($a2)
        addiu   $v0, $v0, 2
1:      jr      $ra
        nop
