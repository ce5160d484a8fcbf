# The guest code of the players' reactions to a source object, rebuilt from their blocks and algorithm, as the translation in translated/game/player_motion/source_reaction.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EFD14
func_800EFD14:
        addiu $sp, $sp, -48
        sw $s1, 28($sp)
        addu $s1, $a1, $zero
        sw $ra, 40($sp)
        sw $s3, 36($sp)
        sw $s2, 32($sp)
        sw $s0, 24($sp)
        lbu $v1, 134($s1)
        addiu $v0, $zero, 6
        bne $v1, $v0, b_800EFD48
        addu $s0, $a0, $zero
b_800EFD40:
        j b_800EFF04
        addu $v0, $zero, $zero
b_800EFD48:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x6A8
        jal 0x800E3570
        addu $s2, $v0, $v1
b_800EFD74:
        bne $v0, $zero, b_800EFD80
        addiu $v0, $zero, 1
b_800EFD7C:
        sh $v0, 440($gp)
b_800EFD80:
        addu $a0, $s2, $zero
        addu $a1, $s1, $zero
        jal 0x801D8EA4
        nop
b_800EFD90:
        addu $s3, $v0, $zero
        addu $a0, $s0, $zero
        addu $a1, $s2, $zero
        addu $a2, $s1, $zero
        jal func_800EFF20
        addu $a3, $s3, $zero
b_800EFDA8:
        addu $a0, $s1, $zero
        jal 0x801D9184
        addu $a1, $s3, $zero
b_800EFDB4:
        addu $a0, $s1, $zero
        jal 0x800F6488
        addiu $a1, $zero, 16
b_800EFDC0:
        lh $v1, 0($s1)
        sll $v0, $v0, 16
        slti $v1, $v1, 90
        beq $v1, $zero, b_800EFE90
        sra $v0, $v0, 16
b_800EFDD4:
        bne $v0, $zero, b_800EFE90
        nop
b_800EFDDC:
        lh $v1, 1372($s2)
        addiu $v0, $zero, 1
        beq $v1, $v0, b_800EFE74
        nop
b_800EFDEC:
        lh $v1, 0($s1)
        addiu $a0, $zero, 33
        beq $v1, $v0, b_800EFE7C
        addiu $a1, $zero, 60
b_800EFDFC:
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800EFE08:
        sll $v0, $s0, 3
        lui $v1, 0x8018
        addiu $v1, $v1, 0x4288
        addu $v0, $v0, $v1
        lh $v0, 0($v0)
        nop
        beq $v0, $zero, b_800EFE90
        nop
b_800EFE28:
        lw $v1, 344($gp)
        addiu $v0, $zero, 2
        beq $v1, $v0, b_800EFE90
        nop
b_800EFE38:
        lh $v0, 1438($s2)
        nop
        bne $v0, $zero, b_800EFE90
        nop
b_800EFE48:
        addiu $v0, $zero, 100
        sh $v0, 1438($s2)
        addiu $v0, $zero, 127
        sw $v0, 16($sp)
        addu $a0, $s0, $zero
        addiu $a1, $zero, 118
        addiu $a2, $zero, 60
        jal 0x800E425C
        addiu $a3, $zero, 127
b_800EFE6C:
        j b_800EFE90
        nop
b_800EFE74:
        j b_800EFE80
        addiu $a0, $zero, 55
b_800EFE7C:
        addiu $a0, $zero, 37
b_800EFE80:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800EFE90:
        addiu $a0, $s1, 52
        jal 0x801C724C
        addu $a1, $s1, $zero
b_800EFE9C:
        lh $v0, 140($s1)
        nop
        beq $v0, $zero, b_800EFEFC
        xori $v0, $s0, 1
b_800EFEAC:
        sll $v1, $v0, 1
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        subu $v1, $v1, $v0
        sll $v1, $v1, 2
        subu $v1, $v1, $v0
        sll $v1, $v1, 6
        lui $v0, 0x8018
        addiu $v0, $v0, -0x6A8
        addu $v1, $v1, $v0
        addiu $a0, $zero, 6
        lh $v0, 2210($v1)
        nop
        bne $v0, $a0, b_800EFEFC
        nop
b_800EFEE8:
        lh $v0, 2216($v1)
        nop
        bne $v0, $zero, b_800EFEFC
        nop
b_800EFEF8:
        sh $zero, 0($s1)
b_800EFEFC:
        sh $zero, 440($gp)
        addiu $v0, $zero, 1
b_800EFF04:
        lw $ra, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
func_800EFF20:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $s1, 28($sp)
        addu $s1, $a1, $zero
        sw $s2, 32($sp)
        addu $s2, $a2, $zero
        sw $ra, 36($sp)
        lh $v0, 1372($s1)
        lh $a1, 2($s2)
        beq $v0, $zero, b_800EFFB0
        nop
b_800EFF50:
        lw $v0, 20($s1)
        nop
        slti $v1, $v0, 9
        bne $v1, $zero, b_800EFF68
        nop
b_800EFF64:
        addu $v0, $zero, $zero
b_800EFF68:
        lh $v1, 140($s2)
        sll $v0, $v0, 2
        beq $v1, $zero, b_800EFF80
        lui $v1, 0x8013
b_800EFF78:
        j b_800EFF84
        addiu $v1, $v1, -0x271C
b_800EFF80:
        addiu $v1, $v1, -0x273C
b_800EFF84:
        addu $v1, $v1, $v0
        lw $v0, 0($v1)
        nop
        mult $v0, $a1
        mflo $a1
        nop
        sra $a1, $a1, 12
        bne $a1, $zero, b_800EFFB0
        nop
b_800EFFA8:
        j b_800F0198
        addu $v0, $zero, $zero
b_800EFFB0:
        lw $v0, 12($s2)
        nop
        lbu $v0, 9($v0)
        nop
        sltiu $v1, $v0, 8
        beq $v1, $zero, b_800F0178
        sll $v0, $v0, 2
b_800EFFCC:
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1CDC($at)
        nop
        jr $v0
        nop
b_800EFFE4:
        addiu $v0, $zero, 50
        sh $v0, 1518($s1)
        jal 0x800F2DF4
        addu $a0, $s0, $zero
b_800EFFF4:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x6A8
        addu $v0, $v0, $v1
        addiu $v1, $zero, 10
        sh $v1, 1386($v0)
        addu $a1, $zero, $zero
        nop
        addiu $a0, $s0, 1
        jal 0x801D769C
        nop
b_800F0038:
        j b_800F0198
        addu $v0, $zero, $zero
b_800F0040:
        addiu $v0, $zero, 60
        sh $v0, 1542($s1)
        addu $a0, $s2, $zero
        jal 0x801C3FF4
        addiu $a1, $zero, 16
b_800F0054:
        j b_800F0198
        addu $v0, $zero, $zero
b_800F005C:
        addu $a2, $a3, $zero
        addiu $a3, $s2, 52
        addiu $v0, $s2, 216
        sw $v0, 16($sp)
        lh $v0, 140($s2)
        jal 0x800ED62C
        sw $v0, 20($sp)
b_800F0078:
        beq $v0, $zero, b_800F0194
        nop
b_800F0080:
        lh $v0, 1214($s1)
        lh $v1, 1546($s1)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F009C
        nop
b_800F0098:
        sh $v0, 1546($s1)
b_800F009C:
        lw $v0, 12($s2)
        nop
        lh $v0, 6($v0)
        lh $v1, 1550($s1)
        j b_800F015C
        nop
b_800F00B4:
        addu $a2, $a3, $zero
        addiu $a3, $s2, 52
        addiu $v0, $s2, 216
        sw $v0, 16($sp)
        lh $v0, 140($s2)
        jal 0x800ED62C
        sw $v0, 20($sp)
b_800F00D0:
        beq $v0, $zero, b_800F0194
        nop
b_800F00D8:
        lh $v0, 1214($s1)
        lh $v1, 1548($s1)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F00F4
        nop
b_800F00F0:
        sh $v0, 1548($s1)
b_800F00F4:
        lw $v0, 12($s2)
        nop
        lh $v0, 6($v0)
        lh $v1, 1550($s1)
        j b_800F015C
        nop
b_800F010C:
        addu $a2, $a3, $zero
        addiu $a3, $s2, 52
        addiu $v0, $s2, 216
        sw $v0, 16($sp)
        lh $v0, 140($s2)
        jal 0x800ED62C
        sw $v0, 20($sp)
b_800F0128:
        beq $v0, $zero, b_800F0194
        nop
b_800F0130:
        lh $v0, 1214($s1)
        lh $v1, 1544($s1)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F014C
        nop
b_800F0148:
        sh $v0, 1544($s1)
b_800F014C:
        lw $v0, 12($s2)
        nop
        lh $v0, 6($v0)
        lh $v1, 1550($s1)
b_800F015C:
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F0194
        nop
b_800F016C:
        sh $v0, 1550($s1)
        j b_800F0194
        nop
b_800F0178:
        addu $a2, $a3, $zero
        addiu $a3, $s2, 52
        addiu $v0, $s2, 216
        sw $v0, 16($sp)
        lh $v0, 140($s2)
        jal 0x800ED62C
        sw $v0, 20($sp)
b_800F0194:
        addiu $v0, $zero, 1
b_800F0198:
        lw $ra, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
