        .set noreorder
        .set noat
        .text
# The common-attribute reader, 0x800FF1DC-0x800FF4DF, as
# translated/game/sound_driver/mixer_reader.cpp reads it; linked at
# 0x800FF1DC. a0: the settings record; a3, t0: the left and right master
# volume, a2, a1: their mode numbers.
func_800FF1DC:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $a3, 0x180($v0)
        lhu $t0, 0x182($v0)
        andi $v0, $a3, 0x8000
        bne $v0, $zero, L_LSWEEP
        addu $a2, $zero, $zero
        j L_LVALUE
        sh $a2, 8($a0)
L_LSWEEP:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0x8000
        bne $v1, $v0, L_LNOT1
        nop
        addiu $a2, $zero, 1
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT1:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0x9000
        bne $v1, $v0, L_LNOT2
        nop
        addiu $a2, $zero, 2
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT2:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0xA000
        bne $v1, $v0, L_LNOT3
        nop
        addiu $a2, $zero, 3
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT3:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0xB000
        bne $v1, $v0, L_LNOT4
        nop
        addiu $a2, $zero, 4
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT4:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0xC000
        bne $v1, $v0, L_LNOT5
        nop
        addiu $a2, $zero, 5
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT5:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0xD000
        bne $v1, $v0, L_LNOT6
        nop
        addiu $a2, $zero, 6
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT6:
        andi $v1, $a3, 0xF000
        ori $v0, $zero, 0xE000
        bne $v1, $v0, L_LNOT7
        nop
        addiu $a2, $zero, 7
        j L_LLEVEL
        sh $a2, 8($a0)
L_LNOT7:
        addiu $a2, $zero, 7
        sh $a2, 8($a0)
L_LLEVEL:
        andi $a3, $a3, 0xFFF
L_LVALUE:
        sltiu $v0, $a3, 0x4000
        bne $v0, $zero, L_RIGHT
        nop
        addiu $a3, $a3, -0x8000
L_RIGHT:
        andi $v0, $t0, 0x8000
        bne $v0, $zero, L_RSWEEP
        addu $a1, $zero, $zero
        j L_RVALUE
        sh $a1, 10($a0)
L_RSWEEP:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0x8000
        bne $v1, $v0, L_RNOT1
        nop
        addiu $a1, $zero, 1
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT1:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0x9000
        bne $v1, $v0, L_RNOT2
        nop
        addiu $a1, $zero, 2
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT2:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0xA000
        bne $v1, $v0, L_RNOT3
        nop
        addiu $a1, $zero, 3
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT3:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0xB000
        bne $v1, $v0, L_RNOT4
        nop
        addiu $a1, $zero, 4
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT4:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0xC000
        bne $v1, $v0, L_RNOT5
        nop
        addiu $a1, $zero, 5
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT5:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0xD000
        bne $v1, $v0, L_RNOT6
        nop
        addiu $a1, $zero, 6
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT6:
        andi $v1, $t0, 0xF000
        ori $v0, $zero, 0xE000
        bne $v1, $v0, L_RNOT7
        nop
        addiu $a1, $zero, 7
        j L_RLEVEL
        sh $a1, 10($a0)
L_RNOT7:
        addiu $a1, $zero, 7
        sh $a1, 10($a0)
L_RLEVEL:
        andi $t0, $t0, 0xFFF
L_RVALUE:
        sltiu $v0, $t0, 0x4000
        bne $v0, $zero, L_VALUES
        nop
        addiu $t0, $t0, -0x8000
L_VALUES:
        sh $a3, 4($a0)
        sh $t0, 6($a0)
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1B8($v0)
        nop
        sh $v1, 12($a0)
        lhu $v1, 0x1BA($v0)
        nop
        sh $v1, 14($a0)
        lhu $v1, 0x1B0($v0)
        nop
        sh $v1, 16($a0)
        lhu $v1, 0x1B2($v0)
        nop
        sh $v1, 18($a0)
        lhu $v1, 0x1AA($v0)
        nop
        andi $v1, $v1, 4
        beq $v1, $zero, L_OFF0
        addiu $v0, $zero, 1
        j L_SW1
        sw $v0, 20($a0)
L_OFF0:
        sw $zero, 20($a0)
L_SW1:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1AA($v0)
        nop
        andi $v1, $v1, 1
        beq $v1, $zero, L_OFF1
        addiu $v0, $zero, 1
        j L_SW2
        sw $v0, 24($a0)
L_OFF1:
        sw $zero, 24($a0)
L_SW2:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1B4($v0)
        nop
        sh $v1, 28($a0)
        lhu $v1, 0x1B6($v0)
        nop
        sh $v1, 30($a0)
        lhu $v1, 0x1AA($v0)
        nop
        andi $v1, $v1, 8
        beq $v1, $zero, L_OFF2
        addiu $v0, $zero, 1
        j L_SW3
        sw $v0, 32($a0)
L_OFF2:
        sw $zero, 32($a0)
L_SW3:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        nop
        lhu $v1, 0x1AA($v0)
        nop
        andi $v1, $v1, 2
        beq $v1, $zero, L_OFF3
        addiu $v0, $zero, 1
        j L_RETURN
        sw $v0, 36($a0)
L_OFF3:
        sw $zero, 36($a0)
L_RETURN:
        jr $ra
        nop
