# The shell's CD-ROM driver and disc check, 0x80030C84-0x800312A0 and on to
# 0x800313CC, rebuilt from their blocks as translated/bios/shell/ reads them;
# linked at 0x80030C84. The guards' trap words are left as the guest has them.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80030C84: lui $t0, 8064
        .org 0x4
L80030C88: lui $v0, 2
        .org 0x8
L80030C8C: ori $v0, $v0, 2371
        .org 0xC
L80030C90: sw $v0, 4120($t0)
        .org 0x10
L80030C94: addiu $v0, $zero, 4908
        .org 0x14
L80030C98: sw $v0, 4128($t0)
        .org 0x18
L80030C9C: sb $zero, 6144($t0)
        .org 0x1C
L80030CA0: lbu $v0, 6144($t0)
        .org 0x20
L80030CA4: sb $zero, 6147($t0)
        .org 0x24
L80030CA8: lbu $v0, 6147($t0)
        .org 0x28
L80030CAC: sb $zero, 6144($t0)
        .org 0x2C
L80030CB0: addiu $v0, $zero, 128
        .org 0x30
L80030CB4: sb $v0, 6147($t0)
        .org 0x34
L80030CB8: lw $v0, 4340($t0)
        .org 0x38
L80030CBC: lui $v1, 136
        .org 0x3C
L80030CC0: sll $v0, $v0, 8
        .org 0x40
L80030CC4: srl $v0, $v0, 8
        .org 0x44
L80030CC8: or $v0, $v0, $v1
        .org 0x48
L80030CCC: sw $v0, 4340($t0)
        .org 0x4C
L80030CD0: lw $v0, 4336($t0)
        .org 0x50
L80030CD4: nop
        .org 0x54
L80030CD8: ori $v0, $v0, 32768
        .org 0x58
L80030CDC: sw $v0, 4336($t0)
        .org 0x5C
L80030CE0: lui $v0, 32772
        .org 0x60
L80030CE4: addiu $v0, $v0, 15760
        .org 0x64
L80030CE8: sw $v0, 4272($t0)
        .org 0x68
L80030CEC: lui $v0, 1
        .org 0x6C
L80030CF0: ori $v0, $v0, 512
        .org 0x70
L80030CF4: sw $v0, 4276($t0)
        .org 0x74
L80030CF8: lui $v0, 4352
        .org 0x78
L80030CFC: sw $v0, 4280($t0)
        .org 0x7C
L80030D00: sb $zero, 6144($t0)
        .org 0x80
L80030D04: addiu $v0, $zero, 9
        .org 0x84
L80030D08: jr $ra
        .org 0x88
L80030D0C: sb $v0, 6145($t0)
        .org 0x94
L80030D18: lui $t0, 8064
        .org 0x98
L80030D1C: addiu $v0, $zero, 1
        .org 0x9C
L80030D20: sb $v0, 6144($t0)
        .org 0xA0
L80030D24: addiu $v1, $zero, 31
        .org 0xA4
L80030D28: sb $v1, 6147($t0)
        .org 0xA8
L80030D2C: sb $v0, 6144($t0)
        .org 0xAC
L80030D30: sb $v1, 6146($t0)
        .org 0xB0
L80030D34: sb $zero, 6144($t0)
        .org 0xB4
L80030D38: addiu $v1, $zero, 10
        .org 0xB8
L80030D3C: sb $v1, 6145($t0)
        .org 0xBC
L80030D40: lui $v1, 32772
        .org 0xC0
L80030D44: jr $ra
        .org 0xC4
L80030D48: sw $v0, 15756($v1)
        .org 0xCC
L80030D50: lui $v1, 32772
        .org 0xD0
L80030D54: lw $v0, 15756($v1)
        .org 0xD4
L80030D58: lw $v1, 17808($v1)
        .org 0xD8
L80030D5C: beq $v0, $zero, L80030D6C
        .org 0xDC
L80030D60: addiu $v0, $zero, 1
        .org 0xE0
L80030D64: sltiu $v0, $v1, 10
        .org 0xE4
L80030D68: xori $v0, $v0, 1
        .org 0xE8
L80030D6C: jr $ra
        .org 0xEC
L80030D70: nop
        .org 0xFC
L80030D80: lui $v1, 32772
        .org 0x100
L80030D84: lw $v0, 15756($v1)
        .org 0x104
L80030D88: nop
        .org 0x108
L80030D8C: addiu $v0, $v0, -14
        .org 0x10C
L80030D90: jr $ra
        .org 0x110
L80030D94: sltiu $v0, $v0, 2
        .org 0x114
L80030D98: lui $v1, 32772
        .org 0x118
L80030D9C: lw $v0, 15756($v1)
        .org 0x11C
L80030DA0: nop
        .org 0x120
L80030DA4: xori $v0, $v0, 15
        .org 0x124
L80030DA8: jr $ra
        .org 0x128
L80030DAC: sltiu $v0, $v0, 1
        .org 0x12C
L80030DB0: addiu $sp, $sp, -56
        .org 0x130
L80030DB4: sw $ra, 52($sp)
        .org 0x134
L80030DB8: sw $s5, 48($sp)
        .org 0x138
L80030DBC: sw $s4, 44($sp)
        .org 0x13C
L80030DC0: sw $s3, 40($sp)
        .org 0x140
L80030DC4: sw $s2, 36($sp)
        .org 0x144
L80030DC8: sw $s1, 32($sp)
        .org 0x148
L80030DCC: sw $s0, 28($sp)
        .org 0x14C
L80030DD0: lui $s0, 32772
        .org 0x150
L80030DD4: lw $v0, 15756($s0)
        .org 0x154
L80030DD8: addiu $v1, $zero, 12
        .org 0x158
L80030DDC: beq $v0, $v1, L80030E9C
        .org 0x15C
L80030DE0: addiu $v1, $zero, 14
        .org 0x160
L80030DE4: beq $v0, $v1, L80030E78
        .org 0x164
L80030DE8: addiu $v1, $zero, 8
        .org 0x168
L80030DEC: beq $v0, $v1, L80030E9C
        .org 0x16C
L80030DF0: nop
        .org 0x170
L80030DF4: lui $s2, 32772
        .org 0x174
L80030DF8: lw $v1, 17812($s2)
        .org 0x178
L80030DFC: addiu $a1, $zero, 1
        .org 0x17C
L80030E00: beq $v1, $zero, L80030F10
        .org 0x180
L80030E04: nop
        .org 0x184
L80030E08: beq $a0, $zero, L80030E78
        .org 0x188
L80030E0C: sltu $v0, $v1, $a0
        .org 0x18C
L80030E10: beq $v0, $zero, L80030E20
        .org 0x190
L80030E14: nop
        .org 0x194
L80030E18: j L80031104
        .org 0x198
L80030E1C: addiu $v0, $v1, 1
        .org 0x19C
L80030E20: lw $v0, 15756($s0)
        .org 0x1A0
L80030E24: sw $zero, 17812($s2)
        .org 0x1A4
L80030E28: sltiu $v1, $v0, 4
        .org 0x1A8
L80030E2C: beq $v1, $zero, L80030ED4
        .org 0x1AC
L80030E30: addiu $v1, $zero, 3
        .org 0x1B0
L80030E34: beq $v0, $v1, L80031048
        .org 0x1B4
L80030E38: nop
        .org 0x1B8
L80030E3C: bne $v0, $zero, L80030EEC
        .org 0x1BC
L80030E40: nop
        .org 0x1C0
L80030E44: b L80030E78
        .org 0x1C4
L80030E48: nop
        .org 0x1F4
L80030E78: lw $ra, 52($sp)
        .org 0x1F8
L80030E7C: lw $s5, 48($sp)
        .org 0x1FC
L80030E80: lw $s4, 44($sp)
        .org 0x200
L80030E84: lw $s3, 40($sp)
        .org 0x204
L80030E88: lw $s2, 36($sp)
        .org 0x208
L80030E8C: lw $s1, 32($sp)
        .org 0x20C
L80030E90: lw $s0, 28($sp)
        .org 0x210
L80030E94: jr $ra
        .org 0x214
L80030E98: addiu $sp, $sp, 56
        .org 0x218
L80030E9C: lui $t0, 8064
        .org 0x21C
L80030EA0: lw $v1, 4280($t0)
        .org 0x220
L80030EA4: lui $t1, 256
        .org 0x224
L80030EA8: and $v1, $v1, $t1
        .org 0x228
L80030EAC: bne $v1, $zero, L80030DF4
        .org 0x22C
L80030EB0: lui $t1, 34816
        .org 0x230
L80030EB4: lw $v1, 4340($t0)
        .org 0x234
L80030EB8: addiu $v0, $v0, 1
        .org 0x238
L80030EBC: sll $v1, $v1, 8
        .org 0x23C
L80030EC0: srl $v1, $v1, 8
        .org 0x240
L80030EC4: or $v1, $v1, $t1
        .org 0x244
L80030EC8: sw $v1, 4340($t0)
        .org 0x248
L80030ECC: j L80030DF4
        .org 0x24C
L80030ED0: sw $v0, 15756($s0)
        .org 0x250
L80030ED4: addiu $v1, $zero, 4
        .org 0x254
L80030ED8: bne $v0, $v1, L80030E78
        .org 0x258
L80030EDC: addiu $v1, $zero, 26
        .org 0x25C
L80030EE0: lui $t0, 8064
        .org 0x260
L80030EE4: j L80031030
        .org 0x264
L80030EE8: sb $zero, 6144($t0)
        .org 0x268
L80030EEC: lw $ra, 52($sp)
        .org 0x26C
L80030EF0: lw $s5, 48($sp)
        .org 0x270
L80030EF4: lw $s4, 44($sp)
        .org 0x274
L80030EF8: lw $s3, 40($sp)
        .org 0x278
L80030EFC: lw $s2, 36($sp)
        .org 0x27C
L80030F00: lw $s1, 32($sp)
        .org 0x280
L80030F04: lw $s0, 28($sp)
        .org 0x284
L80030F08: j L80030D18
        .org 0x288
L80030F0C: addiu $sp, $sp, 56
        .org 0x28C
L80030F10: lui $t0, 8064
        .org 0x290
L80030F14: sb $a1, 6144($t0)
        .org 0x294
L80030F18: lui $t1, 49024
        .org 0x298
L80030F1C: lbu $v0, 6147($t1)
        .org 0x29C
L80030F20: nop
        .org 0x2A0
L80030F24: andi $v1, $v0, 7
        .org 0x2A4
L80030F28: beq $v1, $zero, L80030F3C
        .org 0x2A8
L80030F2C: andi $a2, $v0, 24
        .org 0x2AC
L80030F30: sb $a1, 6144($t0)
        .org 0x2B0
L80030F34: addiu $a3, $zero, 7
        .org 0x2B4
L80030F38: sb $a3, 6147($t0)
        .org 0x2B8
L80030F3C: beq $a2, $zero, L80030F4C
        .org 0x2BC
L80030F40: addiu $v1, $v1, -1
        .org 0x2C0
L80030F44: sb $a1, 6144($t0)
        .org 0x2C4
L80030F48: sb $a2, 6147($t0)
        .org 0x2C8
L80030F4C: andi $v1, $v1, 255
        .org 0x2CC
L80030F50: sltiu $v0, $v1, 5
        .org 0x2D0
L80030F54: beq $v0, $zero, L80030E78
        .org 0x2D4
L80030F58: sll $v1, $v1, 2
        .org 0x2D8
L80030F5C: lui $v0, 32772
        .org 0x2DC
L80030F60: addu $v0, $v0, $v1
        .org 0x2E0
L80030F64: lw $v0, 13748($v0)
        .org 0x2E4
L80030F68: nop
        .org 0x2E8
L80030F6C: jr $v0
        .org 0x2EC
L80030F70: nop
        .org 0x300
L80030F84: lui $t0, 8064
        .org 0x304
L80030F88: lui $t1, 49024
        .org 0x308
L80030F8C: sb $zero, 6144($t0)
        .org 0x30C
L80030F90: lbu $v0, 6145($t1)
        .org 0x310
L80030F94: lw $v1, 15756($s0)
        .org 0x314
L80030F98: addiu $v0, $zero, 7
        .org 0x318
L80030F9C: beq $v1, $v0, L80030FBC
        .org 0x31C
L80030FA0: addiu $v0, $zero, 11
        .org 0x320
L80030FA4: bne $v1, $v0, L80030E78
        .org 0x324
L80030FA8: nop
        .org 0x328
L80030FAC: jal 0x80030C84
        .org 0x32C
L80030FB0: nop
        .org 0x330
L80030FB4: b L80030FC8
        .org 0x334
L80030FB8: addiu $v0, $zero, 12
        .org 0x338
L80030FBC: jal 0x80030C84
        .org 0x33C
L80030FC0: nop
        .org 0x340
L80030FC4: addiu $v0, $zero, 8
        .org 0x344
L80030FC8: j L80030E78
        .org 0x348
L80030FCC: sw $v0, 15756($s0)
        .org 0x34C
L80030FD0: sb $zero, 6144($t0)
        .org 0x350
L80030FD4: lbu $v0, 6145($t1)
        .org 0x354
L80030FD8: lw $v1, 15756($s0)
        .org 0x358
L80030FDC: nop
        .org 0x35C
L80030FE0: addiu $v1, $v1, -1
        .org 0x360
L80030FE4: sltiu $v0, $v1, 13
        .org 0x364
L80030FE8: beq $v0, $zero, L80030E78
        .org 0x368
L80030FEC: sll $v1, $v1, 2
        .org 0x36C
L80030FF0: lui $v0, 32772
        .org 0x370
L80030FF4: addu $v0, $v0, $v1
        .org 0x374
L80030FF8: lw $v0, 13768($v0)
        .org 0x378
L80030FFC: nop
        .org 0x37C
L80031000: jr $v0
        .org 0x380
L80031004: nop
        .org 0x390
L80031014: addiu $v0, $zero, 2
        .org 0x394
L80031018: sw $v0, 15756($s0)
        .org 0x398
L8003101C: lui $v0, 32772
        .org 0x39C
L80031020: sw $zero, 17808($v0)
        .org 0x3A0
L80031024: lui $t0, 8064
        .org 0x3A4
L80031028: sb $zero, 6144($t0)
        .org 0x3A8
L8003102C: addiu $v1, $zero, 10
        .org 0x3AC
L80031030: j L80030E78
        .org 0x3B0
L80031034: sb $v1, 6145($t0)
        .org 0x3B4
L80031038: addiu $v0, $zero, 3
        .org 0x3B8
L8003103C: sw $v0, 15756($s0)
        .org 0x3BC
L80031040: lui $v0, 32772
        .org 0x3C0
L80031044: sw $zero, 17808($v0)
        .org 0x3C4
L80031048: lui $t0, 8064
        .org 0x3C8
L8003104C: sb $zero, 6144($t0)
        .org 0x3CC
L80031050: j L80031030
        .org 0x3D0
L80031054: addiu $v1, $zero, 19
        .org 0x3D4
L80031058: sb $zero, 6144($t0)
        .org 0x3D8
L8003105C: lbu $v0, 6145($t1)
        .org 0x3DC
L80031060: lbu $v1, 6145($t1)
        .org 0x3E0
L80031064: lbu $v0, 6145($t1)
        .org 0x3E4
L80031068: lbu $v1, 6145($t1)
        .org 0x3E8
L8003106C: lbu $v0, 6145($t1)
        .org 0x3EC
L80031070: lbu $v1, 6145($t1)
        .org 0x3F0
L80031074: lbu $v0, 6145($t1)
        .org 0x3F4
L80031078: sb $zero, 6144($t0)
        .org 0x3F8
L8003107C: sb $zero, 6146($t0)
        .org 0x3FC
L80031080: addiu $v1, $zero, 14
        .org 0x400
L80031084: sb $v1, 6145($t0)
        .org 0x404
L80031088: j L80030FC8
        .org 0x408
L8003108C: addiu $v0, $zero, 5
        .org 0x410
L80031094: lbu $v0, 15761($s0)
        .org 0x414
L80031098: addiu $v1, $zero, 67
        .org 0x418
L8003109C: bne $v0, $v1, L800310FC
        .org 0x41C
L800310A0: lbu $v0, 15762($s0)
        .org 0x420
L800310A4: addiu $v1, $zero, 68
        .org 0x424
L800310A8: bne $v0, $v1, L800310FC
        .org 0x428
L800310AC: lbu $v0, 15763($s0)
        .org 0x42C
L800310B0: addiu $v1, $zero, 48
        .org 0x430
L800310B4: bne $v0, $v1, L800310FC
        .org 0x434
L800310B8: lbu $a0, 15764($s0)
        .org 0x438
L800310BC: nop
        .org 0x43C
L800310C0: bne $a0, $v0, L800310FC
        .org 0x440
L800310C4: lbu $v0, 15765($s0)
        .org 0x444
L800310C8: addiu $v1, $zero, 49
        .org 0x448
L800310CC: bne $v0, $v1, L800310FC
        .org 0x44C
L800310D0: lbu $v0, 15766($s0)
        .org 0x450
L800310D4: addiu $v1, $zero, 1
        .org 0x454
L800310D8: bne $v0, $v1, L800310FC
        .org 0x458
L800310DC: lhu $v0, 15918($s0)
        .org 0x45C
L800310E0: lhu $v1, 15920($s0)
        .org 0x460
L800310E4: sh $v0, 16($sp)
        .org 0x464
L800310E8: sh $v1, 18($sp)
        .org 0x468
L800310EC: lw $v0, 16($sp)
        .org 0x46C
L800310F0: addiu $t2, $zero, 4500
        .org 0x470
L800310F4: b L8003110C
        .org 0x474
L800310F8: addiu $v0, $v0, 150
        .org 0x478
L800310FC: addiu $v0, $zero, 1
        .org 0x47C
L80031100: sw $v0, 15756($s0)
        .org 0x480
L80031104: j L80030E78
        .org 0x484
L80031108: sw $v0, 17812($s2)
        .org 0x488
L8003110C: divu $zero, $v0, $t2
        .org 0x48C
L80031110: bne $t2, $zero, L8003111C
        .org 0x490
L80031114: nop
        .org 0x494
L80031118: break 7
        .org 0x498
L8003111C: mflo $a0
        .org 0x49C
L80031120: divu $zero, $v0, $t2
        .org 0x4A0
L80031124: bne $t2, $zero, L80031130
        .org 0x4A4
L80031128: nop
        .org 0x4A8
L8003112C: break 7
        .org 0x4AC
L80031130: mfhi $a1
        .org 0x4B0
L80031134: addiu $t2, $zero, 10
        .org 0x4B4
L80031138: divu $zero, $a0, $t2
        .org 0x4B8
L8003113C: bne $t2, $zero, L80031148
        .org 0x4BC
L80031140: nop
        .org 0x4C0
L80031144: break 7
        .org 0x4C4
L80031148: mflo $v0
        .org 0x4C8
L8003114C: mfhi $v1
        .org 0x4CC
L80031150: sll $v0, $v0, 4
        .org 0x4D0
L80031154: addu $a2, $v0, $v1
        .org 0x4D4
L80031158: addiu $t2, $zero, 750
        .org 0x4D8
L8003115C: divu $zero, $a1, $t2
        .org 0x4DC
L80031160: bne $t2, $zero, L8003116C
        .org 0x4E0
L80031164: nop
        .org 0x4E4
L80031168: break 7
        .org 0x4E8
L8003116C: mflo $v0
        .org 0x4EC
L80031170: addiu $t2, $zero, 75
        .org 0x4F0
L80031174: divu $zero, $a1, $t2
        .org 0x4F4
L80031178: bne $t2, $zero, L80031184
        .org 0x4F8
L8003117C: sll $a3, $v0, 4
        .org 0x4FC
L80031180: break 7
        .org 0x500
L80031184: mflo $v0
        .org 0x504
L80031188: mfhi $a1
        .org 0x508
L8003118C: addiu $t2, $zero, 10
        .org 0x50C
L80031190: divu $zero, $v0, $t2
        .org 0x510
L80031194: bne $t2, $zero, L800311A0
        .org 0x514
L80031198: nop
        .org 0x518
L8003119C: break 7
        .org 0x51C
L800311A0: mfhi $v0
        .org 0x520
L800311A4: addiu $t2, $zero, 10
        .org 0x524
L800311A8: divu $zero, $a1, $t2
        .org 0x528
L800311AC: bne $t2, $zero, L800311B8
        .org 0x52C
L800311B0: addu $a3, $a3, $v0
        .org 0x530
L800311B4: break 7
        .org 0x534
L800311B8: mflo $v0
        .org 0x538
L800311BC: mfhi $v1
        .org 0x53C
L800311C0: sll $v0, $v0, 4
        .org 0x540
L800311C4: addu $v0, $v0, $v1
        .org 0x544
L800311C8: sb $zero, 6144($t0)
        .org 0x548
L800311CC: sb $a2, 6146($t0)
        .org 0x54C
L800311D0: sb $a3, 6146($t0)
        .org 0x550
L800311D4: sb $v0, 6146($t0)
        .org 0x554
L800311D8: addiu $v1, $zero, 2
        .org 0x558
L800311DC: sb $v1, 6145($t0)
        .org 0x55C
L800311E0: addiu $v0, $zero, 10
        .org 0x560
L800311E4: sw $v0, 15756($s0)
        .org 0x564
L800311E8: j L80030E78
        .org 0x568
L800311EC: nop
        .org 0x56C
L800311F0: lbu $a2, 32($s1)
        .org 0x570
L800311F4: addiu $v0, $zero, 9
        .org 0x574
L800311F8: beq $a2, $v0, L80031214
        .org 0x578
L800311FC: addiu $a0, $s1, 33
        .org 0x57C
L80031200: addiu $v0, $zero, 12
        .org 0x580
L80031204: bne $a2, $v0, L80031234
        .org 0x584
L80031208: nop
        .org 0x588
L8003120C: b L80031218
        .org 0x58C
L80031210: addu $a1, $s5, $zero
        .org 0x590
L80031214: addiu $a1, $s4, 13544
        .org 0x594
L80031218: addu $t2, $a0, $a2
        .org 0x598
L8003121C: sltu $t2, $s3, $t2
        .org 0x59C
L80031220: bne $t2, $zero, L80031234
        .org 0x5A0
L80031224: addiu $t1, $zero, 24
        .org 0x5A4
L80031228: jal 0x000000A0
        .org 0x5A8
L8003122C: nop
        .org 0x5AC
L80031230: sltiu $v1, $v0, 1
        .org 0x5B0
L80031234: lbu $v0, 0($s1)
        .org 0x5B4
L80031238: nop
        .org 0x5B8
L8003123C: addu $s1, $s1, $v0
        .org 0x5BC
L80031240: sltu $v0, $s1, $s3
        .org 0x5C0
L80031244: bne $v0, $zero, L80031274
        .org 0x5C4
L80031248: nop
        .org 0x5C8
L8003124C: bne $v1, $zero, L80031290
        .org 0x5CC
L80031250: nop
        .org 0x5D0
L80031254: j L800310FC
        .org 0x5D4
L80031258: nop
        .org 0x5DC
L80031260: addiu $s1, $s0, 15760
        .org 0x5E0
L80031264: addiu $s3, $s0, 17808
        .org 0x5E4
L80031268: addu $s4, $s0, $zero
        .org 0x5E8
L8003126C: addiu $s5, $s0, 13556
        .org 0x5EC
L80031270: addu $v1, $zero, $zero
        .org 0x5F0
L80031274: bne $v1, $zero, L80031290
        .org 0x5F4
L80031278: lbu $v0, 0($s1)
        .org 0x5F8
L8003127C: nop
        .org 0x5FC
L80031280: bne $v0, $zero, L800311F0
        .org 0x600
L80031284: nop
        .org 0x604
L80031288: j L800310FC
        .org 0x608
L8003128C: nop
        .org 0x60C
L80031290: j L80030FC8
        .org 0x610
L80031294: addiu $v0, $zero, 14
        .org 0x61C
L800312A0: lw $v1, 15756($s0)
        .org 0x620
L800312A4: nop
        .org 0x624
L800312A8: addiu $v1, $v1, -1
        .org 0x628
L800312AC: sltiu $v0, $v1, 10
        .org 0x62C
L800312B0: beq $v0, $zero, L80030E78
        .org 0x630
L800312B4: sll $v1, $v1, 2
        .org 0x634
L800312B8: lui $v0, 32772
        .org 0x638
L800312BC: addu $v0, $v0, $v1
        .org 0x63C
L800312C0: lw $v0, 13820($v0)
        .org 0x640
L800312C4: nop
        .org 0x644
L800312C8: jr $v0
        .org 0x648
L800312CC: nop
        .org 0x650
L800312D4: sb $zero, 6144($t0)
        .org 0x654
L800312D8: lbu $v0, 6145($t1)
        .org 0x658
L800312DC: j L80030E78
        .org 0x65C
L800312E0: nop
        .org 0x668
L800312EC: sb $zero, 6144($t0)
        .org 0x66C
L800312F0: lbu $v0, 6145($t1)
        .org 0x670
L800312F4: lbu $v1, 6145($t0)
        .org 0x674
L800312F8: lbu $a2, 6145($t0)
        .org 0x678
L800312FC: addiu $v0, $zero, 4
        .org 0x67C
L80031300: sw $v0, 15756($s0)
        .org 0x680
L80031304: sb $zero, 6144($t0)
        .org 0x684
L80031308: j L80031030
        .org 0x688
L8003130C: addiu $v1, $zero, 26
        .org 0x68C
L80031310: sb $zero, 6144($t0)
        .org 0x690
L80031314: lbu $v0, 6145($t1)
        .org 0x694
L80031318: sb $zero, 6144($t0)
        .org 0x698
L8003131C: sb $zero, 6146($t0)
        .org 0x69C
L80031320: addiu $v1, $zero, 2
        .org 0x6A0
L80031324: sb $v1, 6146($t0)
        .org 0x6A4
L80031328: addiu $v0, $zero, 22
        .org 0x6A8
L8003132C: sb $v0, 6146($t0)
        .org 0x6AC
L80031330: sb $v1, 6145($t0)
        .org 0x6B0
L80031334: j L80030FC8
        .org 0x6B4
L80031338: addiu $v0, $zero, 6
        .org 0x6C0
L80031344: lui $t0, 8064
        .org 0x6C4
L80031348: lui $t1, 49024
        .org 0x6C8
L8003134C: sb $zero, 6144($t0)
        .org 0x6CC
L80031350: lbu $v0, 6145($t1)
        .org 0x6D0
L80031354: addiu $v1, $zero, 7
        .org 0x6D4
L80031358: sw $v1, 15756($s0)
        .org 0x6D8
L8003135C: sb $zero, 6144($t0)
        .org 0x6DC
L80031360: j L80031030
        .org 0x6E0
L80031364: addiu $v1, $zero, 6
        .org 0x6E4
L80031368: sb $zero, 6144($t0)
        .org 0x6E8
L8003136C: lbu $v0, 6145($t1)
        .org 0x6EC
L80031370: j L80031358
        .org 0x6F0
L80031374: addiu $v1, $zero, 11
        .org 0x6FC
L80031380: j L80030FC8
        .org 0x700
L80031384: addu $v0, $zero, $zero
        .org 0x704
L80031388: sb $zero, 6144($t0)
        .org 0x708
L8003138C: lbu $v0, 6145($t1)
        .org 0x70C
L80031390: lbu $v1, 6145($t1)
        .org 0x710
L80031394: lui $a0, 32772
        .org 0x714
L80031398: lw $v1, 17808($a0)
        .org 0x718
L8003139C: addiu $v0, $zero, 20
        .org 0x71C
L800313A0: addiu $a1, $v1, 1
        .org 0x720
L800313A4: bne $v1, $v0, L800313B4
        .org 0x724
L800313A8: sw $a1, 17808($a0)
        .org 0x728
L800313AC: addiu $v0, $zero, 1
        .org 0x72C
L800313B0: sw $v0, 15756($s0)
        .org 0x730
L800313B4: j L80031104
        .org 0x734
L800313B8: addiu $v0, $zero, 1
