# The guest code of the slot initialisation and the slot target, rebuilt from their blocks and algorithm, as the translation in translated/game/object_logic/slot_setup.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6994
func_800F6994:
        sh      $a2, 0($a0)
        sw      $a1, 12($a0)
        addiu   $v0, $a3, 80
        sw      $v0, 224($a0)
        lhu     $v0, 2($a1)
        lhu     $v1, 22($a1)
        sh      $v0, 2($a0)
        lhu     $v0, 30($a1)
        sh      $v1, 130($a0)
        lbu     $v1, 0($a1)
        sh      $v0, 136($a0)
        lbu     $v0, 8($a1)
        nop
        sb      $v1, 134($a0)
        sll     $v0, $v0, 2
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lw      $v0, 0x09F4($at)
        nop
        lhu     $v0, 2($v0)
        nop
        sh      $v0, 128($a0)
        sh      $zero, 4($a0)
        sh      $zero, 6($a0)
        sh      $zero, 132($a0)
        sh      $zero, 138($a0)
        sb      $zero, 10($a0)
        sb      $zero, 11($a0)
        sb      $zero, 135($a0)
        addiu   $v0, $zero, 1
        sh      $v0, 140($a0)
        jr      $ra
        nop
        .org    0x4FC		# 0x800F6E90
func_800F6E90:
        addiu   $sp, $sp, -16
        addiu   $t0, $zero, -1
        bltz    $a1, b_800F6EBC
        nop
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        nop
        slt     $v0, $a1, $v0
        beq     $v0, $zero, b_800F6EBC
        nop
        addu    $t0, $a1, $zero
b_800F6EBC:  # t0 the index stored
        bne     $a2, $zero, b_800F6F4C
        nop
        lh      $v1, 8($a0)
        nop
        bltz    $v1, b_800F6F0C
        nop
        bltz    $t0, b_800F6F0C
        sll     $v0, $t0, 1
        addu    $v0, $v0, $t0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $t0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $t0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $v0, $v0, $at
        addiu   $a2, $v0, 2012
        j       b_800F6F4C
        nop
b_800F6F0C:  # the slot's position plus its direction
        lh      $v0, 216($a0)
        lw      $v1, 52($a0)
        nop
        addu    $v1, $v1, $v0
        sw      $v1, 0($sp)
        lh      $v0, 218($a0)
        lw      $v1, 56($a0)
        nop
        addu    $v1, $v1, $v0
        sw      $v1, 4($sp)
        lh      $v0, 220($a0)
        lw      $v1, 60($a0)
        nop
        addu    $v1, $v1, $v0
        sw      $v1, 8($sp)
        addu    $a2, $sp, $zero
b_800F6F4C:  # a2 the aim point, moved as unaligned words
        sh      $t0, 8($a0)
        lwl     $v0, 3($a2)
        lwr     $v0, 0($a2)
        lwl     $v1, 7($a2)
        lwr     $v1, 4($a2)
        swl     $v0, 179($a0)
        swr     $v0, 176($a0)
        swl     $v1, 183($a0)
        swr     $v1, 180($a0)
        lwl     $v0, 11($a2)
        lwr     $v0, 8($a2)
        lwl     $v1, 15($a2)
        lwr     $v1, 12($a2)
        swl     $v0, 187($a0)
        swr     $v0, 184($a0)
        swl     $v1, 191($a0)
        swr     $v1, 188($a0)
        beq     $a3, $zero, b_800F6FBC
        nop
        lwl     $v0, 3($a3)
        lwr     $v0, 0($a3)
        lwl     $v1, 7($a3)
        lwr     $v1, 4($a3)
        swl     $v0, 195($a0)
        swr     $v0, 192($a0)
        swl     $v1, 199($a0)
        j       b_800F6FD4
        swr     $v1, 196($a0)
b_800F6FBC:  # the default parameter
        lui     $a3, 0x801B
        addiu   $a3, $a3, 0x3408
        lw      $v0, 0($a3)
        lw      $v1, 4($a3)
        sw      $v0, 192($a0)
        sw      $v1, 196($a0)
b_800F6FD4:
        jr      $ra
        addiu   $sp, $sp, 16
