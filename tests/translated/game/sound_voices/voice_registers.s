        .set noreorder
        .set noat
        .text
# The voice-bit pairs, their wrappers, key on and key off and the
# envelope-level read, 0x80102F2C-0x8010342B, as
# translated/game/sound_voices/voice_registers.cpp reads them; linked at 0x80102F2C.
func_80102F2C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addiu $a2, $zero, 202
        jal L_80102F5C
        addiu $a3, $zero, 203
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x30
L_80102F5C:
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        sll $t2, $a2, 1
        sll $t3, $a3, 1
        andi $v0, $v0, 1
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        bne $v0, $zero, L_80102F88
        nop
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
L_80102F88:
        nop
        addu $v0, $v1, $t3
        lhu $v0, 0($v0)
        addu $t0, $v1, $t2
        lhu $t0, 0($t0)
        andi $v0, $v0, 0xFF
        sll $v0, $v0, 16
        or $t1, $v0, $t0
        addiu $v0, $zero, 1
        beq $a0, $v0, L_80102FE0
        nop
        slti $v0, $a0, 2
        beq $v0, $zero, L_80102FD0
        addiu $v0, $zero, 8
        beq $a0, $zero, L_8010309C
        nop
        j L_80103200
        nop
L_80102FD0:
        beq $a0, $v0, L_80103170
        nop
        j L_80103208
        nop
L_80102FE0:
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, L_80103054
        andi $t0, $a1, 0xFFFF
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        addu $v0, $v1, $t2
        lhu $at, 0($v0)
        nop
        or $at, $at, $t0
        sh $at, 0($v0)
        addu $v0, $v1, $t3
        lhu $at, 0($v0)
        srl $t0, $a1, 16
        andi $t0, $t0, 0xFF
        or $at, $at, $t0
        sh $at, 0($v0)
        addiu $v0, $a2, -198
        sra $v0, $v0, 1
        addiu $at, $zero, 1
        sllv $at, $at, $v0
        lui $v0, 0x8013
        lw $t0, 0x23F8($v0)
        nop
        or $t0, $t0, $at
        j L_8010308C
        sw $t0, 0x23F8($v0)
L_80103054:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        addu $v0, $v1, $t2
        lhu $at, 0($v0)
        nop
        or $at, $at, $t0
        sh $at, 0($v0)
        addu $v0, $v1, $t3
        lhu $at, 0($v0)
        srl $t0, $a1, 16
        andi $t0, $t0, 0xFF
        or $at, $at, $t0
        sh $at, 0($v0)
L_8010308C:
        sll $v0, $a1, 8
        srl $v0, $v0, 8
        j L_80103210
        or $v0, $t1, $v0
L_8010309C:
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, L_80103118
        nor $t0, $zero, $a1
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        addu $v0, $v1, $t2
        lhu $at, 0($v0)
        nop
        and $at, $at, $t0
        sh $at, 0($v0)
        addu $v0, $v1, $t3
        lhu $at, 0($v0)
        srl $t0, $a1, 16
        andi $t0, $t0, 0xFF
        nor $t0, $zero, $t0
        and $at, $at, $t0
        sh $at, 0($v0)
        addiu $v0, $a2, -198
        sra $v0, $v0, 1
        addiu $at, $zero, 1
        sllv $at, $at, $v0
        lui $v0, 0x8013
        lw $t0, 0x23F8($v0)
        nop
        or $t0, $t0, $at
        sw $t0, 0x23F8($v0)
        j L_8010315C
        nop
L_80103118:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        addu $v0, $v1, $t2
        lhu $at, 0($v0)
        lui $v1, 0x8013
        and $at, $at, $t0
        sh $at, 0($v0)
        lw $v1, 0x2320($v1)
        srl $t0, $a1, 16
        addu $v0, $v1, $t3
        lhu $at, 0($v0)
        andi $t0, $t0, 0xFF
        nor $t0, $zero, $t0
        and $at, $at, $t0
        sh $at, 0($v0)
        nop
L_8010315C:
        sll $v0, $a1, 8
        srl $v0, $v0, 8
        nor $v0, $zero, $v0
        j L_80103210
        and $v0, $t1, $v0
L_80103170:
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, L_801031D4
        andi $t0, $a1, 0xFFFF
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        addu $v0, $v1, $t2
        sh $t0, 0($v0)
        srl $t0, $a1, 16
        andi $t0, $t0, 0xFF
        addu $v0, $v1, $t3
        sh $t0, 0($v0)
        addiu $v0, $a2, -198
        sra $v0, $v0, 1
        addiu $at, $zero, 1
        sllv $at, $at, $v0
        lui $v0, 0x8013
        lw $t0, 0x23F8($v0)
        nop
        or $t0, $t0, $at
        sw $t0, 0x23F8($v0)
        j L_80103210
        addu $v0, $a1, $zero
L_801031D4:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        addu $v0, $v1, $t2
        sh $t0, 0($v0)
        srl $t0, $a1, 16
        andi $t0, $t0, 0xFF
        addu $v0, $v1, $t3
        sh $t0, 0($v0)
        j L_80103210
        addu $v0, $a1, $zero
L_80103200:
        j L_80103210
        addu $v0, $t1, $zero
L_80103208:
        addu $v0, $t1, $zero
        nop
L_80103210:
        sll $v0, $v0, 8
        jr $ra
        srl $v0, $v0, 8
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addiu $a2, $zero, 204
        jal L_80102F5C
        addiu $a3, $zero, 205
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x320
        lui $v0, 0x00FF
        ori $v0, $v0, 0xFFFF
        and $a1, $a1, $v0
        beq $a0, $zero, L_80103330
        srl $a2, $a1, 16
        addiu $v0, $zero, 1
        bne $a0, $v0, L_80103400
        andi $t0, $a1, 0xFFFF
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, L_80103310
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        sh $t0, 0x188($v1)
        sh $a2, 0x18A($v1)
        lui $t1, 0x8013
        lw $v0, 0x23F8($t1)
        nop
        ori $v0, $v0, 1
        sw $v0, 0x23F8($t1)
        lui $t1, 0x8013
        lw $v0, 0x23F4($t1)
        nop
        or $v0, $v0, $a1
        sw $v0, 0x23F4($t1)
        lhu $v0, 0x18C($v1)
        nop
        and $v0, $v0, $a1
        nor $t2, $zero, $a1
        nor $t3, $zero, $a2
        andi $t2, $t2, 0xFFFF
        beq $v0, $zero, L_801032E8
        nop
        lhu $v0, 0x18C($v1)
        nop
        and $v0, $v0, $t2
        sh $v0, 0x18C($v1)
L_801032E8:
        lhu $v0, 0x18E($v1)
        nop
        and $v0, $v0, $a2
        beq $v0, $zero, L_80103400
        nop
        lhu $v0, 0x18E($v1)
        nop
        and $v0, $v0, $t3
        j L_80103400
        sh $v0, 0x18E($v1)
L_80103310:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lui $t1, 0x8013
        lw $v0, 0x23CC($t1)
        sh $t0, 0x188($v1)
        sh $a2, 0x18A($v1)
        j L_801033F8
        or $v0, $v0, $a1
L_80103330:
        lui $v0, 0x8013
        lw $v0, 0x242C($v0)
        andi $t0, $a1, 0xFFFF
        andi $v0, $v0, 1
        beq $v0, $zero, L_801033D4
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6DF8
        sh $t0, 0x18C($v1)
        sh $a2, 0x18E($v1)
        lui $t1, 0x8013
        lw $v0, 0x23F8($t1)
        nop
        ori $v0, $v0, 1
        sw $v0, 0x23F8($t1)
        lui $t1, 0x8013
        lw $v0, 0x23F4($t1)
        nor $t2, $zero, $a1
        and $v0, $v0, $t2
        sw $v0, 0x23F4($t1)
        lhu $v0, 0x188($v1)
        nop
        and $v0, $v0, $a1
        nor $t3, $zero, $a2
        andi $t2, $t2, 0xFFFF
        nop
        beq $v0, $zero, L_801033AC
        nop
        lhu $v0, 0x188($v1)
        nop
        and $v0, $v0, $t2
        sh $v0, 0x188($v1)
L_801033AC:
        lhu $v0, 0x18A($v1)
        nop
        and $v0, $v0, $a2
        beq $v0, $zero, L_80103400
        nop
        lhu $v0, 0x18A($v1)
        nop
        and $v0, $v0, $t3
        j L_80103400
        sh $v0, 0x18A($v1)
L_801033D4:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lui $t1, 0x8013
        lw $v0, 0x23CC($t1)
        sh $t0, 0x18C($v1)
        sh $a2, 0x18E($v1)
        nor $a1, $zero, $a1
        and $v0, $v0, $a1
        nop
L_801033F8:
        jr $ra
        sw $v0, 0x23CC($t1)
L_80103400:
        nop
        jr $ra
        nop
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $a0, $a0, 4
        addu $v0, $v0, $a0
        lhu $v0, 12($v0)
        nop
        jr $ra
        sh $v0, 0($a1)
