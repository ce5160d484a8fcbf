# The guest code of the player state clear, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/state_clear.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EE330
func_800EE330:
        addiu   $sp, $sp, -32
        sw      $s0, 24($sp)
        sw      $ra, 28($sp)
        addu    $s0, $a0, $zero
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $v1, 0x8018
        addiu   $v1, $v1, -0x06A8
        addu    $v0, $v0, $v1
        sh      $zero, 1070($v0)
        sh      $zero, 1072($v0)
        sh      $zero, 1074($v0)
        sh      $zero, 1076($v0)
        sh      $zero, 1078($v0)
        sh      $zero, 1080($v0)
        sh      $zero, 1372($v0)
        sh      $zero, 1380($v0)
        jal     0x801E23E0
        sh      $zero, 1378($v0)
b_800EE390:
        addiu   $v0, $zero, 127
        sw      $v0, 16($sp)
        addu    $a0, $s0, $zero
        addiu   $a1, $zero, 118
        addiu   $a2, $zero, 60
        jal     0x800E425C
        addiu   $a3, $zero, 127
b_800EE3AC:
        addu    $a0, $s0, $zero
        jal     0x800E501C
        addiu   $a1, $zero, 10
b_800EE3B8:
        lw      $ra, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32
