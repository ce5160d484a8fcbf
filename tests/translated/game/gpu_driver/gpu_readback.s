        .set noreorder
        .set noat
        .text
# VRAM to RAM: the clamped size goes back into the rectangle, the first
# words by GPUREAD, whole 16-word blocks by DMA 2 (not waited for).
        .org 0x0
func_80123E08:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s0, $a0, $zero
        jal 0x80124938
        addu $s1, $a1, $zero
        lh $v0, 4($s0)
        lui $v1, 0x8014
        lhu $v1, -0x5AE0($v1)
        bgez $v0, Ld_w1
        nop
        addu $v0, $zero, $zero
Ld_w1:
        slt $at, $v1, $v0
        beq $at, $zero, Ld_w2
        nop
        addu $v0, $v1, $zero
Ld_w2:
        sh $v0, 4($s0)
        addu $s2, $v0, $zero
        lh $v0, 6($s0)
        lui $v1, 0x8014
        lhu $v1, -0x5ADE($v1)
        bgez $v0, Ld_h1
        nop
        addu $v0, $zero, $zero
Ld_h1:
        slt $at, $v1, $v0
        beq $at, $zero, Ld_h2
        nop
        addu $v0, $v1, $zero
Ld_h2:
        sh $v0, 6($s0)
        mult $s2, $v0
        mflo $v0
        addiu $v0, $v0, 1
        srl $at, $v0, 31
        addu $v0, $v0, $at
        sra $v0, $v0, 1
        bgtz $v0, Ld_go
        sra $s3, $v0, 4
        b Ld_out
        addiu $v0, $zero, -1
Ld_go:
        sll $at, $s3, 4
        subu $s2, $v0, $at
Ld_w26:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        nop
        lw $v0, 0($v1)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, Ld_r26
        nop
        jal 0x8012496C
        nop
        beq $v0, $zero, Ld_w26
        nop
        b Ld_out
        addiu $v0, $zero, -1
Ld_r26:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59E0($v1)
        lui $v0, 0x0100
        sw $v0, 0($v1)
        lui $v0, 0xC000
        sw $v0, 0($v1)
        lw $v0, 0($s0)
        nop
        sw $v0, 0($v1)
        lw $v0, 4($s0)
        nop
        sw $v0, 0($v1)
Ld_w27:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        nop
        lw $v0, 0($v1)
        lui $at, 0x0800
        and $v0, $v0, $at
        bne $v0, $zero, Ld_r27
        nop
        jal 0x8012496C
        nop
        beq $v0, $zero, Ld_w27
        nop
        b Ld_out
        addiu $v0, $zero, -1
Ld_r27:
        beq $s2, $zero, Ld_dma
        nop
        lui $v1, 0x8014
        lw $v1, -0x59E0($v1)
        addiu $s2, $s2, -1
Ld_read:
        lw $v0, 0($v1)
        addiu $s1, $s1, 4
        sw $v0, -4($s1)
        bne $s2, $zero, Ld_read
        addiu $s2, $s2, -1
Ld_dma:
        beq $s3, $zero, Ld_zero
        nop
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        ori $v0, $v0, 3
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D8($v1)
        sll $v0, $s3, 16
        sw $s1, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D4($v1)
        ori $v0, $v0, 16
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D0($v1)
        lui $v0, 0x0100
        ori $v0, $v0, 0x200
        sw $v0, 0($v1)
Ld_zero:
        addu $v0, $zero, $zero
Ld_out:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
# Control word to GP1, its low byte kept by command number.
        .org 0x280
func_80124088:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        srl $v0, $a0, 24
        sw $a0, 0($v1)
        lui $at, 0x801B
        addu $at, $at, $v0
        sb $a0, 0x1350($at)
        jr $ra
        nop
# The kept byte of a control command.
        .org 0x2A4
func_801240AC:
        lui $at, 0x801B
        addu $at, $at, $a0
        lbu $v0, 0x1350($at)
        jr $ra
        nop
# Words to GP0 by the CPU, DMA direction off first.
        .org 0x2B8
func_801240C0:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        sw $v0, 0($v1)
        beq $a1, $zero, Ls_done
        addiu $a1, $a1, -1
        lui $v1, 0x8014
        lw $v1, -0x59E0($v1)
        nop
Ls_loop:
        lw $v0, 0($a0)
        addiu $a0, $a0, 4
        sw $v0, 0($v1)
        bne $a1, $zero, Ls_loop
        addiu $a1, $a1, -1
Ls_done:
        jr $ra
        addu $v0, $zero, $zero
# Start a linked-list DMA 2 at a0; not waited for.
        .org 0x2F8
func_80124100:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x0400
        ori $v0, $v0, 2
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D8($v1)
        lui $v0, 0x0100
        sw $a0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D4($v1)
        nop
        sw $zero, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59D0($v1)
        ori $v0, $v0, 0x401
        jr $ra
        sw $v0, 0($v1)
# GPU information item a0, 24 bits.
        .org 0x340
func_80124148:
        lui $v1, 0x8014
        lw $v1, -0x59DC($v1)
        lui $v0, 0x1000
        or $v0, $a0, $v0
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59E0($v1)
        lui $at, 0xFF
        lw $v0, 0($v1)
        ori $at, $at, 0xFFFF
        jr $ra
        and $v0, $v0, $at
