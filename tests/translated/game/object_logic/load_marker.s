# The guest code of the load-buffer marker, rebuilt from its blocks, continuations and algorithm, as the translation in translated/game/object_logic/load_marker.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F53D8
func_800F53D8:
        lui     $a2, 0x8013
        addiu   $a2, $a2, 0x0BBC
        lui     $a1, 0x800D
        addiu   $a1, $a1, -0x2000
        addu    $a0, $zero, $zero
b_800F53EC:
        lw      $v0, 0($a2)
        addiu   $a0, $a0, 1
        sw      $v0, 0($a1)
        addiu   $a2, $a2, 4
        slti    $v1, $a0, 4
        bne     $v1, $zero, b_800F53EC
        addiu   $a1, $a1, 4
        addiu   $v0, $zero, 1
        lui     $at, 0x8014
        jr      $ra
        sw      $v0, -0x43F0($at)
        .org    0x40		# 0x800F5418
func_800F5418:
        addu    $a0, $zero, $zero
        lui     $a1, 0x800D
        addiu   $a1, $a1, -0x2000
        lui     $a2, 0x8013
        addiu   $a2, $a2, 0x0BBC
        .org    0x54		# 0x800F542C
func_800F542C:
        lw      $v0, 0($a2)
        lw      $v1, 0($a1)
        addiu   $a0, $a0, 1
        beq     $v0, $v1, func_800F544C
        lui     $at, 0x8014
        sw      $zero, -0x43F0($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x74		# 0x800F544C
func_800F544C:
        addiu   $a1, $a1, 4
        slti    $v0, $a0, 4
        bne     $v0, $zero, func_800F542C
        addiu   $a2, $a2, 4
        addiu   $v0, $zero, 1
        lui     $at, 0x8014
        jr      $ra
        sw      $v0, -0x43F0($at)
