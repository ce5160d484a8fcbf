# The guest code of the active-entry pass and the entry marks, rebuilt from their blocks, calls and algorithm, as the translation in translated/game/object_logic/active_entries.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F5500
func_800F5500:
        addiu   $sp, $sp, -40
        sw      $s3, 28($sp)
        sw      $s2, 24($sp)
        sw      $s1, 20($sp)
        sw      $s0, 16($sp)
        sw      $ra, 32($sp)
        lui     $s3, 0x8014
        lh      $v0, -0x45B4($s3)
        nop
        blez    $v0, b_800F55D8
        addu    $s0, $zero, $zero
        lui     $s1, 0x8018
        addiu   $s1, $s1, -0x6A8
        lui     $s2, 0x800E
        addiu   $s2, $s2, -0x2578
b_800F553C:  # player s0, record s1
        lw      $v0, 20($s1)
        nop
        slti    $v0, $v0, 8
        beq     $v0, $zero, b_800F55C0
        nop
        lh      $v0, 2218($s1)
        nop
        beq     $v0, $zero, b_800F5568
        nop
        jal     0x801DC518
        addu    $a0, $s1, $zero
b_800F5568:
        lh      $v1, 2214($s1)
        nop
        beq     $v1, $zero, b_800F55C0
        nop
        bltz    $v1, b_800F55C0
        nop
        lw      $v0, 0x98($s2)
        sll     $t0, $v1, 2
        slt     $v0, $v1, $v0
        beq     $v0, $zero, b_800F55C0
        addu    $t0, $t0, $s2
        lw      $v0, 0($t0)
        nop
        jalr    $v0
        addu    $a0, $s0, $zero
        andi    $v1, $v0, 0xFFFF
        sh      $v1, 2216($s1)
        sll     $v0, $v1, 16
        sra     $v0, $v0, 16
        bgez    $v0, b_800F55C0
        nop
        sh      $zero, 2214($s1)
b_800F55C0:
        lh      $v0, -0x45B4($s3)
        nop
        addiu   $s0, $s0, 1
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800F553C
        addiu   $s1, $s1, 2752
b_800F55D8:
        lw      $ra, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40
        .org    0xF4		# 0x800F55F4
func_800F55F4:
        blez    $a1, b_800F5614
        addu    $v1, $zero, $zero
b_800F55FC:
        addu    $v0, $a0, $v1
        sb      $zero, 0($v0)
        addiu   $v1, $v1, 1
        slt     $v0, $v1, $a1
        bne     $v0, $zero, b_800F55FC
        nop
b_800F5614:
        lui     $a3, 0x8014
        lh      $v0, -0x45B4($a3)
        nop
        blez    $v0, b_800F569C
        addu    $a2, $zero, $zero
b_800F5628:  # player a2
        sll     $v0, $a2, 1
        addu    $v0, $v0, $a2
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a2
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a2
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $t1, $v0, $at
        lh      $v0, 2206($t1)
        nop
        beq     $v0, $zero, b_800F5684
        nop
        lh      $v1, 2210($t1)
        nop
        sltiu   $v0, $v1, 38
        beq     $v0, $zero, b_800F5684
        slt     $v0, $v1, $a1
        beq     $v0, $zero, b_800F5684
        addu    $v0, $a0, $v1
        addiu   $t0, $zero, 1
        sb      $t0, 0($v0)
b_800F5684:
        addiu   $a2, $a2, 1
        lh      $v0, -0x45B4($a3)
        nop
        slt     $v0, $a2, $v0
        bne     $v0, $zero, b_800F5628
        nop
b_800F569C:
        jr      $ra
        nop
