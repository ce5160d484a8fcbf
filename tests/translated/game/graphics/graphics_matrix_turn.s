# The 3D library's z-rotation by an angle in 1/4096 degree and the column
# scale of a matrix, 0x80113C8C-0x80113D3F and 0x80113D4C-0x80113E6B, as
# translated/game/graphics/graphics_matrix_turn.cpp reads them; linked at
# 0x80113C8C.
        .set noreorder
        .set noat
        .text
func_80113C8C:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        sw $s1, 52($sp)
        sw $s2, 56($sp)
        sw $ra, 60($sp)
        addu $s0, $a0, $zero
        addu $s2, $a1, $zero
        lui $v0, 0xB60B
        ori $v0, $v0, 0x60B7
        mult $a1, $v0
        sra $v1, $a1, 31
        mfhi $v0
        addu $v0, $v0, $a1
        sra $v0, $v0, 8
        subu $s1, $v0, $v1              # a1 / 360
        jal 0x8010AF5C
        addu $a0, $s1, $zero
        addu $a0, $s1, $zero
        jal 0x8010AE8C
        addu $s1, $v0, $zero            # the cosine
        beq $s2, $zero, .Lturned
        nop
        subu $v1, $zero, $v0
        sh $s1, 16($sp)
        sh $v1, 18($sp)
        sh $zero, 20($sp)
        sh $v0, 22($sp)
        sh $s1, 24($sp)
        sh $zero, 26($sp)
        sh $zero, 28($sp)
        sh $zero, 30($sp)
        addiu $v0, $zero, 4096
        sh $v0, 32($sp)
        sw $zero, 36($sp)
        sw $zero, 40($sp)
        sw $zero, 44($sp)
        addu $a0, $s0, $zero
        jal 0x8010B8EC
        addiu $a1, $sp, 16
.Lturned:
        lw $ra, 60($sp)
        lw $s2, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x80113D4C - 0x80113C8C
func_80113D4C:
        sll $t0, $a1, 16
        sra $t0, $t0, 16
        addiu $at, $zero, 4096
        beq $t0, $at, .Lcolumn1
        addu $v0, $zero, $zero
        lh $t1, 0($a0)
        lh $t2, 6($a0)
        lh $t3, 12($a0)
        mult $t1, $t0
        mflo $t1
        nop
        nop
        mult $t2, $t0
        sra $t1, $t1, 12
        sh $t1, 0($a0)
        mflo $t2
        nop
        mult $t3, $t0
        sra $t2, $t2, 12
        sh $t2, 6($a0)
        mflo $t3
        addiu $v0, $zero, 1
        sra $t3, $t3, 12
        sh $t3, 12($a0)
.Lcolumn1:                              # the third factor is formed in the slot
        sll $t4, $a2, 16
        sra $t4, $t4, 16
        beq $t4, $at, .Lcolumn2
        sll $t0, $a3, 16
        lh $t1, 2($a0)
        lh $t2, 8($a0)
        lh $t3, 14($a0)
        mult $t1, $t4
        mflo $t1
        nop
        nop
        mult $t2, $t4
        sra $t1, $t1, 12
        sh $t1, 2($a0)
        mflo $t2
        nop
        nop
        mult $t3, $t4
        sra $t2, $t2, 12
        sh $t2, 8($a0)
        mflo $t3
        addiu $v0, $zero, 1
        sra $t3, $t3, 12
        sh $t3, 14($a0)
.Lcolumn2:
        sra $t0, $t0, 16
        beq $t0, $at, .Ldone
        nop
        lh $t1, 4($a0)
        lh $t2, 10($a0)
        lh $t3, 16($a0)
        mult $t1, $t0
        mflo $t1
        nop
        nop
        mult $t2, $t0
        sra $t1, $t1, 12
        sh $t1, 4($a0)
        mflo $t2
        nop
        mult $t3, $t0
        sra $t2, $t2, 12
        sh $t2, 10($a0)
        mflo $t3
        addiu $v0, $zero, 1
        sra $t3, $t3, 12
        sh $t3, 16($a0)
.Ldone:
        jr $ra
        nop
