# The shell's orientation test, hull comparator, quicksort and hull, rebuilt
# from their blocks as translated/bios/shell/ reads them; linked at 0x80031724.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80031724: lw $v0, 16($sp)
        .org 0x4
L80031728: lw $v1, 20($sp)
        .org 0x8
L8003172C: sra $a0, $a0, 17
        .org 0xC
L80031730: sra $a1, $a1, 17
        .org 0x10
L80031734: sra $a2, $a2, 17
        .org 0x14
L80031738: sra $a3, $a3, 17
        .org 0x18
L8003173C: sra $v0, $v0, 17
        .org 0x1C
L80031740: sra $v1, $v1, 17
        .org 0x20
L80031744: subu $v0, $v0, $a2
        .org 0x24
L80031748: subu $a1, $a3, $a1
        .org 0x28
L8003174C: mult $v0, $a1
        .org 0x2C
L80031750: subu $a0, $a2, $a0
        .org 0x30
L80031754: subu $v1, $v1, $a3
        .org 0x34
L80031758: mflo $v0
        .org 0x38
L8003175C: mult $a0, $v1
        .org 0x3C
L80031760: mflo $v1
        .org 0x40
L80031764: subu $a0, $v0, $v1
        .org 0x44
L80031768: beq $v0, $v1, L8003177C
        .org 0x48
L8003176C: addu $v0, $zero, $zero
        .org 0x4C
L80031770: bgtz $a0, L8003177C
        .org 0x50
L80031774: addiu $v0, $zero, 1
        .org 0x54
L80031778: addiu $v0, $zero, -1
        .org 0x58
L8003177C: jr $ra
        .org 0x5C
L80031780: nop
        .org 0x64
L80031788: bne $a0, $a1, L80031798
        .org 0x68
L8003178C: nop
        .org 0x6C
L80031790: jr $ra
        .org 0x70
L80031794: addu $v0, $zero, $zero
        .org 0x74
L80031798: addiu $sp, $sp, -32
        .org 0x78
L8003179C: sw $ra, 28($sp)
        .org 0x7C
L800317A0: addu $t0, $a0, $zero
        .org 0x80
L800317A4: addu $t1, $a1, $zero
        .org 0x84
L800317A8: lui $v0, 32772
        .org 0x88
L800317AC: lw $t2, 19872($v0)
        .org 0x8C
L800317B0: lw $v0, 0($a1)
        .org 0x90
L800317B4: lw $v1, 4($a1)
        .org 0x94
L800317B8: lw $a0, 0($t2)
        .org 0x98
L800317BC: sw $v0, 16($sp)
        .org 0x9C
L800317C0: sw $v1, 20($sp)
        .org 0xA0
L800317C4: lw $a1, 4($t2)
        .org 0xA4
L800317C8: lw $a2, 0($t0)
        .org 0xA8
L800317CC: jal 0x80031724
        .org 0xAC
L800317D0: lw $a3, 4($t0)
        .org 0xB0
L800317D4: bne $v0, $zero, L80031854
        .org 0xB4
L800317D8: nop
        .org 0xB8
L800317DC: lw $a0, 0($t2)
        .org 0xBC
L800317E0: lw $a1, 4($t2)
        .org 0xC0
L800317E4: lw $a2, 0($t0)
        .org 0xC4
L800317E8: lw $a3, 4($t0)
        .org 0xC8
L800317EC: sra $a0, $a0, 17
        .org 0xCC
L800317F0: sra $a1, $a1, 17
        .org 0xD0
L800317F4: sra $a2, $a2, 17
        .org 0xD4
L800317F8: sra $a3, $a3, 17
        .org 0xD8
L800317FC: subu $a2, $a0, $a2
        .org 0xDC
L80031800: subu $a3, $a1, $a3
        .org 0xE0
L80031804: mult $a2, $a2
        .org 0xE4
L80031808: mflo $t3
        .org 0xE8
L8003180C: mult $a3, $a3
        .org 0xEC
L80031810: mflo $v0
        .org 0xF0
L80031814: addu $t3, $t3, $v0
        .org 0xF4
L80031818: lw $a2, 0($t1)
        .org 0xF8
L8003181C: lw $a3, 4($t1)
        .org 0xFC
L80031820: sra $a2, $a2, 17
        .org 0x100
L80031824: sra $a3, $a3, 17
        .org 0x104
L80031828: subu $a2, $a0, $a2
        .org 0x108
L8003182C: subu $a3, $a1, $a3
        .org 0x10C
L80031830: mult $a2, $a2
        .org 0x110
L80031834: mflo $v1
        .org 0x114
L80031838: mult $a3, $a3
        .org 0x118
L8003183C: mflo $v0
        .org 0x11C
L80031840: addu $v1, $v1, $v0
        .org 0x120
L80031844: slt $v1, $v1, $t3
        .org 0x124
L80031848: bne $v1, $zero, L80031854
        .org 0x128
L8003184C: addiu $v0, $zero, 1
        .org 0x12C
L80031850: addiu $v0, $zero, -1
        .org 0x130
L80031854: lw $ra, 28($sp)
        .org 0x134
L80031858: addiu $sp, $sp, 32
        .org 0x138
L8003185C: jr $ra
        .org 0x13C
L80031860: nop
        .org 0x148
L8003186C: addiu $sp, $sp, -40
        .org 0x14C
L80031870: sw $ra, 36($sp)
        .org 0x150
L80031874: sw $s3, 28($sp)
        .org 0x154
L80031878: sw $s2, 24($sp)
        .org 0x158
L8003187C: sw $s1, 20($sp)
        .org 0x15C
L80031880: sw $s0, 16($sp)
        .org 0x160
L80031884: addu $s0, $a0, $zero
        .org 0x164
L80031888: addu $s1, $a1, $zero
        .org 0x168
L8003188C: sltiu $v0, $s1, 2
        .org 0x16C
L80031890: bne $v0, $zero, L8003198C
        .org 0x170
L80031894: nop
        .org 0x174
L80031898: addu $t5, $s1, $zero
        .org 0x178
L8003189C: addiu $t6, $s1, -1
        .org 0x17C
L800318A0: srl $t6, $t6, 1
        .org 0x180
L800318A4: addiu $t4, $zero, -1
        .org 0x184
L800318A8: addiu $t4, $t4, 1
        .org 0x188
L800318AC: sll $a0, $t6, 3
        .org 0x18C
L800318B0: addu $a0, $s0, $a0
        .org 0x190
L800318B4: sll $a1, $t4, 3
        .org 0x194
L800318B8: jal 0x80031788
        .org 0x198
L800318BC: addu $a1, $s0, $a1
        .org 0x19C
L800318C0: addiu $v1, $zero, 1
        .org 0x1A0
L800318C4: beq $v0, $v1, L800318A8
        .org 0x1A4
L800318C8: nop
        .org 0x1A8
L800318CC: addiu $t5, $t5, -1
        .org 0x1AC
L800318D0: sll $a0, $t6, 3
        .org 0x1B0
L800318D4: addu $a0, $s0, $a0
        .org 0x1B4
L800318D8: sll $a1, $t5, 3
        .org 0x1B8
L800318DC: jal 0x80031788
        .org 0x1BC
L800318E0: addu $a1, $s0, $a1
        .org 0x1C0
L800318E4: addiu $v1, $zero, -1
        .org 0x1C4
L800318E8: beq $v0, $v1, L800318CC
        .org 0x1C8
L800318EC: nop
        .org 0x1CC
L800318F0: sltu $v0, $t4, $t5
        .org 0x1D0
L800318F4: beq $v0, $zero, L80031948
        .org 0x1D4
L800318F8: sll $t7, $t4, 3
        .org 0x1D8
L800318FC: addu $t7, $s0, $t7
        .org 0x1DC
L80031900: sll $t8, $t5, 3
        .org 0x1E0
L80031904: addu $t8, $s0, $t8
        .org 0x1E4
L80031908: lw $v0, 0($t7)
        .org 0x1E8
L8003190C: lw $v1, 4($t7)
        .org 0x1EC
L80031910: lw $a0, 0($t8)
        .org 0x1F0
L80031914: lw $a1, 4($t8)
        .org 0x1F4
L80031918: sw $v0, 0($t8)
        .org 0x1F8
L8003191C: sw $v1, 4($t8)
        .org 0x1FC
L80031920: sw $a0, 0($t7)
        .org 0x200
L80031924: sw $a1, 4($t7)
        .org 0x204
L80031928: bne $t4, $t6, L80031938
        .org 0x208
L8003192C: nop
        .org 0x20C
L80031930: b L800318A8
        .org 0x210
L80031934: addu $t6, $t5, $zero
        .org 0x214
L80031938: bne $t5, $t6, L800318A8
        .org 0x218
L8003193C: nop
        .org 0x21C
L80031940: b L800318A8
        .org 0x220
L80031944: addu $t6, $t4, $zero
        .org 0x224
L80031948: addiu $s2, $t5, 1
        .org 0x228
L8003194C: subu $s3, $s1, $s2
        .org 0x22C
L80031950: sltu $v0, $s2, $s3
        .org 0x230
L80031954: beq $v0, $zero, L80031974
        .org 0x234
L80031958: addu $a0, $s0, $zero
        .org 0x238
L8003195C: jal 0x8003186C
        .org 0x23C
L80031960: addu $a1, $s2, $zero
        .org 0x240
L80031964: sll $v0, $s2, 3
        .org 0x244
L80031968: addu $s0, $s0, $v0
        .org 0x248
L8003196C: b L80031898
        .org 0x24C
L80031970: addu $s1, $s3, $zero
        .org 0x250
L80031974: sll $a0, $s2, 3
        .org 0x254
L80031978: addu $a0, $s0, $a0
        .org 0x258
L8003197C: jal 0x8003186C
        .org 0x25C
L80031980: addu $a1, $s3, $zero
        .org 0x260
L80031984: b L8003188C
        .org 0x264
L80031988: addu $s1, $s2, $zero
        .org 0x268
L8003198C: lw $ra, 36($sp)
        .org 0x26C
L80031990: lw $s3, 28($sp)
        .org 0x270
L80031994: lw $s2, 24($sp)
        .org 0x274
L80031998: lw $s1, 20($sp)
        .org 0x278
L8003199C: lw $s0, 16($sp)
        .org 0x27C
L800319A0: jr $ra
        .org 0x280
L800319A4: addiu $sp, $sp, 40
        .org 0x288
L800319AC: addiu $sp, $sp, -40
        .org 0x28C
L800319B0: sw $ra, 36($sp)
        .org 0x290
L800319B4: sw $s1, 28($sp)
        .org 0x294
L800319B8: sw $s0, 24($sp)
        .org 0x298
L800319BC: addu $s0, $a0, $zero
        .org 0x29C
L800319C0: addu $s1, $a1, $zero
        .org 0x2A0
L800319C4: lui $v0, 32772
        .org 0x2A4
L800319C8: sw $a0, 19872($v0)
        .org 0x2A8
L800319CC: addu $t0, $a0, $zero
        .org 0x2AC
L800319D0: addiu $t1, $zero, 1
        .org 0x2B0
L800319D4: addiu $t2, $a0, 8
        .org 0x2B4
L800319D8: slt $v0, $t1, $s1
        .org 0x2B8
L800319DC: beq $v0, $zero, L80031A2C
        .org 0x2BC
L800319E0: nop
        .org 0x2C0
L800319E4: lw $v0, 4($t2)
        .org 0x2C4
L800319E8: lw $v1, 4($t0)
        .org 0x2C8
L800319EC: nop
        .org 0x2CC
L800319F0: slt $a0, $v0, $v1
        .org 0x2D0
L800319F4: bne $a0, $zero, L80031A1C
        .org 0x2D4
L800319F8: nop
        .org 0x2D8
L800319FC: bne $v0, $v1, L80031A20
        .org 0x2DC
L80031A00: nop
        .org 0x2E0
L80031A04: lw $v0, 0($t2)
        .org 0x2E4
L80031A08: lw $v1, 0($t0)
        .org 0x2E8
L80031A0C: nop
        .org 0x2EC
L80031A10: slt $a0, $v0, $v1
        .org 0x2F0
L80031A14: beq $a0, $zero, L80031A20
        .org 0x2F4
L80031A18: nop
        .org 0x2F8
L80031A1C: addu $t0, $t2, $zero
        .org 0x2FC
L80031A20: addiu $t1, $t1, 1
        .org 0x300
L80031A24: b L800319D8
        .org 0x304
L80031A28: addiu $t2, $t2, 8
        .org 0x308
L80031A2C: lw $v0, 0($t0)
        .org 0x30C
L80031A30: lw $v1, 4($t0)
        .org 0x310
L80031A34: lw $a0, 0($s0)
        .org 0x314
L80031A38: lw $a1, 4($s0)
        .org 0x318
L80031A3C: sw $v0, 0($s0)
        .org 0x31C
L80031A40: sw $v1, 4($s0)
        .org 0x320
L80031A44: sw $a0, 0($t0)
        .org 0x324
L80031A48: sw $a1, 4($t0)
        .org 0x328
L80031A4C: slti $v0, $s1, 2
        .org 0x32C
L80031A50: bne $v0, $zero, L80031A60
        .org 0x330
L80031A54: addiu $a0, $s0, 8
        .org 0x334
L80031A58: jal 0x8003186C
        .org 0x338
L80031A5C: addiu $a1, $s1, -1
        .org 0x33C
L80031A60: addiu $t0, $zero, 1
        .org 0x340
L80031A64: addiu $t1, $zero, 1
        .org 0x344
L80031A68: slt $v0, $t0, $s1
        .org 0x348
L80031A6C: beq $v0, $zero, L80031AD8
        .org 0x34C
L80031A70: addiu $v1, $s1, -1
        .org 0x350
L80031A74: beq $t0, $v1, L80031AAC
        .org 0x354
L80031A78: sll $t2, $t0, 3
        .org 0x358
L80031A7C: addu $t2, $s0, $t2
        .org 0x35C
L80031A80: lw $v0, 8($t2)
        .org 0x360
L80031A84: lw $v1, 12($t2)
        .org 0x364
L80031A88: sw $v0, 16($sp)
        .org 0x368
L80031A8C: sw $v1, 20($sp)
        .org 0x36C
L80031A90: lw $a0, 0($s0)
        .org 0x370
L80031A94: lw $a1, 4($s0)
        .org 0x374
L80031A98: lw $a2, 0($t2)
        .org 0x378
L80031A9C: jal 0x80031724
        .org 0x37C
L80031AA0: lw $a3, 4($t2)
        .org 0x380
L80031AA4: beq $v0, $zero, L80031AD0
        .org 0x384
L80031AA8: nop
        .org 0x388
L80031AAC: sll $t2, $t0, 3
        .org 0x38C
L80031AB0: addu $t2, $s0, $t2
        .org 0x390
L80031AB4: lw $v0, 0($t2)
        .org 0x394
L80031AB8: lw $v1, 4($t2)
        .org 0x398
L80031ABC: sll $t3, $t1, 3
        .org 0x39C
L80031AC0: addu $t3, $s0, $t3
        .org 0x3A0
L80031AC4: sw $v0, 0($t3)
        .org 0x3A4
L80031AC8: sw $v1, 4($t3)
        .org 0x3A8
L80031ACC: addiu $t1, $t1, 1
        .org 0x3AC
L80031AD0: b L80031A68
        .org 0x3B0
L80031AD4: addiu $t0, $t0, 1
        .org 0x3B4
L80031AD8: slti $v0, $t1, 3
        .org 0x3B8
L80031ADC: bne $v0, $zero, L80031B98
        .org 0x3BC
L80031AE0: addu $v0, $t1, $zero
        .org 0x3C0
L80031AE4: addiu $t4, $s0, 64
        .org 0x3C4
L80031AE8: lw $v0, 0($s0)
        .org 0x3C8
L80031AEC: lw $v1, 4($s0)
        .org 0x3CC
L80031AF0: sw $v0, 0($t4)
        .org 0x3D0
L80031AF4: sw $v1, 4($t4)
        .org 0x3D4
L80031AF8: lw $v0, 8($s0)
        .org 0x3D8
L80031AFC: lw $v1, 12($s0)
        .org 0x3DC
L80031B00: sw $v0, 8($t4)
        .org 0x3E0
L80031B04: sw $v1, 12($t4)
        .org 0x3E4
L80031B08: lw $v0, 16($s0)
        .org 0x3E8
L80031B0C: lw $v1, 20($s0)
        .org 0x3EC
L80031B10: sw $v0, 16($t4)
        .org 0x3F0
L80031B14: sw $v1, 20($t4)
        .org 0x3F4
L80031B18: addiu $t5, $zero, 2
        .org 0x3F8
L80031B1C: addiu $t0, $zero, 3
        .org 0x3FC
L80031B20: slt $v0, $t0, $t1
        .org 0x400
L80031B24: beq $v0, $zero, L80031B94
        .org 0x404
L80031B28: sll $t2, $t0, 3
        .org 0x408
L80031B2C: addu $t2, $s0, $t2
        .org 0x40C
L80031B30: sll $t3, $t5, 3
        .org 0x410
L80031B34: addu $t3, $t4, $t3
        .org 0x414
L80031B38: lw $v0, 0($t2)
        .org 0x418
L80031B3C: lw $v1, 4($t2)
        .org 0x41C
L80031B40: sw $v0, 16($sp)
        .org 0x420
L80031B44: sw $v1, 20($sp)
        .org 0x424
L80031B48: lw $a0, -8($t3)
        .org 0x428
L80031B4C: lw $a1, -4($t3)
        .org 0x42C
L80031B50: lw $a2, 0($t3)
        .org 0x430
L80031B54: jal 0x80031724
        .org 0x434
L80031B58: lw $a3, 4($t3)
        .org 0x438
L80031B5C: addiu $v1, $zero, -1
        .org 0x43C
L80031B60: beq $v0, $v1, L80031B70
        .org 0x440
L80031B64: nop
        .org 0x444
L80031B68: b L80031B30
        .org 0x448
L80031B6C: addiu $t5, $t5, -1
        .org 0x44C
L80031B70: addiu $t5, $t5, 1
        .org 0x450
L80031B74: sll $t3, $t5, 3
        .org 0x454
L80031B78: addu $t3, $t4, $t3
        .org 0x458
L80031B7C: lw $v0, 0($t2)
        .org 0x45C
L80031B80: lw $v1, 4($t2)
        .org 0x460
L80031B84: sw $v0, 0($t3)
        .org 0x464
L80031B88: sw $v1, 4($t3)
        .org 0x468
L80031B8C: b L80031B20
        .org 0x46C
L80031B90: addiu $t0, $t0, 1
        .org 0x470
L80031B94: addiu $v0, $t5, 1
        .org 0x474
L80031B98: lw $ra, 36($sp)
        .org 0x478
L80031B9C: lw $s1, 28($sp)
        .org 0x47C
L80031BA0: lw $s0, 24($sp)
        .org 0x480
L80031BA4: jr $ra
        .org 0x484
L80031BA8: addiu $sp, $sp, 40
