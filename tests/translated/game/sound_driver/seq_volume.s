        .set noreorder
        .set noat
        .text
# The volume ramp step, 0x800FE46C-0x800FE673, as
# translated/game/sound_driver/seq_volume.cpp reads it; linked at 0x800FE46C.
func_800FE46C:
        addiu $sp, $sp, -56
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $ra, 48($sp)
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $v0, $a1, 8
        or $v0, $v0, $a0
        sll $v0, $v0, 16
        sra $s2, $v0, 16
        sll $v0, $a0, 2
        lui $s0, 0x801B
        addu $s0, $s0, $v0
        sll $s1, $a1, 1
        addu $s1, $s1, $a1
        sll $s1, $s1, 2
        subu $s1, $s1, $a1
        sll $s1, $s1, 4
        lw $a2, -0x6BB8($s0)
        nop
        addu $a2, $a2, $s1
        lw $v0, 160($a2)
        nop
        addiu $v1, $v0, 1
        sw $v1, 160($a2)
        lw $v0, 156($a2)
        nop
        slt $v0, $v0, $v1
        bne $v0, $zero, L_800FE5F8
        nop
        lh $v0, 72($a2)
        lw $a0, 156($a2)
        mult $v0, $v1
        mflo $v0
        div $zero, $v0, $a0
        bne $a0, $zero, L_800FE51C
        nop
        nop
L_800FE51C:
        li $at, -1
        bne $a0, $at, L_800FE534
        lui $at, 0x8000
        bne $v0, $at, L_800FE534
        nop
        nop
L_800FE534:
        mflo $v0
        lw $a2, -0x6BB8($s0)
        nop
        addu $a2, $a2, $s1
        lh $v1, 74($a2)
        nop
        subu $s3, $v0, $v1
        beq $s3, $zero, L_800FE630
        nop
        sh $v0, 74($a2)
        move $a0, $s2
        addiu $a1, $sp, 16
        jal 0x80104DF0
        addiu $a2, $sp, 18
        lhu $v0, 16($sp)
        lhu $v1, 18($sp)
        addu $s4, $v0, $s3
        slti $v0, $s4, 128
        bne $v0, $zero, L_800FE588
        nop
        li $s4, 127
L_800FE588:
        bgez $s4, L_800FE594
        nop
        move $s4, $zero
L_800FE594:
        addu $s5, $v1, $s3
        slti $v0, $s5, 128
        bne $v0, $zero, L_800FE5A8
        nop
        li $s5, 127
L_800FE5A8:
        bgez $s5, L_800FE5B4
        nop
        move $s5, $zero
L_800FE5B4:
        move $a0, $s2
        andi $a1, $s4, 0xFFFF
        andi $a2, $s5, 0xFFFF
        li $a3, 1
        jal 0x8010486C
        nop
        li $v0, 127
        bne $s4, $v0, L_800FE5E8
        nop
        bne $s5, $v0, L_800FE5E8
        nop
        j L_800FE5F8
        nop
L_800FE5E8:
        bne $s4, $zero, L_800FE630
        nop
        bne $s5, $zero, L_800FE630
        nop
L_800FE5F8:
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        li $a0, -17
        and $v1, $v1, $a0
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        lw $v1, 152($v0)
        li $a0, -33
        and $v1, $v1, $a0
        sw $v1, 152($v0)
L_800FE630:
        lw $v0, -0x6BB8($s0)
        nop
        addu $v0, $v0, $s1
        move $a0, $s2
        addiu $a1, $v0, 92
        addiu $a2, $v0, 94
        jal 0x80104DF0
        nop
        lw $ra, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
