        .set noreorder
        .set noat
        .text
# a0: the result code. 0 leaves the port's reply pending, -9 records
# nothing, anything else runs the failure handling and finishes the queued
# command. The port is deselected and the next one started; a next port
# whose frame start declines is ended in turn with 0xFFFF. v0 = 1.
        .org 0x0
func_8012B924:
L_8012B924: addiu $sp, $sp, -40
L_8012B928: sw $s1, 20($sp)
L_8012B92C: addu $s1, $a0, $zero
L_8012B930: sw $s3, 28($sp)
L_8012B934: addiu $s3, $zero, -9
L_8012B938: sw $s2, 24($sp)
L_8012B93C: lui $s2, 0x801B
L_8012B940: addiu $s2, $s2, 0x2E98
L_8012B944: sw $ra, 32($sp)
L_8012B948: sw $s0, 16($sp)
L_8012B94C: lui $v1, 0x8014
L_8012B950: lw $v1, -0x48AC($v1)
L_8012B954: nop
L_8012B958: sll $v0, $v1, 4
L_8012B95C: subu $v0, $v0, $v1
L_8012B960: sll $v0, $v0, 4
L_8012B964: beq $s1, $s3, L_8012B998
L_8012B968: addu $s0, $s2, $v0
L_8012B96C: bne $s1, $zero, L_8012B988
L_8012B970: sll $v0, $v1, 2
L_8012B974: lui $at, 0x8014
L_8012B978: addu $at, $at, $v0
L_8012B97C: sw $zero, -0x4894($at)
L_8012B980: j L_8012B998
L_8012B984: nop
L_8012B988: jal 0x8012C150
L_8012B98C: addu $a0, $s0, $zero
L_8012B990: jal 0x8012BA18
L_8012B994: addu $a0, $s0, $zero
L_8012B998: lui $at, 0x8014
L_8012B99C: sw $zero, -0x48A8($at)
L_8012B9A0: lui $v0, 0x8014
L_8012B9A4: lw $v0, -0x4854($v0)
L_8012B9A8: nop
L_8012B9AC: sh $zero, 10($v0)
L_8012B9B0: lui $v1, 0x8014
L_8012B9B4: lw $v1, -0x48AC($v1)
L_8012B9B8: nop
L_8012B9BC: addiu $v1, $v1, 1
L_8012B9C0: lui $at, 0x8014
L_8012B9C4: sw $v1, -0x48AC($at)
L_8012B9C8: lui $v0, 0x8014
L_8012B9CC: lw $v0, -0x4898($v0)
L_8012B9D0: nop
L_8012B9D4: slt $v0, $v0, $v1
L_8012B9D8: bne $v0, $zero, L_8012B9F8
L_8012B9DC: nop
L_8012B9E0: jal 0x80129F48
L_8012B9E4: addiu $a0, $s0, 240
L_8012B9E8: bne $v0, $zero, L_8012B9F8
L_8012B9EC: nop
L_8012B9F0: b L_8012B94C
L_8012B9F4: ori $s1, $zero, 0xFFFF
L_8012B9F8: addiu $v0, $zero, 1
L_8012B9FC: lw $ra, 32($sp)
L_8012BA00: lw $s3, 28($sp)
L_8012BA04: lw $s2, 24($sp)
L_8012BA08: lw $s1, 20($sp)
L_8012BA0C: lw $s0, 16($sp)
L_8012BA10: jr $ra
L_8012BA14: addiu $sp, $sp, 40
