# The guest code of the debug-text print, 0x80121BF0-0x80121F9F, as
# translated/game/debug_text/text_print.cpp reads it; linked at 0x80121BF0.
# The string length it calls is the test's stub.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
L80121BF0: addiu $sp, $sp, -0x238
L80121BF4: sw $ra, 0x230($sp)
L80121BF8: sw $s5, 0x22C($sp)
L80121BFC: sw $s4, 0x228($sp)
L80121C00: sw $s3, 0x224($sp)
L80121C04: sw $s2, 0x220($sp)
L80121C08: sw $s1, 0x21C($sp)
L80121C0C: sw $s0, 0x218($sp)
L80121C10: sw $a0, 0x238($sp)
L80121C14: addiu $v0, $sp, 0x23C
L80121C18: bltz $a0, L80121C38
L80121C1C: sw $v0, 0x210($sp)
L80121C20: lui $v0, 0x8014
L80121C24: lw $v0, -0x6544($v0)
L80121C28: nop
L80121C2C: slt $v0, $a0, $v0
L80121C30: bne $v0, $zero, L80121C70
L80121C34: addiu $v1, $sp, 0x240
L80121C38: lui $v0, 0x8014
L80121C3C: lw $v0, -0x6540($v0)
L80121C40: addu $s3, $a0, $zero
L80121C44: sll $v1, $v0, 1
L80121C48: addu $v1, $v1, $v0
L80121C4C: sll $v1, $v1, 4
L80121C50: lui $at, 0x8014
L80121C54: addu $at, $at, $v1
L80121C58: lw $v1, -0x66A0($at)
L80121C5C: sw $v0, 0x238($sp)
L80121C60: bne $v1, $zero, L80121C78
L80121C64: nop
L80121C68: j L80121F7C
L80121C6C: addiu $v0, $zero, -1
L80121C70: sw $v1, 0x210($sp)
L80121C74: lw $s3, 0x23C($sp)
L80121C78: lw $v0, 0x238($sp)
L80121C7C: nop
L80121C80: sll $v1, $v0, 1
L80121C84: addu $v1, $v1, $v0
L80121C88: sll $v1, $v1, 4
L80121C8C: lui $v0, 0x8014
L80121C90: addiu $v0, $v0, -0x66C4
L80121C94: addu $s1, $v1, $v0
L80121C98: lw $v0, 0x1C($s1)
L80121C9C: lw $v1, 0x28($s1)
L80121CA0: nop
L80121CA4: slt $v0, $v0, $v1
L80121CA8: bne $v0, $zero, L80121C68
L80121CAC: nop
L80121CB0: lb $a0, 0($s3)
L80121CB4: lw $v0, 0x28($s1)
L80121CB8: beq $a0, $zero, L80121F64
L80121CBC: nop
L80121CC0: addiu $s4, $zero, 0x25
L80121CC4: lui $s5, 0xCCCC
L80121CC8: ori $s5, $s5, 0xCCCD
L80121CCC: bne $a0, $s4, L80121CE8
L80121CD0: nop
L80121CD4: addiu $s3, $s3, 1
L80121CD8: lb $a0, 0($s3)
L80121CDC: addu $s2, $zero, $zero
L80121CE0: bne $a0, $s4, L80121D18
L80121CE4: nop
L80121CE8: lw $v0, 0x28($s1)
L80121CEC: lw $v1, 0x1C($s1)
L80121CF0: lw $a3, 0x24($s1)
L80121CF4: addiu $at, $v0, 1
L80121CF8: sw $at, 0x28($s1)
L80121CFC: slt $v1, $v0, $v1
L80121D00: addu $a3, $a3, $v0
L80121D04: addiu $a2, $zero, -1
L80121D08: bne $v1, $zero, L80121F44
L80121D0C: addu $a1, $zero, $zero
L80121D10: j L80121F7C
L80121D14: addiu $v0, $zero, -1
L80121D18: xori $v0, $a0, 0x30
L80121D1C: sltiu $a2, $v0, 1
L80121D20: j L80121D44
L80121D24: nop
L80121D28: sll $v1, $s2, 2
L80121D2C: addu $v1, $v1, $s2
L80121D30: sll $v1, $v1, 1
L80121D34: addu $s2, $v1, $v0
L80121D38: addiu $s3, $s3, 1
L80121D3C: lb $a0, 0($s3)
L80121D40: nop
L80121D44: addiu $v0, $a0, -0x30
L80121D48: sltiu $v1, $v0, 10
L80121D4C: bne $v1, $zero, L80121D28
L80121D50: sltiu $a3, $a0, 1
L80121D54: bgtz $s2, L80121D60
L80121D58: addiu $v0, $a0, -0x58
L80121D5C: addiu $s2, $zero, 1
L80121D60: sltiu $v1, $v0, 33
L80121D64: beq $v1, $zero, L80121F50
L80121D68: subu $s3, $s3, $a3
L80121D6C: sll $v0, $v0, 2
L80121D70: lui $at, 0x800E
L80121D74: addu $at, $at, $v0
L80121D78: lw $v0, 0x2C20($at)
L80121D7C: addiu $s0, $sp, 0x210
L80121D80: jr $v0
L80121D84: addiu $a1, $zero, -1
L80121D88: lw $v1, 0x210($sp)
L80121D8C: nop
L80121D90: lw $a0, 0($v1)
L80121D94: addiu $v1, $v1, 4
L80121D98: bgez $a0, L80121DAC
L80121D9C: sw $v1, 0x210($sp)
L80121DA0: subu $a0, $zero, $a0
L80121DA4: j L80121DB0
L80121DA8: addiu $a2, $zero, 0x2D
L80121DAC: addu $a2, $zero, $zero
L80121DB0: addu $a1, $zero, $zero
L80121DB4: multu $a0, $s5
L80121DB8: addiu $s0, $s0, -1
L80121DBC: addiu $a1, $a1, 1
L80121DC0: nop
L80121DC4: mfhi $v0
L80121DC8: srl $v0, $v0, 3
L80121DCC: sll $v1, $v0, 2
L80121DD0: addu $v1, $v1, $v0
L80121DD4: sll $v1, $v1, 1
L80121DD8: subu $v1, $a0, $v1
L80121DDC: addiu $v1, $v1, 0x30
L80121DE0: sb $v1, 0($s0)
L80121DE4: addu $a0, $v0, $zero
L80121DE8: bne $a0, $zero, L80121DB4
L80121DEC: nop
L80121DF0: beq $a2, $zero, L80121EC4
L80121DF4: slt $v0, $a1, $s2
L80121DF8: addiu $s0, $s0, -1
L80121DFC: sb $a2, 0($s0)
L80121E00: j L80121EC0
L80121E04: addiu $a1, $a1, 1
L80121E08: lw $v1, 0x210($sp)
L80121E0C: addu $a1, $zero, $zero
L80121E10: lw $a0, 0($v1)
L80121E14: addiu $v1, $v1, 4
L80121E18: sw $v1, 0x210($sp)
L80121E1C: sltiu $a3, $s2, 0x201
L80121E20: lui $v1, 0x8014
L80121E24: lw $v1, -0x5B38($v1)
L80121E28: andi $v0, $a0, 0xF
L80121E2C: addu $v1, $v1, $v0
L80121E30: lbu $v1, 0($v1)
L80121E34: nop
L80121E38: sb $v1, -1($s0)
L80121E3C: srl $a0, $a0, 4
L80121E40: addiu $a1, $a1, 1
L80121E44: bne $a0, $zero, L80121E20
L80121E48: addiu $s0, $s0, -1
L80121E4C: and $a2, $a2, $a3
L80121E50: slt $v0, $a1, $s2
L80121E54: beq $a2, $zero, L80121EC0
L80121E58: addiu $v1, $zero, 0x30
L80121E5C: beq $v0, $zero, L80121F04
L80121E60: nop
L80121E64: addiu $s0, $s0, -1
L80121E68: addiu $a1, $a1, 1
L80121E6C: slt $v0, $a1, $s2
L80121E70: bne $v0, $zero, L80121E64
L80121E74: sb $v1, 0($s0)
L80121E78: j L80121EC4
L80121E7C: slt $v0, $a1, $s2
L80121E80: lw $v1, 0x210($sp)
L80121E84: addiu $s0, $s0, -1
L80121E88: lbu $v0, 0($v1)
L80121E8C: addiu $v1, $v1, 4
L80121E90: sw $v1, 0x210($sp)
L80121E94: addiu $a1, $zero, 1
L80121E98: j L80121EC0
L80121E9C: sb $v0, 0($s0)
L80121EA0: lw $v1, 0x210($sp)
L80121EA4: nop
L80121EA8: lw $s0, 0($v1)
L80121EAC: addiu $v1, $v1, 4
L80121EB0: sw $v1, 0x210($sp)
L80121EB4: jal 0x8012828C
L80121EB8: addu $a0, $s0, $zero
L80121EBC: addu $a1, $v0, $zero
L80121EC0: sltu $v0, $a1, $s2
L80121EC4: beq $v0, $zero, L80121F04
L80121EC8: nop
L80121ECC: lw $v0, 0x28($s1)
L80121ED0: lw $v1, 0x1C($s1)
L80121ED4: lw $a3, 0x24($s1)
L80121ED8: addiu $at, $v0, 1
L80121EDC: sw $at, 0x28($s1)
L80121EE0: slt $v1, $v0, $v1
L80121EE4: addu $a3, $a3, $v0
L80121EE8: addiu $a0, $zero, 0x20
L80121EEC: beq $v1, $zero, L80121C68
L80121EF0: nop
L80121EF4: addiu $s2, $s2, -1
L80121EF8: slt $v0, $a1, $s2
L80121EFC: bne $v0, $zero, L80121ECC
L80121F00: sb $a0, 0($a3)
L80121F04: addiu $a1, $a1, -1
L80121F08: addiu $v0, $zero, -1
L80121F0C: bltz $a1, L80121F50
L80121F10: nop
L80121F14: addiu $a2, $zero, -1
L80121F18: lw $v0, 0x28($s1)
L80121F1C: lw $v1, 0x1C($s1)
L80121F20: lw $a3, 0x24($s1)
L80121F24: addiu $at, $v0, 1
L80121F28: sw $at, 0x28($s1)
L80121F2C: slt $v1, $v0, $v1
L80121F30: addu $a3, $a3, $v0
L80121F34: lbu $a0, 0($s0)
L80121F38: addiu $s0, $s0, 1
L80121F3C: beq $v1, $zero, L80121C68
L80121F40: nop
L80121F44: addiu $a1, $a1, -1
L80121F48: bne $a1, $a2, L80121F18
L80121F4C: sb $a0, 0($a3)
L80121F50: addiu $s3, $s3, 1
L80121F54: lb $a0, 0($s3)
L80121F58: lw $v0, 0x28($s1)
L80121F5C: bne $a0, $zero, L80121CCC
L80121F60: nop
L80121F64: lw $v1, 0x1C($s1)
L80121F68: lw $a3, 0x24($s1)
L80121F6C: slt $v1, $v0, $v1
L80121F70: beq $v1, $zero, L80121F7C
L80121F74: addu $a3, $a3, $v0
L80121F78: sb $zero, 0($a3)
L80121F7C: lw $ra, 0x230($sp)
L80121F80: lw $s5, 0x22C($sp)
L80121F84: lw $s4, 0x228($sp)
L80121F88: lw $s3, 0x224($sp)
L80121F8C: lw $s2, 0x220($sp)
L80121F90: lw $s1, 0x21C($sp)
L80121F94: lw $s0, 0x218($sp)
L80121F98: jr $ra
L80121F9C: addiu $sp, $sp, 0x238
