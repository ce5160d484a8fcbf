        .set noreorder
        .set noat
        .text
# The screen set-up, 0x800E35A8-0x800E387F; linked at 0x800E35A8.
first:
        .org 0x0
func_800E35A8:
        addiu $sp, $sp, -56
        sw $s6, 48($sp)
        addu $s6, $a0, $zero
        sw $s4, 40($sp)
        addiu $s4, $zero, 1
        sw $ra, 52($sp)
        sw $s5, 44($sp)
        sw $s3, 36($sp)
        sw $s2, 32($sp)
        sw $s1, 28($sp)
        beq $s6, $s4, L_800E36E4
        sw $s0, 24($sp)
        slti $v0, $s6, 2
        beq $v0, $zero, L_800E3858
        nop
        bne $s6, $zero, L_800E3858
        nop
        addiu $v0, $zero, 2
        sw $v0, 712($gp)
        addiu $v0, $zero, 5000
        sw $v0, 704($gp)
        addiu $v0, $zero, 1000
        sw $v0, 600($gp)
        addiu $v0, $zero, 500
        sw $v0, 604($gp)
        addiu $v0, $zero, 400
        sw $v0, 688($gp)
        lui $s0, 0x8014
        addiu $s0, $s0, 0x3188
        lui $s1, 0x8016
        addiu $s1, $s1, 0x03FC
        addiu $s2, $zero, 320
        addiu $s3, $zero, 240
        sw $s3, 16($sp)
        lui $a0, 0x8014
        addiu $a0, $a0, 0x319C
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x8012143C
        addu $a3, $s2, $zero
        sw $s3, 16($sp)
        lui $a0, 0x8016
        addiu $a0, $a0, 0x0410
        addu $a1, $zero, $zero
        addu $a2, $s3, $zero
        addu $a3, $s2, $zero
        jal 0x8012143C
        addiu $s5, $zero, 160
        sw $s3, 16($sp)
        addu $a0, $s0, $zero
        addu $a1, $zero, $zero
        addu $a2, $s3, $zero
        addu $a3, $s2, $zero
        jal 0x801214F0
        nop
        sw $s3, 16($sp)
        addu $a0, $s1, $zero
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        addu $a3, $s2, $zero
        jal 0x801214F0
        nop
        addiu $v0, $zero, 120
        sh $v0, 30($s0)
        sh $s5, 28($s0)
        sh $s5, 28($s1)
        addiu $v0, $zero, 360
        sh $v0, 30($s1)
        addiu $v0, $zero, 1
        sb $v0, 44($s1)
        sb $v0, 44($s0)
        sb $zero, 45($s0)
        sb $zero, 46($s0)
        sb $zero, 47($s0)
        sb $zero, 45($s1)
        sb $zero, 46($s1)
        sb $zero, 47($s1)
        j L_800E3858
        nop
L_800E36E4:
        addiu $v0, $zero, 2
        sw $v0, 712($gp)
        addiu $v0, $zero, 5000
        sw $v0, 704($gp)
        addiu $v0, $zero, 1000
        sw $v0, 600($gp)
        addiu $v0, $zero, 500
        sw $v0, 604($gp)
        addiu $v0, $zero, 250
        sw $v0, 688($gp)
        lui $s0, 0x8014
        addiu $s0, $s0, 0x3188
        lui $v0, 0x0001
        ori $v0, $v0, 0xD274
        addu $s1, $s0, $v0
        addiu $s2, $zero, 320
        addiu $s3, $zero, 240
        addiu $s5, $zero, 160
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        lui $a0, 0x8014
        addiu $a0, $a0, 0x3188
        addu $a1, $zero, $zero
        addu $a2, $s3, $zero
        jal 0x801214F0
        addu $a3, $s2, $zero
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        addiu $a0, $s0, 20
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x8012143C
        addu $a3, $s5, $zero
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        addiu $a0, $s0, 112
        addu $a1, $s5, $zero
        addu $a2, $zero, $zero
        jal 0x8012143C
        addu $a3, $s5, $zero
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        addu $a0, $s1, $zero
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x801214F0
        addu $a3, $s2, $zero
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        lui $a0, 0x8016
        addiu $a0, $a0, 0x0410
        addu $a1, $zero, $zero
        addu $a2, $s3, $zero
        jal 0x8012143C
        addu $a3, $s5, $zero
        addiu $v0, $zero, 240
        sw $v0, 16($sp)
        lui $a0, 0x8016
        addiu $a0, $a0, 0x046C
        addu $a1, $s5, $zero
        addu $a2, $s3, $zero
        jal 0x8012143C
        addu $a3, $s5, $zero
        addiu $v0, $zero, 120
        sh $v0, 30($s0)
        addiu $v0, $zero, 120
        sh $v0, 122($s0)
        addiu $v0, $zero, 80
        sh $v0, 28($s0)
        addiu $v1, $zero, 240
        sh $v1, 120($s0)
        sh $v0, 28($s1)
        addiu $v0, $zero, 360
        sh $v0, 30($s1)
        sh $v1, 120($s1)
        sh $v0, 122($s1)
        addiu $v0, $zero, 1
        sb $v0, 44($s1)
        sb $v0, 44($s0)
        sb $v0, 136($s1)
        sb $v0, 136($s0)
        sb $zero, 45($s0)
        sb $zero, 46($s0)
        sb $zero, 47($s0)
        sb $zero, 45($s1)
        sb $zero, 46($s1)
        sb $zero, 47($s1)
        sb $zero, 137($s0)
        sb $zero, 138($s0)
        sb $zero, 139($s0)
        sb $zero, 137($s1)
        sb $zero, 138($s1)
        sb $zero, 139($s1)
L_800E3858:
        lw $ra, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
