# The guest code of translated/game/play_clock/play_clock.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800FB2D4
func_800FB2D4:
b_800FB2D4:
        lui $v0, 0x801A
        addiu $v0, $v0, 0x7E30
        sw $zero, 0($v0)
        sw $zero, 4($v0)
        sw $zero, 8($v0)
        jr $ra
        sw $zero, 12($v0)
        .org    0x1C		# 0x800FB2F0
func_800FB2F0:
b_800FB2F0:
        lui $a2, 0x801A
        addiu $a2, $a2, 0x7E30
        lui $t0, 0x8888
        ori $t0, $t0, 0x8889
        lw $v1, 12($a2)
        addiu $v1, $v1, 1
        multu $v1, $t0
        mfhi $a0
        srl $a0, $a0, 4
        sll $v0, $a0, 4
        subu $v0, $v0, $a0
        sll $v0, $v0, 1
        subu $v1, $v1, $v0
        bne $v1, $zero, b_800FB3C4
        sw $v1, 12($a2)
b_800FB32C:
        lw $v1, 8($a2)
        addiu $v1, $v1, 1
        multu $v1, $t0
        mfhi $a0
        srl $a0, $a0, 5
        sll $v0, $a0, 4
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v1, $v1, $v0
        bne $v1, $zero, b_800FB3C4
        sw $v1, 8($a2)
b_800FB358:
        lw $v1, 4($a2)
        nop
        addiu $v1, $v1, 1
        multu $v1, $t0
        mfhi $a0
        srl $a0, $a0, 5
        sll $v0, $a0, 4
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v1, $v1, $v0
        bne $v1, $zero, b_800FB3C4
        sw $v1, 4($a2)
b_800FB388:
        lw $v1, 0($a2)
        lui $v0, 0x51EB
        ori $v0, $v0, 0x851F
        addiu $v1, $v1, 1
        multu $v1, $v0
        mfhi $a0
        nop
        srl $a0, $a0, 5
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 3
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v1, $v1, $v0
        sw $v1, 0($a2)
b_800FB3C4:
        jr $ra
        nop
