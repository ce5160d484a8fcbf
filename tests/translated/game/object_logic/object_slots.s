# The guest code of the kind count, the kind removal and the removal, rebuilt from their blocks, calls and algorithm, as the translation in translated/game/object_logic/object_slots.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6070
func_800F6070:
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 3
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 4
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 4
        lui     $at, 0x8018
        addiu   $at, $at, 0x0ED8
        addu    $a2, $v0, $at
        addu    $v1, $zero, $zero
        addu    $t0, $zero, $zero
        addiu   $a3, $zero, 28
b_800F60A4:  # slot t0 at a2
        lh      $v0, 0($a2)
        nop
        bne     $v0, $a1, b_800F60D4
        nop
        lh      $v0, 8($a2)
        nop
        bltz    $v0, b_800F60CC
        nop
        j       b_800F60D4
        addiu   $v1, $v1, 1
b_800F60CC:
        addiu   $v0, $zero, 5
        sb      $v0, 134($a2)
b_800F60D4:
        addiu   $t0, $t0, 1
        slt     $v0, $t0, $a3
        bne     $v0, $zero, b_800F60A4
        addiu   $a2, $a2, 228
        addu    $v0, $v1, $zero
        jr      $ra
        nop
        .org    0x80		# 0x800F60F0
func_800F60F0:
        addiu   $sp, $sp, -40
        sw      $s4, 32($sp)
        addu    $s4, $a2, $zero
        sw      $s3, 28($sp)
        addu    $s3, $a1, $zero
        sw      $s2, 24($sp)
        addu    $s2, $zero, $zero
        sw      $s1, 20($sp)
        addu    $s1, $zero, $zero
        sw      $s0, 16($sp)
        sw      $ra, 36($sp)
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 3
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 4
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 4
        lui     $at, 0x8018
        addiu   $at, $at, 0x0ED8
        addu    $s0, $v0, $at
b_800F6144:
        lh      $v0, 0($s0)
        nop
        bne     $v0, $s3, b_800F617C
        nop
        lbu     $v0, 10($s0)
        nop
        and     $v0, $v0, $s4
        beq     $v0, $zero, b_800F6178
        nop
        jal     func_800F61B0
        addu    $a0, $s0, $zero
        j       b_800F617C
        nop
b_800F6178:
        addiu   $s2, $s2, 1
b_800F617C:
        addiu   $s1, $s1, 1
        slti    $v0, $s1, 28
        bne     $v0, $zero, b_800F6144
        addiu   $s0, $s0, 228
        addu    $v0, $s2, $zero
        lw      $ra, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0x140		# 0x800F61B0
func_800F61B0:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        sw      $ra, 20($sp)
        lw      $v0, 12($a0)
        nop
        lbu     $v0, 5($v0)
        nop
        beq     $v0, $zero, b_800F61E0
        nop
        jal     0x801D949C
        addu    $a0, $s0, $zero
b_800F61E0:
        sh      $zero, 0($s0)
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
