# The 3D library's GTE start-up and handler patch, 0x80113E6C-0x8011402B,
# as translated/game/graphics/graphics_gte_setup.cpp reads them; linked at
# 0x80113E6C.
        .set noreorder
        .set noat
        .text
func_80113E6C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80113EC4
        nop
        addu $a0, $zero, $zero
        addu $a1, $zero, $zero
        jal 0x8010BDAC
        addu $a2, $zero, $zero
        addu $a0, $zero, $zero
        jal 0x80112CAC
        addu $a1, $zero, $zero
        lui $at, 0x801B
        sh $zero, -0x33E2($at)
        lui $at, 0x801B
        sh $zero, -0x33E4($at)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .word 0                 # the word between the routines
func_80113EBC:
        addiu $t1, $t0, 0x7350
        divu $zero, $v0, $v1
func_80113EC4:
        lui $at, 0x8014
        sw $ra, -0x6814($at)
        jal 0x80113F4C
        nop
        lui $at, 0x8014
        lw $ra, -0x6814($at)
        nop
        mfc0 $v0, $12
        nop
        lui $v1, 0x4000
        or $v0, $v0, $v1
        mtc0 $v0, $12
        nop
        nop
        addiu $v0, $zero, 341
        ctc2 $v0, $29
        addiu $v0, $zero, 256
        ctc2 $v0, $30
        addiu $v0, $zero, 1000
        ctc2 $v0, $26
        addiu $v0, $zero, -4194
        ctc2 $v0, $27
        lui $v0, 0x0140
        ctc2 $v0, $28
        ctc2 $zero, $24
        ctc2 $zero, $25
        nop
        nop
        nop
        nop
        jr $ra
        nop
        .word 0, 0              # the words between the routines
func_80113F4C:
        lui $at, 0x801B
        sw $ra, -0x32F8($at)
        jal 0x80128CEC
        nop
        addiu $t0, $zero, 0xB0
        jalr $ra, $t0
        addiu $t1, $zero, 0x56
        lw $t0, 24($v0)
        lui $t1, 0x8011
        addiu $t1, $t1, 0x3FF8
        addiu $t0, $t0, 40
        addiu $t2, $zero, 6
1:      lw $t3, 0($t1)
        lw $t4, 0($t0)
        addiu $t1, $t1, 4
        bne $t3, $t4, 2f
        addiu $t0, $t0, 4
        addiu $t2, $t2, -1
        bne $t2, $zero, 1b
        nop
        lui $t1, 0x8011
        addiu $t1, $t1, 0x4010
        lw $t3, 0($t1)
        lw $t4, 4($t1)
        sw $t3, -24($t0)
        lw $t3, 8($t1)
        sw $t4, -20($t0)
        lw $t4, 12($t1)
        sw $t3, -16($t0)
        lw $t3, 16($t1)
        sw $t4, -12($t0)
        lw $t4, 20($t1)
        sw $t3, -8($t0)
        sw $t4, -4($t0)
2:      jal 0x80128C0C
        nop
        jal 0x80128CFC
        nop
        lui $at, 0x801B
        lw $ra, -0x32F8($at)
        nop
        jr $ra
        nop
func_80113FF8:
        sw $at, 4($k0)
        sw $v0, 8($k0)
        sw $v1, 12($k0)
        sw $ra, 124($k0)
        mfc0 $v1, $14
        nop
        sw $at, 4($k0)
        sw $v0, 8($k0)
        mfc0 $v0, $13
        sw $v1, 12($k0)
        mfc0 $v1, $14
        sw $ra, 124($k0)
        nop
