        .set noreorder
        .set noat
        .text
# The camera set-up and update, 0x800E3E98-0x800E4053; linked at 0x800E3E98.
first:
        .org 0x0
func_800E3E98:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8014
        addiu $s0, $s0, -0x05C8
        addu $a0, $zero, $zero
        sw $ra, 20($sp)
        jal 0x80112DFC
        addu $a1, $s0, $zero
        lui $at, 0x8018
        sw $s0, 0x43C0($at)
        addiu $v0, $zero, -2000
        lui $at, 0x8014
        sh $zero, -0x4718($at)
        lui $at, 0x8014
        sh $zero, -0x4716($at)
        lui $at, 0x8014
        sh $v0, -0x4714($at)
        lui $at, 0x8014
        sh $zero, -0x4728($at)
        lui $at, 0x8014
        sh $zero, -0x4726($at)
        lui $at, 0x8014
        sh $zero, -0x4724($at)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x6C
func_800E3F04:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        lui $s1, 0x801B
        addiu $s1, $s1, -0x32C8
        sw $s0, 16($sp)
        lui $s0, 0x8018
        addiu $s0, $s0, 0x43A0
        sw $ra, 24($sp)
        lw $v0, 0($s1)
        lw $v1, 4($s1)
        lw $a0, 8($s1)
        lw $a1, 12($s1)
        sw $v0, 0($s0)
        sw $v1, 4($s0)
        sw $a0, 8($s0)
        sw $a1, 12($s0)
        lw $v0, 16($s1)
        lw $v1, 20($s1)
        lw $a0, 24($s1)
        lw $a1, 28($s1)
        sw $v0, 16($s0)
        sw $v1, 20($s0)
        sw $a0, 24($s0)
        sw $a1, 28($s0)
        lui $a1, 0x8014
        addiu $a1, $a1, -0x42B8
        lw $v0, 0($s1)
        lw $v1, 4($s1)
        lw $a0, 8($s1)
        lw $a2, 12($s1)
        sw $v0, 0($a1)
        sw $v1, 4($a1)
        sw $a0, 8($a1)
        sw $a2, 12($a1)
        lw $v0, 16($s1)
        lw $v1, 20($s1)
        lw $a0, 24($s1)
        lw $a2, 28($s1)
        sw $v0, 16($a1)
        sw $v1, 20($a1)
        sw $a0, 24($a1)
        sw $a2, 28($a1)
        lui $a0, 0x8014
        jal 0x8010C22C
        addiu $a0, $a0, -0x4728
        lui $v0, 0x8014
        lh $v0, -0x4718($v0)
        lui $v1, 0x8014
        lh $v1, -0x4716($v1)
        lui $a2, 0x8014
        lh $a2, -0x4714($a2)
        lui $a1, 0x8014
        addiu $a1, $a1, -0x42B8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x05C4
        lw $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 8($a1)
        lw $t3, 12($a1)
        sw $t0, 0($a0)
        sw $t1, 4($a0)
        sw $t2, 8($a0)
        sw $t3, 12($a0)
        lw $t0, 16($a1)
        lw $t1, 20($a1)
        lw $t2, 24($a1)
        lw $t3, 28($a1)
        sw $t0, 16($a0)
        sw $t1, 20($a0)
        sw $t2, 24($a0)
        sw $t3, 28($a0)
        lui $at, 0x8014
        sw $zero, -0x05C8($at)
        sw $v0, -0x05B0($at)
        sw $v1, -0x05AC($at)
        sw $a2, -0x05A8($at)
        nop
        jal 0x8011479C
        addu $a0, $s0, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
