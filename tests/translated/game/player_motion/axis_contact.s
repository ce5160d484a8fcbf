# The guest code of the axis contact test between the two players, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/axis_contact.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EF74C
b_800EF74C:
        addiu $sp, $sp, -152
        sw $s0, 112($sp)
        sw $s1, 116($sp)
        sw $s2, 120($sp)
        sw $s3, 124($sp)
        sw $s4, 128($sp)
        sw $s5, 132($sp)
        sw $s6, 136($sp)
        sw $s7, 140($sp)
        sw $fp, 144($sp)
        sw $ra, 148($sp)
        addu $s2, $zero, $zero
        addu $s0, $zero, $zero
        lui $s1, 0x800E
        addiu $s1, $s1, 0x1CB4
        lui $s3, 0x8018
        addiu $s3, $s3, -0x6A8
        addiu $s4, $s3, 2752
        sh $zero, 56($sp)
        sh $zero, 58($sp)
b_800EF79C:
        sltiu $v0, $s0, 9
        beq $v0, $zero, b_800EF800
        nop
b_800EF7A8:
        lw $v0, 0($s1)
        nop
        jr $v0
        nop
b_800EF7B8:
        j b_800EF7FC
        addiu $v0, $zero, -1600
b_800EF7C0:
        j b_800EF7FC
        addiu $v0, $zero, -1500
b_800EF7C8:
        j b_800EF7FC
        addiu $v0, $zero, -1000
b_800EF7D0:
        j b_800EF7FC
        addiu $v0, $zero, -500
b_800EF7D8:
        j b_800EF800
        sh $zero, 60($sp)
b_800EF7E0:
        j b_800EF7FC
        addiu $v0, $zero, 500
b_800EF7E8:
        j b_800EF7FC
        addiu $v0, $zero, 1000
b_800EF7F0:
        j b_800EF7FC
        addiu $v0, $zero, 1500
b_800EF7F8:
        addiu $v0, $zero, 1800
b_800EF7FC:
        sh $v0, 60($sp)
b_800EF800:
        addiu $s5, $zero, 1000
        sltiu $v0, $s0, 7
        bne $v0, $zero, b_800EF814
        nop
b_800EF810:
        addiu $s5, $zero, 600
b_800EF814:
        lw $s6, 1084($s4)
        lw $fp, 1088($s4)
        lw $s7, 1092($s4)
        addiu $a0, $s4, 512
        addiu $a1, $sp, 56
        nop
        nop
        jal 0x8010B9FC
        addiu $a2, $sp, 64
b_800EF838:
        lw $v0, 64($sp)
        lw $v1, 1084($s3)
        addu $v0, $s6, $v0
        subu $v0, $v0, $v1
        sw $v0, 24($sp)
        lw $v1, 1088($s3)
        nop
        subu $v0, $fp, $v1
        sw $v0, 28($sp)
        lw $v0, 72($sp)
        lw $v1, 1092($s3)
        addu $v0, $s7, $v0
        subu $v0, $v0, $v1
        sw $v0, 32($sp)
        addiu $a0, $sp, 24
        nop
        nop
        nop
        nop
        nop
        jal 0x8010C084
        addiu $a1, $sp, 40
b_800EF890:
        lw $a0, 40($sp)
        lw $v0, 44($sp)
        lw $v1, 48($sp)
        addu $a0, $a0, $v0
        jal 0x8010B10C
        addu $a0, $a0, $v1
b_800EF8A8:
        slt $v0, $v0, $s5
        beq $v0, $zero, b_800EF8B8
        nop
b_800EF8B4:
        addiu $s2, $zero, 1
b_800EF8B8:
        addiu $s0, $s0, 1
        slti $v0, $s0, 9
        bne $v0, $zero, b_800EF79C
        addiu $s1, $s1, 4
b_800EF8C8:
        beq $s2, $zero, b_800EFA18
        nop
b_800EF8D0:
        addiu $v0, $zero, 1000
        sh $v0, 60($sp)
        lui $v1, 0x801B
        addiu $v1, $v1, -0x32C8
        lw $v0, 0($v1)
        nop
        sw $v0, 80($sp)
        lw $v0, 4($v1)
        nop
        sw $v0, 84($sp)
        lw $v0, 8($v1)
        nop
        sw $v0, 88($sp)
        lw $v0, 12($v1)
        nop
        sw $v0, 92($sp)
        lw $v0, 16($v1)
        nop
        sw $v0, 96($sp)
        lw $v0, 20($v1)
        nop
        sw $v0, 100($sp)
        lw $v0, 24($v1)
        nop
        sw $v0, 104($sp)
        lw $v0, 28($v1)
        nop
        sw $v0, 108($sp)
        lh $a0, 1208($s3)
        nop
        addiu $a0, $a0, 2048
        nop
        jal 0x8010C65C
        addiu $a1, $sp, 80
b_800EF958:
        addiu $a0, $sp, 80
        addiu $a1, $sp, 56
        jal 0x8010B9FC
        addiu $a2, $sp, 64
b_800EF968:
        lw $v0, 64($sp)
        lw $v1, 1128($s3)
        sll $a0, $v0, 2
        addu $a0, $a0, $v0
        addu $v1, $v1, $a0
        sw $v1, 1128($s3)
        lw $v0, 72($sp)
        lw $v1, 1136($s3)
        sll $a0, $v0, 2
        addu $a0, $a0, $v0
        addu $v1, $v1, $a0
        sw $v1, 1136($s3)
        lh $v0, 1326($s3)
        nop
        bne $v0, $zero, b_800EF9C8
        addiu $a0, $zero, 1
b_800EF9A8:
        addu $a1, $zero, $zero
        jal 0x800EE3C8
        addiu $a2, $zero, 1
b_800EF9B4:
        addiu $a0, $zero, 15
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800EF9C8:
        lui $v0, 0x8018
        lh $v0, 0x4288($v0)
        nop
        beq $v0, $zero, b_800EFA18
        nop
b_800EF9DC:
        lh $v0, 1438($s3)
        nop
        bne $v0, $zero, b_800EFA18
        addiu $v0, $zero, 100
b_800EF9EC:
        sh $v0, 1438($s3)
        addiu $v0, $zero, 127
        sw $v0, 16($sp)
        addu $a0, $zero, $zero
        addiu $a1, $zero, 118
        addiu $a2, $zero, 60
        nop
        nop
        nop
        jal 0x800E425C
        addiu $a3, $zero, 127
b_800EFA18:
        lw $ra, 148($sp)
        lw $fp, 144($sp)
        lw $s7, 140($sp)
        lw $s6, 136($sp)
        lw $s5, 132($sp)
        lw $s4, 128($sp)
        lw $s3, 124($sp)
        lw $s2, 120($sp)
        lw $s1, 116($sp)
        lw $s0, 112($sp)
        jr $ra
        addiu $sp, $sp, 152
