# The 3D library's buffer corner and origin set-up, 0x8011341C-0x80113533,
# as translated/game/graphics/graphics_buffer_corners.cpp reads them; linked
# at 0x8011341C.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_8011341C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x801B
        lh $v0, -0x33D2($v0)
        lui $at, 0x801B
        sh $a0, -0x3470($at)
        lui $at, 0x801B
        sh $a2, -0x346E($at)
        lui $at, 0x801B
        sh $a1, -0x346C($at)
        lui $at, 0x801B
        sh $a3, -0x346A($at)
        bne $v0, $zero, L8011341C_CLEAR
        nop
        lui $at, 0x801B
        sh $a0, -0x3468($at)
        lui $at, 0x801B
        sh $a2, -0x3466($at)
        lui $at, 0x801B
        sh $a1, -0x3464($at)
        lui $at, 0x801B
        sh $a3, -0x3462($at)
        b L8011341C_APPLY
        nop
L8011341C_CLEAR:
        lui $at, 0x801B
        sh $zero, -0x3468($at)
        sh $zero, -0x3466($at)
        lui $at, 0x801B
        sh $zero, -0x3464($at)
        sh $zero, -0x3462($at)
L8011341C_APPLY:
        jal 0x80112CCC
        nop
        jal 0x80112B9C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xA0
func_801134BC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x801B
        lw $v0, -0x3350($v0)
        lui $at, 0x801B
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        sh $v0, -0x3460($at)
        lui $v0, 0x801B
        lw $v0, -0x334C($v0)
        lui $at, 0x801B
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        jal 0x80112B9C
        sh $v0, -0x345E($at)
        addiu $v0, $zero, 10
        lui $at, 0x801B
        sw $v0, -0x3340($at)
        lui $at, 0x801B
        sw $zero, -0x3344($at)
        addiu $v0, $zero, 0x3FFF
        lui $at, 0x801B
        sw $v0, -0x3348($at)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
