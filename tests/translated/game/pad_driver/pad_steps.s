        .set noreorder
        .set noat
        .text
# Step 0: the configuration layer queues its command, area byte 0 is
# cleared and the address byte goes out.
        .org 0x0
func_8012B16C:
L_8012B16C: addiu $sp, $sp, -24
L_8012B170: lui $v0, 0x8014
L_8012B174: lw $v0, -0x48D4($v0)
L_8012B178: sw $s0, 16($sp)
L_8012B17C: sw $ra, 20($sp)
L_8012B180: jalr $ra, $v0
L_8012B184: addu $s0, $a0, $zero
L_8012B188: lui $at, 0x8014
L_8012B18C: sw $v0, -0x486C($at)
L_8012B190: lw $v1, 60($s0)
L_8012B194: addu $a0, $s0, $zero
L_8012B198: sb $zero, 0($v1)
L_8012B19C: jal 0x8012A344
L_8012B1A0: addiu $a1, $zero, -2
L_8012B1A4: lw $ra, 20($sp)
L_8012B1A8: lw $s0, 16($sp)
L_8012B1AC: jr $ra
L_8012B1B0: addiu $sp, $sp, 24
# Step 1: the scan hooks on the first scanned port when enabled, the
# sub-records' preparation when step 0 asked for it, then the queued
# command or the read 0x42.
        .org 0x48
func_8012B1B4:
L_8012B1B4: addiu $sp, $sp, -24
L_8012B1B8: sw $s0, 16($sp)
L_8012B1BC: addu $s0, $a0, $zero
L_8012B1C0: lui $v0, 0x8014
L_8012B1C4: lw $v0, -0x48AC($v0)
L_8012B1C8: lui $v1, 0x8014
L_8012B1CC: lw $v1, -0x489C($v1)
L_8012B1D0: sw $ra, 20($sp)
L_8012B1D4: bne $v0, $v1, L_8012B214
L_8012B1D8: nop 
L_8012B1DC: lui $v0, 0x8014
L_8012B1E0: lw $v0, -0x48B0($v0)
L_8012B1E4: nop 
L_8012B1E8: beq $v0, $zero, L_8012B214
L_8012B1EC: lui $v0, 0x8014
L_8012B1F0: lw $v0, -0x48BC($v0)
L_8012B1F4: addu $a0, $s0, $zero
L_8012B1F8: jalr $ra, $v0
L_8012B1FC: nop 
L_8012B200: lui $v0, 0x8014
L_8012B204: lw $v0, -0x48C0($v0)
L_8012B208: nop 
L_8012B20C: jalr $ra, $v0
L_8012B210: nop 
L_8012B214: lui $v0, 0x8014
L_8012B218: lw $v0, -0x486C($v0)
L_8012B21C: nop 
L_8012B220: beq $v0, $zero, L_8012B258
L_8012B224: nop 
L_8012B228: lui $v0, 0x8014
L_8012B22C: lw $v0, -0x48D4($v0)
L_8012B230: lw $a0, 12($s0)
L_8012B234: nop 
L_8012B238: jalr $ra, $v0
L_8012B23C: nop 
L_8012B240: lui $v0, 0x8014
L_8012B244: lw $v0, -0x48D4($v0)
L_8012B248: lw $a0, 12($s0)
L_8012B24C: nop 
L_8012B250: jalr $ra, $v0
L_8012B254: addiu $a0, $a0, 240
L_8012B258: lbu $a1, 54($s0)
L_8012B25C: nop 
L_8012B260: bne $a1, $zero, L_8012B270
L_8012B264: nop 
L_8012B268: j L_8012B270
L_8012B26C: addiu $a1, $zero, 0x42
L_8012B270: addu $a0, $s0, $zero
L_8012B274: jal 0x8012A51C
L_8012B278: andi $a1, $a1, 0xFF
L_8012B27C: lw $ra, 20($sp)
L_8012B280: lw $s0, 16($sp)
L_8012B284: jr $ra
L_8012B288: addiu $sp, $sp, 24
# Step 2: 0 after a command, else the multi-port byte; the reply is the ID
# byte: no type gives -9, else its low nibble sets the data bytes (0: 32).
        .org 0x120
func_8012B28C:
L_8012B28C: addiu $sp, $sp, -24
L_8012B290: sw $s0, 16($sp)
L_8012B294: addu $s0, $a0, $zero
L_8012B298: lui $v0, 0x8014
L_8012B29C: lw $v0, -0x486C($v0)
L_8012B2A0: sw $ra, 20($sp)
L_8012B2A4: beq $v0, $zero, L_8012B2D8
L_8012B2A8: nop 
L_8012B2AC: lui $v0, 0x8014
L_8012B2B0: lw $v0, -0x48D4($v0)
L_8012B2B4: lw $a0, 12($s0)
L_8012B2B8: jalr $ra, $v0
L_8012B2BC: addiu $a0, $a0, 480
L_8012B2C0: lui $v0, 0x8014
L_8012B2C4: lw $v0, -0x48D4($v0)
L_8012B2C8: lw $a0, 12($s0)
L_8012B2CC: nop 
L_8012B2D0: jalr $ra, $v0
L_8012B2D4: addiu $a0, $a0, 720
L_8012B2D8: lbu $v0, 54($s0)
L_8012B2DC: addu $a1, $zero, $zero
L_8012B2E0: bne $v0, $zero, L_8012B2F0
L_8012B2E4: addu $a0, $s0, $zero
L_8012B2E8: lui $a1, 0x8014
L_8012B2EC: lw $a1, -0x48A0($a1)
L_8012B2F0: jal 0x8012A51C
L_8012B2F4: andi $a1, $a1, 0xFF
L_8012B2F8: bltz $v0, L_8012B33C
L_8012B2FC: nop 
L_8012B300: andi $v1, $v0, 0xF0
L_8012B304: bne $v1, $zero, L_8012B320
L_8012B308: andi $v0, $v0, 0x0F
L_8012B30C: lw $ra, 20($sp)
L_8012B310: lw $s0, 16($sp)
L_8012B314: addiu $v0, $zero, -9
L_8012B318: jr $ra
L_8012B31C: addiu $sp, $sp, 24
L_8012B320: sll $v0, $v0, 1
L_8012B324: lui $at, 0x8014
L_8012B328: bne $v0, $zero, L_8012B338
L_8012B32C: sw $v0, -0x4874($at)
L_8012B330: addiu $v0, $zero, 32
L_8012B334: sw $v0, -0x4874($at)
L_8012B338: addu $v0, $zero, $zero
L_8012B33C: lw $ra, 20($sp)
L_8012B340: lw $s0, 16($sp)
L_8012B344: jr $ra
L_8012B348: addiu $sp, $sp, 24
# Step 3: the first data byte, chosen with the multi-port flag (an
# adapter's read); the reply must be the marker 0x5A or 0, else -9.
        .org 0x1E0
func_8012B34C:
L_8012B34C: addiu $sp, $sp, -24
L_8012B350: sw $s0, 16($sp)
L_8012B354: addu $s0, $a0, $zero
L_8012B358: sw $ra, 20($sp)
L_8012B35C: lw $v0, 60($s0)
L_8012B360: addu $a1, $zero, $zero
L_8012B364: lbu $v0, 0($v0)
L_8012B368: addiu $v1, $zero, 8
L_8012B36C: srl $v0, $v0, 4
L_8012B370: bne $v0, $v1, L_8012B384
L_8012B374: nop 
L_8012B378: lbu $v0, 54($s0)
L_8012B37C: nop 
L_8012B380: sltiu $a1, $v0, 1
L_8012B384: lui $v0, 0x8014
L_8012B388: lw $v0, -0x48E4($v0)
L_8012B38C: addu $a0, $s0, $zero
L_8012B390: jalr $ra, $v0
L_8012B394: nop 
L_8012B398: addu $a0, $s0, $zero
L_8012B39C: jal 0x8012A51C
L_8012B3A0: andi $a1, $v0, 0xFF
L_8012B3A4: addiu $v1, $zero, 0x5A
L_8012B3A8: beq $v0, $v1, L_8012B3C8
L_8012B3AC: nop 
L_8012B3B0: beq $v0, $zero, L_8012B3C8
L_8012B3B4: nop 
L_8012B3B8: bltz $v0, L_8012B3C8
L_8012B3BC: nop 
L_8012B3C0: j L_8012B3C8
L_8012B3C4: addiu $v0, $zero, -9
L_8012B3C8: lw $ra, 20($sp)
L_8012B3CC: lw $s0, 16($sp)
L_8012B3D0: jr $ra
L_8012B3D4: addiu $sp, $sp, 24
