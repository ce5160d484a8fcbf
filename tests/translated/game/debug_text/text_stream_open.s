# The guest code of the debug-text stream open, 0x8012160C-0x801218C3, as
# translated/game/debug_text/text_stream_open.cpp reads it; linked at
# 0x8012160C. The GPU library's primitive builders are the test's stubs.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
L8012160C: addiu $sp, $sp, -72
L80121610: sw $s1, 36($sp)
L80121614: lui $v0, 0x8014
L80121618: lw $s1, -0x6544($v0)
L8012161C: sw $s0, 32($sp)
L80121620: sw $s2, 40($sp)
L80121624: addu $s2, $a0, $zero
L80121628: sw $s3, 44($sp)
L8012162C: addu $s3, $a1, $zero
L80121630: sw $s4, 48($sp)
L80121634: addu $s4, $a2, $zero
L80121638: sw $s5, 52($sp)
L8012163C: addu $s5, $a3, $zero
L80121640: sw $s6, 56($sp)
L80121644: sw $s7, 60($sp)
L80121648: sw $ra, 64($sp)
L8012164C: lw $s6, 88($sp)
L80121650: slti $v0, $s1, 8
L80121654: bne $v0, $zero, L80121664
L80121658: lw $s7, 92($sp)
L8012165C: j L80121898
L80121660: addiu $v0, $zero, -1
L80121664: bne $s1, $zero, L80121674
L80121668: nop
L8012166C: lui $at, 0x8014
L80121670: sw $zero, -0x5B3C($at)
L80121674: lui $v1, 0x8014
L80121678: lw $v1, -0x5B3C($v1)
L8012167C: sll $v0, $s1, 1
L80121680: addu $v0, $v0, $s1
L80121684: sll $v0, $v0, 4
L80121688: lui $s0, 0x8014
L8012168C: addiu $s0, $s0, -0x66C4
L80121690: addu $s0, $s0, $v0
L80121694: addu $v0, $s7, $v1
L80121698: slti $v0, $v0, 1025
L8012169C: bne $v0, $zero, L801216A8
L801216A0: addiu $a0, $zero, 1024
L801216A4: subu $s7, $a0, $v1
L801216A8: sltiu $v0, $s4, 1
L801216AC: sw $v0, 44($s0)
L801216B0: sh $zero, 24($sp)
L801216B4: sh $zero, 26($sp)
L801216B8: addiu $v0, $zero, 256
L801216BC: sh $v0, 28($sp)
L801216C0: sh $v0, 30($sp)
L801216C4: addiu $v0, $sp, 24
L801216C8: sw $v0, 16($sp)
L801216CC: addiu $a0, $s0, 16
L801216D0: addu $a1, $zero, $zero
L801216D4: addu $a2, $zero, $zero
L801216D8: lui $a3, 0x801B
L801216DC: jal 0x801231FC
L801216E0: lhu $a3, 0x12F8($a3)
L801216E4: beq $s6, $zero, L8012178C
L801216E8: nop
L801216EC: nop
L801216F0: nop
L801216F4: nop
L801216F8: nop
L801216FC: nop
L80121700: nop
L80121704: jal 0x801251FC
L80121708: addu $a0, $s0, $zero
L8012170C: sb $zero, 4($s0)
L80121710: sb $zero, 5($s0)
L80121714: sb $zero, 6($s0)
L80121718: xori $a1, $s6, 2
L8012171C: sltiu $a1, $a1, 1
L80121720: nop
L80121724: nop
L80121728: nop
L8012172C: nop
L80121730: nop
L80121734: nop
L80121738: nop
L8012173C: nop
L80121740: nop
L80121744: nop
L80121748: nop
L8012174C: nop
L80121750: nop
L80121754: nop
L80121758: nop
L8012175C: nop
L80121760: nop
L80121764: nop
L80121768: nop
L8012176C: nop
L80121770: nop
L80121774: nop
L80121778: nop
L8012177C: nop
L80121780: nop
L80121784: jal 0x8012507C
L80121788: addu $a0, $s0, $zero
L8012178C: sh $s2, 8($s0)
L80121790: sh $s3, 10($s0)
L80121794: sh $s4, 12($s0)
L80121798: sh $s5, 14($s0)
L8012179C: lui $v1, 0x8014
L801217A0: lw $v1, -0x5B3C($v1)
L801217A4: sw $s7, 28($s0)
L801217A8: sw $zero, 40($s0)
L801217AC: lui $v0, 0x801B
L801217B0: addiu $v0, $v0, -0x3108
L801217B4: addu $v0, $v0, $v1
L801217B8: sw $v0, 36($s0)
L801217BC: sll $v1, $v1, 4
L801217C0: lui $a0, 0x801B
L801217C4: addiu $a0, $a0, -0x2D08
L801217C8: addu $a0, $a0, $v1
L801217CC: sw $a0, 32($s0)
L801217D0: sb $zero, 0($v0)
L801217D4: addu $s6, $a0, $zero
L801217D8: addu $s5, $zero, $zero
L801217DC: nop
L801217E0: nop
L801217E4: nop
L801217E8: nop
L801217EC: nop
L801217F0: nop
L801217F4: nop
L801217F8: nop
L801217FC: nop
L80121800: nop
L80121804: nop
L80121808: nop
L8012180C: nop
L80121810: nop
L80121814: nop
L80121818: nop
L8012181C: nop
L80121820: nop
L80121824: nop
L80121828: nop
L8012182C: nop
L80121830: nop
L80121834: nop
L80121838: nop
L8012183C: nop
L80121840: blez $s7, L8012186C
L80121844: nop
L80121848: jal 0x801251DC
L8012184C: addu $a0, $s6, $zero
L80121850: lui $v0, 0x801B
L80121854: lhu $v0, 0x12FA($v0)
L80121858: addiu $s5, $s5, 1
L8012185C: sh $v0, 14($s6)
L80121860: slt $v1, $s5, $s7
L80121864: bne $v1, $zero, L80121848
L80121868: addiu $s6, $s6, 16
L8012186C: lui $v1, 0x8014
L80121870: lw $v1, -0x5B3C($v1)
L80121874: addiu $v0, $s1, 1
L80121878: addu $v1, $v1, $s7
L8012187C: lui $at, 0x8014
L80121880: sw $v1, -0x5B3C($at)
L80121884: lui $at, 0x8014
L80121888: sw $v0, -0x6544($at)
L8012188C: addu $v0, $s1, $zero
L80121890: nop
L80121894: nop
L80121898: lw $ra, 64($sp)
L8012189C: lw $s7, 60($sp)
L801218A0: lw $s6, 56($sp)
L801218A4: lw $s5, 52($sp)
L801218A8: lw $s4, 48($sp)
L801218AC: lw $s3, 44($sp)
L801218B0: lw $s2, 40($sp)
L801218B4: lw $s1, 36($sp)
L801218B8: lw $s0, 32($sp)
L801218BC: jr $ra
L801218C0: addiu $sp, $sp, 72
