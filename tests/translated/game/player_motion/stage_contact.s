# The guest code of the stage-record contacts, rebuilt from their blocks and algorithm, as the translation in translated/game/player_motion/stage_contact.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EFA48
func_800EFA48:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $ra, 36($sp)
        addu $s2, $a0, $zero
        addu $s4, $a1, $zero
        sll $v0, $s2, 1
        addu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x6A8
        addu $s0, $v0, $v1
        addiu $v0, $zero, 50
        sh $v0, 1390($s0)
        sh $s4, 1392($s0)
        addiu $a0, $zero, 5
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800EFAB4:
        addiu $v0, $zero, 1
        bne $s4, $v0, b_800EFB04
        sll $s1, $s2, 3
b_800EFAC0:
        lui $v0, 0x8018
        addiu $v0, $v0, 0x4288
        addu $s1, $s1, $v0
        lhu $v0, 0($s1)
        lhu $v1, 352($gp)
        nop
        addu $v0, $v0, $v1
        sh $v0, 0($s1)
        lh $v0, 0($s1)
        nop
        slti $v0, $v0, 1001
        bne $v0, $zero, b_800EFB40
        nop
b_800EFAF4:
        addiu $v0, $zero, 1000
        sh $v0, 0($s1)
        j b_800EFB40
        nop
b_800EFB04:
        lh $v0, 2208($s0)
        nop
        sll $v0, $v0, 1
        addu $v0, $s0, $v0
        lh $v0, 2210($v0)
        nop
        blez $v0, b_800EFB40
        sll $s3, $s2, 2
b_800EFB24:
        lui $v0, 0x8014
        addiu $v0, $v0, -0x46F8
        addu $s3, $s3, $v0
        lw $v0, 0($s3)
        nop
        addiu $v0, $v0, 1
        sw $v0, 0($s3)
b_800EFB40:
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
func_800EFB60:
        addiu $sp, $sp, -104
        sw $ra, 100($sp)
        sw $s4, 96($sp)
        sw $s3, 92($sp)
        sw $s2, 88($sp)
        sw $s1, 84($sp)
        sw $s0, 80($sp)
        lh $v0, 656($gp)
        nop
        blez $v0, b_800EFCEC
        addu $s0, $zero, $zero
b_800EFB8C:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x6A8
b_800EFB94:
        lw $v0, 8($s1)
        nop
        bne $v0, $zero, b_800EFCD4
        addiu $v1, $zero, 2
b_800EFBA4:
        lh $v0, 1506($s1)
        nop
        beq $v0, $v1, b_800EFCD4
        addu $s2, $zero, $zero
b_800EFBB4:
        lui $s3, 0x8018
        addiu $s3, $s3, 0x40B8
b_800EFBBC:
        lh $v0, 0($s3)
        nop
        beq $v0, $zero, b_800EFCC4
        nop
b_800EFBCC:
        lw $v0, 60($s3)
        lw $v1, 532($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 16($sp)
        lw $v0, 64($s3)
        lw $v1, 536($s1)
        nop
        subu $v0, $v0, $v1
        addiu $v0, $v0, -100
        sw $v0, 20($sp)
        lw $v0, 68($s3)
        lw $v1, 540($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 24($sp)
        addiu $a0, $sp, 16
        jal 0x8010C084
        addiu $a1, $sp, 32
b_800EFC18:
        lw $a0, 32($sp)
        lw $v0, 36($sp)
        lw $v1, 40($sp)
        addu $a0, $a0, $v0
        jal 0x8010B10C
        addu $a0, $a0, $v1
b_800EFC30:
        slti $v0, $v0, 350
        beq $v0, $zero, b_800EFCC4
        addiu $a0, $sp, 16
b_800EFC3C:
        lw $v0, 1128($s1)
        lw $v1, 1132($s1)
        lw $t0, 1136($s1)
        lw $t1, 1140($s1)
        sw $v0, 48($sp)
        sw $v1, 52($sp)
        sw $t0, 56($sp)
        sw $t1, 60($sp)
        addiu $a1, $sp, 48
        jal 0x800F2108
        addiu $a2, $sp, 64
b_800EFC68:
        blez $v0, b_800EFCC4
        lui $v0, 0x8000
b_800EFC70:
        sw $v0, 4($s3)
        sw $v0, 20($s3)
        lw $v0, 1100($s1)
        lw $v1, 64($sp)
        nop
        subu $v0, $v0, $v1
        sw $v0, 1100($s1)
        lw $v0, 1104($s1)
        lw $v1, 68($sp)
        nop
        subu $v0, $v0, $v1
        sw $v0, 1104($s1)
        lw $v0, 1108($s1)
        lw $v1, 72($sp)
        nop
        subu $v0, $v0, $v1
        sw $v0, 1108($s1)
        lh $a1, 0($s3)
        jal func_800EFA48
        addu $a0, $s0, $zero
b_800EFCC0:
        sh $zero, 0($s3)
b_800EFCC4:
        addiu $s2, $s2, 1
        slti $v0, $s2, 4
        bne $v0, $zero, b_800EFBBC
        addiu $s3, $s3, 116
b_800EFCD4:
        addiu $s0, $s0, 1
        lh $v0, 656($gp)
        addiu $s1, $s1, 2752
        slt $v0, $s0, $v0
        bne $v0, $zero, b_800EFB94
        nop
b_800EFCEC:
        lw $ra, 100($sp)
        lw $s4, 96($sp)
        lw $s3, 92($sp)
        lw $s2, 88($sp)
        lw $s1, 84($sp)
        lw $s0, 80($sp)
        jr $ra
        addiu $sp, $sp, 104
func_800EFD0C:
        jr $ra
        nop
