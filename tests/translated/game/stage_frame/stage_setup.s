# The guest code of the stage set-up of the player records, rebuilt from its fields and algorithm, as the translation in translated/game/stage_frame/stage_setup.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E6FC4
func_800E6FC4:
        addiu   $sp, $sp, -48
        sw      $s0, 40($sp)
        lui     $s0, 0x8018
        addiu   $s0, $s0, -0x06A8
        sw      $ra, 44($sp)
        addu    $a0, $s0, $zero
        addu    $a1, $zero, $zero
        jal     0x801282AC
        addiu   $a2, $zero, 0x1580
b_800E6FE8:
        lui     $v0, 0x8014
        lw      $v0, -0x4388($v0)
        nop
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lhu     $v1, -0x287E($at)
        lui     $at, 0x8014
        sh      $v1, -0x45B6($at)
        sll     $v0, $v1, 16
        sra     $v0, $v0, 16
        sll     $a0, $v0, 3
        lui     $at, 0x8013
        addu    $at, $at, $a0
        lh      $t0, -0x2854($at)
        lh      $t1, -0x2852($at)
        lh      $t2, -0x2850($at)
        lh      $t3, -0x284E($at)
        addiu   $a1, $zero, 2
        lui     $at, 0x8014
        sh      $a1, -0x45B4($at)
        lui     $a1, 0x8014
        lw      $a1, -0x4378($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x436C($a2)
        sw      $a1, 0x0014($s0)
        sw      $a2, 0x0AD4($s0)
        lui     $at, 0x8014
        sw      $t0, -0x47D0($at)
        lui     $at, 0x8014
        sw      $t1, -0x47C4($at)
        lui     $at, 0x8014
        sw      $t2, -0x47CC($at)
        lui     $at, 0x8014
        sw      $t3, -0x47B0($at)
        addiu   $v1, $zero, 12
        bne     $v0, $v1, b_800E7090
        nop
b_800E7080:
        sw      $zero, 0x0AD4($s0)
        addiu   $v1, $zero, 29
        lui     $at, 0x8014
        sw      $v1, -0x42F8($at)
b_800E7090:
        lui     $v0, 0x8014
        lw      $v0, -0x42EC($v0)
        nop
        srl     $v1, $v0, 31
        addu    $v1, $v0, $v1
        sra     $v1, $v1, 1
        sw      $v1, 0x0018($s0)
        andi    $v0, $v0, 1
        sw      $v0, 0x001C($s0)
        lui     $v0, 0x8014
        lw      $v0, -0x4350($v0)
        nop
        srl     $v1, $v0, 31
        addu    $v1, $v0, $v1
        sra     $v1, $v1, 1
        sw      $v1, 0x0AD8($s0)
        andi    $v0, $v0, 1
        addiu   $v1, $v0, 4
        sw      $v1, 0x0ADC($s0)
        lw      $a0, 0x0014($s0)
        lw      $a1, 0x0AD4($s0)
        lui     $v1, 0x8014
        lw      $v1, -0x42E0($v1)
        bne     $a0, $a1, b_800E7100
        nop
b_800E70F4:
        bne     $v1, $zero, b_800E7100
        addiu   $v0, $v0, 2
b_800E70FC:
        sw      $v0, 0x0ADC($s0)
b_800E7100:
        lui     $v0, 0x8014
        lw      $v0, -0x4358($v0)
        lui     $v1, 0x8014
        lw      $v1, -0x42F8($v1)
        sw      $v0, 16($sp)
        sw      $zero, 20($sp)
        sw      $v1, 24($sp)
        sw      $zero, 28($sp)
        slt     $a1, $v0, $zero
        xori    $a1, $a1, 1
        addu    $a0, $zero, $zero
        jal     0x800F5210
        addiu   $a2, $sp, 16
b_800E7134:
        lui     $v1, 0x8014
        lw      $v1, -0x42F8($v1)
        nop
        slt     $a1, $v1, $zero
        xori    $a1, $a1, 1
        addiu   $a0, $zero, 1
        jal     0x800F5210
        addiu   $a2, $sp, 24
b_800E7154:
        lui     $v0, 0x8014
        lw      $v0, -0x434C($v0)
        nop
        slti    $v1, $v0, -1
        beq     $v1, $zero, b_800E7170
        nop
b_800E716C:
        addiu   $v0, $zero, -1
b_800E7170:
        sw      $v0, 0x0020($s0)
        lui     $v0, 0x8014
        lw      $v0, -0x42E4($v0)
        nop
        slti    $v1, $v0, -1
        beq     $v1, $zero, b_800E7190
        nop
b_800E718C:
        addiu   $v0, $zero, -1
b_800E7190:
        sw      $v0, 0x0AE0($s0)
        lw      $ra, 44($sp)
        lw      $s0, 40($sp)
        jr      $ra
        addiu   $sp, $sp, 48
b_800E71A4:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
