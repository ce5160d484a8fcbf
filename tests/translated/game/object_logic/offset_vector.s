# The guest code of the clamped offset vector, rebuilt from its blocks, call and algorithm, as the translation in translated/game/object_logic/offset_vector.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F61F4
func_800F61F4:
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        addu    $s1, $a3, $zero
        sw      $s0, 16($sp)
        addu    $s0, $a2, $zero
        sw      $ra, 24($sp)
        addiu   $a0, $a0, 2012
        addiu   $a1, $a1, 2012
        addu    $a2, $zero, $zero
        jal     0x801D54D4
        addu    $a3, $zero, $zero
        sra     $v1, $v0, 2
        slti    $v0, $s0, 4097
        bne     $v0, $zero, b_800F6234
        nop
        addiu   $s0, $zero, 4096
b_800F6234:  # s0 the limit, at most 4096
        slt     $v0, $s0, $v1
        bne     $v0, $zero, b_800F6244
        addu    $a0, $s0, $zero
        addu    $a0, $v1, $zero
b_800F6244:  # a0 = m
        subu    $v0, $zero, $a0
        sh      $v0, 2($s1)
        sh      $zero, 0($s1)
        addiu   $v0, $zero, 4096
        subu    $v0, $v0, $a0
        sh      $v0, 4($s1)
        addu    $v0, $v1, $zero
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 32
