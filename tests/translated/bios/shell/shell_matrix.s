# The shell's matrix product, scale, transform and depth, rebuilt from
# their blocks as translated/bios/shell/ reads them; linked at 0x80031FA8.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80031FA8: addiu $sp, $sp, -32
        .org 0x4
L80031FAC: sw $s0, 0($sp)
        .org 0x8
L80031FB0: sw $s1, 4($sp)
        .org 0xC
L80031FB4: sw $s2, 8($sp)
        .org 0x10
L80031FB8: sw $s3, 12($sp)
        .org 0x14
L80031FBC: sw $s4, 16($sp)
        .org 0x18
L80031FC0: sw $s5, 20($sp)
        .org 0x1C
L80031FC4: sw $s6, 24($sp)
        .org 0x20
L80031FC8: lw $t0, 0($a0)
        .org 0x24
L80031FCC: lw $t1, 4($a0)
        .org 0x28
L80031FD0: lw $t2, 8($a0)
        .org 0x2C
L80031FD4: lw $t3, 12($a0)
        .org 0x30
L80031FD8: lw $t4, 16($a0)
        .org 0x34
L80031FDC: lw $t5, 20($a0)
        .org 0x38
L80031FE0: lw $t6, 24($a0)
        .org 0x3C
L80031FE4: lw $t7, 28($a0)
        .org 0x40
L80031FE8: lw $t8, 32($a0)
        .org 0x44
L80031FEC: lw $t9, 0($a1)
        .org 0x48
L80031FF0: lw $a3, 4($a1)
        .org 0x4C
L80031FF4: lw $s0, 8($a1)
        .org 0x50
L80031FF8: lw $s1, 12($a1)
        .org 0x54
L80031FFC: lw $s2, 16($a1)
        .org 0x58
L80032000: lw $s3, 20($a1)
        .org 0x5C
L80032004: lw $s4, 24($a1)
        .org 0x60
L80032008: lw $s5, 28($a1)
        .org 0x64
L8003200C: lw $s6, 32($a1)
        .org 0x68
L80032010: mult $t9, $t0
        .org 0x6C
L80032014: mfhi $a0
        .org 0x70
L80032018: mflo $v1
        .org 0x74
L8003201C: sll $a0, $a0, 8
        .org 0x78
L80032020: srl $v1, $v1, 24
        .org 0x7C
L80032024: addu $a0, $a0, $v1
        .org 0x80
L80032028: mult $a3, $t3
        .org 0x84
L8003202C: mfhi $v0
        .org 0x88
L80032030: mflo $v1
        .org 0x8C
L80032034: sll $v0, $v0, 8
        .org 0x90
L80032038: srl $v1, $v1, 24
        .org 0x94
L8003203C: addu $v0, $v0, $v1
        .org 0x98
L80032040: addu $a0, $a0, $v0
        .org 0x9C
L80032044: mult $s0, $t6
        .org 0xA0
L80032048: mfhi $v0
        .org 0xA4
L8003204C: mflo $v1
        .org 0xA8
L80032050: sll $v0, $v0, 8
        .org 0xAC
L80032054: srl $v1, $v1, 24
        .org 0xB0
L80032058: addu $v0, $v0, $v1
        .org 0xB4
L8003205C: addu $a0, $a0, $v0
        .org 0xB8
L80032060: sw $a0, 0($a2)
        .org 0xBC
L80032064: mult $t9, $t1
        .org 0xC0
L80032068: mfhi $a0
        .org 0xC4
L8003206C: mflo $v1
        .org 0xC8
L80032070: sll $a0, $a0, 8
        .org 0xCC
L80032074: srl $v1, $v1, 24
        .org 0xD0
L80032078: addu $a0, $a0, $v1
        .org 0xD4
L8003207C: mult $a3, $t4
        .org 0xD8
L80032080: mfhi $v0
        .org 0xDC
L80032084: mflo $v1
        .org 0xE0
L80032088: sll $v0, $v0, 8
        .org 0xE4
L8003208C: srl $v1, $v1, 24
        .org 0xE8
L80032090: addu $v0, $v0, $v1
        .org 0xEC
L80032094: addu $a0, $a0, $v0
        .org 0xF0
L80032098: mult $s0, $t7
        .org 0xF4
L8003209C: mfhi $v0
        .org 0xF8
L800320A0: mflo $v1
        .org 0xFC
L800320A4: sll $v0, $v0, 8
        .org 0x100
L800320A8: srl $v1, $v1, 24
        .org 0x104
L800320AC: addu $v0, $v0, $v1
        .org 0x108
L800320B0: addu $a0, $a0, $v0
        .org 0x10C
L800320B4: sw $a0, 4($a2)
        .org 0x110
L800320B8: mult $t9, $t2
        .org 0x114
L800320BC: mfhi $a0
        .org 0x118
L800320C0: mflo $v1
        .org 0x11C
L800320C4: sll $a0, $a0, 8
        .org 0x120
L800320C8: srl $v1, $v1, 24
        .org 0x124
L800320CC: addu $a0, $a0, $v1
        .org 0x128
L800320D0: mult $a3, $t5
        .org 0x12C
L800320D4: mfhi $v0
        .org 0x130
L800320D8: mflo $v1
        .org 0x134
L800320DC: sll $v0, $v0, 8
        .org 0x138
L800320E0: srl $v1, $v1, 24
        .org 0x13C
L800320E4: addu $v0, $v0, $v1
        .org 0x140
L800320E8: addu $a0, $a0, $v0
        .org 0x144
L800320EC: mult $s0, $t8
        .org 0x148
L800320F0: mfhi $v0
        .org 0x14C
L800320F4: mflo $v1
        .org 0x150
L800320F8: sll $v0, $v0, 8
        .org 0x154
L800320FC: srl $v1, $v1, 24
        .org 0x158
L80032100: addu $v0, $v0, $v1
        .org 0x15C
L80032104: addu $a0, $a0, $v0
        .org 0x160
L80032108: sw $a0, 8($a2)
        .org 0x164
L8003210C: mult $s1, $t0
        .org 0x168
L80032110: mfhi $a0
        .org 0x16C
L80032114: mflo $v1
        .org 0x170
L80032118: sll $a0, $a0, 8
        .org 0x174
L8003211C: srl $v1, $v1, 24
        .org 0x178
L80032120: addu $a0, $a0, $v1
        .org 0x17C
L80032124: mult $s2, $t3
        .org 0x180
L80032128: mfhi $v0
        .org 0x184
L8003212C: mflo $v1
        .org 0x188
L80032130: sll $v0, $v0, 8
        .org 0x18C
L80032134: srl $v1, $v1, 24
        .org 0x190
L80032138: addu $v0, $v0, $v1
        .org 0x194
L8003213C: addu $a0, $a0, $v0
        .org 0x198
L80032140: mult $s3, $t6
        .org 0x19C
L80032144: mfhi $v0
        .org 0x1A0
L80032148: mflo $v1
        .org 0x1A4
L8003214C: sll $v0, $v0, 8
        .org 0x1A8
L80032150: srl $v1, $v1, 24
        .org 0x1AC
L80032154: addu $v0, $v0, $v1
        .org 0x1B0
L80032158: addu $a0, $a0, $v0
        .org 0x1B4
L8003215C: sw $a0, 12($a2)
        .org 0x1B8
L80032160: mult $s1, $t1
        .org 0x1BC
L80032164: mfhi $a0
        .org 0x1C0
L80032168: mflo $v1
        .org 0x1C4
L8003216C: sll $a0, $a0, 8
        .org 0x1C8
L80032170: srl $v1, $v1, 24
        .org 0x1CC
L80032174: addu $a0, $a0, $v1
        .org 0x1D0
L80032178: mult $s2, $t4
        .org 0x1D4
L8003217C: mfhi $v0
        .org 0x1D8
L80032180: mflo $v1
        .org 0x1DC
L80032184: sll $v0, $v0, 8
        .org 0x1E0
L80032188: srl $v1, $v1, 24
        .org 0x1E4
L8003218C: addu $v0, $v0, $v1
        .org 0x1E8
L80032190: addu $a0, $a0, $v0
        .org 0x1EC
L80032194: mult $s3, $t7
        .org 0x1F0
L80032198: mfhi $v0
        .org 0x1F4
L8003219C: mflo $v1
        .org 0x1F8
L800321A0: sll $v0, $v0, 8
        .org 0x1FC
L800321A4: srl $v1, $v1, 24
        .org 0x200
L800321A8: addu $v0, $v0, $v1
        .org 0x204
L800321AC: addu $a0, $a0, $v0
        .org 0x208
L800321B0: sw $a0, 16($a2)
        .org 0x20C
L800321B4: mult $s1, $t2
        .org 0x210
L800321B8: mfhi $a0
        .org 0x214
L800321BC: mflo $v1
        .org 0x218
L800321C0: sll $a0, $a0, 8
        .org 0x21C
L800321C4: srl $v1, $v1, 24
        .org 0x220
L800321C8: addu $a0, $a0, $v1
        .org 0x224
L800321CC: mult $s2, $t5
        .org 0x228
L800321D0: mfhi $v0
        .org 0x22C
L800321D4: mflo $v1
        .org 0x230
L800321D8: sll $v0, $v0, 8
        .org 0x234
L800321DC: srl $v1, $v1, 24
        .org 0x238
L800321E0: addu $v0, $v0, $v1
        .org 0x23C
L800321E4: addu $a0, $a0, $v0
        .org 0x240
L800321E8: mult $s3, $t8
        .org 0x244
L800321EC: mfhi $v0
        .org 0x248
L800321F0: mflo $v1
        .org 0x24C
L800321F4: sll $v0, $v0, 8
        .org 0x250
L800321F8: srl $v1, $v1, 24
        .org 0x254
L800321FC: addu $v0, $v0, $v1
        .org 0x258
L80032200: addu $a0, $a0, $v0
        .org 0x25C
L80032204: sw $a0, 20($a2)
        .org 0x260
L80032208: mult $s4, $t0
        .org 0x264
L8003220C: mfhi $a0
        .org 0x268
L80032210: mflo $v1
        .org 0x26C
L80032214: sll $a0, $a0, 8
        .org 0x270
L80032218: srl $v1, $v1, 24
        .org 0x274
L8003221C: addu $a0, $a0, $v1
        .org 0x278
L80032220: mult $s5, $t3
        .org 0x27C
L80032224: mfhi $v0
        .org 0x280
L80032228: mflo $v1
        .org 0x284
L8003222C: sll $v0, $v0, 8
        .org 0x288
L80032230: srl $v1, $v1, 24
        .org 0x28C
L80032234: addu $v0, $v0, $v1
        .org 0x290
L80032238: addu $a0, $a0, $v0
        .org 0x294
L8003223C: mult $s6, $t6
        .org 0x298
L80032240: mfhi $v0
        .org 0x29C
L80032244: mflo $v1
        .org 0x2A0
L80032248: sll $v0, $v0, 8
        .org 0x2A4
L8003224C: srl $v1, $v1, 24
        .org 0x2A8
L80032250: addu $v0, $v0, $v1
        .org 0x2AC
L80032254: addu $a0, $a0, $v0
        .org 0x2B0
L80032258: sw $a0, 24($a2)
        .org 0x2B4
L8003225C: mult $s4, $t1
        .org 0x2B8
L80032260: mfhi $a0
        .org 0x2BC
L80032264: mflo $v1
        .org 0x2C0
L80032268: sll $a0, $a0, 8
        .org 0x2C4
L8003226C: srl $v1, $v1, 24
        .org 0x2C8
L80032270: addu $a0, $a0, $v1
        .org 0x2CC
L80032274: mult $s5, $t4
        .org 0x2D0
L80032278: mfhi $v0
        .org 0x2D4
L8003227C: mflo $v1
        .org 0x2D8
L80032280: sll $v0, $v0, 8
        .org 0x2DC
L80032284: srl $v1, $v1, 24
        .org 0x2E0
L80032288: addu $v0, $v0, $v1
        .org 0x2E4
L8003228C: addu $a0, $a0, $v0
        .org 0x2E8
L80032290: mult $s6, $t7
        .org 0x2EC
L80032294: mfhi $v0
        .org 0x2F0
L80032298: mflo $v1
        .org 0x2F4
L8003229C: sll $v0, $v0, 8
        .org 0x2F8
L800322A0: srl $v1, $v1, 24
        .org 0x2FC
L800322A4: addu $v0, $v0, $v1
        .org 0x300
L800322A8: addu $a0, $a0, $v0
        .org 0x304
L800322AC: sw $a0, 28($a2)
        .org 0x308
L800322B0: mult $s4, $t2
        .org 0x30C
L800322B4: mfhi $a0
        .org 0x310
L800322B8: mflo $v1
        .org 0x314
L800322BC: sll $a0, $a0, 8
        .org 0x318
L800322C0: srl $v1, $v1, 24
        .org 0x31C
L800322C4: addu $a0, $a0, $v1
        .org 0x320
L800322C8: mult $s5, $t5
        .org 0x324
L800322CC: mfhi $v0
        .org 0x328
L800322D0: mflo $v1
        .org 0x32C
L800322D4: sll $v0, $v0, 8
        .org 0x330
L800322D8: srl $v1, $v1, 24
        .org 0x334
L800322DC: addu $v0, $v0, $v1
        .org 0x338
L800322E0: addu $a0, $a0, $v0
        .org 0x33C
L800322E4: mult $s6, $t8
        .org 0x340
L800322E8: mfhi $v0
        .org 0x344
L800322EC: mflo $v1
        .org 0x348
L800322F0: sll $v0, $v0, 8
        .org 0x34C
L800322F4: srl $v1, $v1, 24
        .org 0x350
L800322F8: addu $v0, $v0, $v1
        .org 0x354
L800322FC: addu $a0, $a0, $v0
        .org 0x358
L80032300: sw $a0, 32($a2)
        .org 0x35C
L80032304: lw $s0, 0($sp)
        .org 0x360
L80032308: lw $s1, 4($sp)
        .org 0x364
L8003230C: lw $s2, 8($sp)
        .org 0x368
L80032310: lw $s3, 12($sp)
        .org 0x36C
L80032314: lw $s4, 16($sp)
        .org 0x370
L80032318: lw $s5, 20($sp)
        .org 0x374
L8003231C: lw $s6, 24($sp)
        .org 0x378
L80032320: jr $ra
        .org 0x37C
L80032324: addiu $sp, $sp, 32
        .org 0x380
L80032328: lw $t0, 0($a0)
        .org 0x384
L8003232C: lw $t1, 4($a0)
        .org 0x388
L80032330: lw $t2, 8($a0)
        .org 0x38C
L80032334: lw $t3, 12($a0)
        .org 0x390
L80032338: lw $t4, 16($a0)
        .org 0x394
L8003233C: lw $t5, 20($a0)
        .org 0x398
L80032340: lw $t6, 24($a0)
        .org 0x39C
L80032344: lw $t7, 28($a0)
        .org 0x3A0
L80032348: lw $t8, 32($a0)
        .org 0x3A4
L8003234C: mult $t0, $a1
        .org 0x3A8
L80032350: mfhi $v0
        .org 0x3AC
L80032354: mflo $v1
        .org 0x3B0
L80032358: sll $v0, $v0, 8
        .org 0x3B4
L8003235C: srl $v1, $v1, 24
        .org 0x3B8
L80032360: addu $v0, $v0, $v1
        .org 0x3BC
L80032364: sw $v0, 0($a0)
        .org 0x3C0
L80032368: mult $t1, $a1
        .org 0x3C4
L8003236C: mfhi $v0
        .org 0x3C8
L80032370: mflo $v1
        .org 0x3CC
L80032374: sll $v0, $v0, 8
        .org 0x3D0
L80032378: srl $v1, $v1, 24
        .org 0x3D4
L8003237C: addu $v0, $v0, $v1
        .org 0x3D8
L80032380: sw $v0, 4($a0)
        .org 0x3DC
L80032384: mult $t2, $a1
        .org 0x3E0
L80032388: mfhi $v0
        .org 0x3E4
L8003238C: mflo $v1
        .org 0x3E8
L80032390: sll $v0, $v0, 8
        .org 0x3EC
L80032394: srl $v1, $v1, 24
        .org 0x3F0
L80032398: addu $v0, $v0, $v1
        .org 0x3F4
L8003239C: sw $v0, 8($a0)
        .org 0x3F8
L800323A0: mult $t3, $a1
        .org 0x3FC
L800323A4: mfhi $v0
        .org 0x400
L800323A8: mflo $v1
        .org 0x404
L800323AC: sll $v0, $v0, 8
        .org 0x408
L800323B0: srl $v1, $v1, 24
        .org 0x40C
L800323B4: addu $v0, $v0, $v1
        .org 0x410
L800323B8: sw $v0, 12($a0)
        .org 0x414
L800323BC: mult $t4, $a1
        .org 0x418
L800323C0: mfhi $v0
        .org 0x41C
L800323C4: mflo $v1
        .org 0x420
L800323C8: sll $v0, $v0, 8
        .org 0x424
L800323CC: srl $v1, $v1, 24
        .org 0x428
L800323D0: addu $v0, $v0, $v1
        .org 0x42C
L800323D4: sw $v0, 16($a0)
        .org 0x430
L800323D8: mult $t5, $a1
        .org 0x434
L800323DC: mfhi $v0
        .org 0x438
L800323E0: mflo $v1
        .org 0x43C
L800323E4: sll $v0, $v0, 8
        .org 0x440
L800323E8: srl $v1, $v1, 24
        .org 0x444
L800323EC: addu $v0, $v0, $v1
        .org 0x448
L800323F0: sw $v0, 20($a0)
        .org 0x44C
L800323F4: mult $t6, $a1
        .org 0x450
L800323F8: mfhi $v0
        .org 0x454
L800323FC: mflo $v1
        .org 0x458
L80032400: sll $v0, $v0, 8
        .org 0x45C
L80032404: srl $v1, $v1, 24
        .org 0x460
L80032408: addu $v0, $v0, $v1
        .org 0x464
L8003240C: sw $v0, 24($a0)
        .org 0x468
L80032410: mult $t7, $a1
        .org 0x46C
L80032414: mfhi $v0
        .org 0x470
L80032418: mflo $v1
        .org 0x474
L8003241C: sll $v0, $v0, 8
        .org 0x478
L80032420: srl $v1, $v1, 24
        .org 0x47C
L80032424: addu $v0, $v0, $v1
        .org 0x480
L80032428: sw $v0, 28($a0)
        .org 0x484
L8003242C: mult $t8, $a1
        .org 0x488
L80032430: mfhi $v0
        .org 0x48C
L80032434: mflo $v1
        .org 0x490
L80032438: sll $v0, $v0, 8
        .org 0x494
L8003243C: srl $v1, $v1, 24
        .org 0x498
L80032440: addu $v0, $v0, $v1
        .org 0x49C
L80032444: sw $v0, 32($a0)
        .org 0x4A0
L80032448: jr $ra
        .org 0x4A4
L8003244C: nop
        .org 0x4C8
L80032470: lw $t0, 0($a0)
        .org 0x4CC
L80032474: lw $t1, 4($a0)
        .org 0x4D0
L80032478: lw $t2, 8($a0)
        .org 0x4D4
L8003247C: lw $t3, 12($a0)
        .org 0x4D8
L80032480: lw $t4, 16($a0)
        .org 0x4DC
L80032484: lw $t5, 20($a0)
        .org 0x4E0
L80032488: lw $t6, 24($a0)
        .org 0x4E4
L8003248C: lw $t7, 28($a0)
        .org 0x4E8
L80032490: lw $t8, 32($a0)
        .org 0x4EC
L80032494: lw $a3, 0($a1)
        .org 0x4F0
L80032498: lw $t9, 4($a1)
        .org 0x4F4
L8003249C: lw $a1, 8($a1)
        .org 0x4F8
L800324A0: mult $t0, $a3
        .org 0x4FC
L800324A4: mfhi $a0
        .org 0x500
L800324A8: mflo $v1
        .org 0x504
L800324AC: sll $a0, $a0, 8
        .org 0x508
L800324B0: srl $v1, $v1, 24
        .org 0x50C
L800324B4: addu $a0, $a0, $v1
        .org 0x510
L800324B8: mult $t1, $t9
        .org 0x514
L800324BC: mfhi $v0
        .org 0x518
L800324C0: mflo $v1
        .org 0x51C
L800324C4: sll $v0, $v0, 8
        .org 0x520
L800324C8: srl $v1, $v1, 24
        .org 0x524
L800324CC: addu $v0, $v0, $v1
        .org 0x528
L800324D0: addu $a0, $a0, $v0
        .org 0x52C
L800324D4: mult $t2, $a1
        .org 0x530
L800324D8: mfhi $v0
        .org 0x534
L800324DC: mflo $v1
        .org 0x538
L800324E0: sll $v0, $v0, 8
        .org 0x53C
L800324E4: srl $v1, $v1, 24
        .org 0x540
L800324E8: addu $v0, $v0, $v1
        .org 0x544
L800324EC: addu $a0, $a0, $v0
        .org 0x548
L800324F0: mult $t3, $a3
        .org 0x54C
L800324F4: mfhi $t0
        .org 0x550
L800324F8: mflo $v1
        .org 0x554
L800324FC: sll $t0, $t0, 8
        .org 0x558
L80032500: srl $v1, $v1, 24
        .org 0x55C
L80032504: addu $t0, $t0, $v1
        .org 0x560
L80032508: mult $t4, $t9
        .org 0x564
L8003250C: mfhi $v0
        .org 0x568
L80032510: mflo $v1
        .org 0x56C
L80032514: sll $v0, $v0, 8
        .org 0x570
L80032518: srl $v1, $v1, 24
        .org 0x574
L8003251C: addu $v0, $v0, $v1
        .org 0x578
L80032520: addu $t0, $t0, $v0
        .org 0x57C
L80032524: mult $t5, $a1
        .org 0x580
L80032528: mfhi $v0
        .org 0x584
L8003252C: mflo $v1
        .org 0x588
L80032530: sll $v0, $v0, 8
        .org 0x58C
L80032534: srl $v1, $v1, 24
        .org 0x590
L80032538: addu $v0, $v0, $v1
        .org 0x594
L8003253C: addu $t0, $t0, $v0
        .org 0x598
L80032540: mult $t6, $a3
        .org 0x59C
L80032544: mfhi $t3
        .org 0x5A0
L80032548: mflo $v1
        .org 0x5A4
L8003254C: sll $t3, $t3, 8
        .org 0x5A8
L80032550: srl $v1, $v1, 24
        .org 0x5AC
L80032554: addu $t3, $t3, $v1
        .org 0x5B0
L80032558: mult $t7, $t9
        .org 0x5B4
L8003255C: mfhi $v0
        .org 0x5B8
L80032560: mflo $v1
        .org 0x5BC
L80032564: sll $v0, $v0, 8
        .org 0x5C0
L80032568: srl $v1, $v1, 24
        .org 0x5C4
L8003256C: addu $v0, $v0, $v1
        .org 0x5C8
L80032570: addu $t3, $t3, $v0
        .org 0x5CC
L80032574: mult $t8, $a1
        .org 0x5D0
L80032578: mfhi $v0
        .org 0x5D4
L8003257C: mflo $v1
        .org 0x5D8
L80032580: sll $v0, $v0, 8
        .org 0x5DC
L80032584: srl $v1, $v1, 24
        .org 0x5E0
L80032588: addu $v0, $v0, $v1
        .org 0x5E4
L8003258C: addu $t3, $t3, $v0
        .org 0x5E8
L80032590: sw $t0, 4($a2)
        .org 0x5EC
L80032594: sw $t3, 8($a2)
        .org 0x5F0
L80032598: jr $ra
        .org 0x5F4
L8003259C: sw $a0, 0($a2)
        .org 0x608
L800325B0: lw $t0, 24($a0)
        .org 0x60C
L800325B4: lw $t1, 28($a0)
        .org 0x610
L800325B8: lw $t2, 32($a0)
        .org 0x614
L800325BC: lw $t3, 0($a1)
        .org 0x618
L800325C0: lw $t4, 4($a1)
        .org 0x61C
L800325C4: lw $t5, 8($a1)
        .org 0x620
L800325C8: mult $t0, $t3
        .org 0x624
L800325CC: mfhi $v0
        .org 0x628
L800325D0: mflo $v1
        .org 0x62C
L800325D4: sll $v0, $v0, 8
        .org 0x630
L800325D8: srl $v1, $v1, 24
        .org 0x634
L800325DC: addu $v0, $v0, $v1
        .org 0x638
L800325E0: mult $t1, $t4
        .org 0x63C
L800325E4: mfhi $a2
        .org 0x640
L800325E8: mflo $v1
        .org 0x644
L800325EC: sll $a2, $a2, 8
        .org 0x648
L800325F0: srl $v1, $v1, 24
        .org 0x64C
L800325F4: addu $a2, $a2, $v1
        .org 0x650
L800325F8: addu $v0, $v0, $a2
        .org 0x654
L800325FC: mult $t2, $t5
        .org 0x658
L80032600: mfhi $a2
        .org 0x65C
L80032604: mflo $v1
        .org 0x660
L80032608: sll $a2, $a2, 8
        .org 0x664
L8003260C: srl $v1, $v1, 24
        .org 0x668
L80032610: addu $a2, $a2, $v1
        .org 0x66C
L80032614: jr $ra
        .org 0x670
L80032618: addu $v0, $v0, $a2
