# The guest code of the object event routine and the limited step, rebuilt from their blocks, calls and algorithm, as the translation in translated/game/object_logic/object_events.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6394
func_800F6394:
        addiu   $sp, $sp, -40
        sw      $s4, 32($sp)
        lw      $s4, 56($sp)
        sw      $s3, 28($sp)
        addu    $s3, $a3, $zero
        sw      $s2, 24($sp)
        addu    $s2, $a2, $zero
        sw      $s1, 20($sp)
        addu    $s1, $a1, $zero
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        beq     $v0, $zero, b_800F63FC
        sw      $ra, 36($sp)
        addiu   $v0, $s1, -14
        sltiu   $v1, $v0, 11
        beq     $v1, $zero, b_800F63FC
        sll     $v0, $v0, 2
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lw      $v0, 0x0BCC($at)
        nop
        beq     $v0, $zero, b_800F63FC
        nop
        addu    $a0, $s0, $zero
        jalr    $v0
        addu    $a1, $s3, $zero
b_800F63FC:
        addu    $a0, $s0, $zero
        jal     0x800F6488
        addiu   $a1, $zero, 8
        slti    $v0, $s1, 14
        bne     $v0, $zero, b_800F6464
        slti    $v0, $s1, 16
        bne     $v0, $zero, b_800F6450
        addiu   $v0, $zero, 18
        bne     $s1, $v0, b_800F6464
        nop
        addu    $a0, $s2, $zero
        addu    $a1, $s0, $zero
        jal     0x801C8358
        nop
        addiu   $a0, $zero, 18
        addu    $a1, $s2, $zero
        addu    $a2, $s3, $zero
        jal     0x801C4644
        addiu   $a3, $s0, 200
        j       b_800F6468
        nop
b_800F6450:  # kinds 14 and 15
        bne     $s4, $zero, b_800F6464
        nop
        addu    $a0, $s2, $zero
        jal     0x801C8358
        addu    $a1, $s0, $zero
b_800F6464:
        addu    $v0, $zero, $zero
b_800F6468:
        lw      $ra, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0x544		# 0x800F68D8
func_800F68D8:
        addiu   $sp, $sp, -56
        sw      $s3, 44($sp)
        addu    $s3, $a3, $zero
        sw      $s2, 40($sp)
        addu    $s2, $a2, $zero
        sw      $s1, 36($sp)
        addu    $s1, $a1, $zero
        sw      $s0, 32($sp)
        sw      $ra, 48($sp)
        addu    $a2, $zero, $zero
        jal     0x801D54D4
        addiu   $a3, $sp, 16
        slt     $v1, $s2, $v0
        beq     $v1, $zero, b_800F691C
        addu    $s0, $v0, $zero
        j       b_800F692C
        addu    $s0, $s2, $zero
b_800F691C:
        slt     $v1, $s0, $s3
        beq     $v1, $zero, b_800F692C
        nop
        sra     $s0, $s0, 1
b_800F692C:  # s0 = n
        addiu   $a0, $sp, 16
        addu    $a1, $s0, $zero
        jal     0x801D5584
        addiu   $a2, $sp, 16
        lw      $v0, 16($sp)
        lw      $v1, 0($s1)
        nop
        addu    $v1, $v1, $v0
        sw      $v1, 0($s1)
        lw      $v0, 20($sp)
        lw      $v1, 4($s1)
        nop
        addu    $v1, $v1, $v0
        sw      $v1, 4($s1)
        lw      $a0, 24($sp)
        lw      $v1, 8($s1)
        addu    $v0, $s0, $zero
        addu    $v1, $v1, $a0
        sw      $v1, 8($s1)
        lw      $ra, 48($sp)
        lw      $s3, 44($sp)
        lw      $s2, 40($sp)
        lw      $s1, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 56
