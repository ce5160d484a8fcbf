        .set noreorder
        .set noat
        .text
# The time step, 0x800FE71C-0x800FE847, as
# translated/game/sound_driver/seq_time.cpp reads it; linked at 0x800FE71C.
func_800FE71C:
        addiu $sp, $sp, -24
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        sw $ra, 16($sp)
        jal 0x800FE74C
        sra $a1, $a1, 16
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x30
func_800FE74C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sll $s1, $a0, 16
        sra $s1, $s1, 16
        sll $s2, $a1, 16
        sra $s2, $s2, 16
        sll $v0, $s1, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        sll $v1, $s2, 1
        addu $v1, $v1, $s2
        sll $v1, $v1, 2
        subu $v1, $v1, $s2
        sll $v1, $v1, 4
        addu $s0, $v0, $v1
        lh $v0, 84($s0)
        lw $v1, 144($s0)
        sw $ra, 32($sp)
        subu $a0, $v1, $v0
        blez $a0, L_800FE7EC
        sw $v0, 36($sp)
        lh $a1, 82($s0)
        nop
        blez $a1, L_800FE7CC
        nop
        addiu $a1, $a1, -1
        j L_800FE82C
        sh $a1, 82($s0)
L_800FE7CC:
        bne $a1, $zero, L_800FE7E4
        nop
        sh $v0, 82($s0)
        addiu $v1, $v1, -1
        j L_800FE82C
        sw $v1, 144($s0)
L_800FE7E4:
        j L_800FE82C
        sw $a0, 144($s0)
L_800FE7EC:
        slt $a1, $v0, $v1
        bne $a1, $zero, L_800FE82C
        move $s3, $v1
L_800FE7F8:
        move $a0, $s1
        jal 0x800FEA8C
        move $a1, $s2
        lw $v0, 144($s0)
        nop
        beq $v0, $zero, L_800FE7F8
        lw $v1, 36($sp)
        addu $s3, $s3, $v0
        slt $v0, $s3, $v1
        bne $v0, $zero, L_800FE7F8
        nop
        subu $v0, $s3, $v1
        sw $v0, 144($s0)
L_800FE82C:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
