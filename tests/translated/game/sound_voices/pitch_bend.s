        .set noreorder
        .set noat
        .text
# The pitch bend of one voice and of a source's voices,
# 0x8010458C-0x8010486B, as translated/game/sound_voices/pitch_bend.cpp
# reads them; linked at 0x8010458C.
func_8010458C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        sll $s0, $a0, 16
        sra $s0, $s0, 16
        sll $t0, $s0, 3
        subu $t0, $t0, $s0
        sll $t0, $t0, 2
        subu $t0, $t0, $s0
        sll $t0, $t0, 1
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6308($at)
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sltiu $t6, $s0, 24
        xor $v0, $v0, $a1
        sltu $v0, $v0, $t6
        beq $v0, $zero, L_80104778
        addu $v0, $zero, $zero
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6300($at)
        sll $a2, $a2, 16
        sra $a2, $a2, 16
        bne $v0, $a2, L_80104778
        addu $v0, $zero, $zero
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6304($at)
        sll $a3, $a3, 16
        sra $a3, $a3, 16
        bne $v0, $a3, L_80104778
        addu $v0, $zero, $zero
        lw $t1, 40($sp)
        lui $at, 0x801B
        addu $at, $at, $t0
        lhu $t2, -0x630A($at)
        lui $at, 0x801B
        addu $at, $at, $t0
        lhu $t3, -0x6302($at)
        addiu $t1, $t1, -64
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        addu $a0, $t2, $zero
        nop
        blez $t1, L_801046A4
        lui $at, 0x801B
        lui $at, 0x801B
        lb $v0, -0x5B19($at)
        lw $v1, -0x5B28($at)
        sll $v0, $v0, 4
        addu $v0, $t3, $v0
        andi $v0, $v0, 0xFFFF
        sll $v0, $v0, 5
        addu $t4, $v1, $v0
        lbu $v0, 13($t4)
        addiu $at, $zero, 63
        mult $t1, $v0
        mflo $v1
        nop
        nop
        div $zero, $v1, $at
        mflo $v0
        addu $a0, $t2, $v0
        sll $t5, $v0, 6
        subu $t5, $t5, $v0
        subu $t5, $v1, $t5
        j L_80104700
        sll $a1, $t5, 1
L_801046A4:
        beq $t1, $zero, L_801046FC
        nop
        lb $v0, -0x5B19($at)
        lw $v1, -0x5B28($at)
        sll $v0, $v0, 4
        addu $v0, $t3, $v0
        andi $v0, $v0, 0xFFFF
        sll $v0, $v0, 5
        addu $t4, $v1, $v0
        lbu $v0, 12($t4)
        nop
        mult $t1, $v0
        mflo $v1
        addiu $t5, $v1, 63
        sra $v0, $t5, 6
        addu $a0, $t2, $v0
        addiu $a0, $a0, -1
        sll $t5, $v0, 6
        subu $t5, $v1, $t5
        sll $t5, $t5, 1
        j L_80104700
        addiu $a1, $t5, 127
L_801046FC:
        addu $a1, $zero, $zero
L_80104700:
        lui $at, 0x801B
        sh $s0, -0x5B08($at)
        sll $v0, $s0, 3
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        lhu $v0, -0x6302($at)
        lui $at, 0x801B
        sb $v0, -0x5B14($at)
        andi $a0, $a0, 0xFFFF
        nop
        nop
        jal 0x80103850
        andi $a1, $a1, 0xFFFF
        andi $v0, $v0, 0xFFFF
        sll $v1, $s0, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $v0, -0x5DE4($at)
        lui $at, 0x801B
        addu $at, $at, $s0
        lbu $v0, -0x5E08($at)
        nop
        ori $v0, $v0, 0x4
        sb $v0, -0x5E08($at)
        j L_80104778
        addiu $v0, $zero, 1
L_80104778:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
func_80104788:
        addiu $sp, $sp, -56
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $ra, 52($sp)
        addu $s0, $a0, $zero
        sll $s1, $a1, 16
        sll $s2, $a2, 16
        andi $s3, $a3, 0xFFFF
        sra $a0, $s1, 16
        jal 0x80104F9C
        sra $a1, $s2, 16
        lui $at, 0x801B
        sh $s0, -0x5B0C($at)
        lb $v0, -0x5B24($at)
        addu $s4, $zero, $zero
        addu $s5, $zero, $zero
        blez $v0, L_80104838
        nop
L_801047E4:
        sll $a0, $s5, 16
        sra $a0, $a0, 16
        addu $a1, $s0, $zero
        sra $a2, $s1, 16
        sra $a3, $s2, 16
        addiu $s5, $s5, 1
        sw $s3, 16($sp)
        jal 0x8010458C
        nop
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        addu $s4, $s4, $v0
        lui $at, 0x801B
        lb $v1, -0x5B24($at)
        sll $v0, $s5, 16
        sra $v0, $v0, 16
        nop
        slt $v0, $v0, $v1
        nop
        bne $v0, $zero, L_801047E4
        nop
L_80104838:
        addu $v0, $s4, $zero
        lw $ra, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        nop
        nop
        jr $ra
        addiu $sp, $sp, 56
