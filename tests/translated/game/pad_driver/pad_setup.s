        .set noreorder
        .set noat
        .text
# a0, a1: the game's input buffers. Polling stays off while the routine
# table, both records and the handler record are filled; v0 = 1.
        .org 0x0
func_8012B75C:
L_8012B75C: addiu $sp, $sp, -32
L_8012B760: sw $s0, 16($sp)
L_8012B764: addu $s0, $a0, $zero
L_8012B768: sw $s1, 20($sp)
L_8012B76C: addu $s1, $a1, $zero
L_8012B770: sw $ra, 28($sp)
L_8012B774: sw $s2, 24($sp)
L_8012B778: lui $at, 0x8014
L_8012B77C: sw $zero, -0x48B4($at)
L_8012B780: lui $at, 0x8014
L_8012B784: jal 0x8012BDCC
L_8012B788: sw $zero, -0x48A0($at)
L_8012B78C: lui $v0, 0x8013
L_8012B790: addiu $v0, $v0, -0x46DC
L_8012B794: lui $at, 0x8014
L_8012B798: sw $v0, -0x48EC($at)
L_8012B79C: lui $v0, 0x8013
L_8012B7A0: addiu $v0, $v0, -0x4744
L_8012B7A4: lui $at, 0x8014
L_8012B7A8: sw $v0, -0x48E8($at)
L_8012B7AC: lui $v0, 0x8013
L_8012B7B0: addiu $v0, $v0, -0x45D8
L_8012B7B4: lui $at, 0x8014
L_8012B7B8: sw $v0, -0x48E4($at)
L_8012B7BC: lui $v0, 0x8013
L_8012B7C0: addiu $v0, $v0, -0x451C
L_8012B7C4: lui $at, 0x8014
L_8012B7C8: sw $v0, -0x48E0($at)
L_8012B7CC: lui $v0, 0x8013
L_8012B7D0: addiu $v0, $v0, -0x42A0
L_8012B7D4: lui $at, 0x8014
L_8012B7D8: sw $v0, -0x48DC($at)
L_8012B7DC: lui $v0, 0x8013
L_8012B7E0: addiu $v0, $v0, -0x4268
L_8012B7E4: lui $at, 0x8014
L_8012B7E8: sw $v0, -0x48D8($at)
L_8012B7EC: lui $s2, 0x801B
L_8012B7F0: addiu $s2, $s2, 0x2E98
L_8012B7F4: lui $at, 0x8014
L_8012B7F8: sw $s2, -0x48B8($at)
L_8012B7FC: lui $v0, 0x8013
L_8012B800: addiu $v0, $v0, -0x45E8
L_8012B804: lui $at, 0x8014
L_8012B808: sw $v0, -0x48C8($at)
L_8012B80C: addiu $a1, $zero, 480
L_8012B810: jal 0x8012BDBC
L_8012B814: addu $a0, $s2, $zero
L_8012B818: sw $s0, 48($s2)
L_8012B81C: sw $s1, 288($s2)
L_8012B820: lui $a0, 0x801B
L_8012B824: addiu $a0, $a0, 0x2E08
L_8012B828: lui $a1, 0x801B
L_8012B82C: addiu $a1, $a1, 0x2E50
L_8012B830: addiu $a2, $zero, 0xFF
L_8012B834: addu $v1, $zero, $zero
L_8012B838: sw $zero, 12($s2)
L_8012B83C: sw $s2, 16($s2)
L_8012B840: lw $v0, 48($s2)
L_8012B844: nop
L_8012B848: sb $a2, 0($v0)
L_8012B84C: lw $v0, 48($s2)
L_8012B850: nop
L_8012B854: sb $zero, 1($v0)
L_8012B858: sw $a0, 60($s2)
L_8012B85C: sw $a1, 64($s2)
L_8012B860: sb $a2, 93($s2)
L_8012B864: sb $a2, 94($s2)
L_8012B868: sb $a2, 95($s2)
L_8012B86C: sb $a2, 96($s2)
L_8012B870: sb $a2, 97($s2)
L_8012B874: sb $a2, 98($s2)
L_8012B878: addiu $a0, $a0, 35
L_8012B87C: addiu $s2, $s2, 240
L_8012B880: addiu $v1, $v1, 1
L_8012B884: slti $v0, $v1, 2
L_8012B888: bne $v0, $zero, L_8012B838
L_8012B88C: addiu $a1, $a1, 35
L_8012B890: jal 0x80129C24
L_8012B894: nop
L_8012B898: addiu $v0, $zero, 1
L_8012B89C: lui $at, 0x8014
L_8012B8A0: sw $v0, -0x48B4($at)
L_8012B8A4: lw $ra, 28($sp)
L_8012B8A8: lw $s2, 24($sp)
L_8012B8AC: lw $s1, 20($sp)
L_8012B8B0: lw $s0, 16($sp)
L_8012B8B4: jr $ra
L_8012B8B8: addiu $sp, $sp, 32
# a0: the record. A port of which nothing is known is left alone; else its
# configuration, modes and tables are forgotten and its actuators unmapped.
        .org 0x160
func_8012B8BC:
L_8012B8BC: lbu $v0, 73($a0)
L_8012B8C0: nop
L_8012B8C4: bne $v0, $zero, L_8012B8D4
L_8012B8C8: nop
L_8012B8CC: jr $ra
L_8012B8D0: nop
L_8012B8D4: addiu $v0, $zero, 0xFF
L_8012B8D8: sb $zero, 73($a0)
L_8012B8DC: sb $zero, 70($a0)
L_8012B8E0: sh $zero, 230($a0)
L_8012B8E4: sw $zero, 20($a0)
L_8012B8E8: sw $zero, 24($a0)
L_8012B8EC: sb $zero, 227($a0)
L_8012B8F0: sb $zero, 228($a0)
L_8012B8F4: sb $zero, 233($a0)
L_8012B8F8: sb $zero, 234($a0)
L_8012B8FC: sw $zero, 0($a0)
L_8012B900: sw $zero, 4($a0)
L_8012B904: sw $zero, 8($a0)
L_8012B908: sb $v0, 93($a0)
L_8012B90C: sb $v0, 94($a0)
L_8012B910: sb $v0, 95($a0)
L_8012B914: sb $v0, 96($a0)
L_8012B918: sb $v0, 97($a0)
L_8012B91C: jr $ra
L_8012B920: sb $v0, 98($a0)
