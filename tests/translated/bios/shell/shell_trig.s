# The shell's cosine table, lookup and rotation set-up, rebuilt from their
# blocks as translated/bios/shell/ reads them; linked at 0x800313CC.
        .set noreorder
        .set noat
        .text
        .org 0x0
L800313CC: lui $v1, 32772
        .org 0x4
L800313D0: addiu $v1, $v1, 17816
        .org 0x8
L800313D4: lui $v0, 256
        .org 0xC
L800313D8: sw $v0, 0($v1)
        .org 0x10
L800313DC: lui $a1, 255
        .org 0x14
L800313E0: ori $a1, $a1, 65457
        .org 0x18
L800313E4: sw $a1, 4($v1)
        .org 0x1C
L800313E8: addiu $a2, $zero, 509
        .org 0x20
L800313EC: lw $a0, 4($v1)
        .org 0x24
L800313F0: lw $t0, 0($v1)
        .org 0x28
L800313F4: mult $a0, $a1
        .org 0x2C
L800313F8: addiu $a2, $a2, -1
        .org 0x30
L800313FC: mfhi $t1
        .org 0x34
L80031400: mflo $t2
        .org 0x38
L80031404: sll $t1, $t1, 9
        .org 0x3C
L80031408: srl $t2, $t2, 23
        .org 0x40
L8003140C: or $t1, $t1, $t2
        .org 0x44
L80031410: subu $t1, $t1, $t0
        .org 0x48
L80031414: sw $t1, 8($v1)
        .org 0x4C
L80031418: bne $a2, $zero, L800313EC
        .org 0x50
L8003141C: addiu $v1, $v1, 4
        .org 0x54
L80031420: jr $ra
        .org 0x58
L80031424: sw $zero, 8($v1)
        .org 0xA88
L80031E54: andi $v1, $a0, 1536
        .org 0xA8C
L80031E58: andi $v0, $a0, 2047
        .org 0xA90
L80031E5C: beq $v1, $zero, L80031E88
        .org 0xA94
L80031E60: addu $a1, $zero, $zero
        .org 0xA98
L80031E64: addiu $a1, $zero, 1
        .org 0xA9C
L80031E68: addiu $t1, $zero, 512
        .org 0xAA0
L80031E6C: beq $v1, $t1, L80031E80
        .org 0xAA4
L80031E70: addiu $t1, $zero, 1024
        .org 0xAA8
L80031E74: beq $v1, $t1, L80031E88
        .org 0xAAC
L80031E78: addiu $v0, $v0, -1024
        .org 0xAB0
L80031E7C: addu $a1, $zero, $zero
        .org 0xAB4
L80031E80: addiu $t1, $zero, 1023
        .org 0xAB8
L80031E84: subu $v0, $t1, $v0
        .org 0xABC
L80031E88: lui $t0, 32772
        .org 0xAC0
L80031E8C: addiu $t0, $t0, 17816
        .org 0xAC4
L80031E90: sll $v0, $v0, 2
        .org 0xAC8
L80031E94: addu $v0, $t0, $v0
        .org 0xACC
L80031E98: lw $v0, 0($v0)
        .org 0xAD0
L80031E9C: nop
        .org 0xAD4
L80031EA0: beq $a1, $zero, L80031EAC
        .org 0xAD8
L80031EA4: nop
        .org 0xADC
L80031EA8: subu $v0, $zero, $v0
        .org 0xAE0
L80031EAC: jr $ra
        .org 0xAE4
L80031EB0: nop
        .org 0xAF4
L80031EC0: addiu $sp, $sp, -24
        .org 0xAF8
L80031EC4: sw $ra, 20($sp)
        .org 0xAFC
L80031EC8: sw $a0, 24($sp)
        .org 0xB00
L80031ECC: sw $a2, 32($sp)
        .org 0xB04
L80031ED0: sw $a1, 28($sp)
        .org 0xB08
L80031ED4: jal 0x80031E54
        .org 0xB0C
L80031ED8: addiu $a0, $a1, -512
        .org 0xB10
L80031EDC: lw $a0, 28($sp)
        .org 0xB14
L80031EE0: jal 0x80031E54
        .org 0xB18
L80031EE4: sw $v0, 16($sp)
        .org 0xB1C
L80031EE8: lw $a2, 32($sp)
        .org 0xB20
L80031EEC: lw $a0, 24($sp)
        .org 0xB24
L80031EF0: lw $t0, 16($sp)
        .org 0xB28
L80031EF4: lui $t1, 256
        .org 0xB2C
L80031EF8: subu $t2, $zero, $t0
        .org 0xB30
L80031EFC: beq $a2, $zero, L80031F3C
        .org 0xB34
L80031F00: addiu $t3, $zero, 1
        .org 0xB38
L80031F04: beq $a2, $t3, L80031F64
        .org 0xB3C
L80031F08: addiu $t3, $zero, 2
        .org 0xB40
L80031F0C: bne $a2, $t3, L80031F88
        .org 0xB44
L80031F10: nop
        .org 0xB48
L80031F14: sw $v0, 0($a0)
        .org 0xB4C
L80031F18: sw $t0, 4($a0)
        .org 0xB50
L80031F1C: sw $zero, 8($a0)
        .org 0xB54
L80031F20: sw $t2, 12($a0)
        .org 0xB58
L80031F24: sw $v0, 16($a0)
        .org 0xB5C
L80031F28: sw $zero, 20($a0)
        .org 0xB60
L80031F2C: sw $zero, 24($a0)
        .org 0xB64
L80031F30: sw $zero, 28($a0)
        .org 0xB68
L80031F34: b L80031F88
        .org 0xB6C
L80031F38: sw $t1, 32($a0)
        .org 0xB70
L80031F3C: sw $t1, 0($a0)
        .org 0xB74
L80031F40: sw $zero, 4($a0)
        .org 0xB78
L80031F44: sw $zero, 8($a0)
        .org 0xB7C
L80031F48: sw $zero, 12($a0)
        .org 0xB80
L80031F4C: sw $v0, 16($a0)
        .org 0xB84
L80031F50: sw $t0, 20($a0)
        .org 0xB88
L80031F54: sw $zero, 24($a0)
        .org 0xB8C
L80031F58: sw $t2, 28($a0)
        .org 0xB90
L80031F5C: b L80031F88
        .org 0xB94
L80031F60: sw $v0, 32($a0)
        .org 0xB98
L80031F64: sw $v0, 0($a0)
        .org 0xB9C
L80031F68: sw $zero, 4($a0)
        .org 0xBA0
L80031F6C: sw $t2, 8($a0)
        .org 0xBA4
L80031F70: sw $zero, 12($a0)
        .org 0xBA8
L80031F74: sw $t1, 16($a0)
        .org 0xBAC
L80031F78: sw $zero, 20($a0)
        .org 0xBB0
L80031F7C: sw $t0, 24($a0)
        .org 0xBB4
L80031F80: sw $zero, 28($a0)
        .org 0xBB8
L80031F84: sw $v0, 32($a0)
        .org 0xBBC
L80031F88: lw $ra, 20($sp)
        .org 0xBC0
L80031F8C: addiu $sp, $sp, 24
        .org 0xBC4
L80031F90: jr $ra
        .org 0xBC8
L80031F94: nop
