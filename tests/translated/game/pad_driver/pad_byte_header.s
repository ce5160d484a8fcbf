        .set noreorder
        .set noat
        .text
# Waits for the received byte, then up to 400 units for the acknowledge of
# the byte before (-2, the time-out checked inline); a command byte to a
# controller other than an adapter waits 60 units more. Sends a1 and
# stores the reply at receive_index unless that is 0xFF; returns it.
        .org 0x0
func_8012A51C:
L_8012A51C: addiu $sp, $sp, -40
L_8012A520: sw $s0, 16($sp)
L_8012A524: addu $s0, $a0, $zero
L_8012A528: sw $s3, 28($sp)
L_8012A52C: addu $s3, $a1, $zero
L_8012A530: sw $ra, 32($sp)
L_8012A534: sw $s2, 24($sp)
L_8012A538: sw $s1, 20($sp)
L_8012A53C: lui $a2, 0x8014
L_8012A540: lw $a2, -0x4888($a2)
L_8012A544: lw $v0, 60($s0)
L_8012A548: nop 
L_8012A54C: lbu $v0, 0($v0)
L_8012A550: addiu $s1, $zero, 136
L_8012A554: srl $v0, $v0, 4
L_8012A558: addiu $v1, $zero, 8
L_8012A55C: bne $v0, $v1, L_8012A57C
L_8012A560: nop 
L_8012A564: lbu $v0, 68($s0)
L_8012A568: nop 
L_8012A56C: sltiu $v0, $v0, 9
L_8012A570: bne $v0, $zero, L_8012A57C
L_8012A574: nop 
L_8012A578: addiu $s1, $zero, 34
L_8012A57C: lhu $v0, 4($a2)
L_8012A580: nop 
L_8012A584: andi $v0, $v0, 2
L_8012A588: beq $v0, $zero, L_8012A57C
L_8012A58C: addiu $a0, $zero, 400
L_8012A590: jal 0x8012C25C
L_8012A594: nop 
L_8012A598: lui $v0, 0x8014
L_8012A59C: lw $v0, -0x4888($v0)
L_8012A5A0: lbu $v1, 68($s0)
L_8012A5A4: lbu $s2, 0($v0)
L_8012A5A8: bne $v1, $zero, L_8012A5D0
L_8012A5AC: srl $a0, $s2, 4
L_8012A5B0: addiu $v1, $zero, 8
L_8012A5B4: bne $a0, $v1, L_8012A5D0
L_8012A5B8: nop 
L_8012A5BC: lui $v0, 0x8014
L_8012A5C0: lw $v0, -0x4888($v0)
L_8012A5C4: addiu $v1, $zero, 34
L_8012A5C8: j L_8012A5D4
L_8012A5CC: sh $v1, 14($v0)
L_8012A5D0: sh $s1, 14($v0)
L_8012A5D4: lui $v0, 0x8014
L_8012A5D8: lw $v0, -0x488C($v0)
L_8012A5DC: nop 
L_8012A5E0: lw $v0, 0($v0)
L_8012A5E4: nop 
L_8012A5E8: andi $v0, $v0, 0x80
L_8012A5EC: bne $v0, $zero, L_8012A6A4
L_8012A5F0: nop 
L_8012A5F4: lui $v0, 0x801B
L_8012A5F8: lw $a2, 0x3078($v0)
L_8012A5FC: lw $a3, 0x307C($v0)
L_8012A600: lui $v0, 0x1F80
L_8012A604: lhu $a0, 0x1120($v0)
L_8012A608: nop 
L_8012A60C: sltu $v1, $a0, $a2
L_8012A610: beq $v1, $zero, L_8012A640
L_8012A614: nop 
L_8012A618: lhu $v1, 0x1128($v0)
L_8012A61C: nop 
L_8012A620: bne $v1, $zero, L_8012A634
L_8012A624: nop 
L_8012A628: lui $v1, 0x0001
L_8012A62C: j L_8012A640
L_8012A630: addu $a0, $a0, $v1
L_8012A634: lhu $v1, 0x1128($v0)
L_8012A638: nop 
L_8012A63C: addu $a0, $a0, $v1
L_8012A640: lhu $v0, 0x1124($v0)
L_8012A644: nop 
L_8012A648: andi $v0, $v0, 0x200
L_8012A64C: bne $v0, $zero, L_8012A658
L_8012A650: subu $v1, $a0, $a2
L_8012A654: srl $v1, $v1, 3
L_8012A658: sltu $v1, $v1, $a3
L_8012A65C: bne $v1, $zero, L_8012A684
L_8012A660: nop 
L_8012A664: lw $ra, 32($sp)
L_8012A668: lw $s3, 28($sp)
L_8012A66C: lw $s2, 24($sp)
L_8012A670: lw $s1, 20($sp)
L_8012A674: lw $s0, 16($sp)
L_8012A678: addiu $v0, $zero, -2
L_8012A67C: jr $ra
L_8012A680: addiu $sp, $sp, 40
L_8012A684: lui $v0, 0x8014
L_8012A688: lw $v0, -0x488C($v0)
L_8012A68C: nop 
L_8012A690: lw $v0, 0($v0)
L_8012A694: nop 
L_8012A698: andi $v0, $v0, 0x80
L_8012A69C: beq $v0, $zero, L_8012A600
L_8012A6A0: nop 
L_8012A6A4: lbu $v0, 232($s0)
L_8012A6A8: nop 
L_8012A6AC: addiu $v1, $zero, 8
L_8012A6B0: beq $v0, $v1, L_8012A6E8
L_8012A6B4: nop 
L_8012A6B8: lui $v0, 0x8014
L_8012A6BC: lw $v0, -0x48A8($v0)
L_8012A6C0: addiu $v1, $zero, 2
L_8012A6C4: bne $v0, $v1, L_8012A6E8
L_8012A6C8: nop 
L_8012A6CC: addiu $a0, $zero, 60
L_8012A6D0: jal 0x8012C25C
L_8012A6D4: nop 
L_8012A6D8: jal 0x8012C27C
L_8012A6DC: nop 
L_8012A6E0: beq $v0, $zero, L_8012A6D8
L_8012A6E4: nop 
L_8012A6E8: lui $v0, 0x8014
L_8012A6EC: lw $v0, -0x4888($v0)
L_8012A6F0: lbu $v1, 69($s0)
L_8012A6F4: sb $s3, 0($v0)
L_8012A6F8: addiu $v1, $v1, 1
L_8012A6FC: sb $v1, 69($s0)
L_8012A700: lbu $v1, 68($s0)
L_8012A704: addiu $v0, $zero, 0xFF
L_8012A708: beq $v1, $v0, L_8012A724
L_8012A70C: nop 
L_8012A710: lw $v0, 60($s0)
L_8012A714: lbu $v1, 68($s0)
L_8012A718: nop 
L_8012A71C: addu $v0, $v0, $v1
L_8012A720: sb $s2, 0($v0)
L_8012A724: lbu $v0, 68($s0)
L_8012A728: nop 
L_8012A72C: addiu $v0, $v0, 1
L_8012A730: sb $v0, 68($s0)
L_8012A734: addu $v0, $s2, $zero
L_8012A738: lw $ra, 32($sp)
L_8012A73C: lw $s3, 28($sp)
L_8012A740: lw $s2, 24($sp)
L_8012A744: lw $s1, 20($sp)
L_8012A748: lw $s0, 16($sp)
L_8012A74C: jr $ra
L_8012A750: addiu $sp, $sp, 40
