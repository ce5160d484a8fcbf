# The shell's GPU wait, screen clear, field wait and display set-up, rebuilt
# from their blocks as translated/bios/shell/ reads them; linked at 0x80031428.
        .set noreorder
        .set noat
        .text
        .org 0x0
L80031428: lui $v1, 8064
        .org 0x4
L8003142C: lui $a0, 1024
        .org 0x8
L80031430: lw $v0, 6164($v1)
        .org 0xC
L80031434: nop
        .org 0x10
L80031438: and $v0, $v0, $a0
        .org 0x14
L8003143C: beq $v0, $zero, L80031430
        .org 0x18
L80031440: nop
        .org 0x1C
L80031444: jr $ra
        .org 0x20
L80031448: nop
        .org 0x24
L8003144C: addiu $sp, $sp, -24
        .org 0x28
L80031450: sw $ra, 16($sp)
        .org 0x2C
L80031454: sw $a1, 28($sp)
        .org 0x30
L80031458: lui $t1, 8064
        .org 0x34
L8003145C: beq $a0, $zero, L800314EC
        .org 0x38
L80031460: addu $t2, $zero, $zero
        .org 0x3C
L80031464: lui $t3, 32772
        .org 0x40
L80031468: lw $v0, 19868($t3)
        .org 0x44
L8003146C: addiu $t4, $zero, 640
        .org 0x48
L80031470: xori $v1, $v0, 1
        .org 0x4C
L80031474: sw $v1, 19868($t3)
        .org 0x50
L80031478: addiu $t5, $zero, 1
        .org 0x54
L8003147C: bne $v0, $t5, L80031488
        .org 0x58
L80031480: nop
        .org 0x5C
L80031484: addu $t4, $zero, $zero
        .org 0x60
L80031488: lui $v0, 1280
        .org 0x64
L8003148C: or $v0, $v0, $t4
        .org 0x68
L80031490: sw $v0, 6164($t1)
        .org 0x6C
L80031494: lw $v1, 19868($t3)
        .org 0x70
L80031498: addiu $t2, $zero, 640
        .org 0x74
L8003149C: beq $v1, $zero, L800314A8
        .org 0x78
L800314A0: nop
        .org 0x7C
L800314A4: addu $t2, $zero, $zero
        .org 0x80
L800314A8: jal 0x80031428
        .org 0x84
L800314AC: nop
        .org 0x88
L800314B0: lui $v0, 58112
        .org 0x8C
L800314B4: or $v0, $v0, $t2
        .org 0x90
L800314B8: sw $v0, 6160($t1)
        .org 0x94
L800314BC: jal 0x80031428
        .org 0x98
L800314C0: addiu $t4, $t2, 639
        .org 0x9C
L800314C4: andi $t4, $t4, 65535
        .org 0xA0
L800314C8: lui $v0, 58375
        .org 0xA4
L800314CC: ori $v0, $v0, 31744
        .org 0xA8
L800314D0: or $v0, $v0, $t4
        .org 0xAC
L800314D4: sw $v0, 6160($t1)
        .org 0xB0
L800314D8: jal 0x80031428
        .org 0xB4
L800314DC: nop
        .org 0xB8
L800314E0: lui $v0, 58624
        .org 0xBC
L800314E4: or $v0, $v0, $t2
        .org 0xC0
L800314E8: sw $v0, 6160($t1)
        .org 0xC4
L800314EC: jal 0x80031428
        .org 0xC8
L800314F0: nop
        .org 0xCC
L800314F4: lw $t0, 28($sp)
        .org 0xD0
L800314F8: lui $v0, 255
        .org 0xD4
L800314FC: ori $v0, $v0, 65535
        .org 0xD8
L80031500: and $t0, $t0, $v0
        .org 0xDC
L80031504: lui $v0, 512
        .org 0xE0
L80031508: or $t0, $t0, $v0
        .org 0xE4
L8003150C: sw $t0, 6160($t1)
        .org 0xE8
L80031510: sw $t2, 6160($t1)
        .org 0xEC
L80031514: lui $v0, 480
        .org 0xF0
L80031518: ori $v0, $v0, 640
        .org 0xF4
L8003151C: sw $v0, 6160($t1)
        .org 0xF8
L80031520: lw $ra, 16($sp)
        .org 0xFC
L80031524: addiu $sp, $sp, 24
        .org 0x100
L80031528: jr $ra
        .org 0x104
L8003152C: nop
        .org 0x180
L800315A8: addiu $sp, $sp, -32
        .org 0x184
L800315AC: sw $s0, 16($sp)
        .org 0x188
L800315B0: sw $s1, 20($sp)
        .org 0x18C
L800315B4: sw $s2, 24($sp)
        .org 0x190
L800315B8: sw $ra, 28($sp)
        .org 0x194
L800315BC: addu $s0, $a1, $zero
        .org 0x198
L800315C0: beq $a0, $zero, L80031620
        .org 0x19C
L800315C4: lui $s1, 8064
        .org 0x1A0
L800315C8: lui $v0, 8064
        .org 0x1A4
L800315CC: lw $v0, 8320($v0)
        .org 0x1A8
L800315D0: lui $v1, 21577
        .org 0x1AC
L800315D4: ori $v1, $v1, 16727
        .org 0x1B0
L800315D8: beq $v0, $v1, L80031620
        .org 0x1B4
L800315DC: lui $s2, 32772
        .org 0x1B8
L800315E0: lw $v0, 6164($s1)
        .org 0x1BC
L800315E4: lw $v1, 19864($s2)
        .org 0x1C0
L800315E8: srl $a0, $v0, 31
        .org 0x1C4
L800315EC: srl $a1, $v0, 13
        .org 0x1C8
L800315F0: andi $a1, $a1, 1
        .org 0x1CC
L800315F4: sltiu $v1, $v1, 1
        .org 0x1D0
L800315F8: bne $a0, $v1, L80031610
        .org 0x1D4
L800315FC: nop
        .org 0x1D8
L80031600: beq $a1, $v1, L80031610
        .org 0x1DC
L80031604: nop
        .org 0x1E0
L80031608: b L8003166C
        .org 0x1E4
L8003160C: sw $v1, 19864($s2)
        .org 0x1E8
L80031610: jalr $ra, $s0
        .org 0x1EC
L80031614: nop
        .org 0x1F0
L80031618: b L800315E0
        .org 0x1F4
L8003161C: nop
        .org 0x1F8
L80031620: lui $s1, 49024
        .org 0x1FC
L80031624: lw $s2, 4212($s1)
        .org 0x200
L80031628: nop
        .org 0x204
L8003162C: ori $v0, $s2, 1
        .org 0x208
L80031630: sw $v0, 4212($s1)
        .org 0x20C
L80031634: lw $v0, 4208($s1)
        .org 0x210
L80031638: nop
        .org 0x214
L8003163C: andi $v0, $v0, 1
        .org 0x218
L80031640: bne $v0, $zero, L80031658
        .org 0x21C
L80031644: nop
        .org 0x220
L80031648: jalr $ra, $s0
        .org 0x224
L8003164C: nop
        .org 0x228
L80031650: b L80031634
        .org 0x22C
L80031654: nop
        .org 0x230
L80031658: lw $v0, 4208($s1)
        .org 0x234
L8003165C: addiu $v1, $zero, -2
        .org 0x238
L80031660: and $v0, $v0, $v1
        .org 0x23C
L80031664: sw $v0, 4208($s1)
        .org 0x240
L80031668: sw $s2, 4212($s1)
        .org 0x244
L8003166C: lw $ra, 28($sp)
        .org 0x248
L80031670: lw $s2, 24($sp)
        .org 0x24C
L80031674: lw $s1, 20($sp)
        .org 0x250
L80031678: lw $s0, 16($sp)
        .org 0x254
L8003167C: jr $ra
        .org 0x258
L80031680: addiu $sp, $sp, 32
        .org 0x26C
L80031694: addiu $sp, $sp, -24
        .org 0x270
L80031698: sw $ra, 16($sp)
        .org 0x274
L8003169C: lui $t0, 8064
        .org 0x278
L800316A0: sw $zero, 6164($t0)
        .org 0x27C
L800316A4: sltu $t1, $zero, $a0
        .org 0x280
L800316A8: sll $t1, $t1, 3
        .org 0x284
L800316AC: lui $v0, 2048
        .org 0x288
L800316B0: ori $v0, $v0, 39
        .org 0x28C
L800316B4: or $v0, $v0, $t1
        .org 0x290
L800316B8: sw $v0, 6164($t0)
        .org 0x294
L800316BC: lui $v0, 1734
        .org 0x298
L800316C0: ori $v0, $v0, 608
        .org 0x29C
L800316C4: sw $v0, 6164($t0)
        .org 0x2A0
L800316C8: lui $v0, 1795
        .org 0x2A4
L800316CC: ori $v0, $v0, 64528
        .org 0x2A8
L800316D0: sw $v0, 6164($t0)
        .org 0x2AC
L800316D4: lui $v0, 1280
        .org 0x2B0
L800316D8: ori $v0, $v0, 2048
        .org 0x2B4
L800316DC: jal 0x80031428
        .org 0x2B8
L800316E0: sw $v0, 6164($t0)
        .org 0x2BC
L800316E4: lui $v0, 58112
        .org 0x2C0
L800316E8: sw $v0, 6160($t0)
        .org 0x2C4
L800316EC: jal 0x80031428
        .org 0x2C8
L800316F0: nop
        .org 0x2CC
L800316F4: lui $v0, 58375
        .org 0x2D0
L800316F8: ori $v0, $v0, 32383
        .org 0x2D4
L800316FC: sw $v0, 6160($t0)
        .org 0x2D8
L80031700: jal 0x80031428
        .org 0x2DC
L80031704: nop
        .org 0x2E0
L80031708: lui $v0, 58624
        .org 0x2E4
L8003170C: sw $v0, 6160($t0)
        .org 0x2E8
L80031710: lw $ra, 16($sp)
        .org 0x2EC
L80031714: addiu $sp, $sp, 24
        .org 0x2F0
L80031718: jr $ra
        .org 0x2F4
L8003171C: nop
