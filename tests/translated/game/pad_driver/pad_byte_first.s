        .set noreorder
        .set noat
        .text
# a1 < 0: the frame's first byte ~a1, sent once the frame start's select
# delay has run out; returns what the data register held before. a1 >= 0:
# a data byte, under a 430-unit time-out on the previous byte's
# acknowledge (-20); returns the reply, stored at receive_index.
        .org 0x0
func_8012A344:
L_8012A344: addiu $sp, $sp, -32
L_8012A348: sw $s0, 16($sp)
L_8012A34C: addu $s0, $a0, $zero
L_8012A350: sw $s2, 24($sp)
L_8012A354: addu $s2, $a1, $zero
L_8012A358: sw $ra, 28($sp)
L_8012A35C: bgez $s2, L_8012A3E8
L_8012A360: sw $s1, 20($sp)
L_8012A364: nor $v0, $zero, $s2
L_8012A368: andi $s2, $v0, 0xFF
L_8012A36C: lw $v1, 64($s0)
L_8012A370: lui $v0, 0x8014
L_8012A374: lw $v0, -0x4888($v0)
L_8012A378: nop 
L_8012A37C: lbu $s1, 0($v0)
L_8012A380: addiu $v0, $zero, 0xFF
L_8012A384: sb $v0, 68($s0)
L_8012A388: addiu $v0, $zero, 1
L_8012A38C: sb $v0, 69($s0)
L_8012A390: sb $s2, 0($v1)
L_8012A394: lui $v0, 0x8014
L_8012A398: lw $v0, -0x4888($v0)
L_8012A39C: nop 
L_8012A3A0: lhu $v0, 4($v0)
L_8012A3A4: nop 
L_8012A3A8: andi $v0, $v0, 1
L_8012A3AC: beq $v0, $zero, L_8012A394
L_8012A3B0: nop 
L_8012A3B4: addu $v0, $zero, $zero
L_8012A3B8: b L_8012A3C8
L_8012A3BC: nop 
L_8012A3C0: jal 0x8012C27C
L_8012A3C4: nop 
L_8012A3C8: beq $v0, $zero, L_8012A3C0
L_8012A3CC: nop 
L_8012A3D0: lui $v0, 0x8014
L_8012A3D4: lw $v0, -0x4888($v0)
L_8012A3D8: nop 
L_8012A3DC: sb $s2, 0($v0)
L_8012A3E0: j L_8012A504
L_8012A3E4: addu $v0, $s1, $zero
L_8012A3E8: lw $v0, 60($s0)
L_8012A3EC: nop 
L_8012A3F0: lbu $v0, 0($v0)
L_8012A3F4: addiu $v1, $zero, 136
L_8012A3F8: srl $v0, $v0, 4
L_8012A3FC: addiu $a0, $zero, 8
L_8012A400: bne $v0, $a0, L_8012A420
L_8012A404: nop 
L_8012A408: lbu $v0, 68($s0)
L_8012A40C: nop 
L_8012A410: sltiu $v0, $v0, 9
L_8012A414: bne $v0, $zero, L_8012A420
L_8012A418: nop 
L_8012A41C: addiu $v1, $zero, 34
L_8012A420: lui $v0, 0x1F80
L_8012A424: lhu $a0, 0x1120($v0)
L_8012A428: lui $v0, 0x8014
L_8012A42C: lw $v0, -0x4888($v0)
L_8012A430: nop 
L_8012A434: lhu $v0, 4($v0)
L_8012A438: addiu $a1, $zero, 430
L_8012A43C: lui $at, 0x801B
L_8012A440: sw $a1, 0x307C($at)
L_8012A444: lui $at, 0x801B
L_8012A448: sw $a0, 0x3078($at)
L_8012A44C: andi $v0, $v0, 2
L_8012A450: bne $v0, $zero, L_8012A478
L_8012A454: nop 
L_8012A458: lui $v0, 0x8014
L_8012A45C: lw $v0, -0x4888($v0)
L_8012A460: nop 
L_8012A464: lhu $v0, 4($v0)
L_8012A468: nop 
L_8012A46C: andi $v0, $v0, 2
L_8012A470: beq $v0, $zero, L_8012A458
L_8012A474: nop 
L_8012A478: lui $v0, 0x8014
L_8012A47C: lw $v0, -0x4888($v0)
L_8012A480: nop 
L_8012A484: lbu $s1, 0($v0)
L_8012A488: sh $v1, 14($v0)
L_8012A48C: j L_8012A4A4
L_8012A490: nop 
L_8012A494: jal 0x8012C27C
L_8012A498: nop 
L_8012A49C: bne $v0, $zero, L_8012A504
L_8012A4A0: addiu $v0, $zero, -20
L_8012A4A4: lui $v0, 0x8014
L_8012A4A8: lw $v0, -0x488C($v0)
L_8012A4AC: nop 
L_8012A4B0: lw $v0, 0($v0)
L_8012A4B4: nop 
L_8012A4B8: andi $v0, $v0, 0x80
L_8012A4BC: beq $v0, $zero, L_8012A494
L_8012A4C0: nop 
L_8012A4C4: lui $v0, 0x8014
L_8012A4C8: lw $v0, -0x4888($v0)
L_8012A4CC: lbu $v1, 69($s0)
L_8012A4D0: sb $s2, 0($v0)
L_8012A4D4: addiu $v1, $v1, 1
L_8012A4D8: sb $v1, 69($s0)
L_8012A4DC: lw $v0, 60($s0)
L_8012A4E0: lbu $v1, 68($s0)
L_8012A4E4: nop 
L_8012A4E8: addu $v0, $v0, $v1
L_8012A4EC: sb $s1, 0($v0)
L_8012A4F0: lbu $v0, 68($s0)
L_8012A4F4: nop 
L_8012A4F8: addiu $v0, $v0, 1
L_8012A4FC: sb $v0, 68($s0)
L_8012A500: addu $v0, $s1, $zero
L_8012A504: lw $ra, 28($sp)
L_8012A508: lw $s2, 24($sp)
L_8012A50C: lw $s1, 20($sp)
L_8012A510: lw $s0, 16($sp)
L_8012A514: jr $ra
L_8012A518: addiu $sp, $sp, 32
