# The guest code of the default handler's reaction level, rebuilt from its resume point and algorithm, as the translation in translated/game/player_motion/pair_default_level.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F0780
func_800F0780:
        lbu     $v1, 5($a0)
        addiu   $v0, $zero, 7
        beq     $v1, $v0, func_800F0798
        lui     $v0, 0x8018
b_800F0790:
        jr      $ra
        addiu   $v0, $zero, 100
func_800F0798:
        sll     $v1, $a1, 1
        addu    $v1, $v1, $a1
        sll     $v1, $v1, 2
        subu    $v1, $v1, $a1
        sll     $v1, $v1, 2
        subu    $v1, $v1, $a1
        sll     $v1, $v1, 6
        addiu   $v0, $v0, -1704
        addu    $v1, $v1, $v0
        addiu   $v0, $zero, 60
        sh      $v0, 1542($v1)
        jr      $ra
        addiu   $v0, $zero, -1
