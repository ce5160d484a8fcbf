# The shell's fixed-point division, rebuilt from its blocks as
# translated/bios/shell/ reads it; linked at 0x80032620. The trap word is
# left as the guest has it.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80032620: bgez $a0, L80032630
        .org 0x4
L80032624: addiu $t0, $zero, 1
        .org 0x8
L80032628: subu $a0, $zero, $a0
        .org 0xC
L8003262C: addiu $t0, $zero, -1
        .org 0x10
L80032630: bgez $a1, L80032640
        .org 0x14
L80032634: sra $t1, $a0, 8
        .org 0x18
L80032638: subu $a1, $zero, $a1
        .org 0x1C
L8003263C: subu $t0, $zero, $t0
        .org 0x20
L80032640: sll $t2, $a0, 24
        .org 0x24
L80032644: sltu $v0, $t1, $a1
        .org 0x28
L80032648: bne $v0, $zero, L80032664
        .org 0x2C
L8003264C: nop
        .org 0x30
L80032650: divu $zero, $t1, $a1
        .org 0x34
L80032654: bne $a1, $zero, L80032660
        .org 0x38
L80032658: nop
        .org 0x3C
L8003265C: break 7
        .org 0x40
L80032660: mfhi $t1
        .org 0x44
L80032664: addu $t3, $zero, $zero
        .org 0x48
L80032668: addu $t4, $a1, $zero
        .org 0x4C
L8003266C: addu $t5, $zero, $zero
        .org 0x50
L80032670: addiu $t6, $zero, 1
        .org 0x54
L80032674: addu $v0, $zero, $zero
        .org 0x58
L80032678: bltz $t3, L800326C0
        .org 0x5C
L8003267C: nop
        .org 0x60
L80032680: sltu $v1, $t3, $t1
        .org 0x64
L80032684: bne $v1, $zero, L8003269C
        .org 0x68
L80032688: nop
        .org 0x6C
L8003268C: bne $t3, $t1, L800326C0
        .org 0x70
L80032690: sltu $v1, $t4, $t2
        .org 0x74
L80032694: beq $v1, $zero, L800326C0
        .org 0x78
L80032698: nop
        .org 0x7C
L8003269C: srl $v1, $t4, 31
        .org 0x80
L800326A0: sll $t3, $t3, 1
        .org 0x84
L800326A4: or $t3, $t3, $v1
        .org 0x88
L800326A8: sll $t4, $t4, 1
        .org 0x8C
L800326AC: srl $v1, $t6, 31
        .org 0x90
L800326B0: sll $t5, $t5, 1
        .org 0x94
L800326B4: or $t5, $t5, $v1
        .org 0x98
L800326B8: b L80032678
        .org 0x9C
L800326BC: sll $t6, $t6, 1
        .org 0xA0
L800326C0: sltu $v1, $t1, $t3
        .org 0xA4
L800326C4: bne $v1, $zero, L800326F0
        .org 0xA8
L800326C8: nop
        .org 0xAC
L800326CC: bne $t1, $t3, L800326DC
        .org 0xB0
L800326D0: sltu $v1, $t2, $t4
        .org 0xB4
L800326D4: bne $v1, $zero, L800326F0
        .org 0xB8
L800326D8: nop
        .org 0xBC
L800326DC: subu $t1, $t1, $t3
        .org 0xC0
L800326E0: sltu $v1, $t2, $t4
        .org 0xC4
L800326E4: subu $t1, $t1, $v1
        .org 0xC8
L800326E8: subu $t2, $t2, $t4
        .org 0xCC
L800326EC: addu $v0, $v0, $t6
        .org 0xD0
L800326F0: sll $v1, $t3, 31
        .org 0xD4
L800326F4: srl $t4, $t4, 1
        .org 0xD8
L800326F8: or $t4, $t4, $v1
        .org 0xDC
L800326FC: srl $t3, $t3, 1
        .org 0xE0
L80032700: sll $v1, $t5, 31
        .org 0xE4
L80032704: srl $t6, $t6, 1
        .org 0xE8
L80032708: or $t6, $t6, $v1
        .org 0xEC
L8003270C: srl $t5, $t5, 1
        .org 0xF0
L80032710: or $v1, $t5, $t6
        .org 0xF4
L80032714: bne $v1, $zero, L800326C0
        .org 0xF8
L80032718: nop
        .org 0xFC
L8003271C: mult $v0, $t0
        .org 0x100
L80032720: mflo $v0
        .org 0x104
L80032724: jr $ra
        .org 0x108
L80032728: nop
