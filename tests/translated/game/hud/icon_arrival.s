# The guest code of translated/game/hud/icon_arrival.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F33D8
func_800F33D8:
b_800F33D8:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        jal 0x800E6850
        addu $s1, $a1, $zero
b_800F33F4:
        bne $v0, $zero, b_800F3418
        nop
b_800F33FC:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x4500($at)                   # icons still to arrive
        nop
        addu $v1, $v1, $s1
        sh $v1, -0x4500($at)
b_800F3418:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
func_800F342C:
b_800F342C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x800E6850
        addu $s0, $a0, $zero
b_800F3440:
        bne $v0, $zero, b_800F36C0
        nop
b_800F3448:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lh $v1, -0x46E8($at)
        addiu $v0, $zero, 1
        beq $v1, $v0, b_800F3580
        addiu $v0, $zero, 2
b_800F3464:
        beq $v1, $v0, b_800F35B8
        addiu $v0, $zero, 3
b_800F346C:
        beq $v1, $v0, b_800F3504
        nop
b_800F3474:
        bne $v1, $zero, b_800F3644
        nop
b_800F347C:
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lui $v1, 0x8000
        sw $v1, -0x3F58($at)                    # the arrival sprite
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lh $v1, -0x4500($at)                    # icons still to arrive
        nop
        beq $v1, $zero, b_800F3644
        nop
b_800F34B4:
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $zero, -0x3F58($at)
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        addiu $v1, $zero, 84
        sh $v1, -0x46C4($at)                    # the position
        addiu $v1, $zero, 1
        sh $v1, -0x46E8($at)
        addiu $a0, $zero, 52
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F34FC:
        j b_800F3644
        nop
b_800F3504:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x4500($at)
        nop
        addiu $v1, $v1, -1
        sh $v1, -0x4500($at)
        sll $v0, $s0, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v1, 0x428A($at)                    # the landed count
        nop
        addiu $v1, $v1, 1
        sh $v1, 0x428A($at)
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        slti $v1, $v1, 10
        bne $v1, $zero, b_800F3558
        nop
b_800F3550:
        addiu $v1, $zero, 10
        sh $v1, 0x428A($at)
b_800F3558:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $zero, -0x4798($at)                  # the gauge timer
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        sh $zero, -0x46E8($at)
        j b_800F3644
        nop
b_800F3580:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $a0, -0x4600($at)                    # the shown count n
        nop
        addiu $v1, $zero, 7
        mult $a0, $v1
        mflo $v1
        addiu $v0, $zero, 84
        subu $v0, $v0, $v1
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        j b_800F35F0
        sra $v0, $v0, 1
b_800F35B8:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $a0, -0x4600($at)
        nop
        addiu $v1, $zero, 7
        mult $a0, $v1
        mflo $v1
        addiu $v0, $zero, 84
        subu $v0, $v0, $v1
        sra $v1, $v0, 31
        srl $v1, $v1, 29
        addu $v0, $v0, $v1
        sra $v0, $v0, 3
b_800F35F0:
        sll $v1, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v1
        lw $a0, -0x4600($at)
        nop
        addiu $v1, $a0, 1
        addiu $a1, $zero, 7
        mult $v1, $a1
        mflo $v1
        addu $v0, $v0, $v1
        sll $a1, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $a1
        sh $v0, -0x46C4($at)
        lui $at, 0x8014
        addu $at, $at, $a1
        lhu $v0, -0x46E8($at)
        nop
        addiu $v0, $v0, 1
        j b_800F3644
        sh $v0, -0x46E8($at)
b_800F3644:
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F58
        addu $a0, $a0, $v0
        addiu $v1, $zero, -79
        sh $v1, 6($a0)
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x46C4($at)
        lh $v0, 0x028C($gp)                     # the second view
        nop
        bne $v0, $zero, b_800F36A4
        nop
b_800F3684:
        bne $s0, $zero, b_800F3698
        nop
b_800F368C:
        addiu $v1, $v1, -153
        j b_800F36C0
        sh $v1, 4($a0)
b_800F3698:
        addiu $v1, $v1, 42
        j b_800F36C0
        sh $v1, 4($a0)
b_800F36A4:
        bne $s0, $zero, b_800F36B8
        nop
b_800F36AC:
        addiu $v1, $v1, -74
        j b_800F36C0
        sh $v1, 4($a0)
b_800F36B8:
        addiu $v1, $v1, -37
        sh $v1, 4($a0)
b_800F36C0:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
