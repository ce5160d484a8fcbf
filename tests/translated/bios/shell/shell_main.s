# The shell's entry and main program (0x80030000-0x80030C5F) and its print
# stub at 0x80033B50, rebuilt from their blocks as translated/bios/shell/
# reads them; linked at 0x80030000. The guards' trap words are left as the
# guest has them.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80030000: lui $t0, 8064
        .org 0x4
L80030004: lw $v0, 4124($t0)
        .org 0x8
L80030008: lui $v1, 8
        .org 0xC
L8003000C: lui $t2, 1
        .org 0x10
L80030010: slt $t1, $v0, $v1
        .org 0x14
L80030014: beq $t1, $zero, L80030024
        .org 0x18
L80030018: nop
        .org 0x1C
L8003001C: b L80030010
        .org 0x20
L80030020: addu $v0, $v0, $t2
        .org 0x24
L80030024: sw $v0, 4124($t0)
        .org 0x28
L80030028: lui $t0, 32772
        .org 0x2C
L8003002C: addiu $t0, $t0, 15684
        .org 0x30
L80030030: lui $t1, 32772
        .org 0x34
L80030034: addiu $t1, $t1, 20616
        .org 0x38
L80030038: sw $zero, 0($t0)
        .org 0x3C
L8003003C: addiu $t0, $t0, 4
        .org 0x40
L80030040: bne $t0, $t1, L80030038
        .org 0x44
L80030044: nop
        .org 0x48
L80030048: addiu $a0, $zero, 1
        .org 0x4C
L8003004C: lui $a1, 32771
        .org 0x50
L80030050: j L80030064
        .org 0x54
L80030054: ori $a1, $a1, 15196
        .org 0x64
L80030064: addiu $sp, $sp, -208
        .org 0x68
L80030068: sw $ra, 204($sp)
        .org 0x6C
L8003006C: sw $fp, 200($sp)
        .org 0x70
L80030070: sw $s7, 196($sp)
        .org 0x74
L80030074: sw $s6, 192($sp)
        .org 0x78
L80030078: sw $s5, 188($sp)
        .org 0x7C
L8003007C: sw $s4, 184($sp)
        .org 0x80
L80030080: sw $s3, 180($sp)
        .org 0x84
L80030084: sw $s2, 176($sp)
        .org 0x88
L80030088: sw $s1, 172($sp)
        .org 0x8C
L8003008C: sw $s0, 168($sp)
        .org 0x90
L80030090: lui $a0, 32772
        .org 0x94
L80030094: jal 0x80033B50
        .org 0x98
L80030098: addiu $a0, $a0, 13572
        .org 0x9C
L8003009C: addiu $a0, $zero, 1
        .org 0xA0
L800300A0: syscall
        .org 0xA4
L800300A4: sw $v0, 160($sp)
        .org 0xA8
L800300A8: lui $v0, 49096
        .org 0xAC
L800300AC: lb $v0, -174($v0)
        .org 0xB0
L800300B0: addiu $v1, $zero, 69
        .org 0xB4
L800300B4: lui $s0, 32772
        .org 0xB8
L800300B8: xor $v0, $v0, $v1
        .org 0xBC
L800300BC: sltiu $s7, $v0, 1
        .org 0xC0
L800300C0: beq $s7, $zero, L800300CC
        .org 0xC4
L800300C4: addiu $s1, $zero, 60
        .org 0xC8
L800300C8: addiu $s1, $zero, 50
        .org 0xCC
L800300CC: sw $s1, 19928($s0)
        .org 0xD0
L800300D0: jal 0x800313CC
        .org 0xD4
L800300D4: nop
        .org 0xD8
L800300D8: lui $v0, 1024
        .org 0xDC
L800300DC: divu $zero, $v0, $s1
        .org 0xE0
L800300E0: bne $s1, $zero, L800300EC
        .org 0xE4
L800300E4: nop
        .org 0xE8
L800300E8: break 7
        .org 0xEC
L800300EC: mflo $v0
        .org 0xF0
L800300F0: sw $v0, 19924($s0)
        .org 0xF4
L800300F4: sh $zero, 19912($s0)
        .org 0xF8
L800300F8: sb $zero, 19914($s0)
        .org 0xFC
L800300FC: lw $v0, 19912($s0)
        .org 0x100
L80030100: nop
        .org 0x104
L80030104: sw $v0, 19916($s0)
        .org 0x108
L80030108: sw $v0, 19920($s0)
        .org 0x10C
L8003010C: jal 0x80031C10
        .org 0x110
L80030110: addu $a0, $zero, $zero
        .org 0x114
L80030114: jal 0x80031694
        .org 0x118
L80030118: addu $a0, $s7, $zero
        .org 0x11C
L8003011C: jal 0x80032740
        .org 0x120
L80030120: nop
        .org 0x124
L80030124: jal 0x80030D18
        .org 0x128
L80030128: nop
        .org 0x12C
L8003012C: lui $v0, 8064
        .org 0x130
L80030130: lui $v1, 768
        .org 0x134
L80030134: sw $v1, 6164($v0)
        .org 0x138
L80030138: lw $v0, 19888($s0)
        .org 0x13C
L8003013C: lw $v1, 19932($s0)
        .org 0x140
L80030140: beq $v0, $zero, L800301C0
        .org 0x144
L80030144: nop
        .org 0x148
L80030148: beq $v1, $zero, L800301C0
        .org 0x14C
L8003014C: nop
        .org 0x150
L80030150: lw $v0, 19884($s0)
        .org 0x154
L80030154: nop
        .org 0x158
L80030158: addiu $v1, $v0, 1
        .org 0x15C
L8003015C: bne $v0, $zero, L80030180
        .org 0x160
L80030160: sw $v1, 19884($s0)
        .org 0x164
L80030164: jal 0x80031C10
        .org 0x168
L80030168: addiu $a0, $zero, 1
        .org 0x16C
L8003016C: addiu $v0, $zero, 2503
        .org 0x170
L80030170: sw $v0, 19900($s0)
        .org 0x174
L80030174: sw $v0, 19904($s0)
        .org 0x178
L80030178: b L800301C0
        .org 0x17C
L8003017C: sw $v0, 19908($s0)
        .org 0x180
L80030180: bne $v0, $s1, L800301A0
        .org 0x184
L80030184: sll $v1, $s1, 1
        .org 0x188
L80030188: jal 0x80032920
        .org 0x18C
L8003018C: nop
        .org 0x190
L80030190: jal 0x80031C10
        .org 0x194
L80030194: addiu $a0, $zero, 3
        .org 0x198
L80030198: b L800301C0
        .org 0x19C
L8003019C: nop
        .org 0x1A0
L800301A0: bne $v0, $v1, L800301B8
        .org 0x1A4
L800301A4: sll $v1, $s1, 2
        .org 0x1A8
L800301A8: jal 0x80031C10
        .org 0x1AC
L800301AC: addiu $a0, $zero, 4
        .org 0x1B0
L800301B0: b L800301C0
        .org 0x1B4
L800301B4: nop
        .org 0x1B8
L800301B8: beq $v0, $v1, L80030A88
        .org 0x1BC
L800301BC: nop
        .org 0x1C0
L800301C0: lui $s3, 32772
        .org 0x1C4
L800301C4: addiu $s3, $s3, 15476
        .org 0x1C8
L800301C8: addiu $s4, $zero, 7
        .org 0x1CC
L800301CC: lw $v0, 16($s3)
        .org 0x1D0
L800301D0: lw $a0, 12($s3)
        .org 0x1D4
L800301D4: beq $v0, $zero, L80030304
        .org 0x1D8
L800301D8: lui $t0, 256
        .org 0x1DC
L800301DC: slt $v1, $a0, $t0
        .org 0x1E0
L800301E0: bne $v1, $zero, L800301EC
        .org 0x1E4
L800301E4: nop
        .org 0x1E8
L800301E8: sw $zero, 16($s3)
        .org 0x1EC
L800301EC: lw $v0, 20($s3)
        .org 0x1F0
L800301F0: nop
        .org 0x1F4
L800301F4: sltiu $v1, $v0, 2
        .org 0x1F8
L800301F8: bne $v1, $zero, L80030250
        .org 0x1FC
L800301FC: addiu $v1, $zero, 2
        .org 0x200
L80030200: beq $v0, $v1, L8003028C
        .org 0x204
L80030204: addiu $v1, $zero, 3
        .org 0x208
L80030208: bne $v0, $v1, L800302DC
        .org 0x20C
L8003020C: nop
        .org 0x210
L80030210: lbu $a1, 0($s3)
        .org 0x214
L80030214: lbu $a2, 1($s3)
        .org 0x218
L80030218: lbu $a3, 2($s3)
        .org 0x21C
L8003021C: lbu $v0, 4($s3)
        .org 0x220
L80030220: lbu $v1, 5($s3)
        .org 0x224
L80030224: sw $v0, 16($sp)
        .org 0x228
L80030228: lbu $v0, 6($s3)
        .org 0x22C
L8003022C: sw $v1, 20($sp)
        .org 0x230
L80030230: sw $v0, 24($sp)
        .org 0x234
L80030234: lw $v0, 12($s3)
        .org 0x238
L80030238: lw $a0, 8($s3)
        .org 0x23C
L8003023C: sra $v0, $v0, 16
        .org 0x240
L80030240: jal 0x80031DC8
        .org 0x244
L80030244: sw $v0, 28($sp)
        .org 0x248
L80030248: b L800302DC
        .org 0x24C
L8003024C: nop
        .org 0x250
L80030250: lw $t1, 0($s3)
        .org 0x254
L80030254: lw $t2, 4($s3)
        .org 0x258
L80030258: sra $t3, $a0, 16
        .org 0x25C
L8003025C: addiu $t4, $zero, 256
        .org 0x260
L80030260: subu $t4, $t4, $t3
        .org 0x264
L80030264: mult $t4, $t1
        .org 0x268
L80030268: mflo $t4
        .org 0x26C
L8003026C: mult $t3, $t2
        .org 0x270
L80030270: mflo $t3
        .org 0x274
L80030274: addu $t4, $t4, $t3
        .org 0x278
L80030278: srl $t4, $t4, 8
        .org 0x27C
L8003027C: lw $t5, 8($s3)
        .org 0x280
L80030280: nop
        .org 0x284
L80030284: b L800302DC
        .org 0x288
L80030288: sw $t4, 0($t5)
        .org 0x28C
L8003028C: lw $t1, 0($s3)
        .org 0x290
L80030290: lw $t2, 4($s3)
        .org 0x294
L80030294: lui $t3, 256
        .org 0x298
L80030298: subu $t3, $t3, $a0
        .org 0x29C
L8003029C: mult $t1, $t3
        .org 0x2A0
L800302A0: mfhi $t4
        .org 0x2A4
L800302A4: mflo $t5
        .org 0x2A8
L800302A8: sll $t4, $t4, 8
        .org 0x2AC
L800302AC: srl $t5, $t5, 24
        .org 0x2B0
L800302B0: or $t4, $t4, $t5
        .org 0x2B4
L800302B4: mult $t2, $a0
        .org 0x2B8
L800302B8: mfhi $t5
        .org 0x2BC
L800302BC: mflo $t6
        .org 0x2C0
L800302C0: sll $t5, $t5, 8
        .org 0x2C4
L800302C4: srl $t6, $t6, 24
        .org 0x2C8
L800302C8: or $t5, $t5, $t6
        .org 0x2CC
L800302CC: addu $t4, $t4, $t5
        .org 0x2D0
L800302D0: lw $t5, 8($s3)
        .org 0x2D4
L800302D4: nop
        .org 0x2D8
L800302D8: sw $t4, 0($t5)
        .org 0x2DC
L800302DC: lw $v0, 12($s3)
        .org 0x2E0
L800302E0: lw $v1, 16($s3)
        .org 0x2E4
L800302E4: lui $t0, 256
        .org 0x2E8
L800302E8: addu $v0, $v0, $v1
        .org 0x2EC
L800302EC: ori $t1, $t0, 1
        .org 0x2F0
L800302F0: slt $v1, $v0, $t1
        .org 0x2F4
L800302F4: bne $v1, $zero, L80030300
        .org 0x2F8
L800302F8: nop
        .org 0x2FC
L800302FC: addu $v0, $t0, $zero
        .org 0x300
L80030300: sw $v0, 12($s3)
        .org 0x304
L80030304: addiu $s4, $s4, -1
        .org 0x308
L80030308: bne $s4, $zero, L800301CC
        .org 0x30C
L8003030C: addiu $s3, $s3, 24
        .org 0x310
L80030310: lw $s2, 19936($s0)
        .org 0x314
L80030314: nop
        .org 0x318
L80030318: addiu $v0, $s2, 1
        .org 0x31C
L8003031C: bne $s2, $s1, L8003032C
        .org 0x320
L80030320: sw $v0, 19936($s0)
        .org 0x324
L80030324: addiu $v0, $zero, 1
        .org 0x328
L80030328: sw $v0, 19932($s0)
        .org 0x32C
L8003032C: sll $t0, $s1, 2
        .org 0x330
L80030330: addu $v0, $s2, $t0
        .org 0x334
L80030334: addu $t0, $t0, $s1
        .org 0x338
L80030338: divu $zero, $v0, $t0
        .org 0x33C
L8003033C: bne $t0, $zero, L80030348
        .org 0x340
L80030340: nop
        .org 0x344
L80030344: break 7
        .org 0x348
L80030348: mfhi $v0
        .org 0x34C
L8003034C: addiu $v1, $zero, 1
        .org 0x350
L80030350: bne $v0, $v1, L80030374
        .org 0x354
L80030354: nop
        .org 0x358
L80030358: sw $zero, 19940($s0)
        .org 0x35C
L8003035C: addiu $a0, $s0, 19972
        .org 0x360
L80030360: jal 0x800319AC
        .org 0x364
L80030364: addiu $a1, $zero, 8
        .org 0x368
L80030368: sw $v0, 19944($s0)
        .org 0x36C
L8003036C: jal 0x8003288C
        .org 0x370
L80030370: nop
        .org 0x374
L80030374: lw $s6, 19932($s0)
        .org 0x378
L80030378: nop
        .org 0x37C
L8003037C: bne $s6, $zero, L80030418
        .org 0x380
L80030380: sll $v0, $s2, 24
        .org 0x384
L80030384: divu $zero, $v0, $s1
        .org 0x388
L80030388: bne $s1, $zero, L80030394
        .org 0x38C
L8003038C: nop
        .org 0x390
L80030390: break 7
        .org 0x394
L80030394: mflo $t0
        .org 0x398
L80030398: lui $t1, 256
        .org 0x39C
L8003039C: subu $t1, $t1, $t0
        .org 0x3A0
L800303A0: lui $t2, 25
        .org 0x3A4
L800303A4: ori $t2, $t2, 31457
        .org 0x3A8
L800303A8: mult $t1, $t2
        .org 0x3AC
L800303AC: mfhi $t3
        .org 0x3B0
L800303B0: mflo $t4
        .org 0x3B4
L800303B4: sll $t3, $t3, 8
        .org 0x3B8
L800303B8: srl $t4, $t4, 24
        .org 0x3BC
L800303BC: or $t3, $t3, $t4
        .org 0x3C0
L800303C0: addu $s3, $t0, $t3
        .org 0x3C4
L800303C4: sll $v0, $s2, 8
        .org 0x3C8
L800303C8: divu $zero, $v0, $s1
        .org 0x3CC
L800303CC: bne $s1, $zero, L800303D8
        .org 0x3D0
L800303D0: nop
        .org 0x3D4
L800303D4: break 7
        .org 0x3D8
L800303D8: mflo $v0
        .org 0x3DC
L800303DC: sll $v1, $v0, 1
        .org 0x3E0
L800303E0: addu $v0, $v1, $v0
        .org 0x3E4
L800303E4: lui $v1, 255
        .org 0x3E8
L800303E8: ori $v1, $v1, 65535
        .org 0x3EC
L800303EC: and $v0, $v0, $v1
        .org 0x3F0
L800303F0: addiu $v1, $zero, 2048
        .org 0x3F4
L800303F4: subu $a1, $v1, $v0
        .org 0x3F8
L800303F8: addiu $a0, $sp, 96
        .org 0x3FC
L800303FC: jal 0x80031EC0
        .org 0x400
L80030400: addiu $a2, $zero, 2
        .org 0x404
L80030404: addiu $a0, $sp, 96
        .org 0x408
L80030408: jal 0x80032328
        .org 0x40C
L8003040C: addu $a1, $s3, $zero
        .org 0x410
L80030410: b L80030574
        .org 0x414
L80030414: nop
        .org 0x418
L80030418: lw $a1, 15648($s0)
        .org 0x41C
L8003041C: addiu $a0, $sp, 96
        .org 0x420
L80030420: sra $a1, $a1, 13
        .org 0x424
L80030424: jal 0x80031EC0
        .org 0x428
L80030428: addiu $a2, $zero, 2
        .org 0x42C
L8003042C: lw $a1, 19896($s0)
        .org 0x430
L80030430: addiu $a0, $sp, 32
        .org 0x434
L80030434: sra $a1, $a1, 13
        .org 0x438
L80030438: jal 0x80031EC0
        .org 0x43C
L8003043C: addu $a2, $zero, $zero
        .org 0x440
L80030440: addiu $a0, $sp, 96
        .org 0x444
L80030444: addiu $a1, $sp, 32
        .org 0x448
L80030448: jal 0x80031FA8
        .org 0x44C
L8003044C: addiu $a2, $sp, 96
        .org 0x450
L80030450: lw $a1, 19892($s0)
        .org 0x454
L80030454: addiu $a0, $sp, 32
        .org 0x458
L80030458: sra $a1, $a1, 13
        .org 0x45C
L8003045C: jal 0x80031EC0
        .org 0x460
L80030460: addiu $a2, $zero, 1
        .org 0x464
L80030464: addiu $a0, $sp, 96
        .org 0x468
L80030468: addiu $a1, $sp, 32
        .org 0x46C
L8003046C: jal 0x80031FA8
        .org 0x470
L80030470: addiu $a2, $sp, 96
        .org 0x474
L80030474: lw $a1, 15644($s0)
        .org 0x478
L80030478: addiu $a0, $sp, 96
        .org 0x47C
L8003047C: jal 0x80032328
        .org 0x480
L80030480: nop
        .org 0x484
L80030484: lw $t0, 15660($s0)
        .org 0x488
L80030488: lw $t1, 19908($s0)
        .org 0x48C
L8003048C: lw $t2, 15656($s0)
        .org 0x490
L80030490: lw $t3, 19904($s0)
        .org 0x494
L80030494: lw $t4, 15652($s0)
        .org 0x498
L80030498: lw $t5, 19900($s0)
        .org 0x49C
L8003049C: addu $t1, $t0, $t1
        .org 0x4A0
L800304A0: sw $t1, 15660($s0)
        .org 0x4A4
L800304A4: addu $t3, $t2, $t3
        .org 0x4A8
L800304A8: sw $t3, 15656($s0)
        .org 0x4AC
L800304AC: addu $t5, $t4, $t5
        .org 0x4B0
L800304B0: sw $t5, 15652($s0)
        .org 0x4B4
L800304B4: lw $v0, 19896($s0)
        .org 0x4B8
L800304B8: lw $v1, 19892($s0)
        .org 0x4BC
L800304BC: lw $a0, 15648($s0)
        .org 0x4C0
L800304C0: addu $v0, $v0, $t0
        .org 0x4C4
L800304C4: sw $v0, 19896($s0)
        .org 0x4C8
L800304C8: addu $v1, $v1, $t2
        .org 0x4CC
L800304CC: sw $v1, 19892($s0)
        .org 0x4D0
L800304D0: addu $a0, $a0, $t4
        .org 0x4D4
L800304D4: sw $a0, 15648($s0)
        .org 0x4D8
L800304D8: addiu $t0, $s0, 19896
        .org 0x4DC
L800304DC: sw $t0, 136($sp)
        .org 0x4E0
L800304E0: addiu $t0, $s0, 19892
        .org 0x4E4
L800304E4: sw $t0, 140($sp)
        .org 0x4E8
L800304E8: addiu $t0, $s0, 15648
        .org 0x4EC
L800304EC: sw $t0, 144($sp)
        .org 0x4F0
L800304F0: lui $t0, 256
        .org 0x4F4
L800304F4: addiu $t2, $sp, 136
        .org 0x4F8
L800304F8: addiu $t3, $sp, 148
        .org 0x4FC
L800304FC: lw $t4, 0($t2)
        .org 0x500
L80030500: nop
        .org 0x504
L80030504: lw $v0, 0($t4)
        .org 0x508
L80030508: nop
        .org 0x50C
L8003050C: addu $v1, $v0, $zero
        .org 0x510
L80030510: slt $t1, $v1, $t0
        .org 0x514
L80030514: bne $t1, $zero, L80030524
        .org 0x518
L80030518: nop
        .org 0x51C
L8003051C: b L80030510
        .org 0x520
L80030520: subu $v1, $v1, $t0
        .org 0x524
L80030524: beq $v1, $v0, L80030530
        .org 0x528
L80030528: addiu $t2, $t2, 4
        .org 0x52C
L8003052C: sw $v1, 0($t4)
        .org 0x530
L80030530: bne $t2, $t3, L800304FC
        .org 0x534
L80030534: nop
        .org 0x538
L80030538: addiu $t2, $sp, 136
        .org 0x53C
L8003053C: lw $t4, 0($t2)
        .org 0x540
L80030540: nop
        .org 0x544
L80030544: lw $v0, 0($t4)
        .org 0x548
L80030548: nop
        .org 0x54C
L8003054C: addu $v1, $v0, $zero
        .org 0x550
L80030550: bgez $v1, L80030560
        .org 0x554
L80030554: nop
        .org 0x558
L80030558: b L80030550
        .org 0x55C
L8003055C: addu $v1, $v1, $t0
        .org 0x560
L80030560: beq $v1, $v0, L8003056C
        .org 0x564
L80030564: addiu $t2, $t2, 4
        .org 0x568
L80030568: sw $v1, 0($t4)
        .org 0x56C
L8003056C: bne $t2, $t3, L8003053C
        .org 0x570
L80030570: nop
        .org 0x574
L80030574: addiu $s3, $s0, 14028
        .org 0x578
L80030578: addiu $s4, $s0, 19972
        .org 0x57C
L8003057C: addiu $s5, $s0, 14124
        .org 0x580
L80030580: addiu $a0, $sp, 96
        .org 0x584
L80030584: addu $a1, $s3, $zero
        .org 0x588
L80030588: jal 0x80032470
        .org 0x58C
L8003058C: addiu $a2, $sp, 32
        .org 0x590
L80030590: lw $t0, 32($sp)
        .org 0x594
L80030594: lw $t1, 36($sp)
        .org 0x598
L80030598: bne $s6, $zero, L800305AC
        .org 0x59C
L8003059C: nop
        .org 0x5A0
L800305A0: sw $t0, 0($s4)
        .org 0x5A4
L800305A4: b L80030600
        .org 0x5A8
L800305A8: sw $t1, 4($s4)
        .org 0x5AC
L800305AC: lw $v0, 40($sp)
        .org 0x5B0
L800305B0: lui $a0, 3072
        .org 0x5B4
L800305B4: lui $a1, 3328
        .org 0x5B8
L800305B8: jal 0x80032620
        .org 0x5BC
L800305BC: subu $a1, $a1, $v0
        .org 0x5C0
L800305C0: lw $t0, 32($sp)
        .org 0x5C4
L800305C4: lw $t1, 36($sp)
        .org 0x5C8
L800305C8: mult $v0, $t0
        .org 0x5CC
L800305CC: mfhi $t2
        .org 0x5D0
L800305D0: mflo $t3
        .org 0x5D4
L800305D4: sll $t2, $t2, 8
        .org 0x5D8
L800305D8: srl $t3, $t3, 24
        .org 0x5DC
L800305DC: or $t2, $t2, $t3
        .org 0x5E0
L800305E0: mult $v0, $t1
        .org 0x5E4
L800305E4: mfhi $t4
        .org 0x5E8
L800305E8: mflo $t5
        .org 0x5EC
L800305EC: sll $t4, $t4, 8
        .org 0x5F0
L800305F0: srl $t5, $t5, 24
        .org 0x5F4
L800305F4: or $t4, $t4, $t5
        .org 0x5F8
L800305F8: sw $t2, 0($s4)
        .org 0x5FC
L800305FC: sw $t4, 4($s4)
        .org 0x600
L80030600: addiu $s3, $s3, 12
        .org 0x604
L80030604: bne $s3, $s5, L80030580
        .org 0x608
L80030608: addiu $s4, $s4, 8
        .org 0x60C
L8003060C: bne $s6, $zero, L80030634
        .org 0x610
L80030610: lui $v0, 256
        .org 0x614
L80030614: sw $v0, 19948($s0)
        .org 0x618
L80030618: lui $v1, 65280
        .org 0x61C
L8003061C: sw $v1, 19952($s0)
        .org 0x620
L80030620: sw $v1, 19956($s0)
        .org 0x624
L80030624: sw $v1, 19960($s0)
        .org 0x628
L80030628: sw $v1, 19964($s0)
        .org 0x62C
L8003062C: b L8003065C
        .org 0x630
L80030630: sw $v1, 19968($s0)
        .org 0x634
L80030634: addiu $s3, $s0, 13860
        .org 0x638
L80030638: addiu $s4, $s0, 19948
        .org 0x63C
L8003063C: addiu $s5, $s0, 13932
        .org 0x640
L80030640: addiu $a0, $sp, 96
        .org 0x644
L80030644: jal 0x800325B0
        .org 0x648
L80030648: addu $a1, $s3, $zero
        .org 0x64C
L8003064C: sw $v0, 0($s4)
        .org 0x650
L80030650: addiu $s3, $s3, 12
        .org 0x654
L80030654: bne $s3, $s5, L80030640
        .org 0x658
L80030658: addiu $s4, $s4, 4
        .org 0x65C
L8003065C: jal 0x80030DB0
        .org 0x660
L80030660: addu $a0, $s1, $zero
        .org 0x664
L80030664: jal 0x80030D50
        .org 0x668
L80030668: nop
        .org 0x66C
L8003066C: jal 0x80030D80
        .org 0x670
L80030670: addu $s3, $v0, $zero
        .org 0x674
L80030674: addu $s4, $v0, $zero
        .org 0x678
L80030678: lw $v0, 19880($s0)
        .org 0x67C
L8003067C: beq $s3, $zero, L800306BC
        .org 0x680
L80030680: nop
        .org 0x684
L80030684: bne $v0, $zero, L800306AC
        .org 0x688
L80030688: nop
        .org 0x68C
L8003068C: addiu $v0, $zero, 1
        .org 0x690
L80030690: sw $v0, 19880($s0)
        .org 0x694
L80030694: jal 0x80032978
        .org 0x698
L80030698: nop
        .org 0x69C
L8003069C: jal 0x80031C10
        .org 0x6A0
L800306A0: addiu $a0, $zero, 2
        .org 0x6A4
L800306A4: b L80030730
        .org 0x6A8
L800306A8: nop
        .org 0x6AC
L800306AC: beq $s4, $zero, L80030730
        .org 0x6B0
L800306B0: nop
        .org 0x6B4
L800306B4: b L800306F0
        .org 0x6B8
L800306B8: nop
        .org 0x6BC
L800306BC: bne $s4, $zero, L800306F0
        .org 0x6C0
L800306C0: nop
        .org 0x6C4
L800306C4: lw $v0, 19880($s0)
        .org 0x6C8
L800306C8: nop
        .org 0x6CC
L800306CC: beq $v0, $zero, L80030730
        .org 0x6D0
L800306D0: nop
        .org 0x6D4
L800306D4: sw $zero, 19880($s0)
        .org 0x6D8
L800306D8: jal 0x800328EC
        .org 0x6DC
L800306DC: nop
        .org 0x6E0
L800306E0: jal 0x80031C10
        .org 0x6E4
L800306E4: addu $a0, $zero, $zero
        .org 0x6E8
L800306E8: b L80030730
        .org 0x6EC
L800306EC: nop
        .org 0x6F0
L800306F0: lw $v0, 19876($s0)
        .org 0x6F4
L800306F4: nop
        .org 0x6F8
L800306F8: bne $v0, $zero, L80030720
        .org 0x6FC
L800306FC: addiu $v0, $zero, 1
        .org 0x700
L80030700: sw $v0, 19876($s0)
        .org 0x704
L80030704: lui $a0, 32772
        .org 0x708
L80030708: lui $a1, 32771
        .org 0x70C
L8003070C: jal 0x80033B50
        .org 0x710
L80030710: addiu $a0, $a0, 13704
        .org 0x714
L80030714: addiu $v0, $zero, 1
        .org 0x718
L80030718: b L80030730
        .org 0x71C
L8003071C: sw $v0, 19888($s0)
        .org 0x720
L80030720: bne $s3, $zero, L80030730
        .org 0x724
L80030724: nop
        .org 0x728
L80030728: b L800306C4
        .org 0x72C
L8003072C: nop
        .org 0x730
L80030730: lui $a1, 32771
        .org 0x734
L80030734: ori $a1, $a1, 7596
        .org 0x738
L80030738: jal 0x800315A8
        .org 0x73C
L8003073C: addiu $a0, $zero, 1
        .org 0x740
L80030740: lw $a1, 19920($s0)
        .org 0x744
L80030744: jal 0x8003144C
        .org 0x748
L80030748: addu $a0, $zero, $zero
        .org 0x74C
L8003074C: lw $v0, 19944($s0)
        .org 0x750
L80030750: nop
        .org 0x754
L80030754: beq $v0, $zero, L800308DC
        .org 0x758
L80030758: nop
        .org 0x75C
L8003075C: lw $s3, 19940($s0)
        .org 0x760
L80030760: nop
        .org 0x764
L80030764: addiu $v0, $s3, 1
        .org 0x768
L80030768: sw $v0, 19940($s0)
        .org 0x76C
L8003076C: sll $v0, $s3, 8
        .org 0x770
L80030770: sll $v1, $s3, 9
        .org 0x774
L80030774: addu $v0, $v0, $v1
        .org 0x778
L80030778: sll $v1, $s1, 1
        .org 0x77C
L8003077C: divu $zero, $v0, $v1
        .org 0x780
L80030780: bne $v1, $zero, L8003078C
        .org 0x784
L80030784: nop
        .org 0x788
L80030788: break 7
        .org 0x78C
L8003078C: mflo $t0
        .org 0x790
L80030790: lbu $a1, 19916($s0)
        .org 0x794
L80030794: lbu $a2, 19917($s0)
        .org 0x798
L80030798: lbu $a3, 19918($s0)
        .org 0x79C
L8003079C: lbu $v0, 19920($s0)
        .org 0x7A0
L800307A0: lbu $v1, 19921($s0)
        .org 0x7A4
L800307A4: sw $v0, 16($sp)
        .org 0x7A8
L800307A8: lbu $v0, 19922($s0)
        .org 0x7AC
L800307AC: sw $v1, 20($sp)
        .org 0x7B0
L800307B0: sw $v0, 24($sp)
        .org 0x7B4
L800307B4: sw $t0, 28($sp)
        .org 0x7B8
L800307B8: jal 0x80031DC8
        .org 0x7BC
L800307BC: addiu $a0, $sp, 96
        .org 0x7C0
L800307C0: jal 0x80031428
        .org 0x7C4
L800307C4: nop
        .org 0x7C8
L800307C8: lbu $t0, 96($sp)
        .org 0x7CC
L800307CC: lbu $t1, 97($sp)
        .org 0x7D0
L800307D0: lbu $t2, 98($sp)
        .org 0x7D4
L800307D4: lui $v0, 18432
        .org 0x7D8
L800307D8: sll $t1, $t1, 8
        .org 0x7DC
L800307DC: sll $t2, $t2, 16
        .org 0x7E0
L800307E0: or $v0, $v0, $t0
        .org 0x7E4
L800307E4: or $v0, $v0, $t1
        .org 0x7E8
L800307E8: or $v0, $v0, $t2
        .org 0x7EC
L800307EC: lui $v1, 8064
        .org 0x7F0
L800307F0: sw $v0, 6160($v1)
        .org 0x7F4
L800307F4: sll $v0, $s3, 1
        .org 0x7F8
L800307F8: addu $v0, $v0, $s3
        .org 0x7FC
L800307FC: sll $v0, $v0, 24
        .org 0x800
L80030800: sll $v1, $s1, 1
        .org 0x804
L80030804: divu $zero, $v0, $v1
        .org 0x808
L80030808: bne $v1, $zero, L80030814
        .org 0x80C
L8003080C: nop
        .org 0x810
L80030810: break 7
        .org 0x814
L80030814: mflo $t0
        .org 0x818
L80030818: lui $t1, 448
        .org 0x81C
L8003081C: mult $t0, $t1
        .org 0x820
L80030820: mfhi $t2
        .org 0x824
L80030824: mflo $t3
        .org 0x828
L80030828: sll $t2, $t2, 8
        .org 0x82C
L8003082C: srl $t3, $t3, 24
        .org 0x830
L80030830: or $t2, $t2, $t3
        .org 0x834
L80030834: lui $t1, 256
        .org 0x838
L80030838: subu $t1, $t1, $t0
        .org 0x83C
L8003083C: addu $s4, $t1, $t2
        .org 0x840
L80030840: lw $s5, 19944($s0)
        .org 0x844
L80030844: addiu $s6, $s0, 20036
        .org 0x848
L80030848: addiu $s7, $sp, 32
        .org 0x84C
L8003084C: addu $fp, $zero, $zero
        .org 0x850
L80030850: slt $v0, $fp, $s5
        .org 0x854
L80030854: beq $v0, $zero, L800308B4
        .org 0x858
L80030858: nop
        .org 0x85C
L8003085C: lw $t0, 0($s6)
        .org 0x860
L80030860: lw $t1, 4($s6)
        .org 0x864
L80030864: mult $s4, $t0
        .org 0x868
L80030868: mfhi $t2
        .org 0x86C
L8003086C: mflo $t3
        .org 0x870
L80030870: sll $t2, $t2, 8
        .org 0x874
L80030874: srl $t3, $t3, 24
        .org 0x878
L80030878: or $t2, $t2, $t3
        .org 0x87C
L8003087C: mult $s4, $t1
        .org 0x880
L80030880: mfhi $t4
        .org 0x884
L80030884: mflo $t5
        .org 0x888
L80030888: sll $t4, $t4, 8
        .org 0x88C
L8003088C: srl $t5, $t5, 24
        .org 0x890
L80030890: or $t4, $t4, $t5
        .org 0x894
L80030894: sw $t2, 0($s7)
        .org 0x898
L80030898: sw $t4, 4($s7)
        .org 0x89C
L8003089C: jal 0x80031BDC
        .org 0x8A0
L800308A0: addu $a0, $s7, $zero
        .org 0x8A4
L800308A4: addiu $fp, $fp, 1
        .org 0x8A8
L800308A8: addiu $s6, $s6, 8
        .org 0x8AC
L800308AC: b L80030850
        .org 0x8B0
L800308B0: addiu $s7, $s7, 8
        .org 0x8B4
L800308B4: jal 0x80031BDC
        .org 0x8B8
L800308B8: addiu $a0, $sp, 32
        .org 0x8BC
L800308BC: lui $v0, 20480
        .org 0x8C0
L800308C0: ori $v0, $v0, 20480
        .org 0x8C4
L800308C4: lui $v1, 8064
        .org 0x8C8
L800308C8: sw $v0, 6160($v1)
        .org 0x8CC
L800308CC: sltiu $v0, $s3, 40
        .org 0x8D0
L800308D0: bne $v0, $zero, L800308DC
        .org 0x8D4
L800308D4: nop
        .org 0x8D8
L800308D8: sw $zero, 19944($s0)
        .org 0x8DC
L800308DC: addiu $s3, $s0, 19948
        .org 0x8E0
L800308E0: addiu $s4, $sp, 32
        .org 0x8E4
L800308E4: addu $s5, $zero, $zero
        .org 0x8E8
L800308E8: lw $v0, 0($s3)
        .org 0x8EC
L800308EC: nop
        .org 0x8F0
L800308F0: blez $v0, L80030900
        .org 0x8F4
L800308F4: nop
        .org 0x8F8
L800308F8: sw $s5, 0($s4)
        .org 0x8FC
L800308FC: addiu $s4, $s4, 4
        .org 0x900
L80030900: addiu $s5, $s5, 1
        .org 0x904
L80030904: slti $v0, $s5, 6
        .org 0x908
L80030908: bne $v0, $zero, L800308E8
        .org 0x90C
L8003090C: addiu $s3, $s3, 4
        .org 0x910
L80030910: addiu $v0, $sp, 32
        .org 0x914
L80030914: subu $s6, $s4, $v0
        .org 0x918
L80030918: srl $s6, $s6, 2
        .org 0x91C
L8003091C: addu $t0, $zero, $zero
        .org 0x920
L80030920: addiu $t9, $s6, -1
        .org 0x924
L80030924: slt $v0, $t0, $t9
        .org 0x928
L80030928: beq $v0, $zero, L80030988
        .org 0x92C
L8003092C: nop
        .org 0x930
L80030930: subu $t1, $t9, $t0
        .org 0x934
L80030934: addiu $t2, $sp, 32
        .org 0x938
L80030938: blez $t1, L80030980
        .org 0x93C
L8003093C: nop
        .org 0x940
L80030940: lw $t3, 0($t2)
        .org 0x944
L80030944: lw $t4, 4($t2)
        .org 0x948
L80030948: sll $t5, $t3, 2
        .org 0x94C
L8003094C: addu $t5, $s0, $t5
        .org 0x950
L80030950: lw $t5, 19948($t5)
        .org 0x954
L80030954: sll $t6, $t4, 2
        .org 0x958
L80030958: addu $t6, $s0, $t6
        .org 0x95C
L8003095C: lw $t6, 19948($t6)
        .org 0x960
L80030960: nop
        .org 0x964
L80030964: slt $v0, $t6, $t5
        .org 0x968
L80030968: beq $v0, $zero, L80030978
        .org 0x96C
L8003096C: addiu $t1, $t1, -1
        .org 0x970
L80030970: sw $t4, 0($t2)
        .org 0x974
L80030974: sw $t3, 4($t2)
        .org 0x978
L80030978: b L80030938
        .org 0x97C
L8003097C: addiu $t2, $t2, 4
        .org 0x980
L80030980: b L80030924
        .org 0x984
L80030984: addiu $t0, $t0, 1
        .org 0x988
L80030988: addiu $s3, $sp, 32
        .org 0x98C
L8003098C: sll $v0, $s6, 2
        .org 0x990
L80030990: addu $s4, $s3, $v0
        .org 0x994
L80030994: beq $s3, $s4, L80030138
        .org 0x998
L80030998: nop
        .org 0x99C
L8003099C: lw $s5, 0($s3)
        .org 0x9A0
L800309A0: nop
        .org 0x9A4
L800309A4: sll $v0, $s5, 2
        .org 0x9A8
L800309A8: addu $v0, $s0, $v0
        .org 0x9AC
L800309AC: lw $v0, 19948($v0)
        .org 0x9B0
L800309B0: lbu $a1, 19912($s0)
        .org 0x9B4
L800309B4: lbu $a2, 19913($s0)
        .org 0x9B8
L800309B8: lbu $a3, 19914($s0)
        .org 0x9BC
L800309BC: sra $v0, $v0, 16
        .org 0x9C0
L800309C0: sw $v0, 28($sp)
        .org 0x9C4
L800309C4: lbu $v0, 19916($s0)
        .org 0x9C8
L800309C8: lbu $v1, 19917($s0)
        .org 0x9CC
L800309CC: sw $v0, 16($sp)
        .org 0x9D0
L800309D0: lbu $v0, 19918($s0)
        .org 0x9D4
L800309D4: sw $v1, 20($sp)
        .org 0x9D8
L800309D8: sw $v0, 24($sp)
        .org 0x9DC
L800309DC: jal 0x80031DC8
        .org 0x9E0
L800309E0: addiu $a0, $sp, 96
        .org 0x9E4
L800309E4: jal 0x80031428
        .org 0x9E8
L800309E8: nop
        .org 0x9EC
L800309EC: lbu $t0, 96($sp)
        .org 0x9F0
L800309F0: lbu $t1, 97($sp)
        .org 0x9F4
L800309F4: lbu $t2, 98($sp)
        .org 0x9F8
L800309F8: lui $v0, 10240
        .org 0x9FC
L800309FC: sll $t1, $t1, 8
        .org 0xA00
L80030A00: sll $t2, $t2, 16
        .org 0xA04
L80030A04: or $v0, $v0, $t0
        .org 0xA08
L80030A08: or $v0, $v0, $t1
        .org 0xA0C
L80030A0C: or $v0, $v0, $t2
        .org 0xA10
L80030A10: lui $v1, 8064
        .org 0xA14
L80030A14: sw $v0, 6160($v1)
        .org 0xA18
L80030A18: sll $s6, $s5, 4
        .org 0xA1C
L80030A1C: addu $s6, $s0, $s6
        .org 0xA20
L80030A20: lw $v0, 13932($s6)
        .org 0xA24
L80030A24: nop
        .org 0xA28
L80030A28: sll $v0, $v0, 3
        .org 0xA2C
L80030A2C: addu $a0, $s0, $v0
        .org 0xA30
L80030A30: jal 0x80031BDC
        .org 0xA34
L80030A34: addiu $a0, $a0, 19972
        .org 0xA38
L80030A38: lw $v0, 13936($s6)
        .org 0xA3C
L80030A3C: nop
        .org 0xA40
L80030A40: sll $v0, $v0, 3
        .org 0xA44
L80030A44: addu $a0, $s0, $v0
        .org 0xA48
L80030A48: jal 0x80031BDC
        .org 0xA4C
L80030A4C: addiu $a0, $a0, 19972
        .org 0xA50
L80030A50: lw $v0, 13944($s6)
        .org 0xA54
L80030A54: nop
        .org 0xA58
L80030A58: sll $v0, $v0, 3
        .org 0xA5C
L80030A5C: addu $a0, $s0, $v0
        .org 0xA60
L80030A60: jal 0x80031BDC
        .org 0xA64
L80030A64: addiu $a0, $a0, 19972
        .org 0xA68
L80030A68: lw $v0, 13940($s6)
        .org 0xA6C
L80030A6C: nop
        .org 0xA70
L80030A70: sll $v0, $v0, 3
        .org 0xA74
L80030A74: addu $a0, $s0, $v0
        .org 0xA78
L80030A78: jal 0x80031BDC
        .org 0xA7C
L80030A7C: addiu $a0, $a0, 19972
        .org 0xA80
L80030A80: b L80030994
        .org 0xA84
L80030A84: addiu $s3, $s3, 4
        .org 0xA88
L80030A88: jal 0x80032874
        .org 0xA8C
L80030A8C: nop
        .org 0xA90
L80030A90: lw $v0, 160($sp)
        .org 0xA94
L80030A94: nop
        .org 0xA98
L80030A98: bne $v0, $zero, L80030AA8
        .org 0xA9C
L80030A9C: nop
        .org 0xAA0
L80030AA0: addiu $a0, $zero, 2
        .org 0xAA4
L80030AA4: syscall
        .org 0xAA8
L80030AA8: lw $ra, 204($sp)
        .org 0xAAC
L80030AAC: lw $fp, 200($sp)
        .org 0xAB0
L80030AB0: lw $s7, 196($sp)
        .org 0xAB4
L80030AB4: lw $s6, 192($sp)
        .org 0xAB8
L80030AB8: lw $s5, 188($sp)
        .org 0xABC
L80030ABC: lw $s4, 184($sp)
        .org 0xAC0
L80030AC0: lw $s3, 180($sp)
        .org 0xAC4
L80030AC4: lw $s2, 176($sp)
        .org 0xAC8
L80030AC8: lw $s1, 172($sp)
        .org 0xACC
L80030ACC: lw $s0, 168($sp)
        .org 0xAD0
L80030AD0: addu $v0, $zero, $zero
        .org 0xAD4
L80030AD4: jr $ra
        .org 0xAD8
L80030AD8: addiu $sp, $sp, 208
        .org 0x3B50
L80033B50: addiu $t2, $zero, 160
        .org 0x3B54
L80033B54: jr $t2
        .org 0x3B58
L80033B58: addiu $t1, $zero, 63
