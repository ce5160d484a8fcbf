        .set noreorder
        .set noat
        .text
# The stage record set-up, 0x800E5C2C-0x800E5E33; linked at 0x800E5C2C.
first:
        .org 0x0
func_800E5C2C:
        addiu $v1, $zero, 1
        addiu $a0, $zero, -1
        lui $v0, 0x8018
        addiu $v0, $v0, 0x0418
L_800E5C3C:
        sh $zero, 0($v0)
        addiu $v1, $v1, -1
        bne $v1, $a0, L_800E5C3C
        addiu $v0, $v0, -2752
        lui $at, 0x8014
        sw $zero, -0x4308($at)
        lui $at, 0x8014
        sw $zero, -0x4304($at)
        lui $at, 0x8014
        sw $zero, -0x4300($at)
        jr $ra
        nop
        .org 0x40
func_800E5C6C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a1, 0x8018
        addiu $a1, $a1, -0x06A8
        lui $a2, 0x8018
        addiu $a2, $a2, 0x4288
        addu $a3, $zero, $zero
        addiu $t0, $zero, 1000
        addiu $t1, $zero, 10
        addiu $t2, $zero, 1
L_800E5C94:
        sw $zero, 8($a1)
        sw $zero, 12($a1)
        sw $zero, 16($a1)
        sh $zero, 1506($a1)
        sh $zero, 1382($a1)
        sh $zero, 1080($a1)
        sh $t0, 0($a2)
        sh $t1, 4($a2)
        sh $t1, 2($a2)
        sh $t2, 6($a2)
        lh $v0, 2190($a1)
        sll $v1, $a3, 2
        lui $at, 0x8014
        addu $at, $at, $v1
        sw $v0, -0x46F8($at)
        addiu $a3, $a3, 1
        addiu $a1, $a1, 2752
        slti $v0, $a3, 2
        bne $v0, $zero, L_800E5C94
        addiu $a2, $a2, 8
        lw $v0, 572($gp)
        nop
        blez $v0, L_800E5D54
        addu $a3, $zero, $zero
        lui $a1, 0x8014
        addiu $a1, $a1, 0x2F30
        lui $a2, 0x8018
        addiu $a2, $a2, -0x20F0
L_800E5D04:
        slti $v0, $a3, 3
        beq $v0, $zero, L_800E5D20
        nop
        addiu $v0, $zero, 1
        sw $v0, 0($a2)
        j L_800E5D2C
        sh $v0, 10($a1)
L_800E5D20:
        lh $v0, 10($a1)
        nop
        sw $v0, 0($a2)
L_800E5D2C:
        lui $at, 0x8018
        sll $v1, $a3, 2
        addu $at, $at, $v1
        sw $zero, -0x2078($at)
        lw $v0, 572($gp)
        addiu $a3, $a3, 1
        addiu $a1, $a1, 20
        slt $v0, $a3, $v0
        bne $v0, $zero, L_800E5D04
        addiu $a2, $a2, 4
L_800E5D54:
        addiu $v0, $zero, 30
        sh $v0, 788($gp)
        lui $v1, 0x8018
        addiu $v1, $v1, 0x40B8
        lui $v0, 0x8000
        sw $v0, 4($v1)
        sw $v0, 20($v1)
        sh $zero, 0($v1)
        sw $v0, 120($v1)
        sw $v0, 136($v1)
        sh $zero, 116($v1)
        sw $v0, 236($v1)
        sw $v0, 252($v1)
        sh $zero, 232($v1)
        sw $v0, 352($v1)
        sw $v0, 368($v1)
        sh $zero, 348($v1)
        jal 0x800E3570
        addiu $a0, $zero, 1
        bne $v0, $zero, L_800E5E24
        lui $v1, 0x8018
        addiu $v1, $v1, 0x40B8
        addiu $a0, $zero, -6000
        addiu $a1, $zero, 6000
        addiu $a2, $zero, 1
        addiu $a3, $zero, 2
        sw $a0, 60($v1)
        sw $a0, 68($v1)
        sw $zero, 4($v1)
        sh $a2, 0($v1)
        sw $a0, 184($v1)
        sw $a0, 292($v1)
        sw $zero, 36($v1)
        sw $a1, 176($v1)
        sw $zero, 120($v1)
        sh $a2, 116($v1)
        sw $zero, 152($v1)
        sw $a1, 300($v1)
        sw $zero, 252($v1)
        lui $v0, 0x8018
        lh $v0, -0x024A($v0)
        sh $a3, 232($v1)
        sw $zero, 268($v1)
        sw $a1, 408($v1)
        sw $a1, 416($v1)
        sw $zero, 368($v1)
        sh $a3, 348($v1)
        sw $zero, 384($v1)
        sw $v0, 64($v1)
        sw $v0, 180($v1)
        sw $v0, 296($v1)
        sw $v0, 412($v1)
L_800E5E24:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
