# The 3D library's transform loader, the three compositions, the product into
# the second operand, the matrix prints and the projection-distance setter,
# 0x80112E98-0x801135D7, as translated/game/graphics/graphics_compose.cpp
# reads them; linked at 0x80112E98.
        .set noreorder
        .set noat
        .text
func_80112E98:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x8010BBEC
        sw $a0, 24($sp)
        lw $a0, 24($sp)
        jal 0x8011258C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24

        .org 0x80112F88 - 0x80112E98
func_80112F88:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addiu $a1, $a1, 20
        jal 0x8010B75C
        addiu $a2, $a2, 20
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        jal 0x8010B4EC
        addu $a2, $s2, $zero
        lw $v0, 20($s2)
        lw $v1, 20($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 20($s2)
        lw $v0, 24($s2)
        lw $v1, 24($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 24($s2)
        lw $v0, 28($s2)
        lw $v1, 28($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 28($s2)
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_80113018:
        addiu $sp, $sp, -40
        sw $s0, 28($sp)
        sw $s1, 32($sp)
        sw $ra, 36($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addiu $a1, $a1, 20
        jal 0x8010B75C
        addiu $a2, $sp, 16
        addu $a0, $s0, $zero
        jal 0x8011330C
        addu $a1, $s1, $zero
        lw $v0, 16($sp)
        lw $v1, 20($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 20($s1)
        lw $v0, 20($sp)
        lw $v1, 24($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 24($s1)
        lw $v0, 24($sp)
        lw $v1, 28($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 28($s1)
        lw $ra, 36($sp)
        lw $s1, 32($sp)
        lw $s0, 28($sp)
        jr $ra
        addiu $sp, $sp, 40
func_80113098:
        addiu $sp, $sp, -40
        sw $s0, 28($sp)
        sw $s1, 32($sp)
        sw $ra, 36($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addiu $a1, $a1, 20
        jal 0x8010B75C
        addiu $a2, $sp, 16
        addu $a0, $s0, $zero
        jal 0x8010B8EC
        addu $a1, $s1, $zero
        lw $v0, 16($sp)
        lw $v1, 20($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 20($s0)
        lw $v0, 20($sp)
        lw $v1, 24($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 24($s0)
        lw $v0, 24($sp)
        lw $v1, 28($s0)
        nop
        addu $v0, $v0, $v1
        sw $v0, 28($s0)
        lw $ra, 36($sp)
        lw $s1, 32($sp)
        lw $s0, 28($sp)
        jr $ra
        addiu $sp, $sp, 40
func_80113118:
        addiu $sp, $sp, -48
        sw $s0, 40($sp)
        sw $ra, 44($sp)
        addu $s0, $a0, $zero
        lh $a1, 0($s0)
        lh $a2, 2($s0)
        lh $a3, 4($s0)
        lh $t0, 6($s0)
        lh $t1, 8($s0)
        lh $t2, 10($s0)
        lh $t3, 12($s0)
        lh $t4, 14($s0)
        lh $t5, 16($s0)
        nop
        sw $t5, 36($sp)
        sw $t0, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        sw $t3, 28($sp)
        sw $t4, 32($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2908
        lw $s0, 40($sp)
        lw $ra, 44($sp)
        nop
        jr $ra
        addiu $sp, $sp, 48
func_80113188:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $a1, 20($a0)
        lw $a2, 24($a0)
        lw $a3, 28($a0)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x292C
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24

        .org 0x8011330C - 0x80112E98
func_8011330C:
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lhu $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 12($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 2($a1)
        lw $t1, 8($a1)
        lh $t2, 14($a1)
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        mfc2 $t3, $9
        mfc2 $t4, $10
        mfc2 $t5, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 4($a1)
        lw $t1, 8($a1)
        lw $t2, 16($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mfc2 $t6, $9
        mfc2 $t7, $10
        mfc2 $t8, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        andi $t3, $t3, 0xFFFF
        sll $t6, $t6, 16
        or $t6, $t6, $t3
        sw $t6, 0($a1)
        andi $t5, $t5, 0xFFFF
        sll $t8, $t8, 16
        or $t8, $t8, $t5
        sw $t8, 12($a1)
        mfc2 $t0, $9
        mfc2 $t1, $10
        andi $t0, $t0, 0xFFFF
        sll $t4, $t4, 16
        or $t0, $t0, $t4
        sw $t0, 4($a1)
        andi $t7, $t7, 0xFFFF
        sll $t1, $t1, 16
        or $t1, $t1, $t7
        sw $t1, 8($a1)
        swc2 $11, 16($a1)
        addu $v0, $a1, $zero
        jr $ra
        nop

        .org 0x801135AC - 0x80112E98
func_801135AC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801135CC
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
func_801135CC:
        ctc2 $a0, $26
        jr $ra
        nop
