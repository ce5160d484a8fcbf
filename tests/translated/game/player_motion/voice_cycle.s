# The guest code of the players' voice value and three-step cycle, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/voice_cycle.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F08E4
func_800F08E4:
        addiu $sp, $sp, -48
        sw $ra, 40($sp)
        sw $s5, 36($sp)
        sw $s4, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        lw $v1, 248($gp)
        addiu $v0, $zero, 1
        beq $v1, $v0, b_800F0B84
        nop
b_800F0914:
        lh $v0, 656($gp)
        nop
        blez $v0, b_800F0B84
        addu $s0, $zero, $zero
b_800F0924:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x6A8
        lui $s2, 0x8018
        addiu $s2, $s2, 0x42F0
        lui $s3, 0x8018
        addiu $s3, $s3, -0x28C8
        addiu $s5, $zero, 2
b_800F0940:
        lh $v0, 1506($s1)
        nop
        beq $v0, $s5, b_800F0B64
        nop
b_800F0950:
        lh $s4, 1160($s1)
        lh $v0, 1272($s1)
        nop
        beq $v0, $zero, b_800F098C
        nop
b_800F0964:
        lw $v0, 0($s2)
        addiu $v1, $zero, 2000
        andi $t0, $v0, 0x1000
        bne $t0, $zero, b_800F0980
        andi $v0, $v0, 0x4000
b_800F0978:
        beq $v0, $zero, b_800F098C
        addiu $v1, $zero, -2000
b_800F0980:
        sh $v1, 1160($s1)
        jal 0x801E2128
        addu $a0, $s0, $zero
b_800F098C:
        lhu $v0, 1184($s1)
        lhu $v1, 1160($s1)
        lh $a0, 1248($s1)
        addu $v0, $v0, $v1
        beq $a0, $zero, b_800F09AC
        sh $v0, 1184($s1)
b_800F09A4:
        addiu $v0, $zero, 2000
        sh $v0, 1184($s1)
b_800F09AC:
        lhu $v0, 1184($s1)
        nop
        addiu $v0, $v0, 999
        andi $v0, $v0, 0xFFFF
        sltiu $v0, $v0, 1999
        bne $v0, $zero, b_800F0A4C
        nop
b_800F09C8:
        sh $zero, 1184($s1)
        lh $v0, 1186($s1)
        nop
        sll $v0, $v0, 1
        addu $v0, $s1, $v0
        lhu $v0, 1188($v0)
        nop
        sh $v0, 0($s3)
        lh $v0, 1160($s1)
        nop
        bltz $v0, b_800F0A04
        lhu $v0, 1186($s1)
b_800F09F8:
        addiu $v0, $v0, 1
        j b_800F0A20
        sh $v0, 1186($s1)
b_800F0A04:
        addiu $v0, $v0, -1
        sh $v0, 1186($s1)
        lh $v0, 1186($s1)
        nop
        bgez $v0, b_800F0A20
        addiu $v0, $zero, 2
b_800F0A1C:
        sh $v0, 1186($s1)
b_800F0A20:
        lh $v0, 1186($s1)
        lui $v1, 0x5555
        ori $v1, $v1, 0x5556
        mult $v0, $v1
        sra $t0, $v0, 31
        mfhi $v1
        subu $v1, $v1, $t0
        sll $t0, $v1, 1
        addu $t0, $t0, $v1
        subu $v0, $v0, $t0
        sh $v0, 1186($s1)
b_800F0A4C:
        lh $v1, 1160($s1)
        nop
        bgez $v1, b_800F0A60
        addu $v0, $v1, $zero
b_800F0A5C:
        subu $v0, $zero, $v1
b_800F0A60:
        slti $v0, $v0, 500
        beq $v0, $zero, b_800F0AC4
        nop
b_800F0A6C:
        lw $v0, 0($s2)
        ori $a0, $zero, 0x8000
        beq $v0, $a0, b_800F0AAC
        addiu $a0, $zero, 0x2000
b_800F0A7C:
        beq $v0, $a0, b_800F0AAC
        nop
b_800F0A84:
        lh $v1, 1160($s1)
        nop
        lui $v0, 0x6666
        ori $v0, $v0, 0x6667
        mult $v1, $v0
        sra $v1, $v1, 31
        mfhi $t0
        sra $t0, $t0, 3
        j b_800F0B24
        subu $v0, $t0, $v1
b_800F0AAC:
        addu $a0, $s0, $zero
        jal 0x800E4604
        addiu $a1, $zero, 127
b_800F0AB8:
        addiu $v0, $zero, 2000
        j b_800F0B60
        sh $v0, 1184($s1)
b_800F0AC4:
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x800E3570
        addu $a0, $s0, $zero
b_800F0AE4:
        lh $v1, 1160($s1)
        bne $v0, $zero, b_800F0B0C
        lui $v0, 0x6666
b_800F0AF0:
        ori $v0, $v0, 0x6667
        mult $v1, $v0
        sra $v1, $v1, 31
        mfhi $t0
        sra $t0, $t0, 2
        j b_800F0B24
        subu $v0, $t0, $v1
b_800F0B0C:
        ori $v0, $v0, 0x6667
        mult $v1, $v0
        sra $v1, $v1, 31
        mfhi $t0
        sra $t0, $t0, 3
        subu $v0, $t0, $v1
b_800F0B24:
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        slti $v1, $v0, 128
        bne $v1, $zero, b_800F0B3C
        nop
b_800F0B38:
        addiu $v0, $zero, 127
b_800F0B3C:
        bgez $v0, b_800F0B48
        addu $a1, $v0, $zero
b_800F0B44:
        subu $a1, $zero, $v0
b_800F0B48:
        addu $a0, $s0, $zero
        nop
        nop
        nop
        jal 0x800E4604
        nop
b_800F0B60:
        sh $s4, 1160($s1)
b_800F0B64:
        addiu $s0, $s0, 1
        lh $v0, 656($gp)
        addiu $s1, $s1, 2752
        nop
        addiu $s2, $s2, 4
        slt $v0, $s0, $v0
        bne $v0, $zero, b_800F0940
        addiu $s3, $s3, 72
b_800F0B84:
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
