        .set noreorder
        .set noat
        .text
# The sampled tone's key-on set-up, 0x801040BC-0x80104527, as
# translated/game/sound_voices/key_on_sampled.cpp reads it; linked at 0x801040BC.
# The division guards' trap words are nops here.
func_801040BC:
        lui $v0, 0x801B
        lw $v0, -0x5B2C($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B1C($v1)
        lbu $v0, 24($v0)
        nop
        sll $a3, $v0, 14
        subu $a3, $a3, $v0
        mult $a3, $v1
        mflo $a3
        addiu $v0, $zero, 0x3F01
        nop
        div $zero, $a3, $v0
        bne $v0, $zero, L_801040FC
        nop
L_801040F8:
        nop                     # break 7: only its step
L_801040FC:
        addiu $at, $zero, -1
        bne $v0, $at, L_80104114
        lui $at, 0x8000
L_80104108:
        bne $a3, $at, L_80104114
        nop
L_80104110:
        nop                     # break 6: only its step
L_80104114:
        mflo $a3
        lui $v0, 0x801B
        lb $v0, -0x5B16($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B13($v1)
        mult $a3, $v0
        mflo $a3
        nop
        nop
        mult $a3, $v1
        mflo $a3
        addiu $v0, $zero, 0x3F01
        nop
        divu $zero, $a3, $v0
        bne $v0, $zero, L_80104158
        nop
L_80104154:
        nop                     # break 7: only its step
L_80104158:
        mflo $a3
        addu $t6, $a3, $zero
        addu $t7, $a3, $zero
        lui $v0, 0x801B
        lhu $v1, -0x5B0C($v0)
        addiu $v0, $zero, 33
        beq $v1, $v0, L_801041F8
        andi $v0, $v1, 0xFF
L_80104178:
        sll $v0, $v0, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        srl $v1, $v1, 8
        sll $t0, $v1, 1
        addu $t0, $t0, $v1
        sll $t0, $t0, 2
        subu $t0, $t0, $v1
        sll $t0, $t0, 4
        addu $v0, $v0, $t0
        lhu $t0, 88($v0)
        lhu $t1, 90($v0)
        addiu $t2, $zero, 127
        mult $t6, $t0
        mflo $t6
        nop
        nop
        divu $zero, $t6, $t2
        bne $t2, $zero, L_801041D0
        nop
L_801041CC:
        nop                     # break 7: only its step
L_801041D0:
        mflo $t6
        mult $t7, $t1
        mflo $t7
        nop
        nop
        divu $zero, $t7, $t2
        bne $t2, $zero, L_801041F4
        nop
L_801041F0:
        nop                     # break 7: only its step
L_801041F4:
        mflo $t7
L_801041F8:
        lui $v0, 0x801B
        lbu $v1, -0x5B12($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_8010423C
        addiu $t2, $zero, 63
L_80104210:
        mult $t7, $v1
        mflo $t7
        nop
        nop
        divu $zero, $t7, $t2
        bne $t2, $zero, L_80104230
        nop
L_8010422C:
        nop                     # break 7: only its step
L_80104230:
        mflo $t7
        j L_80104268
        nop
L_8010423C:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $t6, $v0
        mflo $t6
        nop
        nop
        divu $zero, $t6, $t2
        bne $t2, $zero, L_80104264
        nop
L_80104260:
        nop                     # break 7: only its step
L_80104264:
        mflo $t6
L_80104268:
        lui $v0, 0x801B
        lbu $v1, -0x5B15($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_801042AC
        addiu $t2, $zero, 63
L_80104280:
        mult $t7, $v1
        mflo $t7
        nop
        nop
        divu $zero, $t7, $t2
        bne $t2, $zero, L_801042A0
        nop
L_8010429C:
        nop                     # break 7: only its step
L_801042A0:
        mflo $t7
        j L_801042D8
        nop
L_801042AC:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $t6, $v0
        mflo $t6
        nop
        nop
        divu $zero, $t6, $t2
        bne $t2, $zero, L_801042D4
        nop
L_801042D0:
        nop                     # break 7: only its step
L_801042D4:
        mflo $t6
L_801042D8:
        lui $v0, 0x801B
        lbu $v1, -0x5B1B($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_8010431C
        addiu $t2, $zero, 63
L_801042F0:
        mult $t7, $v1
        mflo $t7
        nop
        nop
        divu $zero, $t7, $t2
        bne $t2, $zero, L_80104310
        nop
L_8010430C:
        nop                     # break 7: only its step
L_80104310:
        mflo $t7
        j L_80104348
        nop
L_8010431C:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $t6, $v0
        mflo $t6
        nop
        nop
        divu $zero, $t6, $t2
        bne $t2, $zero, L_80104344
        nop
L_80104340:
        nop                     # break 7: only its step
L_80104344:
        mflo $t6
L_80104348:
        lui $v0, 0x801B
        lh $v1, -0x5B38($v0)
        addiu $v0, $zero, 1
        bne $v1, $v0, L_80104370
        sltu $v0, $t6, $t7
L_8010435C:
        beq $v0, $zero, L_8010436C
        nop
L_80104364:
        j L_80104370
        addu $t6, $t7, $zero
L_8010436C:
        addu $t7, $t6, $zero
L_80104370:
        lui $v0, 0x801B
        lhu $v1, -0x5B0C($v0)
        addiu $v0, $zero, 33
        beq $v1, $v0, L_801043CC
        addiu $t2, $zero, 0x3FFF
L_80104384:
        mult $t6, $t6
        mflo $t6
        nop
        nop
        divu $zero, $t6, $t2
        bne $t2, $zero, L_801043A4
        nop
L_801043A0:
        nop                     # break 7: only its step
L_801043A4:
        mflo $t6
        mult $t7, $t7
        mflo $t7
        nop
        nop
        divu $zero, $t7, $t2
        bne $t2, $zero, L_801043C8
        nop
L_801043C4:
        nop                     # break 7: only its step
L_801043C8:
        mflo $t7
L_801043CC:
        lui $v0, 0x801B
        lh $t0, -0x5B08($v0)
        nop
        sll $t1, $t0, 4
        lui $at, 0x801B
        addu $at, $at, $t1
        sh $a1, -0x5DE4($at)
        sh $t6, -0x5DE8($at)
        sh $t7, -0x5DE6($at)
        lui $at, 0x801B
        addu $at, $at, $t0
        lbu $v0, -0x5E08($at)
        nop
        ori $v0, $v0, 7
        sb $v0, -0x5E08($at)
        sll $v0, $t0, 3
        subu $v0, $v0, $t0
        sll $v0, $v0, 2
        subu $v0, $v0, $t0
        sll $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $a1, -0x6314($at)
        slti $v0, $t0, 16
        beq $v0, $zero, L_80104440
        addiu $t3, $zero, 1
L_80104434:
        sllv $t4, $t3, $t0
        j L_8010444C
        addu $t5, $zero, $zero
L_80104440:
        addiu $v0, $t0, -16
        sllv $t5, $t3, $v0
        addu $t4, $zero, $zero
L_8010444C:
        lui $t9, 0x801B
        lui $v0, 0x801B
        lbu $v0, -0x5B0E($v0)
        nop
        andi $v0, $v0, 4
        beq $v0, $zero, L_8010448C
        nop
L_80104468:
        lhu $v0, -0x6324($t9)
        nop
        or $v0, $v0, $t4
        sh $v0, -0x6324($t9)
        lhu $v0, -0x6322($t9)
        nop
        or $v0, $v0, $t5
        j L_801044B4
        sh $v0, -0x6322($t9)
L_8010448C:
        nor $t1, $zero, $t4
        lhu $v0, -0x6324($t9)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x6324($t9)
        nor $t1, $zero, $t5
        lhu $v0, -0x6322($t9)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x6322($t9)
L_801044B4:
        nor $t1, $zero, $t4
        lhu $v0, -0x6320($t9)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x6320($t9)
        lhu $v0, -0x6326($t9)
        nop
        or $v0, $v0, $t5
        sh $v0, -0x6326($t9)
        nor $t1, $zero, $t5
        lhu $v0, -0x631E($t9)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x631E($t9)
        lhu $v0, -0x6328($t9)
        nop
        or $v0, $v0, $t4
        sh $v0, -0x6328($t9)
        lhu $v0, -0x6328($t9)
        lhu $v1, -0x5C20($t9)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        sh $v1, -0x5C20($t9)
        lhu $v0, -0x6326($t9)
        lhu $v1, -0x5C1E($t9)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        jr $ra
        sh $v1, -0x5C1E($t9)
