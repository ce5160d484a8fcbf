# Rebuilt guest code of the routines of translated/game/palettes/palette_animation.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800E605C:
T800E605C:
        addiu $sp, $sp, -48
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $ra, 40($sp)
        lui $s0, 0x8014
        lw $v0, -0x4578($s0)
        lui $v1, 0x8014
        lhu $v1, -0x45B6($v1)
        addiu $v0, $v0, 1
        sw $v0, -0x4578($s0)
        addiu $v1, $v1, -2
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        sltiu $v0, $v1, 13
        beq $v0, $zero, T800E6708
        sll $v1, $v1, 2
T800E60A4:
        lui $s1, 0x8018
        addiu $s2, $zero, 480
        lui $at, 0x800E
        addu $at, $at, $v1
        lw $v0, 0x1C44($at)
        addiu $s3, $zero, 16
        jr $v0
        nop
T800E60C4:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 31
        bne $v0, $zero, T800E6708
        nop
T800E60D8:
        addiu $a0, $s1, -0x1C40
        lhu $t0, 10($a0)
        addiu $t1, $zero, 4
        addiu $a1, $a0, 8
T800E60E8:
        lhu $v0, 0($a1)
        addiu $t1, $t1, -1
        sh $v0, 2($a1)
        bgtz $t1, T800E60E8
        addiu $a1, $a1, -2
T800E60FC:
        sh $t0, 2($a0)
        sh $zero, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C40
T800E6120:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 31
        bne $v0, $zero, T800E6708
        nop
T800E6134:
        addiu $a0, $s1, -0x1C20
        lhu $t0, 10($a0)
        addiu $t1, $zero, 4
        addiu $a1, $a0, 8
T800E6144:
        lhu $v0, 0($a1)
        addiu $t1, $t1, -1
        sh $v0, 2($a1)
        bgtz $t1, T800E6144
        addiu $a1, $a1, -2
T800E6158:
        sh $t0, 2($a0)
        addiu $v0, $zero, 64
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C20
T800E6180:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 31
        bne $v0, $zero, T800E6708
        nop
T800E6194:
        addiu $a0, $s1, -0x1C00
        lhu $t0, 22($a0)
        addiu $t1, $zero, 4
        addiu $a1, $a0, 20
T800E61A4:
        lhu $v0, 0($a1)
        addiu $t1, $t1, -1
        sh $v0, 2($a1)
        bgtz $t1, T800E61A4
        addiu $a1, $a1, -2
T800E61B8:
        sh $t0, 14($a0)
        addiu $v0, $zero, 80
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        j T800E6700
        addiu $a1, $s1, -0x1C00
T800E61E0:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
T800E6270:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 7
        bne $v0, $zero, T800E6708
        addiu $a0, $s1, -0x1C40
T800E6284:
        lhu $t0, 30($a0)
        lhu $t1, 8($a0)
        lhu $t2, 6($a0)
        lhu $t3, 4($a0)
        lhu $t4, 2($a0)
        sh $t1, 30($a0)
        sh $t2, 8($a0)
        sh $t3, 6($a0)
        sh $t4, 4($a0)
        sh $t0, 2($a0)
        lhu $t0, 20($a0)
        lhu $t1, 18($a0)
        lhu $t2, 16($a0)
        lhu $t3, 14($a0)
        lhu $t4, 12($a0)
        sh $t1, 20($a0)
        sh $t2, 18($a0)
        sh $t3, 16($a0)
        sh $t4, 14($a0)
        sh $t0, 12($a0)
        addiu $v0, $zero, 64
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        j T800E6700
        addiu $a1, $s1, -0x1C40
T800E62F8:
        nop
        nop
        nop
T800E6304:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 31
        bne $v0, $zero, T800E63E8
        nop
T800E6318:
        lw $v0, -0x1C50($s1)
        nop
        addiu $v0, $v0, 1
        slti $v1, $v0, 6
        bne $v1, $zero, T800E6334
        nop
T800E6330:
        addu $v0, $zero, $zero
T800E6334:
        sw $v0, -0x1C50($s1)
        lw $v1, -0x1C50($s1)
        nop
        sltiu $v0, $v1, 6
        beq $v0, $zero, T800E63C4
        sll $v1, $v1, 2
T800E634C:
        lui $at, 0x800E
        addu $at, $at, $v1
        lw $v0, 0x1C7C($at)
        nop
        jr $v0
        addiu $a0, $s1, -0x1C40
T800E6364:
        nop
        nop
T800E636C:
        addiu $v0, $zero, 0x2953
        sh $v0, 2($a0)
        addiu $v0, $zero, 0x295C
        sh $v0, 4($a0)
        j T800E63C4
        nop
T800E6384:
        addiu $v0, $zero, 0x3570
        sh $v0, 2($a0)
        addiu $v0, $zero, 0x4195
        sh $v0, 4($a0)
        j T800E63C4
        nop
T800E639C:
        addiu $v0, $zero, 0x498D
        sh $v0, 2($a0)
        addiu $v0, $zero, 0x5DAF
        sh $v0, 4($a0)
        j T800E63C4
        nop
T800E63B4:
        addiu $v0, $zero, 0x55CA
        sh $v0, 2($a0)
        addiu $v0, $zero, 0x75E9
        sh $v0, 4($a0)
T800E63C4:
        addiu $v0, $zero, 64
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C40
T800E63E8:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 1
        bne $v0, $zero, T800E6708
        nop
T800E63FC:
        lw $v0, -0x1C4C($s1)
        nop
        addiu $v0, $v0, 1
        slti $v1, $v0, 8
        bne $v1, $zero, T800E6418
        nop
T800E6414:
        addu $v0, $zero, $zero
T800E6418:
        sw $v0, -0x1C4C($s1)
        lw $v1, -0x1C4C($s1)
        nop
        sltiu $v0, $v1, 8
        beq $v0, $zero, T800E650C
        sll $v1, $v1, 2
T800E6430:
        lui $at, 0x800E
        addu $at, $at, $v1
        lw $v0, 0x1C94($at)
        nop
        jr $v0
        addiu $a0, $s1, -0x1C20
T800E6448:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
T800E6468:
        sh $zero, 22($a0)
        addiu $v0, $zero, 0x77E0
        sh $v0, 24($a0)
        addiu $v0, $zero, 0x73F1
        sh $v0, 26($a0)
        addiu $v0, $zero, 0x73FA
        sh $v0, 28($a0)
        addiu $v0, $zero, 0x77FD
        sh $v0, 30($a0)
        j T800E650C
        nop
T800E6494:
        nop
T800E6498:
        sh $zero, 22($a0)
        addiu $v0, $zero, 0x73F1
        sh $v0, 24($a0)
        addiu $v0, $zero, 0x73FA
        sh $v0, 26($a0)
        addiu $v0, $zero, 0x77FD
        sh $v0, 28($a0)
        j T800E650C
        sh $zero, 30($a0)
T800E64BC:
        nop
T800E64C0:
        sh $zero, 22($a0)
        addiu $v0, $zero, 0x73FA
        sh $v0, 24($a0)
        addiu $v0, $zero, 0x77FD
        sh $v0, 26($a0)
        sh $zero, 28($a0)
        j T800E650C
        sh $zero, 30($a0)
T800E64E0:
        addiu $v0, $zero, 0x77FD
        sh $zero, 22($a0)
        sh $v0, 24($a0)
        sh $zero, 26($a0)
        j T800E6508
        sh $zero, 28($a0)
T800E64F8:
        sh $zero, 22($a0)
        sh $zero, 24($a0)
        sh $zero, 26($a0)
        sh $zero, 28($a0)
T800E6508:
        sh $zero, 30($a0)
T800E650C:
        addiu $v0, $zero, 144
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        j T800E6700
        addiu $a1, $s1, -0x1C20
T800E6530:
        nop
        nop
        nop
        nop
        nop
T800E6544:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 7
        bne $v0, $zero, T800E6708
        addiu $a0, $s1, -0x1C40
T800E6558:
        lhu $t0, 30($a0)
        lhu $t1, 8($a0)
        lhu $t2, 6($a0)
        lhu $t3, 4($a0)
        lhu $t4, 2($a0)
        sh $t1, 30($a0)
        sh $t2, 8($a0)
        sh $t3, 6($a0)
        sh $t4, 4($a0)
        sh $t0, 2($a0)
        sh $zero, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C40
T800E65A0:
        addiu $a0, $s1, -0x1C20
        lhu $t0, 10($a0)
        lhu $t1, 8($a0)
        lhu $t2, 4($a0)
        lhu $t3, 2($a0)
        sh $t1, 10($a0)
        sh $t2, 8($a0)
        sh $t3, 4($a0)
        sh $t0, 2($a0)
        sh $s3, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        j T800E6700
        addiu $a1, $s1, -0x1C20
T800E65E4:
        nop
        nop
T800E65EC:
        lw $v0, -0x4578($s0)
        nop
        andi $v0, $v0, 7
        bne $v0, $zero, T800E6708
        addiu $a0, $s1, -0x1C40
T800E6600:
        lhu $t0, 20($a0)
        lhu $t1, 16($a0)
        lhu $t2, 14($a0)
        lhu $t3, 12($a0)
        lhu $t4, 10($a0)
        lhu $t5, 8($a0)
        sh $t1, 20($a0)
        sh $t2, 16($a0)
        sh $t3, 14($a0)
        sh $t4, 12($a0)
        sh $t5, 10($a0)
        sh $t0, 8($a0)
        addiu $v0, $zero, 96
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C40
T800E6654:
        addiu $a0, $s1, -0x1C20
        lhu $t0, 20($a0)
        lhu $t1, 16($a0)
        lhu $t2, 14($a0)
        lhu $t3, 12($a0)
        lhu $t4, 10($a0)
        lhu $t5, 8($a0)
        sh $t1, 20($a0)
        sh $t2, 16($a0)
        sh $t3, 14($a0)
        sh $t4, 12($a0)
        sh $t5, 10($a0)
        sh $t0, 8($a0)
        addiu $v0, $zero, 112
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        jal 0x801225D4
        addiu $a1, $s1, -0x1C20
T800E66AC:
        addiu $a0, $s1, -0x1C00
        lhu $t0, 20($a0)
        lhu $t1, 16($a0)
        lhu $t2, 14($a0)
        lhu $t3, 12($a0)
        lhu $t4, 10($a0)
        lhu $t5, 8($a0)
        sh $t1, 20($a0)
        sh $t2, 16($a0)
        sh $t3, 14($a0)
        sh $t4, 12($a0)
        sh $t5, 10($a0)
        sh $t0, 8($a0)
        addiu $v0, $zero, 64
        sh $v0, 16($sp)
        sh $s2, 18($sp)
        sh $s3, 20($sp)
        addiu $v0, $zero, 1
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        addiu $a1, $s1, -0x1C00
T800E6700:
        jal 0x801225D4
        nop
T800E6708:
        lw $ra, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
