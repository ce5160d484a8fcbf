        .set noreorder
        .set noat
        .text
        .org 0x0
# The settling delay: 60 passes over two stack words, 972 instructions.
func_800FFFC4:
        addiu $sp, $sp, -8
        addiu $v0, $zero, 13
        sw $v0, 4($sp)
        j b_80100004
        sw $zero, 0($sp)
b_800FFFD8:   # product times 13, counter plus 1
        lw $v0, 4($sp)
        nop
        sll $v1, $v0, 1
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        addu $v1, $v1, $v0
        sw $v1, 4($sp)
        lw $v0, 0($sp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 0($sp)
b_80100004:
        lw $v0, 0($sp)
        nop
        slti $v0, $v0, 60
        bne $v0, $zero, b_800FFFD8
        nop
b_80100018:
        jr $ra
        addiu $sp, $sp, 8
