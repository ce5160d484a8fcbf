# The guest code of the stage music choice, the ambient effect and the sound fade-in, rebuilt from their interfaces and algorithm, as the translation in translated/game/stage_frame/stage_sound.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E6724
func_800E6724:
        addiu   $sp, $sp, -24
        lui     $v1, 0x8014
        lw      $v1, -0x42E0($v1)
        addiu   $v0, $zero, 1
        sw      $ra, 16($sp)
        bne     $v1, $v0, b_800E677C
        nop
b_800E6740:
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)
        nop
        addiu   $v1, $zero, 12
        beq     $v0, $v1, b_800E679C
        addiu   $v0, $zero, 8
b_800E6758:
        lui     $v0, 0x8018
        lw      $v0, 0x042C($v0)
        nop
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, -0x288C($at)
        j       b_800E679C
        nop
b_800E677C:
        jal     0x801282BC
        nop
b_800E6784:
        bgez    $v0, b_800E6790
        addu    $v1, $v0, $zero
b_800E678C:
        addiu   $v1, $v0, 7
b_800E6790:
        sra     $v1, $v1, 3
        sll     $v1, $v1, 3
        subu    $v0, $v0, $v1
b_800E679C:
        lui     $at, 0x8014
        sw      $v0, -0x4618($at)
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
        .org    0x2A4		# 0x800E69C8
func_800E69C8:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x8014
        lw      $v1, -0x4760($v1)
        nop
        addiu   $v1, $v1, 1
        lui     $at, 0x8014
        sw      $v1, -0x4760($at)
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)
        addiu   $a1, $zero, 2
        beq     $v0, $a1, b_800E6A14
        nop
b_800E69FC:
        addiu   $a1, $zero, 11
        bne     $v0, $a1, b_800E6A44
        nop
b_800E6A08:
        slti    $v0, $v1, 31
        j       b_800E6A20
        addiu   $a0, $zero, 61
b_800E6A14:
        slti    $v0, $v1, 46
        addiu   $a0, $zero, 59
        nop
b_800E6A20:
        bne     $v0, $zero, b_800E6A44
        addiu   $a1, $zero, 60
b_800E6A28:
        addiu   $a2, $zero, 127
        addiu   $a3, $zero, 127
        lui     $at, 0x8014
        sw      $zero, -0x4760($at)
        jal     0x800E40F8
        nop
b_800E6A40:
        nop
b_800E6A44:
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
func_800E6A54:
        addiu   $sp, $sp, -32
        lui     $v1, 0x8014
        lw      $v1, -0x4744($v1)
        nop
        slti    $v0, $v1, 95
        beq     $v0, $zero, b_800E6AEC
        sw      $ra, 24($sp)
b_800E6A70:
        addiu   $v1, $v1, 2
        lui     $at, 0x8014
        sw      $v1, -0x4744($at)
        slti    $v0, $v1, 95
        bne     $v0, $zero, b_800E6A8C
        addiu   $v0, $zero, 95
b_800E6A88:
        sw      $v0, -0x4744($at)
b_800E6A8C:
        lui     $a3, 0x8014
        lw      $a3, -0x4744($a3)
        addu    $a0, $zero, $zero
        addiu   $a1, $zero, 100
        addiu   $a2, $zero, 60
        jal     0x800E4478
        sw      $a3, 16($sp)
b_800E6AA8:
        jal     0x800E3570
        addiu   $a0, $zero, 1
b_800E6AB0:
        addiu   $a0, $zero, 1
        addiu   $a2, $zero, 60
        beq     $v0, $zero, b_800E6AD4
        addiu   $a1, $zero, 100
b_800E6AC0:
        lui     $a3, 0x8014
        lw      $a3, -0x4744($a3)
        nop
        j       b_800E6ADC
        nop
b_800E6AD4:
        addiu   $a1, $zero, 135
        addiu   $a3, $zero, 127
b_800E6ADC:
        jal     0x800E4478
        sw      $a3, 16($sp)
b_800E6AE4:
        nop
        nop
b_800E6AEC:
        lw      $ra, 24($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 32
