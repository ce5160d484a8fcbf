        .set noreorder
        .set noat
        .text
# The sequencer start-up and its epilogue fragment, 0x8010342C-0x8010376F,
# as translated/game/sound_voices/sequencer_start.cpp reads them; linked at
# 0x8010342C.
func_8010342C:
        addiu $sp, $sp, -112
        sw $s1, 84($sp)
        addu $s1, $a0, $zero
        sw $ra, 104($sp)
        sw $s5, 100($sp)
        sw $s4, 96($sp)
        sw $s3, 92($sp)
        sw $s2, 88($sp)
        sw $s0, 80($sp)
        jal 0x801037DC
        addu $a0, $zero, $zero
        lui $at, 0x801B
        sh $zero, -0x5B80($at)
        addiu $a0, $zero, 32
        lui $a1, 0x801B
        jal 0x8010377C
        addiu $a1, $a1, -0x5A58
        lui $a0, 0x801B
        addiu $a0, $a0, -0x5DE8
        addu $v1, $zero, $zero
        nop
L_80103480:
        andi $v0, $v1, 0xFFFF
        sll $v0, $v0, 1
        addu $a2, $a0, $v0
        addiu $v1, $v1, 1
        andi $v0, $v1, 0xFFFF
        sltiu $v0, $v0, 192
        bne $v0, $zero, L_80103480
        sh $zero, 0($a2)
        addu $v1, $zero, $zero
        lui $a0, 0x801B
L_801034A8:
        andi $v0, $v1, 0xFFFF
        addu $a2, $a0, $v0
        addiu $v1, $v1, 1
        andi $v0, $v1, 0xFFFF
        sltiu $v0, $v0, 24
        sb $zero, -0x5E08($a2)
        bne $v0, $zero, L_801034A8
        nop
        lui $at, 0x801B
        sh $zero, -0x5AA8($at)
        addu $v1, $zero, $zero
        lui $a0, 0x801B
L_801034D8:
        andi $v0, $v1, 0xFFFF
        addu $a2, $a0, $v0
        addiu $v1, $v1, 1
        andi $v0, $v1, 0xFFFF
        sltiu $v0, $v0, 16
        sb $zero, -0x5B00($a2)
        bne $v0, $zero, L_801034D8
        nop
        sll $v0, $s1, 24
        sra $v0, $v0, 24
        sltiu $v1, $v0, 24
        bne $v1, $zero, L_80103520
        nop
        addiu $v0, $zero, 24
        lui $at, 0x801B
        sb $v0, -0x5B24($at)
        j L_80103528
        nop
L_80103520:
        lui $at, 0x801B
        sb $v0, -0x5B24($at)
L_80103528:
        lui $v0, 0x0006
        ori $v0, $v0, 0x0093
        sw $v0, 20($sp)
        sw $zero, 24($sp)
        addiu $v0, $zero, 0x1000
        sh $v0, 36($sp)
        sw $v0, 44($sp)
        ori $v0, $zero, 0x80FF
        sh $v0, 74($sp)
        addiu $v0, $zero, 0x4000
        sh $v0, 76($sp)
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        nop
        blez $v0, L_801036D8
        addu $s0, $zero, $zero
L_80103568:
        andi $v0, $s0, 0xFFFF
        sll $v1, $v0, 3
        subu $v1, $v1, $v0
        sll $v1, $v1, 2
        subu $v1, $v1, $v0
        sll $v1, $v1, 1
        addiu $a1, $zero, 24
        addiu $a2, $zero, 255
        addiu $a3, $zero, -1
        addiu $t0, $zero, 64
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $a1, -0x6316($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $a2, -0x6318($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $zero, -0x62FB($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x6314($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x6312($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $a3, -0x6308($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x6306($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x6304($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $a2, -0x6302($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x6310($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x630C($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sb $t0, -0x630E($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62FA($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62F8($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62F6($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62F4($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62EE($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62EC($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62EA($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62E8($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62E6($at)
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $zero, -0x62F2($at)
        addiu $v0, $zero, 1
        sllv $v0, $v0, $s0
        sw $v0, 16($sp)
        jal 0x801014FC
        addiu $a0, $sp, 16
        lui $at, 0x801B
        sh $s0, -0x5B08($at)
        jal 0x80103FEC
        addiu $a0, $zero, 1
        addiu $s0, $s0, 1
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        andi $v1, $s0, 0xFFFF
        slt $v0, $v1, $v0
        bne $v0, $zero, L_80103568
        nop
L_801036D8:
        lui $at, 0x801B
        sw $zero, -0x5C18($at)
        addiu $v0, $zero, 0x3FFF
        lui $at, 0x801B
        sh $v0, -0x5C10($at)
        sh $v0, -0x5C0E($at)
        lui $at, 0x801B
        sw $zero, -0x5C14($at)
        lui $at, 0x801B
        sh $zero, -0x6328($at)
        sh $zero, -0x6326($at)
        lui $at, 0x801B
        sh $zero, -0x5C20($at)
        sh $zero, -0x5C1E($at)
        lui $at, 0x801B
        sh $zero, -0x6324($at)
        sh $zero, -0x6322($at)
        lui $at, 0x801B
        sh $zero, -0x6320($at)
        sh $zero, -0x631E($at)
        lui $at, 0x801B
        sb $zero, -0x5AF0($at)
        lui $at, 0x801B
        sh $zero, -0x5B38($at)
        addiu $v0, $zero, 128
        lui $at, 0x801B
        sh $v0, -0x5B36($at)
        jal 0x80102A9C
        nop
        lw $ra, 104($sp)
        lw $s5, 100($sp)
        lw $s4, 96($sp)
        lw $s3, 92($sp)
        lw $s2, 88($sp)
        lw $s1, 84($sp)
        lw $s0, 80($sp)
        jr $ra
        addiu $sp, $sp, 112
