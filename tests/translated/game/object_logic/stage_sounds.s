# The guest code of the stage-sound helper, the voice stop and the fixed stage sound, rebuilt from their blocks, calls and algorithm, as the translation in translated/game/object_logic/stage_sounds.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6278
func_800F6278:
        addiu   $sp, $sp, -40
        sw      $ra, 32($sp)
        sll     $a0, $a0, 16
        sra     $a0, $a0, 16
        sltiu   $v0, $a0, 38
        beq     $v0, $zero, b_800F6358
        addiu   $v0, $zero, -1
        sll     $v1, $a0, 2
        lui     $at, 0x8018
        addu    $at, $at, $a0
        lbu     $t0, 0x4830($at)
        lui     $at, 0x8013
        addiu   $at, $at, 0x0B1C
        addu    $at, $at, $v1
        lbu     $t1, 2($at)
        lui     $v0, 0x8014
        lw      $v1, -0x470C($v0)
        nop
        beq     $v1, $zero, b_800F6358
        addiu   $v0, $zero, -1
        lui     $v1, 0x8018
        lw      $v1, -0x6A4($v1)
        nop
        slti    $v1, $v1, 90
        beq     $v1, $zero, b_800F6358
        nop
        lui     $v1, 0x8018
        lw      $v1, 0x41C($v1)
        nop
        slti    $v1, $v1, 90
        beq     $v1, $zero, b_800F6358
        nop
        sll     $v0, $a3, 16
        sra     $v0, $v0, 16
        srl     $v1, $v0, 31
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 1
        sw      $v0, 20($sp)
        lw      $v0, 56($sp)
        nop
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        srl     $v1, $v0, 31
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 1
        sw      $v0, 24($sp)
        sw      $zero, 16($sp)
        sll     $a3, $a2, 16
        sra     $a3, $a3, 16
        sll     $a2, $a1, 16
        sra     $a2, $a2, 16
        addu    $a1, $t1, $zero
        jal     0x80101D3C
        addu    $a0, $t0, $zero
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
b_800F6358:
        lw      $ra, 32($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0xF0		# 0x800F6368
func_800F6368:
        addiu   $sp, $sp, -24
        sll     $a0, $a0, 16
        sw      $ra, 16($sp)
        jal     0x80102524
        sra     $a0, $a0, 16
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x618		# 0x800F6890
func_800F6890:
        addiu   $sp, $sp, -32
        sw      $ra, 24($sp)
        lbu     $v1, 0($a0)
        addiu   $v0, $zero, 18
        bne     $v1, $v0, b_800F68C8
        addu    $v0, $zero, $zero
        addiu   $v0, $zero, 127
        sw      $v0, 16($sp)
        addiu   $a0, $zero, 7
        addiu   $a1, $zero, 1
        addiu   $a2, $zero, 61
        jal     func_800F6278
        addiu   $a3, $zero, 127
        addiu   $v0, $zero, 1
b_800F68C8:
        lw      $ra, 24($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 32
