# The guest code of the players' request flags, rebuilt from their resume points, call and algorithm, as the translation in translated/game/player_motion/request_flags.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EEC08
func_800EEC08:
        lui     $v0, 0x8014
        addiu   $v0, $v0, -0x4730
        sh      $zero, 0($v0)
        sh      $zero, 2($v0)
        jr      $ra
        nop
func_800EEC20:
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        lui     $s1, 0x8014
        addiu   $s1, $s1, -0x4730
        sw      $s0, 16($sp)
        sw      $ra, 24($sp)
        addu    $s0, $zero, $zero
b_800EEC3C:
        lh      $v0, 0($s1)
        nop
        beq     $v0, $zero, b_800EEC54
        nop
b_800EEC4C:
        jal     0x801E243C
        addu    $a0, $s0, $zero
b_800EEC54:
        addiu   $s0, $s0, 1
        slti    $v0, $s0, 2
        bne     $v0, $zero, b_800EEC3C
        addiu   $s1, $s1, 2
b_800EEC64:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
