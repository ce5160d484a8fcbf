        .set noreorder
        .set noat
        .text
# The start and the resume, 0x800FEEEC-0x800FF04B, as
# translated/game/sound_driver/seq_start.cpp reads them; linked at 0x800FEEEC.
func_800FEEEC:
        sll $a0, $a0, 16
        sra $a0, $a0, 14
        lui $t0, 0x801B
        addu $t0, $t0, $a0
        lw $v0, -0x6BB8($t0)
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $t1, $a1, 1
        addu $t1, $t1, $a1
        sll $t1, $t1, 2
        subu $t1, $t1, $a1
        sll $t1, $t1, 4
        addu $v0, $v0, $t1
        li $v1, 1
        sb $v1, 32($v0)
        sb $zero, 33($v0)
        lw $v1, 152($v0)
        li $a2, -257
        and $v1, $v1, $a2
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a2, -9
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a2
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a2, -3
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a2
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a2, -5
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a2
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a2, -513
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a2
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $v1, 1
        addu $v0, $v0, $t1
        sb $v1, 20($v0)
        lw $v1, 4($v0)
        nop
        sw $v1, 0($v0)
        lw $v0, -0x6BB8($t0)
        nop
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        ori $v1, $v1, 0x1
        jr $ra
        sw $v1, 152($v0)
        .org 0x100
func_800FEFEC:
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $a0, $a0, 2
        lui $t0, 0x801B
        addu $t0, $t0, $a0
        lw $v0, -0x6BB8($t0)
        sll $t1, $a1, 1
        addu $t1, $t1, $a1
        sll $t1, $t1, 2
        subu $t1, $t1, $a1
        sll $t1, $t1, 4
        addu $v0, $v0, $t1
        li $v1, 1
        sb $v1, 20($v0)
        lw $v0, -0x6BB8($t0)
        li $v1, -9
        addu $v0, $v0, $t1
        lw $a0, 152($v0)
        nop
        and $a0, $a0, $v1
        jr $ra
        sw $a0, 152($v0)
