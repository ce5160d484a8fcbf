# The 3D library's light-matrix set-ups, 0x80112EC4-0x80112F87, as
# translated/game/graphics/graphics_light_matrix.cpp reads them; linked at
# 0x80112EC4.
        .set noreorder
        .set noat
        .text
func_80112EC4:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        sw $ra, 52($sp)
        addu $s0, $a0, $zero
        lui $v0, 0x801B
        addiu $v0, $v0, -0x3338         # light_matrix
        lw $t0, 0($v0)
        lw $t1, 4($v0)
        lw $t2, 8($v0)
        lw $t3, 12($v0)
        sw $t0, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        sw $t3, 28($sp)
        lw $t0, 16($v0)
        lw $t1, 20($v0)
        lw $t2, 24($v0)
        lw $t3, 28($v0)
        sw $t0, 32($sp)
        sw $t1, 36($sp)
        sw $t2, 40($sp)
        sw $t3, 44($sp)
        jal 0x801131BC
        nop
        addiu $a0, $sp, 16
        jal 0x8010B8EC
        addu $a1, $s0, $zero
        jal 0x80113260
        nop
        addiu $a0, $sp, 16
        jal 0x8010BC1C
        nop
        lw $s0, 48($sp)
        lw $ra, 52($sp)
        nop
        jr $ra
        addiu $sp, $sp, 64
func_80112F58:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a1, $a0, $zero
        lui $a0, 0x801B
        jal 0x8011330C
        addiu $a0, $a0, -0x3338
        jal 0x8010BC1C
        addu $a0, $v0, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
