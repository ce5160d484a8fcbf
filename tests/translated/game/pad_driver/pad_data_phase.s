        .set noreorder
        .set noat
        .text
# s1 is the record, s2 the other port, s3 the multi-port flag, s4 the
# adapter's slot index and then the other port's pending word, s0 the
# adapter's sub-record cursor, s5 the other port's record.
        .org 0x0
func_8012B3D8:
L_8012B3D8: addiu $sp, $sp, -48
L_8012B3DC: sw $s1, 20($sp)
L_8012B3E0: addu $s1, $a0, $zero
L_8012B3E4: sw $ra, 40($sp)
L_8012B3E8: sw $s5, 36($sp)
L_8012B3EC: sw $s4, 32($sp)
L_8012B3F0: sw $s3, 28($sp)
L_8012B3F4: sw $s2, 24($sp)
L_8012B3F8: sw $s0, 16($sp)
L_8012B3FC: lui $v0, 0x8014
L_8012B400: lw $v0, -0x48AC($v0)
L_8012B404: lui $v1, 0x8014
L_8012B408: lw $v1, -0x48E0($v1)
L_8012B40C: sltiu $s2, $v0, 1
L_8012B410: jalr $ra, $v1
L_8012B414: addu $a0, $s1, $zero
L_8012B418: lui $v0, 0x8014
L_8012B41C: lw $v0, -0x48A0($v0)
L_8012B420: lw $s0, 12($s1)
L_8012B424: beq $v0, $zero, L_8012B454
L_8012B428: addu $s3, $zero, $zero
L_8012B42C: lw $v0, 60($s1)
L_8012B430: nop
L_8012B434: lbu $v0, 0($v0)
L_8012B438: addiu $v1, $zero, 8
L_8012B43C: srl $v0, $v0, 4
L_8012B440: bne $v0, $v1, L_8012B454
L_8012B444: nop
L_8012B448: lbu $v0, 54($s1)
L_8012B44C: nop
L_8012B450: sltiu $s3, $v0, 1
L_8012B454: beq $s3, $zero, L_8012B4E4
L_8012B458: addiu $s4, $zero, -1
L_8012B45C: lui $v1, 0x8014
L_8012B460: lw $v0, -0x4874($v1)
L_8012B464: nop
L_8012B468: addiu $v0, $v0, -1
L_8012B46C: sw $v0, -0x4874($v1)
L_8012B470: blez $v0, L_8012B4E4
L_8012B474: nop
L_8012B478: bltz $s4, L_8012B494
L_8012B47C: nop
L_8012B480: lui $v0, 0x8014
L_8012B484: lw $v0, -0x48E0($v0)
L_8012B488: nop
L_8012B48C: jalr $ra, $v0
L_8012B490: addiu $a0, $s0, -240
L_8012B494: lui $v0, 0x8014
L_8012B498: lw $v0, -0x48E4($v0)
L_8012B49C: addiu $a1, $zero, 1
L_8012B4A0: jalr $ra, $v0
L_8012B4A4: addu $a0, $s1, $zero
L_8012B4A8: addu $a0, $s1, $zero
L_8012B4AC: jal 0x8012A51C
L_8012B4B0: andi $a1, $v0, 0xFF
L_8012B4B4: bltz $v0, L_8012B730
L_8012B4B8: nop
L_8012B4BC: jal 0x8012C25C
L_8012B4C0: addiu $a0, $zero, 60
L_8012B4C4: jal 0x8012A754
L_8012B4C8: nop
L_8012B4CC: beq $v0, $zero, L_8012B730
L_8012B4D0: addiu $v0, $zero, -3
L_8012B4D4: addiu $s4, $s4, 1
L_8012B4D8: slti $v0, $s4, 4
L_8012B4DC: bne $v0, $zero, L_8012B45C
L_8012B4E0: addiu $s0, $s0, 240
L_8012B4E4: lui $v0, 0x8014
L_8012B4E8: lw $v0, -0x48B8($v0)
L_8012B4EC: sll $v1, $s2, 8
L_8012B4F0: sll $a0, $s2, 4
L_8012B4F4: subu $v1, $v1, $a0
L_8012B4F8: addu $s5, $v0, $v1
L_8012B4FC: sll $v0, $s2, 2
L_8012B500: lui $s4, 0x8014
L_8012B504: addiu $s4, $s4, -0x4894
L_8012B508: addu $s4, $s4, $v0
L_8012B50C: lui $v0, 0x8014
L_8012B510: lw $v0, -0x4874($v0)
L_8012B514: nop
L_8012B518: slti $v0, $v0, 2
L_8012B51C: bne $v0, $zero, L_8012B670
L_8012B520: nop
L_8012B524: lw $v0, 0($s4)
L_8012B528: nop
L_8012B52C: bltz $v0, L_8012B670
L_8012B530: nop
L_8012B534: blez $v0, L_8012B5C4
L_8012B538: nop
L_8012B53C: lw $a0, 12($s5)
L_8012B540: addiu $v0, $v0, -1
L_8012B544: sll $v1, $v0, 8
L_8012B548: sll $v0, $v0, 4
L_8012B54C: subu $v0, $v1, $v0
L_8012B550: lui $v1, 0x8014
L_8012B554: lw $v1, -0x48CC($v1)
L_8012B558: nop
L_8012B55C: jalr $ra, $v1
L_8012B560: addu $a0, $a0, $v0
L_8012B564: lw $v0, 0($s4)
L_8012B568: addiu $v1, $zero, 3
L_8012B56C: beq $v0, $v1, L_8012B588
L_8012B570: nop
L_8012B574: addiu $v1, $zero, 4
L_8012B578: beq $v0, $v1, L_8012B5B8
L_8012B57C: nop
L_8012B580: j L_8012B5C4
L_8012B584: nop
L_8012B588: lw $a0, 12($s5)
L_8012B58C: addiu $v0, $v0, -2
L_8012B590: sll $a1, $v0, 8
L_8012B594: sll $v0, $v0, 4
L_8012B598: lui $v1, 0x8014
L_8012B59C: lw $v1, -0x48CC($v1)
L_8012B5A0: subu $v0, $a1, $v0
L_8012B5A4: jalr $ra, $v1
L_8012B5A8: addu $a0, $a0, $v0
L_8012B5AC: addiu $v0, $zero, 1
L_8012B5B0: j L_8012B5E0
L_8012B5B4: sw $v0, 0($s4)
L_8012B5B8: addiu $v0, $zero, 3
L_8012B5BC: j L_8012B610
L_8012B5C0: sw $v0, 0($s4)
L_8012B5C4: lw $v0, 0($s4)
L_8012B5C8: nop
L_8012B5CC: beq $v0, $zero, L_8012B5E0
L_8012B5D0: nop
L_8012B5D4: addiu $v1, $zero, 1
L_8012B5D8: bne $v0, $v1, L_8012B610
L_8012B5DC: nop
L_8012B5E0: lui $v0, 0x8014
L_8012B5E4: lw $v0, -0x48CC($v0)
L_8012B5E8: nop
L_8012B5EC: jalr $ra, $v0
L_8012B5F0: addu $a0, $s5, $zero
L_8012B5F4: lui $v0, 0x8014
L_8012B5F8: lw $v0, -0x48C8($v0)
L_8012B5FC: nop
L_8012B600: jalr $ra, $v0
L_8012B604: addu $a0, $s5, $zero
L_8012B608: addiu $v0, $zero, -1
L_8012B60C: sw $v0, 0($s4)
L_8012B610: lui $v0, 0x8014
L_8012B614: lw $v0, -0x48E4($v0)
L_8012B618: nop
L_8012B61C: addu $a1, $s3, $zero
L_8012B620: jalr $ra, $v0
L_8012B624: addu $a0, $s1, $zero
L_8012B628: addu $a0, $s1, $zero
L_8012B62C: jal 0x8012A344
L_8012B630: andi $a1, $v0, 0xFF
L_8012B634: bltz $v0, L_8012B730
L_8012B638: nop
L_8012B63C: jal 0x8012C25C
L_8012B640: addiu $a0, $zero, 60
L_8012B644: jal 0x8012A754
L_8012B648: nop
L_8012B64C: beq $v0, $zero, L_8012B730
L_8012B650: addiu $v0, $zero, -3
L_8012B654: lui $v1, 0x8014
L_8012B658: lw $v0, -0x4874($v1)
L_8012B65C: nop
L_8012B660: addiu $v0, $v0, -1
L_8012B664: sw $v0, -0x4874($v1)
L_8012B668: j L_8012B50C
L_8012B66C: nop
L_8012B670: lui $v1, 0x8014
L_8012B674: lw $v0, -0x4874($v1)
L_8012B678: nop
L_8012B67C: addiu $v0, $v0, -1
L_8012B680: sw $v0, -0x4874($v1)
L_8012B684: blez $v0, L_8012B6E8
L_8012B688: nop
L_8012B68C: lui $v0, 0x8014
L_8012B690: lw $v0, -0x48E4($v0)
L_8012B694: addu $a1, $s3, $zero
L_8012B698: jalr $ra, $v0
L_8012B69C: addu $a0, $s1, $zero
L_8012B6A0: addu $a0, $s1, $zero
L_8012B6A4: jal 0x8012A344
L_8012B6A8: andi $a1, $v0, 0xFF
L_8012B6AC: bltz $v0, L_8012B730
L_8012B6B0: nop
L_8012B6B4: jal 0x8012C25C
L_8012B6B8: addiu $a0, $zero, 60
L_8012B6BC: jal 0x8012A754
L_8012B6C0: nop
L_8012B6C4: beq $v0, $zero, L_8012B730
L_8012B6C8: addiu $v0, $zero, -3
L_8012B6CC: lui $v1, 0x8014
L_8012B6D0: lw $v0, -0x4874($v1)
L_8012B6D4: nop
L_8012B6D8: addiu $v0, $v0, -1
L_8012B6DC: sw $v0, -0x4874($v1)
L_8012B6E0: bgtz $v0, L_8012B68C
L_8012B6E4: nop
L_8012B6E8: jal 0x8012A7E4
L_8012B6EC: nop
L_8012B6F0: lui $v0, 0x8014
L_8012B6F4: lw $v0, -0x4870($v0)
L_8012B6F8: lbu $a0, 68($s1)
L_8012B6FC: lw $v1, 60($s1)
L_8012B700: lbu $v0, 0($v0)
L_8012B704: addu $v1, $v1, $a0
L_8012B708: addiu $a0, $a0, 1
L_8012B70C: sb $a0, 68($s1)
L_8012B710: sb $v0, 0($v1)
L_8012B714: lui $v0, 0x8014
L_8012B718: lw $v0, -0x48EC($v0)
L_8012B71C: nop
L_8012B720: jalr $ra, $v0
L_8012B724: addu $a0, $zero, $zero
L_8012B728: j L_8012B730
L_8012B72C: addu $v0, $zero, $zero
L_8012B730: lw $ra, 40($sp)
L_8012B734: lw $s5, 36($sp)
L_8012B738: lw $s4, 32($sp)
L_8012B73C: lw $s3, 28($sp)
L_8012B740: lw $s2, 24($sp)
L_8012B744: lw $s1, 20($sp)
L_8012B748: lw $s0, 16($sp)
L_8012B74C: jr $ra
L_8012B750: addiu $sp, $sp, 48
