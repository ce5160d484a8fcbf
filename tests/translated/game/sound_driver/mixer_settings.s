        .set noreorder
        .set noat
        .text
# The mixer-settings routine, 0x8010067C-0x801009F7, as
# translated/game/sound_driver/mixer_settings.cpp reads it; linked at
# 0x8010067C. a0: the settings record, a1: its mask, t0: the mask is 0.
func_8010067C:
        lw $a1, 0($a0)
        nop
        sltiu $t0, $a1, 1
        bne $t0, $zero, L_80100698
        andi $v0, $a1, 1
        beq $v0, $zero, L_RIGHT
        nop
L_80100698:
        bne $t0, $zero, L_LMODE
        andi $v0, $a1, 4
        beq $v0, $zero, L_8010070C
        nop
L_LMODE:
        lh $v1, 8($a0)
        nop
        sltiu $v0, $v1, 8
        beq $v0, $zero, L_8010070C
        sll $v0, $v1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x2268($at)
        nop
        jr $v0
        nop
L_801006D4:
        j L_CLAMPL
        ori $a2, $zero, 0x8000
L_801006DC:
        j L_CLAMPL
        ori $a2, $zero, 0x9000
L_801006E4:
        j L_CLAMPL
        ori $a2, $zero, 0xA000
L_801006EC:
        j L_CLAMPL
        ori $a2, $zero, 0xB000
L_801006F4:
        j L_CLAMPL
        ori $a2, $zero, 0xC000
L_801006FC:
        j L_CLAMPL
        ori $a2, $zero, 0xD000
L_80100704:
        j L_CLAMPL
        ori $a2, $zero, 0xE000
L_8010070C:
        lhu $v1, 4($a0)
        j L_STOREL
        addu $a2, $zero, $zero
L_CLAMPL:
        lh $v1, 4($a0)
        nop
        bltz $v1, L_ZEROL
        slti $v0, $v1, 128
        bne $v0, $zero, L_STOREL
        nop
        j L_STOREL
        addiu $v1, $zero, 127
L_ZEROL:
        addu $v1, $zero, $zero
L_STOREL:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        andi $v1, $v1, 0x7FFF
        or $v1, $v1, $a2
        sh $v1, 0x180($v0)
L_RIGHT:
        andi $v0, $a1, 2
        or $v0, $v0, $t0
        beq $v0, $zero, L_VOLUMES
        andi $v0, $a1, 8
        or $v0, $v0, $t0
        beq $v0, $zero, L_801007CC
        nop
        lh $v1, 10($a0)
        lui $at, 0x800E
        sltiu $v0, $v1, 8
        beq $v0, $zero, L_801007CC
        sll $v0, $v1, 2
        addu $at, $at, $v0
        lw $v0, 0x2288($at)
        nop
        jr $v0
        nop
L_80100794:
        j L_CLAMPR
        ori $a2, $zero, 0x8000
L_8010079C:
        j L_CLAMPR
        ori $a2, $zero, 0x9000
L_801007A4:
        j L_CLAMPR
        ori $a2, $zero, 0xA000
L_801007AC:
        j L_CLAMPR
        ori $a2, $zero, 0xB000
L_801007B4:
        j L_CLAMPR
        ori $a2, $zero, 0xC000
L_801007BC:
        j L_CLAMPR
        ori $a2, $zero, 0xD000
L_801007C4:
        j L_CLAMPR
        ori $a2, $zero, 0xE000
L_801007CC:
        lhu $v1, 6($a0)
        j L_STORER
        addu $a2, $zero, $zero
L_CLAMPR:
        lh $v1, 6($a0)
        nop
        bltz $v1, L_ZEROR
        slti $v0, $v1, 128
        bne $v0, $zero, L_STORER
        nop
        j L_STORER
        addiu $v1, $zero, 127
L_ZEROR:
        addu $v1, $zero, $zero
L_STORER:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        andi $v1, $v1, 0x7FFF
        or $v1, $v1, $a2
        sh $v1, 0x182($v0)
L_VOLUMES:
        andi $v0, $a1, 0x40
        or $v0, $v0, $t0
        beq $v0, $zero, L_VOL1
        nop
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        lhu $v1, 16($a0)
        nop
        sh $v1, 0x1B0($v0)
L_VOL1:
        andi $v0, $a1, 0x80
        or $v0, $v0, $t0
        beq $v0, $zero, L_VOL2
        nop
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        lhu $v1, 18($a0)
        nop
        sh $v1, 0x1B2($v0)
L_VOL2:
        andi $v0, $a1, 0x400
        or $v0, $v0, $t0
        beq $v0, $zero, L_VOL3
        nop
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        lhu $v1, 28($a0)
        nop
        sh $v1, 0x1B4($v0)
L_VOL3:
        andi $v0, $a1, 0x800
        or $v0, $v0, $t0
        beq $v0, $zero, L_SW0
        nop
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        lhu $v1, 30($a0)
        nop
        sh $v1, 0x1B6($v0)
L_SW0:
        andi $v0, $a1, 0x100
        or $v0, $v0, $t0
        beq $v0, $zero, L_SW1
        nop
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lw $a3, 20($a0)
        lhu $v0, 0x1AA($v1)
        beq $a3, $zero, L_CLEAR0
        nop
        ori $v0, $v0, 4
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        j L_SW1
        sh $v0, 0x1AA($v1)
L_CLEAR0:
        andi $v0, $v0, 0xFFFB
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $v0, 0x1AA($v1)
L_SW1:
        andi $v0, $a1, 0x200
        or $v0, $v0, $t0
        beq $v0, $zero, L_SW2
        nop
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lw $a3, 24($a0)
        lhu $v0, 0x1AA($v1)
        beq $a3, $zero, L_CLEAR1
        nop
        ori $v0, $v0, 1
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        j L_SW2
        sh $v0, 0x1AA($v1)
L_CLEAR1:
        andi $v0, $v0, 0xFFFE
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $v0, 0x1AA($v1)
L_SW2:
        andi $v0, $a1, 0x1000
        or $v0, $v0, $t0
        beq $v0, $zero, L_SW3
        nop
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lw $a3, 32($a0)
        lhu $v0, 0x1AA($v1)
        beq $a3, $zero, L_CLEAR2
        nop
        ori $v0, $v0, 8
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        j L_SW3
        sh $v0, 0x1AA($v1)
L_CLEAR2:
        andi $v0, $v0, 0xFFF7
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $v0, 0x1AA($v1)
L_SW3:
        andi $v0, $a1, 0x2000
        or $v0, $v0, $t0
        beq $v0, $zero, L_RETURN
        nop
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lw $a3, 36($a0)
        lhu $v0, 0x1AA($v1)
        beq $a3, $zero, L_CLEAR3
        nop
        ori $v0, $v0, 2
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        j L_RETURN
        sh $v0, 0x1AA($v1)
L_CLEAR3:
        andi $v0, $v0, 0xFFFD
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        sh $v0, 0x1AA($v1)
L_RETURN:
        jr $ra
        nop
