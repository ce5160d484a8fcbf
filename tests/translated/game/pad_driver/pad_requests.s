        .set noreorder
        .set noat
        .text
# The game's output bytes for a port: address and count.
        .org 0x0
func_8012A80C:
L_8012A80C: sw $a1, 40($a0)
L_8012A810: jr $ra
L_8012A814: sb $a2, 52($a0)
# Any command with the caller's parameter bytes.
        .org 0xC
func_8012A818:
L_8012A818: sb $a1, 54($a0)
L_8012A81C: sw $a2, 44($a0)
L_8012A820: jr $ra
L_8012A824: sb $a3, 53($a0)
# Detection: state 2 asks for the controller's information, 3 for the
# current mode's ID, 4 for the list at step_index; other states queue
# nothing.
        .org 0x1C
func_8012A828:
L_8012A828: addiu $sp, $sp, -24
L_8012A82C: sw $ra, 16($sp)
L_8012A830: lbu $v1, 70($a0)
L_8012A834: addiu $v0, $zero, 3
L_8012A838: beq $v1, $v0, L_8012A87C
L_8012A83C: sltiu $v0, $v1, 4
L_8012A840: beq $v0, $zero, L_8012A858
L_8012A844: addiu $v0, $zero, 2
L_8012A848: beq $v1, $v0, L_8012A86C
L_8012A84C: nop 
L_8012A850: j L_8012A89C
L_8012A854: nop 
L_8012A858: addiu $v0, $zero, 4
L_8012A85C: bne $v1, $v0, L_8012A89C
L_8012A860: nop 
L_8012A864: j L_8012A890
L_8012A868: nop 
L_8012A86C: jal 0x8012B0D8
L_8012A870: nop 
L_8012A874: j L_8012A89C
L_8012A878: nop 
L_8012A87C: lbu $a1, 228($a0)
L_8012A880: jal 0x8012B0EC
L_8012A884: nop 
L_8012A888: j L_8012A89C
L_8012A88C: nop 
L_8012A890: lbu $a1, 71($a0)
L_8012A894: jal 0x8012B12C
L_8012A898: nop 
L_8012A89C: lw $ra, 16($sp)
L_8012A8A0: nop 
L_8012A8A4: jr $ra
L_8012A8A8: addiu $sp, $sp, 24
