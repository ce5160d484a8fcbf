# The guest code of translated/game/hud/damage.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F2AE4
func_800F2AE4:
b_800F2AE4:
        addiu $sp, $sp, -48
        sw $s1, 28($sp)
        addu $s1, $a0, $zero
        sw $s2, 32($sp)
        xori $s2, $s1, 1                        # the other player
        sll $v0, $s1, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        sh $zero, 0x4288($at)                   # health 0
        sw $s0, 24($sp)
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6                         # player * 2752
        lui $s0, 0x8018
        addiu $s0, $s0, -0x06A8
        addu $s0, $s0, $v0                      # the player's record
        sw $ra, 40($sp)
        sw $s3, 36($sp)
        sh $zero, 0x04BE($s0)
        sh $zero, 0x05F0($s0)
        sh $zero, 0x05EE($s0)
        addiu $a0, $zero, 35
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F2B5C:
        addu $a0, $s1, $zero
        addiu $a1, $zero, 119
        addiu $a2, $zero, 60
        addiu $a3, $zero, 127
        addiu $v0, $zero, 127
        jal 0x800E425C
        sw $v0, 16($sp)
b_800F2B78:
        addiu $v0, $zero, 2
        sh $v0, 0x05E2($s0)
        addiu $v0, $zero, -2000
        sw $v0, 0x046C($s0)
        sh $zero, 0x05E4($s0)
        sh $zero, 0x0568($s0)
        sw $zero, 0x0468($s0)
        sw $zero, 0x0470($s0)
        addiu $v1, $zero, 2752
        mult $s2, $v1
        mflo $v1                                # the other's record
        lui $at, 0x8018
        addu $at, $at, $v1
        sw $zero, -0x0240($at)
        lui $at, 0x8018
        addu $at, $at, $v1
        sw $zero, -0x0238($at)
        addu $a0, $s2, $zero
        jal 0x800F3F98
        nop
b_800F2BC8:
        jal 0x800F3F98
        addu $a0, $s1, $zero
b_800F2BD0:
        sll $v0, $s1, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        addiu $v1, $zero, 1
        jal 0x800F546C                          # the hit flag
        sh $v1, -0x4730($at)
b_800F2BE8:
        jal 0x800E3570
        addu $a0, $s1, $zero
b_800F2BF0:
        bne $v0, $zero, b_800F2C14
        nop
b_800F2BF8:
        addiu $v0, $zero, -10
        sw $v0, 0x046C($s0)
        addiu $v0, $zero, 1
        sw $v0, 0x010C($gp)
        sw $v0, 0x0110($gp)
        j b_800F2C24
        nop
b_800F2C14:
        addiu $v0, $zero, 1
        sw $v0, 8($s0)
        addiu $v0, $zero, 6
        sw $v0, 16($s0)
b_800F2C24:
        addiu $a0, $zero, 1
        jal 0x800E3570
        nop
b_800F2C30:
        bne $v0, $zero, b_800F2C68
        nop
b_800F2C38:
        bne $s1, $zero, b_800F2C4C
        addiu $a0, $zero, 1
b_800F2C40:
        addiu $a1, $zero, 129
        j b_800F2C50
        nop
b_800F2C4C:
        addiu $a1, $zero, 128
b_800F2C50:
        addiu $a2, $zero, 60
        addiu $a3, $zero, 127
        addiu $v0, $zero, 127
        sw $v0, 16($sp)
        jal 0x800E425C
        nop
b_800F2C68:
        lw $ra, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
func_800F2C84:
b_800F2C84:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $ra, 40($sp)
        addu $s2, $a0, $zero
        addu $s5, $a1, $zero
        lui $v0, 0x8018
        lw $v1, -0x06A4($v0)                    # player 0's play state
        nop
        slti $v1, $v1, 90
        beq $v1, $zero, b_800F2DD0
        nop
b_800F2CC4:
        lw $v1, 0x041C($v0)                     # player 1's
        nop
        slti $v1, $v1, 90
        beq $v1, $zero, b_800F2DD0
        nop
b_800F2CD8:
        lw $v1, 0x0138($gp)                     # the time left
        nop
        beq $v1, $zero, b_800F2DD0
        nop
b_800F2CE8:
        sll $v0, $s2, 1
        addu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 6                         # player * 2752
        lui $s0, 0x8018
        addiu $s0, $s0, -0x06A8
        addu $s0, $s0, $v0
        jal 0x800E3570                          # the defence
        lh $s1, 0x05DA($s0)
b_800F2D18:
        bne $v0, $zero, b_800F2D24
        nop
b_800F2D20:
        lh $s1, 0x018C($gp)                     # player 1 in game state 12
b_800F2D24:
        addiu $v0, $zero, 100
        subu $v0, $v0, $s1
        mult $s5, $v0
        sll $s4, $s2, 3
        lui $at, 0x8018
        addu $at, $at, $s4
        lhu $a1, 0x4288($at)                    # the health
        mflo $v0
        lui $v1, 0x51EB
        ori $v1, $v1, 0x851F
        mult $v0, $v1
        sra $v0, $v0, 31
        mfhi $v1
        sra $v1, $v1, 5
        subu $s3, $v1, $v0
        subu $a1, $a1, $s3
        sh $a1, 0x4288($at)
        sll $s1, $a1, 16
        sra $s1, $s1, 16
        bgez $s1, b_800F2D80
        addu $a0, $s2, $zero
b_800F2D78:
        sh $zero, 0x4288($at)
        addu $s1, $zero, $zero
b_800F2D80:
        jal 0x800F3F98
        nop
b_800F2D88:
        sll $v0, $s2, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        addiu $v0, $zero, 1
        sh $v0, -0x4730($at)                    # the hit flag
        bgtz $s1, b_800F2DC0
        nop
b_800F2DA4:
        addu $a0, $s2, $zero
        nop
        jal b_800F2AE4
        nop
b_800F2DB4:
        addu $a0, $s2, $zero
        jal 0x800E501C
        addiu $a1, $zero, 5
b_800F2DC0:
        lhu $v0, 0x0586($s0)                    # the damage total
        nop
        addu $v0, $v0, $s3
        sh $v0, 0x0586($s0)
b_800F2DD0:
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
func_800F2DF4:
b_800F2DF4:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s1, $a0, $zero
        addu $s2, $a1, $zero
        lui $v0, 0x8018
        lw $v1, -0x06A4($v0)                    # the play states
        lw $a2, 0x041C($v0)
        slti $v1, $v1, 90
        beq $v1, $zero, b_800F2FB0
        slti $a2, $a2, 90
b_800F2E2C:
        beq $a2, $zero, b_800F2FB0
        nop
b_800F2E34:
        lw $v1, 0x0138($gp)                     # the time left
        nop
        beq $v1, $zero, b_800F2FB0
        nop
b_800F2E44:
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6                         # player * 2752
        lui $s0, 0x8018
        addiu $s0, $s0, -0x06A8
        addu $s0, $s0, $v0
        lh $v0, 0x05DA($s0)                     # defence a; 30 % of it kept
        addiu $s3, $zero, 100
        sll $v1, $v0, 3
        subu $v1, $v1, $v0
        sll $v1, $v1, 1
        sll $a0, $v1, 2
        addu $v1, $a0, $v1                      # 70 * a
        lui $a0, 0x51EB
        ori $a0, $a0, 0x851F
        mult $v1, $a0
        sra $v1, $v1, 31
        mfhi $a0
        sra $a0, $a0, 5
        subu $a0, $a0, $v1
        subu $v0, $v0, $a0
        subu $s3, $s3, $v0                      # factor 100 - d
        jal 0x800E3570
        addu $a0, $s1, $zero
b_800F2EB4:
        bne $v0, $zero, b_800F2EE8
        lui $v1, 0x8018
b_800F2EBC:
        lh $v0, 0x01FA($v1)                     # player 0's first entry value
        addiu $v1, $zero, 1
        beq $v0, $v1, b_800F2ED4
        addiu $v1, $zero, 24
b_800F2ECC:
        bne $v0, $v1, b_800F2EE8
        addiu $s3, $zero, 35
b_800F2ED4:
        jal 0x801282BC
        nop
b_800F2EDC:
        andi $v0, $v0, 1
        bne $v0, $zero, b_800F2FB0
        addiu $s3, $zero, 35
b_800F2EE8:
        mult $s2, $s3
        sll $v0, $s1, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $a1, 0x4288($at)                    # the health
        mflo $v0
        lui $v1, 0x51EB
        ori $v1, $v1, 0x851F
        mult $v0, $v1
        sra $v0, $v0, 31
        mfhi $v1
        sra $v1, $v1, 5
        subu $s3, $v1, $v0
        subu $a1, $a1, $s3
        sh $a1, 0x4288($at)
        sll $s2, $a1, 16
        sra $s2, $s2, 16
        bgez $s2, b_800F2F38
        nop
b_800F2F34:
        sh $zero, 0x4288($at)                   # s2 stays negative: destroyed below
b_800F2F38:
        jal 0x800F3F98
        addu $a0, $s1, $zero
b_800F2F40:
        lui $v0, 0x8014
        addiu $v0, $v0, -0x4730                 # the hit flags
        sll $v1, $s1, 1
        addu $v1, $v1, $v0
        addiu $v0, $zero, 1
        sh $v0, 0($v1)
        bgtz $s2, b_800F2F7C
        nop
b_800F2F60:
        addu $a0, $s1, $zero
        nop
        jal b_800F2AE4
        nop
b_800F2F70:
        addu $a0, $s1, $zero
        jal 0x800E501C
        addiu $a1, $zero, 5
b_800F2F7C:
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v0, -0x0122($at)                   # the damage total
        nop
        addu $v0, $v0, $s3
        sh $v0, -0x0122($at)
b_800F2FB0:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
func_800F2FCC:
b_800F2FCC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero                    # the loss, unscaled
        lui $v0, 0x8018
        lw $v1, -0x06A4($v0)                    # the play states
        lw $a2, 0x041C($v0)
        lw $a3, 0x0138($gp)                     # the time left
        slti $v1, $v1, 90
        beq $v1, $zero, b_800F30A8
        slti $a2, $a2, 90
b_800F3004:
        beq $a2, $zero, b_800F30A8
        nop
b_800F300C:
        beq $a3, $zero, b_800F30A8
        nop
b_800F3014:
        sll $v0, $s0, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v0, 0x4288($at)                    # the health
        sll $s2, $s0, 1
        addu $s2, $s2, $s0
        sll $s2, $s2, 2
        subu $s2, $s2, $s0
        sll $s2, $s2, 2
        subu $s2, $s2, $s0
        sll $s2, $s2, 6                         # player * 2752
        subu $v0, $v0, $s1
        sh $v0, 0x4288($at)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        bgez $v0, b_800F305C
        nop
b_800F3058:
        sh $zero, 0x4288($at)                   # v0 stays negative: destroyed below
b_800F305C:
        bgtz $v0, b_800F3078
        nop
b_800F3064:
        jal b_800F2AE4
        addu $a0, $s0, $zero
b_800F306C:
        addu $a0, $s0, $zero
        jal 0x800E501C
        addiu $a1, $zero, 5
b_800F3078:
        lui $at, 0x8018
        addu $at, $at, $s2
        lhu $v0, -0x0122($at)                   # the damage total
        nop
        addu $v0, $v0, $s1
        sh $v0, -0x0122($at)
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
b_800F30A8:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
