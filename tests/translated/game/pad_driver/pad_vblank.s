        .set noreorder
        .set noat
        .text
# Handler and verifier into the record, the link and the last word 0;
# v0 is left pointing at the handler word.
        .org 0x0
func_80129C24:
L_80129C24: lui $v1, 0x8013
L_80129C28: addiu $v1, $v1, -0x6348
L_80129C2C: lui $v0, 0x801B
L_80129C30: addiu $v0, $v0, 0x2DDC
L_80129C34: sw $v1, 0($v0)
L_80129C38: lui $v1, 0x8013
L_80129C3C: addiu $v1, $v1, -0x63B0
L_80129C40: sw $v1, 4($v0)
L_80129C44: sw $zero, -4($v0)
L_80129C48: jr $ra
L_80129C4C: sw $zero, 8($v0)
# 1 when the vertical blank is enabled and pending, after the hook when
# one is set; it acknowledges nothing.
        .org 0x2C
func_80129C50:
L_80129C50: addiu $sp, $sp, -24
L_80129C54: lui $v1, 0x8014
L_80129C58: lw $v1, -0x488C($v1)
L_80129C5C: sw $ra, 16($sp)
L_80129C60: lw $v0, 4($v1)
L_80129C64: nop
L_80129C68: andi $v0, $v0, 1
L_80129C6C: beq $v0, $zero, L_80129CA8
L_80129C70: nop
L_80129C74: lw $v0, 0($v1)
L_80129C78: nop
L_80129C7C: andi $v0, $v0, 1
L_80129C80: beq $v0, $zero, L_80129CA8
L_80129C84: nop
L_80129C88: lui $v0, 0x8014
L_80129C8C: lw $v0, -0x48C4($v0)
L_80129C90: nop
L_80129C94: beq $v0, $zero, L_80129CA4
L_80129C98: nop
L_80129C9C: jalr $ra, $v0
L_80129CA0: nop
L_80129CA4: addiu $v0, $zero, 1
L_80129CA8: lw $ra, 16($sp)
L_80129CAC: nop
L_80129CB0: jr $ra
L_80129CB4: addiu $sp, $sp, 24
# One scan: the idle counts of the ports outside the range, then, while
# polling is on, the frame of each port from first to last, one after the
# other through end_port, and the baud reload set back. v0 = 0.
        .org 0x94
func_80129CB8:
L_80129CB8: addiu $sp, $sp, -24
L_80129CBC: addiu $v0, $zero, 1
L_80129CC0: lui $at, 0x8014
L_80129CC4: sw $v0, -0x4884($at)
L_80129CC8: lui $v0, 0x8014
L_80129CCC: lw $v0, -0x489C($v0)
L_80129CD0: sw $ra, 16($sp)
L_80129CD4: beq $v0, $zero, L_80129CFC
L_80129CD8: nop
L_80129CDC: lui $v1, 0x801B
L_80129CE0: lw $v1, 0x2DE8($v1)
L_80129CE4: nop
L_80129CE8: slti $v0, $v1, 150
L_80129CEC: beq $v0, $zero, L_80129CFC
L_80129CF0: addiu $v1, $v1, 1
L_80129CF4: lui $at, 0x801B
L_80129CF8: sw $v1, 0x2DE8($at)
L_80129CFC: lui $v0, 0x8014
L_80129D00: lw $v0, -0x4898($v0)
L_80129D04: nop
L_80129D08: bne $v0, $zero, L_80129D30
L_80129D0C: nop
L_80129D10: lui $v1, 0x801B
L_80129D14: lw $v1, 0x2DEC($v1)
L_80129D18: nop
L_80129D1C: slti $v0, $v1, 150
L_80129D20: beq $v0, $zero, L_80129D30
L_80129D24: addiu $v1, $v1, 1
L_80129D28: lui $at, 0x801B
L_80129D2C: sw $v1, 0x2DEC($at)
L_80129D30: lui $v0, 0x8014
L_80129D34: lw $v0, -0x48B4($v0)
L_80129D38: nop
L_80129D3C: beq $v0, $zero, L_80129E10
L_80129D40: nop
L_80129D44: lui $v0, 0x8014
L_80129D48: lw $v1, -0x489C($v0)
L_80129D4C: lw $v0, -0x4898($v0)
L_80129D50: nop
L_80129D54: slt $v0, $v0, $v1
L_80129D58: bne $v0, $zero, L_80129E10
L_80129D5C: nop
L_80129D60: lui $a0, 0x8014
L_80129D64: lw $a0, -0x48B8($a0)
L_80129D68: lui $at, 0x8014
L_80129D6C: sw $zero, -0x48A8($at)
L_80129D70: sw $v1, -0x48AC($at)
L_80129D74: sll $v0, $v1, 4
L_80129D78: subu $v0, $v0, $v1
L_80129D7C: sll $v0, $v0, 4
L_80129D80: jal 0x80129F48
L_80129D84: addu $a0, $a0, $v0
L_80129D88: bne $v0, $zero, L_80129DA4
L_80129D8C: nop
L_80129D90: lui $v0, 0x8014
L_80129D94: lw $v0, -0x48EC($v0)
L_80129D98: nop
L_80129D9C: jalr $ra, $v0
L_80129DA0: ori $a0, $zero, 0xFFFF
L_80129DA4: lui $at, 0x8014
L_80129DA8: sw $zero, -0x48A4($at)
L_80129DAC: lui $v0, 0x8014
L_80129DB0: lw $v1, -0x48AC($v0)
L_80129DB4: lw $v0, -0x4898($v0)
L_80129DB8: nop
L_80129DBC: slt $v0, $v0, $v1
L_80129DC0: bne $v0, $zero, L_80129E00
L_80129DC4: nop
L_80129DC8: lui $a0, 0x8014
L_80129DCC: lw $a0, -0x48B8($a0)
L_80129DD0: sll $v0, $v1, 4
L_80129DD4: subu $v0, $v0, $v1
L_80129DD8: sll $v0, $v0, 4
L_80129DDC: jal 0x8012A27C
L_80129DE0: addu $a0, $a0, $v0
L_80129DE4: lui $v0, 0x8014
L_80129DE8: lw $v1, -0x48AC($v0)
L_80129DEC: lw $v0, -0x4898($v0)
L_80129DF0: nop
L_80129DF4: slt $v0, $v0, $v1
L_80129DF8: beq $v0, $zero, L_80129DC8
L_80129DFC: nop
L_80129E00: lui $v0, 0x8014
L_80129E04: lw $v0, -0x4888($v0)
L_80129E08: addiu $v1, $zero, 0x88
L_80129E0C: sh $v1, 14($v0)
L_80129E10: addu $v0, $zero, $zero
L_80129E14: lw $ra, 16($sp)
L_80129E18: nop
L_80129E1C: jr $ra
L_80129E20: addiu $sp, $sp, 24
