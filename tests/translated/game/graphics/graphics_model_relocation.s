# The 3D library's model relocation, 0x8011353C-0x801135AB, as
# translated/game/graphics/graphics_model_relocation.cpp reads it; linked at
# 0x8011353C.
        .set noreorder
        .set noat
        .text
func_8011353C:
        lw $v0, 0($a0)
        nop
        andi $v1, $v0, 1
        bne $v1, $zero, 2f
        ori $v0, $v0, 1
        sw $v0, 0($a0)
        lw $t0, 4($a0)
        addiu $t1, $a0, 8
        addu $t2, $zero, $zero
        blez $t0, 2f
        addu $a1, $t1, $zero
1:      lw $v0, 0($a1)
        nop
        addu $v0, $v0, $t1
        sw $v0, 0($a1)
        lw $v0, 16($a1)
        nop
        addu $v0, $v0, $t1
        sw $v0, 16($a1)
        lw $v0, 8($a1)
        addiu $t2, $t2, 1
        addu $v0, $v0, $t1
        sw $v0, 8($a1)
        slt $at, $t2, $t0
        bne $at, $zero, 1b
        addiu $a1, $a1, 28
2:      jr $ra
        nop
