        .set noreorder
        .set noat
        .text
# Immediate upload to VRAM: wait for an idle channel and a ready GPU, hand the
# channel's completion to the one-shot callback, call the driver slot.
        .org 0x0
func_80124B50:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2EBC
        jal 0x80122390
        addu $a1, $s0, $zero
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x8014
        lw $a0, -0x59D0($v1)
        addiu $v0, $v0, 240
        sw $v0, -0x59A8($v1)
        sw $zero, -0x59A4($v1)
        lw $v0, 0($a0)
L4B50_test:
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, L4B50_check
        lui $v1, 0x8014
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, L4B50_go
        nop
L4B50_check:
        jal 0x8012496C
        nop
        bne $v0, $zero, L4B50_out
        addiu $v0, $zero, -1
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        b L4B50_test
        nop
L4B50_go:
        addiu $a0, $zero, 2
        lui $a1, 0x8012
        jal 0x8010635C
        addiu $a1, $a1, 0x4F68
        lui $v0, 0x8014
        lw $v0, -0x5AEC($v0)
        addu $a0, $s0, $zero
        lw $v0, 32($v0)
        addu $a1, $s1, $zero
        jalr $v0
        nop
        addu $v0, $zero, $zero
L4B50_out:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Immediate download from VRAM: wait for an idle channel and a ready GPU, hand the
# channel's completion to the one-shot callback, call the driver slot.
        .org 0xEC
func_80124C3C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2DE0
        jal 0x80122390
        addu $a1, $s0, $zero
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x8014
        lw $a0, -0x59D0($v1)
        addiu $v0, $v0, 240
        sw $v0, -0x59A8($v1)
        sw $zero, -0x59A4($v1)
        lw $v0, 0($a0)
L4C3C_test:
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, L4C3C_check
        lui $v1, 0x8014
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, L4C3C_go
        nop
L4C3C_check:
        jal 0x8012496C
        nop
        bne $v0, $zero, L4C3C_out
        addiu $v0, $zero, -1
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        b L4C3C_test
        nop
L4C3C_go:
        addiu $a0, $zero, 2
        lui $a1, 0x8012
        jal 0x8010635C
        addiu $a1, $a1, 0x4F68
        lui $v0, 0x8014
        lw $v0, -0x5AEC($v0)
        addu $a0, $s0, $zero
        lw $v0, 28($v0)
        addu $a1, $s1, $zero
        jalr $v0
        nop
        addu $v0, $zero, $zero
L4C3C_out:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Immediate VRAM copy through the copy packet; a zero width or height
# gives -1 after the callback is handed over.
        .org 0x1D8
func_80124D28:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a0, $zero
        addu $s2, $a1, $zero
        addu $s1, $a2, $zero
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2DEC
        jal 0x80122390
        addu $a1, $s0, $zero
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x8014
        lw $a0, -0x59D0($v1)
        addiu $v0, $v0, 240
        sw $v0, -0x59A8($v1)
        sw $zero, -0x59A4($v1)
        lw $v0, 0($a0)
L4D28_test:
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, L4D28_check
        lui $v1, 0x8014
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, L4D28_go
        nop
L4D28_check:
        jal 0x8012496C
        nop
        bne $v0, $zero, L4D28_out
        addiu $v0, $zero, -1
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        b L4D28_test
        nop
L4D28_go:
        addiu $a0, $zero, 2
        lui $a1, 0x8012
        jal 0x8010635C
        addiu $a1, $a1, 0x4F68
        lh $v0, 4($s0)
        nop
        beq $v0, $zero, L4D28_out
        addiu $v0, $zero, -1
        lh $v0, 6($s0)
        nop
        beq $v0, $zero, L4D28_out
        addiu $v0, $zero, -1
        sll $v0, $s1, 16
        andi $v1, $s2, 0xFFFF
        or $v0, $v0, $v1
        lui $v1, 0x8014
        sw $v0, -0x5A40($v1)
        lw $v0, 0($s0)
        nop
        sw $v0, -0x5A44($v1)
        lw $v0, 4($s0)
        nop
        sw $v0, -0x5A3C($v1)
        lui $v0, 0x8014
        lw $v0, -0x5AEC($v0)
        lui $a0, 0x8014
        lw $v0, 24($v0)
        addiu $a0, $a0, -0x5A4C
        jalr $v0
        nop
        addu $v0, $zero, $zero
L4D28_out:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Immediate list send, with a trace line from trace level 2.
        .org 0x31C
func_80124E6C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        lui $v0, 0x8014
        lbu $v0, -0x5AE2($v0)
        addu $s0, $a0, $zero
        sltiu $v0, $v0, 2
        bne $v0, $zero, L4E6C_wait
        nop
        lui $v0, 0x8014
        lw $v0, -0x5AE8($v0)
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2E28
        jalr $v0
        addu $a1, $s0, $zero
L4E6C_wait:
        jal 0x801060EC
        addiu $a0, $zero, -1
        lui $v1, 0x8014
        lw $a0, -0x59D0($v1)
        addiu $v0, $v0, 240
        sw $v0, -0x59A8($v1)
        sw $zero, -0x59A4($v1)
        lw $v0, 0($a0)
L4E6C_test:
        lui $at, 0x0100
        and $v0, $v0, $at
        bne $v0, $zero, L4E6C_check
        lui $v1, 0x8014
        lw $v0, -0x59DC($v1)
        nop
        lw $v0, 0($v0)
        lui $at, 0x0400
        and $v0, $v0, $at
        bne $v0, $zero, L4E6C_go
        nop
L4E6C_check:
        jal 0x8012496C
        nop
        bne $v0, $zero, L4E6C_out
        addiu $v0, $zero, -1
        lui $v1, 0x8014
        lw $v0, -0x59D0($v1)
        nop
        lw $v0, 0($v0)
        b L4E6C_test
        nop
L4E6C_go:
        addiu $a0, $zero, 2
        lui $a1, 0x8012
        jal 0x8010635C
        addiu $a1, $a1, 0x4F68
        lui $v0, 0x8014
        lw $v0, -0x5AEC($v0)
        addu $a0, $s0, $zero
        lw $v0, 24($v0)
        nop
        jalr $v0
        nop
        addu $v0, $zero, $zero
L4E6C_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# One-shot completion of an immediate transfer: give DMA 2 back to the
# queue runner.
        .org 0x418
func_80124F68:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addiu $a0, $zero, 2
        lui $a1, 0x8012
        jal 0x8010635C
        addiu $a1, $a1, 0x444C
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
