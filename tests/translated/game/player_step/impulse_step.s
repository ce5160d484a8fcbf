# The guest code of the players' impulse clear and motion step, rebuilt from their blocks, calls and steps.
        .set noreorder
        .set noat
        .text
first:
func_800EAEA8:
        lui $v0, 0x8014
        lh $v0, -0x45B4($v0)
        nop
        blez $v0, L800EAEE8
        addu $a0, $zero, $zero
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
L800EAEC4:
        sw $zero, 0x44C($v1)
        sw $zero, 0x450($v1)
        sw $zero, 0x454($v1)
        lui $v0, 0x8014
        lh $v0, -0x45B4($v0)
        addiu $a0, $a0, 1
        slt $v0, $a0, $v0
        bne $v0, $zero, L800EAEC4
        addiu $v1, $v1, 2752
L800EAEE8:
        jr $ra
        nop
        .org    0x48		# 0x800EAEF0
func_800EAEF0:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        lui $v0, 0x8014
        lh $v0, -0x45B4($v0)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        blez $v0, L800EB040
        addu $s1, $zero, $zero
        lui $s0, 0x8018
        addiu $s0, $s0, -0x06A8
        addiu $s2, $zero, 2
        addiu $s3, $zero, -2000
L800EAF28:
        lw $v0, 0x44C($s0)
        lw $v1, 0x450($s0)
        lw $a0, 0x46C($s0)
        lw $a1, 0x468($s0)
        addu $a0, $a0, $v1
        sw $a0, 0x46C($s0)
        lw $v1, 0x454($s0)
        addu $a1, $a1, $v0
        sw $a1, 0x468($s0)
        lw $a0, 0x470($s0)
        lh $a1, 0x5E2($s0)
        addu $a0, $a0, $v1
        beq $a1, $s2, L800EAF80
        sw $a0, 0x470($s0)
        jal 0x800E3570
        addiu $a0, $zero, 1
        beq $v0, $zero, L800EB028
        addiu $v0, $zero, 21
        lh $v1, 0x502($s0)
        nop
        beq $v1, $v0, L800EB028
        nop
L800EAF80:
        lh $v0, 0x5E2($s0)
        addiu $a1, $zero, 2000
        nop
        bne $v0, $s2, L800EAF98
        addu $a0, $a1, $zero
        addiu $a0, $zero, 1000
L800EAF98:
        lw $v0, 0x468($s0)
        nop
        slt $v0, $a0, $v0
        beq $v0, $zero, L800EAFB0
        nop
        sw $a0, 0x468($s0)
L800EAFB0:
        lw $v0, 0x46C($s0)
        nop
        slt $v0, $a1, $v0
        beq $v0, $zero, L800EAFC8
        nop
        sw $a1, 0x46C($s0)
L800EAFC8:
        lw $v0, 0x470($s0)
        nop
        slt $v0, $a0, $v0
        beq $v0, $zero, L800EAFE0
        nop
        sw $a0, 0x470($s0)
L800EAFE0:
        lw $v0, 0x468($s0)
        subu $v1, $zero, $a0
        slt $v0, $v0, $v1
        beq $v0, $zero, L800EAFF8
        nop
        sw $v1, 0x468($s0)
L800EAFF8:
        lw $v0, 0x46C($s0)
        nop
        slt $v0, $v0, $s3
        beq $v0, $zero, L800EB010
        nop
        sw $s3, 0x46C($s0)
L800EB010:
        lw $v0, 0x470($s0)
        nop
        slt $v0, $v0, $v1
        beq $v0, $zero, L800EB028
        nop
        sw $v1, 0x470($s0)
L800EB028:
        lui $v0, 0x8014
        lh $v0, -0x45B4($v0)
        addiu $s1, $s1, 1
        slt $v0, $s1, $v0
        bne $v0, $zero, L800EAF28
        addiu $s0, $s0, 2752
L800EB040:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
