# The shell's vertex output, tween set-up, frame hook and colour blend,
# rebuilt from their blocks as translated/bios/shell/ reads them; linked at
# 0x80031BDC.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80031BDC: lw $v0, 0($a0)
        .org 0x4
L80031BE0: lw $v1, 4($a0)
        .org 0x8
L80031BE4: sra $v0, $v0, 17
        .org 0xC
L80031BE8: addiu $v0, $v0, 320
        .org 0x10
L80031BEC: sra $v1, $v1, 17
        .org 0x14
L80031BF0: addiu $v1, $v1, 240
        .org 0x18
L80031BF4: sll $v1, $v1, 16
        .org 0x1C
L80031BF8: andi $v0, $v0, 65535
        .org 0x20
L80031BFC: or $v0, $v1, $v0
        .org 0x24
L80031C00: lui $v1, 8064
        .org 0x28
L80031C04: jr $ra
        .org 0x2C
L80031C08: sw $v0, 6160($v1)
        .org 0x34
L80031C10: lui $t0, 32772
        .org 0x38
L80031C14: lw $t1, 19924($t0)
        .org 0x3C
L80031C18: lui $t4, 32772
        .org 0x40
L80031C1C: addiu $t4, $t4, 15476
        .org 0x44
L80031C20: addu $t2, $t4, $zero
        .org 0x48
L80031C24: addiu $t3, $zero, 6
        .org 0x4C
L80031C28: lw $v0, 8($t2)
        .org 0x50
L80031C2C: addiu $t3, $t3, -1
        .org 0x54
L80031C30: lw $v0, 0($v0)
        .org 0x58
L80031C34: sw $zero, 12($t2)
        .org 0x5C
L80031C38: sw $v0, 0($t2)
        .org 0x60
L80031C3C: bne $t3, $zero, L80031C28
        .org 0x64
L80031C40: addiu $t2, $t2, 24
        .org 0x68
L80031C44: sw $t1, 16($t4)
        .org 0x6C
L80031C48: sw $t1, 40($t4)
        .org 0x70
L80031C4C: sw $t1, 88($t4)
        .org 0x74
L80031C50: sw $t1, 112($t4)
        .org 0x78
L80031C54: sw $t1, 136($t4)
        .org 0x7C
L80031C58: addiu $v1, $zero, 1
        .org 0x80
L80031C5C: beq $a0, $v1, L80031C9C
        .org 0x84
L80031C60: addiu $v1, $zero, 2
        .org 0x88
L80031C64: beq $a0, $v1, L80031CBC
        .org 0x8C
L80031C68: addiu $v1, $zero, 3
        .org 0x90
L80031C6C: beq $a0, $v1, L80031CF8
        .org 0x94
L80031C70: addiu $v1, $zero, 4
        .org 0x98
L80031C74: beq $a0, $v1, L80031D38
        .org 0x9C
L80031C78: nop
        .org 0xA0
L80031C7C: ori $v0, $zero, 16384
        .org 0xA4
L80031C80: addiu $v1, $zero, 91
        .org 0xA8
L80031C84: ori $a1, $zero, 56476
        .org 0xAC
L80031C88: addiu $a2, $zero, 218
        .org 0xB0
L80031C8C: addiu $a3, $zero, 12288
        .org 0xB4
L80031C90: addiu $t5, $zero, 10922
        .org 0xB8
L80031C94: b L80031CD8
        .org 0xBC
L80031C98: addiu $t6, $zero, 8192
        .org 0xC0
L80031C9C: ori $v0, $zero, 23332
        .org 0xC4
L80031CA0: addiu $v1, $zero, 0
        .org 0xC8
L80031CA4: ori $a1, $zero, 57496
        .org 0xCC
L80031CA8: addiu $a2, $zero, 155
        .org 0xD0
L80031CAC: addiu $a3, $zero, 12288
        .org 0xD4
L80031CB0: addiu $t5, $zero, 10922
        .org 0xD8
L80031CB4: b L80031CD8
        .org 0xDC
L80031CB8: addiu $t6, $zero, 8192
        .org 0xE0
L80031CBC: ori $v0, $zero, 4668
        .org 0xE4
L80031CC0: addiu $v1, $zero, 0
        .org 0xE8
L80031CC4: ori $a1, $zero, 40156
        .org 0xEC
L80031CC8: addiu $a2, $zero, 156
        .org 0xF0
L80031CCC: addiu $a3, $zero, 0
        .org 0xF4
L80031CD0: addiu $t5, $zero, 2730
        .org 0xF8
L80031CD4: addiu $t6, $zero, 0
        .org 0xFC
L80031CD8: sh $v0, 4($t4)
        .org 0x100
L80031CDC: sb $v1, 6($t4)
        .org 0x104
L80031CE0: sh $a1, 28($t4)
        .org 0x108
L80031CE4: sb $a2, 30($t4)
        .org 0x10C
L80031CE8: sw $a3, 76($t4)
        .org 0x110
L80031CEC: sw $t5, 100($t4)
        .org 0x114
L80031CF0: jr $ra
        .org 0x118
L80031CF4: sw $t6, 124($t4)
        .org 0x11C
L80031CF8: sra $t1, $t1, 2
        .org 0x120
L80031CFC: addiu $v0, $zero, -1
        .org 0x124
L80031D00: sh $v0, 4($t4)
        .org 0x128
L80031D04: sb $v0, 6($t4)
        .org 0x12C
L80031D08: sh $v0, 28($t4)
        .org 0x130
L80031D0C: sb $v0, 30($t4)
        .org 0x134
L80031D10: sh $v0, 52($t4)
        .org 0x138
L80031D14: sb $v0, 54($t4)
        .org 0x13C
L80031D18: sw $t1, 16($t4)
        .org 0x140
L80031D1C: sw $t1, 40($t4)
        .org 0x144
L80031D20: sw $t1, 64($t4)
        .org 0x148
L80031D24: sw $t1, 160($t4)
        .org 0x14C
L80031D28: sw $zero, 88($t4)
        .org 0x150
L80031D2C: sw $zero, 112($t4)
        .org 0x154
L80031D30: jr $ra
        .org 0x158
L80031D34: sw $zero, 136($t4)
        .org 0x15C
L80031D38: sra $t1, $t1, 2
        .org 0x160
L80031D3C: sh $zero, 4($t4)
        .org 0x164
L80031D40: sb $zero, 6($t4)
        .org 0x168
L80031D44: sh $zero, 28($t4)
        .org 0x16C
L80031D48: sb $zero, 30($t4)
        .org 0x170
L80031D4C: sh $zero, 52($t4)
        .org 0x174
L80031D50: sb $zero, 54($t4)
        .org 0x178
L80031D54: sw $t1, 16($t4)
        .org 0x17C
L80031D58: sw $t1, 40($t4)
        .org 0x180
L80031D5C: jr $ra
        .org 0x184
L80031D60: sw $t1, 64($t4)
        .org 0x1D0
L80031DAC: addiu $sp, $sp, -24
        .org 0x1D4
L80031DB0: sw $ra, 16($sp)
        .org 0x1D8
L80031DB4: jal 0x80030DB0
        .org 0x1DC
L80031DB8: addu $a0, $zero, $zero
        .org 0x1E0
L80031DBC: lw $ra, 16($sp)
        .org 0x1E4
L80031DC0: j 0x80032798
        .org 0x1E8
L80031DC4: addiu $sp, $sp, 24
        .org 0x1EC
L80031DC8: lw $t0, 28($sp)
        .org 0x1F0
L80031DCC: addiu $v1, $zero, 256
        .org 0x1F4
L80031DD0: subu $v1, $v1, $t0
        .org 0x1F8
L80031DD4: mult $a1, $v1
        .org 0x1FC
L80031DD8: lbu $a1, 16($sp)
        .org 0x200
L80031DDC: mflo $v0
        .org 0x204
L80031DE0: mult $a1, $t0
        .org 0x208
L80031DE4: mflo $a1
        .org 0x20C
L80031DE8: addu $v0, $v0, $a1
        .org 0x210
L80031DEC: srl $v0, $v0, 8
        .org 0x214
L80031DF0: sb $v0, 0($a0)
        .org 0x218
L80031DF4: mult $a2, $v1
        .org 0x21C
L80031DF8: lbu $a1, 20($sp)
        .org 0x220
L80031DFC: mflo $v0
        .org 0x224
L80031E00: mult $a1, $t0
        .org 0x228
L80031E04: mflo $a1
        .org 0x22C
L80031E08: addu $v0, $v0, $a1
        .org 0x230
L80031E0C: srl $v0, $v0, 8
        .org 0x234
L80031E10: sb $v0, 1($a0)
        .org 0x238
L80031E14: mult $a3, $v1
        .org 0x23C
L80031E18: lbu $a1, 24($sp)
        .org 0x240
L80031E1C: mflo $v0
        .org 0x244
L80031E20: mult $a1, $t0
        .org 0x248
L80031E24: mflo $a1
        .org 0x24C
L80031E28: addu $v0, $v0, $a1
        .org 0x250
L80031E2C: srl $v0, $v0, 8
        .org 0x254
L80031E30: sb $v0, 2($a0)
        .org 0x258
L80031E34: jr $ra
        .org 0x25C
L80031E38: addu $v0, $a0, $zero
