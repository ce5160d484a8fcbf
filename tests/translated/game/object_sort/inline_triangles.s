# The guest code of the object-sort triangle renderers with inline vertices,
# 0x8011528C-0x8011567B, as translated/game/object_sort/inline_triangles.cpp
# reads it; linked at 0x8011528C.
        .set noreorder
        .set noat
        .text
first:
L8011528C:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
        lwc2 $0, 40($a0)
        lwc2 $1, 44($a0)
        lwc2 $2, 48($a0)
        lwc2 $3, 52($a0)
        lwc2 $4, 56($a0)
        lwc2 $5, 60($a0)
        li $t2, 14
        subu $t2, $t2, $a2
        addiu $t3, $a0, -64
        beq $a3, $zero, L801152C8
        nop
        addiu $t3, $t3, 20
L801152C8:
        cop2 0x280030      # RTPT
        addiu $a0, $a0, 64
        addiu $t3, $t3, 64
        lwc2 $0, 40($a0)
        lwc2 $1, 44($a0)
        lwc2 $2, 48($a0)
        lwc2 $3, 52($a0)
        lwc2 $4, 56($a0)
        lwc2 $5, 60($a0)
        cfc2 $t4, $31
        nop
        lui $at, 0x6
        and $t4, $t4, $at
        bne $t4, $zero, L80115368
        nop
L80115304:
        bne $t1, $zero, L80115320
        nop
L8011530C:
        cop2 0x1400006      # NCLIP
        mfc2 $t5, $24
        nop
        blez $t5, L80115368
        nop
L80115320:
        swc2 $12, 8($t3)
        swc2 $13, 12($t3)
        swc2 $14, 16($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t5, $7
        nop
        srav $t5, $t5, $t2
        sll $t5, $t5, 2
        addu $t5, $t5, $a1
        lw $t6, 0($t5)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t4, $t3, $at
        lui $at, 0x400
        or $t6, $t6, $at
        sw $t6, 0($t3)
        sw $t4, 0($t5)
L80115368:
        slti $at, $t0, 2
        beq $at, $zero, L801152C8
        addiu $t0, $t0, -1
L80115374:
        jr $ra
        nop
L8011537C:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
        lwc2 $0, 56($a0)
        lwc2 $1, 60($a0)
        lwc2 $2, 64($a0)
        lwc2 $3, 68($a0)
        lwc2 $4, 72($a0)
        lwc2 $5, 76($a0)
        li $t2, 14
        subu $t2, $t2, $a2
        addiu $t3, $a0, -80
        beq $a3, $zero, L801153B8
        nop
        addiu $t3, $t3, 28
L801153B8:
        cop2 0x280030      # RTPT
        addiu $a0, $a0, 80
        addiu $t3, $t3, 80
        lwc2 $0, 56($a0)
        lwc2 $1, 60($a0)
        lwc2 $2, 64($a0)
        lwc2 $3, 68($a0)
        lwc2 $4, 72($a0)
        lwc2 $5, 76($a0)
        cfc2 $t4, $31
        nop
        lui $at, 0x6
        and $t4, $t4, $at
        bne $t4, $zero, L80115458
        nop
L801153F4:
        bne $t1, $zero, L80115410
        nop
L801153FC:
        cop2 0x1400006      # NCLIP
        mfc2 $t5, $24
        nop
        blez $t5, L80115458
        nop
L80115410:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t5, $7
        nop
        srav $t5, $t5, $t2
        sll $t5, $t5, 2
        addu $t5, $t5, $a1
        lw $t6, 0($t5)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x600
        or $t6, $t6, $at
        sw $t6, 0($t3)
        sw $t3, 0($t5)
L80115458:
        slti $at, $t0, 2
        beq $at, $zero, L801153B8
        addiu $t0, $t0, -1
L80115464:
        jr $ra
        nop
L8011546C:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
        lwc2 $0, 64($a0)
        lwc2 $1, 68($a0)
        lwc2 $2, 72($a0)
        lwc2 $3, 76($a0)
        lwc2 $4, 80($a0)
        lwc2 $5, 84($a0)
        li $t2, 14
        subu $t2, $t2, $a2
        addiu $t3, $a0, -88
        beq $a3, $zero, L801154A8
        nop
        addiu $t3, $t3, 32
L801154A8:
        cop2 0x280030      # RTPT
        addiu $a0, $a0, 88
        addiu $t3, $t3, 88
        lwc2 $0, 64($a0)
        lwc2 $1, 68($a0)
        lwc2 $2, 72($a0)
        lwc2 $3, 76($a0)
        lwc2 $4, 80($a0)
        lwc2 $5, 84($a0)
        cfc2 $t4, $31
        nop
        lui $at, 0x6
        and $t4, $t4, $at
        bne $t4, $zero, L80115560
        nop
L801154E4:
        cop2 0x1400006      # NCLIP
        beq $t1, $zero, L80115508
        nop
L801154F0:
        mfc2 $t5, $24
        nop
        beq $t5, $zero, L80115560
        nop
L80115500:
        b L80115518
        nop
L80115508:
        mfc2 $t5, $24
        nop
        blez $t5, L80115560
        nop
L80115518:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t5, $7
        nop
        srav $t5, $t5, $t2
        sll $t5, $t5, 2
        addu $t5, $t5, $a1
        lw $t6, 0($t5)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x700
        or $t6, $t6, $at
        sw $t6, 0($t3)
        sw $t3, 0($t5)
L80115560:
        slti $at, $t0, 2
        beq $at, $zero, L801154A8
        addiu $t0, $t0, -1
L8011556C:
        jr $ra
        nop
L80115574:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
        lwc2 $0, 80($a0)
        lwc2 $1, 84($a0)
        lwc2 $2, 88($a0)
        lwc2 $3, 92($a0)
        lwc2 $4, 96($a0)
        lwc2 $5, 100($a0)
        li $t2, 14
        subu $t2, $t2, $a2
        addiu $t3, $a0, -104
        beq $a3, $zero, L801155B0
        nop
        addiu $t3, $t3, 40
L801155B0:
        cop2 0x280030      # RTPT
        addiu $a0, $a0, 104
        addiu $t3, $t3, 104
        lwc2 $0, 80($a0)
        lwc2 $1, 84($a0)
        lwc2 $2, 88($a0)
        lwc2 $3, 92($a0)
        lwc2 $4, 96($a0)
        lwc2 $5, 100($a0)
        cfc2 $t4, $31
        nop
        lui $at, 0x6
        and $t4, $t4, $at
        bne $t4, $zero, L80115668
        nop
L801155EC:
        cop2 0x1400006      # NCLIP
        beq $t1, $zero, L80115610
        nop
L801155F8:
        mfc2 $t5, $24
        nop
        beq $t5, $zero, L80115668
        nop
L80115608:
        b L80115620
        nop
L80115610:
        mfc2 $t5, $24
        nop
        blez $t5, L80115668
        nop
L80115620:
        swc2 $12, 8($t3)
        swc2 $13, 20($t3)
        swc2 $14, 32($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t5, $7
        nop
        srav $t5, $t5, $t2
        sll $t5, $t5, 2
        addu $t5, $t5, $a1
        lw $t6, 0($t5)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x900
        or $t6, $t6, $at
        sw $t6, 0($t3)
        sw $t3, 0($t5)
L80115668:
        slti $at, $t0, 2
        beq $at, $zero, L801155B0
        addiu $t0, $t0, -1
L80115674:
        jr $ra
        nop
