        .set noreorder
        .set noat
        .text
# Record to port code.
        .org 0x0
func_8012BD60:
        lui $v0, 0x801B
        addiu $v0, $v0, 0x2E98
        bne $a0, $v0, 1f
        nop
        jr $ra
        li $v0, 0x10
1:      lui $v0, 0x801B
        addiu $v0, $v0, 0x2F88
        bne $a0, $v0, 2f
        nop
        jr $ra
        li $v0, 0x20
2:      jr $ra
        li $v0, 0xFF
# Port code to record.
        .org 0x38
func_8012BD98:
        lui $v0, 0x801B
        andi $a0, $a0, 0xF0
        beq $a0, $zero, 1f
        addiu $v0, $v0, 0x2E98
        jr $ra
        addiu $v0, $v0, 240
1:      jr $ra
        nop
# The late routine slots.
        .org 0x6C
func_8012BDCC:
        lui $v0, 0x8013
        addiu $v0, $v0, -0x4200
        lui $at, 0x8014
        sw $v0, -0x48D4($at)
        lui $v0, 0x8013
        addiu $v0, $v0, -0x3DD4
        lui $at, 0x8014
        sw $v0, -0x48D0($at)
        lui $v0, 0x8013
        addiu $v0, $v0, -0x4100
        lui $at, 0x8014
        jr $ra
        sw $v0, -0x48CC($at)
