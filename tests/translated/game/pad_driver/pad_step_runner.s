        .set noreorder
        .set noat
        .text
# The step index is advanced before the step runs; a negative result ends
# the port with it, a handshake that times out with -3; the runner stays
# on the last step.
        .org 0x0
func_8012A27C:
L_8012A27C: addiu $sp, $sp, -24
L_8012A280: sw $ra, 16($sp)
L_8012A284: lui $v1, 0x8014
L_8012A288: lw $v1, -0x48A8($v1)
L_8012A28C: lui $at, 0x8014
L_8012A290: addiu $v0, $v1, 1
L_8012A294: sw $v0, -0x48A8($at)
L_8012A298: sll $v1, $v1, 2
L_8012A29C: addu $at, $at, $v1
L_8012A2A0: lw $v0, -0x4868($at)
L_8012A2A4: nop 
L_8012A2A8: jalr $ra, $v0
L_8012A2AC: nop 
L_8012A2B0: bltz $v0, L_8012A320
L_8012A2B4: nop 
L_8012A2B8: lui $v0, 0x8014
L_8012A2BC: lw $v0, -0x48A8($v0)
L_8012A2C0: nop 
L_8012A2C4: beq $v0, $zero, L_8012A2FC
L_8012A2C8: nop 
L_8012A2CC: addiu $a0, $zero, 60
L_8012A2D0: jal 0x8012C25C
L_8012A2D4: nop 
L_8012A2D8: jal 0x8012A754
L_8012A2DC: nop 
L_8012A2E0: bne $v0, $zero, L_8012A2FC
L_8012A2E4: nop 
L_8012A2E8: lui $v0, 0x8014
L_8012A2EC: lw $v0, -0x48EC($v0)
L_8012A2F0: addiu $a0, $zero, -3
L_8012A2F4: jalr $ra, $v0
L_8012A2F8: nop 
L_8012A2FC: lui $v1, 0x8014
L_8012A300: lw $v1, -0x48A8($v1)
L_8012A304: nop 
L_8012A308: slti $v0, $v1, 5
L_8012A30C: bne $v0, $zero, L_8012A334
L_8012A310: addiu $v0, $v1, -1
L_8012A314: lui $at, 0x8014
L_8012A318: j L_8012A334
L_8012A31C: sw $v0, -0x48A8($at)
L_8012A320: lui $v1, 0x8014
L_8012A324: lw $v1, -0x48EC($v1)
L_8012A328: nop 
L_8012A32C: jalr $ra, $v1
L_8012A330: addu $a0, $v0, $zero
L_8012A334: lw $ra, 16($sp)
L_8012A338: nop 
L_8012A33C: jr $ra
L_8012A340: addiu $sp, $sp, 24
