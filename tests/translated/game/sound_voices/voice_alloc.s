        .set noreorder
        .set noat
        .text
# The voice allocator, 0x8010262C-0x801028BB, as
# translated/game/sound_voices/voice_alloc.cpp reads it; linked at 0x8010262C.
func_8010262C:
        lui $v0, 0x801B
        lbu $v1, -0x5B11($v0)
        addiu $t3, $zero, 99
        addiu $t2, $zero, 99
        sll $v1, $v1, 24
        sra $v1, $v1, 24
        addu $t1, $v1, $zero
        lui $v0, 0x801B
        lb $t8, -0x5B24($v0)
        addu $t6, $zero, $zero
        nop
        blez $t8, L_801027B4
        addu $a3, $zero, $zero
L_80102660:
        lui $v0, 0x8013
        lw $t7, 0x2380($v0)
        addiu $t0, $zero, 1
        ori $t4, $zero, 0xFFFF
        addu $t5, $zero, $zero
L_80102674:
        sllv $v0, $t0, $a3
        and $v0, $t7, $v0
        bne $v0, $zero, L_801027A0
        sll $a0, $a3, 3
L_80102684:
        subu $a0, $a0, $a3
        sll $a0, $a0, 2
        subu $a0, $a0, $a3
        sll $a0, $a0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        lbu $v0, -0x62FB($at)
        nop
        bne $v0, $zero, L_801026CC
        nop
L_801026AC:
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $v0, -0x6312($at)
        nop
        bne $v0, $zero, L_801026CC
        nop
L_801026C4:
        j L_801027B4
        addu $t3, $a3, $zero
L_801026CC:
        sll $a0, $a3, 3
        subu $a0, $a0, $a3
        sll $a0, $a0, 2
        subu $a0, $a0, $a3
        sll $a0, $a0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $v1, -0x62FE($at)
        nop
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        andi $a1, $t1, 0xFFFF
        slt $v0, $v1, $a1
        beq $v0, $zero, L_80102730
        nop
L_80102708:
        addu $t2, $a3, $zero
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $t1, -0x62FE($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $t4, -0x6312($at)
        lhu $t5, -0x6316($at)
        j L_801027A0
        addiu $t6, $zero, 1
L_80102730:
        bne $v1, $a1, L_801027A0
        nop
L_80102738:
        addiu $t6, $t6, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $a1, -0x6312($at)
        andi $v0, $t4, 0xFFFF
        sltu $v1, $a1, $v0
        beq $v1, $zero, L_8010276C
        nop
L_80102758:
        addu $t4, $a1, $zero
        lui $at, 0x801B
        addu $at, $at, $a0
        j L_8010279C
        lhu $t5, -0x6316($at)
L_8010276C:
        bne $a1, $v0, L_801027A0
        nop
L_80102774:
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $v1, -0x6316($at)
        nop
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        slt $v0, $t5, $v1
        beq $v0, $zero, L_801027A0
        nop
L_80102798:
        andi $t5, $v1, 0xFFFF
L_8010279C:
        addu $t2, $a3, $zero
L_801027A0:
        addiu $a3, $a3, 1
        andi $a3, $a3, 0xFF
        slt $v0, $a3, $t8
        bne $v0, $zero, L_80102674
        nop
L_801027B4:
        andi $t3, $t3, 0xFF
        addiu $v0, $zero, 99
        bne $t3, $v0, L_801027D4
        nop
L_801027C4:
        bne $t6, $zero, L_801027D4
        addu $t3, $t2, $zero
L_801027CC:
        lui $v0, 0x801B
        lbu $t3, -0x5B24($v0)
L_801027D4:
        lui $v0, 0x801B
        lb $a1, -0x5B24($v0)
        andi $v1, $t3, 0xFF
        slt $v0, $v1, $a1
        beq $v0, $zero, L_801028B4
        nop
L_801027EC:
        blez $a1, L_8010285C
        nop
L_801027F4:
        lui $v0, 0x8013
        lw $t7, 0x2380($v0)
        addu $t8, $a1, $zero
        addu $t3, $v1, $zero
        addu $a3, $zero, $zero
L_80102808:
        sllv $v0, $t0, $a3
        and $v0, $t7, $v0
        bne $v0, $zero, L_80102848
        sll $a0, $a3, 3
L_80102818:
        subu $a0, $a0, $a3
        sll $a0, $a0, 2
        subu $a0, $a0, $a3
        sll $a0, $a0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        lhu $v0, -0x6316($at)
        nop
        addiu $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6316($at)
L_80102848:
        addiu $a3, $a3, 1
        andi $a3, $a3, 0xFF
        slt $v0, $a3, $t8
        bne $v0, $zero, L_80102808
        nop
L_8010285C:
        sll $a0, $t3, 3
        subu $a0, $a0, $t3
        sll $a0, $a0, 2
        subu $a0, $a0, $t3
        sll $a0, $a0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x6316($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x62EE($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x62FA($at)
        lui $v0, 0x801B
        lbu $v0, -0x5B11($v0)
        nop
        sll $v0, $v0, 24
        sra $v0, $v0, 24
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x62FE($at)
L_801028B4:
        jr $ra
        andi $v0, $t3, 0xFF
