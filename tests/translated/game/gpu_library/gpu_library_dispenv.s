        .set noreorder
        .set noat
        .text
# The last display environment applied, copied out.
        .org 0x0
func_80123050:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        move $s0, $a0
        sw $ra, 20($sp)
        lui $a1, 0x8014
        addiu $a1, $a1, -23160
        jal 0x8012829C
        li $a2, 20
L_80123070:
        move $v0, $s0
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# The interlace field bit of the GPU status.
        .org 0x34
func_80123084:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 56($v0)
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jalr $v0
        nop
L_801230A4:
        lw $ra, 16($sp)
        srl $v0, $v0, 31
        jr $ra
        addiu $sp, $sp, 24
