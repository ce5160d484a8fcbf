# The guest code of translated/game/hud/hud_pass.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F3154
func_800F3154:
b_800F3154:
        addiu $sp, $sp, -40
        sw $s3, 28($sp)
        lui $s3, 0x8018
        addiu $s3, $s3, 0x4288                  # the counters
        sw $s2, 24($sp)
        lui $s2, 0x8014
        addiu $s2, $s2, -0x4160                 # the health bars
        sw $s1, 20($sp)
        lui $s1, 0x8018
        addiu $s1, $s1, -0x06A8                 # the player records
        sw $s0, 16($sp)
        addu $s0, $zero, $zero
        sw $ra, 32($sp)
b_800F3188:
        jal 0x800E3570
        addu $a0, $s0, $zero
b_800F3190:
        lh $v1, 0($s3)                          # the health
        beq $v0, $zero, b_800F31B0
        nop
b_800F319C:
        sll $v0, $v1, 4
        addu $v0, $v0, $v1
        sll $v0, $v0, 2                         # 68 * health
        j b_800F31C8
        addiu $a1, $zero, 88
b_800F31B0:
        sll $v0, $v1, 3
        addu $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $v0, $v1
        sll $v0, $v0, 1                         # 74 * health
        addiu $a1, $zero, 80
b_800F31C8:
        lui $v1, 0x1062
        ori $v1, $v1, 0x4DD3
        mult $v0, $v1
        sra $v0, $v0, 31
        mfhi $v1
        sra $v1, $v1, 6
        subu $v1, $v1, $v0
        sh $v1, 8($s2)
        lbu $v0, 8($s2)
        nop
        subu $a1, $a1, $v0
        sb $a1, 14($s2)
        addiu $s2, $s2, 36
        addiu $s3, $s3, 8
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6                         # player * 2752
        addu $at, $s1, $v0
        lhu $v1, 0x054E($at)                    # the frame counter
        nop
        addiu $v1, $v1, 1
        sh $v1, 0x054E($at)
        jal 0x800F327C
        addu $a0, $s0, $zero
b_800F3238:
        jal 0x800F3878
        addu $a0, $s0, $zero
b_800F3240:
        jal 0x800F36D0
        addu $a0, $s0, $zero
b_800F3248:
        jal 0x800F29B4
        addu $a0, $s0, $zero
b_800F3250:
        addiu $s0, $s0, 1
        slti $v0, $s0, 2
        bne $v0, $zero, b_800F3188
        nop
b_800F3260:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
