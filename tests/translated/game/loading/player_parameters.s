        .set noreorder
        .set noat
        .text
# The player parameter set-up, 0x800F813C-0x800F857B; linked at 0x800F813C.
func_800F813C:
        addu $a2, $a0, $zero
func_800F8140:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x1934
        lui $v0, 0x8018
        lw $v0, 0x487C($v0)
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        sw $ra, 20($sp)
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F816C:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F818C
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F816C
        nop
L_800F818C:
        lw $v0, 4($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
func_800F81A0:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $ra, 40($sp)
        lw $v0, 0xB4($gp)
        nop
        addiu $v0, $v0, 3
        addiu $v1, $zero, -4
        and $s0, $v0, $v1
        jal 0x800F813C
        addu $a0, $s0, $zero
        addu $s5, $v0, $zero
        lh $v0, 0x290($gp)
        addu $s1, $zero, $zero
        blez $v0, L_800F8388
        lui $s2, 0x8018
        addiu $s2, $s2, -0x06A8
L_800F81F4:
        addiu $a0, $s2, 36
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 44
        addiu $a0, $s2, 80
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 44
        lw $v0, 32($s2)
        nop
        sltiu $v1, $v0, 94
        beq $v1, $zero, L_800F8244
        sll $a1, $v0, 2
        sll $v1, $v0, 5
        addu $a1, $a1, $v1
        sll $v1, $v0, 3
        addu $a1, $a1, $v1
        addu $a1, $s0, $a1
        jal 0x800F83FC
        addiu $a0, $s2, 36
L_800F8244:
        lw $v0, 20($s2)
        lw $v1, 24($s2)
        lw $a0, 28($s2)
        sll $v0, $v0, 8
        sll $v1, $v1, 4
        or $v0, $v0, $v1
        andi $a0, $a0, 1
        or $s3, $v0, $a0
        addiu $s4, $s0, 4136
        addiu $a3, $zero, 94
        addiu $t0, $zero, -2
L_800F8270:
        lw $v0, 0($s4)
        nop
        beq $v0, $t0, L_800F82A8
        nop
        beq $v0, $s3, L_800F829C
        addiu $a3, $a3, 1
        slti $v1, $a3, 256
        bne $v1, $zero, L_800F8270
        addiu $s4, $s4, 44
        j L_800F82A8
        nop
L_800F829C:
        addiu $a0, $s2, 36
        jal 0x800F83FC
        addu $a1, $s4, $zero
L_800F82A8:
        lh $v0, 0x290($gp)
        addiu $s1, $s1, 1
        slt $v0, $s1, $v0
        bne $v0, $zero, L_800F81F4
        addiu $s2, $s2, 2752
        lh $v0, 0x290($gp)
        addu $s1, $zero, $zero
        blez $v0, L_800F8388
        lui $s2, 0x8018
        addiu $s2, $s2, -0x06A8
L_800F82D0:
        lh $v0, 1198($s2)
        nop
        bgez $v0, L_800F82E4
        nop
        sltiu $v0, $s1, 1
L_800F82E4:
        addiu $v1, $zero, 2752
        mult $v0, $v1
        lui $a0, 0x8018
        addiu $a0, $a0, -0x06A8
        mflo $v1
        addu $s3, $a0, $v1
        lw $v0, 76($s2)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, L_800F8320
        nop
        lh $v0, 46($s3)
        nop
        sra $v0, $v0, 1
        sh $v0, 46($s3)
L_800F8320:
        lw $v0, 76($s2)
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, L_800F8344
        nop
        lhu $v0, 46($s3)
        nop
        sll $v0, $v0, 1
        sh $v0, 46($s3)
L_800F8344:
        lh $v0, 46($s2)
        nop
        slti $v0, $v0, 8193
        bne $v0, $zero, L_800F835C
        addiu $v0, $zero, 8192
        sh $v0, 46($s2)
L_800F835C:
        lh $v1, 46($s3)
        nop
        slti $v1, $v1, 8193
        bne $v1, $zero, L_800F8374
        nop
        sh $v0, 46($s3)
L_800F8374:
        lh $v0, 0x290($gp)
        addiu $s1, $s1, 1
        slt $v0, $s1, $v0
        bne $v0, $zero, L_800F82D0
        addiu $s2, $s2, 2752
L_800F8388:
        addu $v0, $s5, $zero
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org 0x2C0
func_800F83FC:
        lhu $v0, 4($a0)
        lhu $v1, 4($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 4($a0)
        lhu $v0, 6($a0)
        lhu $v1, 6($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 6($a0)
        lhu $v0, 8($a0)
        lhu $v1, 8($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 8($a0)
        lhu $v0, 10($a0)
        lhu $v1, 10($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 10($a0)
        lhu $v0, 12($a0)
        lhu $v1, 12($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 12($a0)
        lhu $v0, 14($a0)
        lhu $v1, 14($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 14($a0)
        lhu $v0, 16($a0)
        lhu $v1, 16($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 16($a0)
        lhu $v0, 18($a0)
        lhu $v1, 18($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 18($a0)
        lhu $v0, 20($a0)
        lhu $v1, 20($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 20($a0)
        lhu $v0, 22($a0)
        lhu $v1, 22($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 22($a0)
        lhu $v0, 24($a0)
        lhu $v1, 24($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 24($a0)
        lhu $v0, 26($a0)
        lhu $v1, 26($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 26($a0)
        lhu $v0, 28($a0)
        lhu $v1, 28($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 28($a0)
        lhu $v0, 30($a0)
        lhu $v1, 30($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 30($a0)
        lhu $v0, 32($a0)
        lhu $v1, 32($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 32($a0)
        lhu $v0, 34($a0)
        lhu $v1, 34($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 34($a0)
        lhu $v0, 36($a0)
        lhu $v1, 36($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 36($a0)
        lhu $v0, 38($a0)
        lhu $v1, 38($a1)
        nop
        addu $v0, $v0, $v1
        sh $v0, 38($a0)
        lw $v0, 40($a0)
        lw $v1, 40($a1)
        nop
        or $v0, $v0, $v1
        jr $ra
        sw $v0, 40($a0)
