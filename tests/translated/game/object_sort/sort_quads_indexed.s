# The guest code of the object sort's indexed-vertex quad renderers,
# 0x80115EBC-0x8011639B, as translated/game/object_sort/sort_quads_indexed.cpp
# reads it; linked at 0x80115EBC.
        .set noreorder
        .set noat
        .text
first:
L80115EBC:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t3, 48($a0)
        lw $t4, 52($a0)
        lw $t5, 56($a0)
        lw $t6, 60($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80115EEC:
        lwc2 $0, 0($t3)
        lwc2 $1, 4($t3)
        lwc2 $2, 0($t4)
        lwc2 $3, 4($t4)
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        addu $t7, $a0, $zero
        addiu $a0, $a0, 64
        lw $t3, 48($a0)
        lw $t4, 52($a0)
        lw $t5, 56($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        cfc2 $t8, $31
        lui $t9, 0x6
        and $t8, $t8, $t9
        bne $t8, $zero, L80115FCC
        nop
L80115F3C:
        bne $t1, $zero, L80115F5C
        nop
L80115F44:
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $t8, $24
        nop
        blez $t8, L80115FCC
        nop
L80115F5C:
        beq $t2, $zero, L80115F68
        nop
L80115F64:
        addiu $t7, $t7, 24
L80115F68:
        swc2 $12, 8($t7)
        swc2 $13, 12($t7)
        swc2 $14, 16($t7)
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 20($t7)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t8, $7
        addiu $t9, $zero, 14
        subu $t9, $t9, $a3
        srav $t8, $t8, $t9
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $v1, 0x500
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t7, $t7, $at
        or $t9, $t9, $v1
        sw $t9, 0($t7)
        sw $t7, 0($t8)
L80115FCC:
        lw $t6, 60($a0)
        addiu $t0, $t0, -1
        addu $t6, $t6, $a1
        bgtz $t0, L80115EEC
        nop
L80115FE0:
        jr $ra
        nop
L80115FE8:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t3, 72($a0)
        lw $t4, 76($a0)
        lw $t5, 80($a0)
        lw $t6, 84($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80116018:
        lwc2 $0, 0($t3)
        lwc2 $1, 4($t3)
        lwc2 $2, 0($t4)
        lwc2 $3, 4($t4)
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        addu $t7, $a0, $zero
        addiu $a0, $a0, 88
        lw $t3, 72($a0)
        lw $t4, 76($a0)
        lw $t5, 80($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        cfc2 $t8, $31
        lui $t9, 0x6
        and $t8, $t8, $t9
        bne $t8, $zero, L801160F8
        nop
L80116068:
        bne $t1, $zero, L80116088
        nop
L80116070:
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $t8, $24
        nop
        blez $t8, L801160F8
        nop
L80116088:
        beq $t2, $zero, L80116094
        nop
L80116090:
        addiu $t7, $t7, 36
L80116094:
        swc2 $12, 8($t7)
        swc2 $13, 16($t7)
        swc2 $14, 24($t7)
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 32($t7)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t8, $7
        addiu $t9, $zero, 14
        subu $t9, $t9, $a3
        srav $t8, $t8, $t9
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $v1, 0x800
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t7, $t7, $at
        or $t9, $t9, $v1
        sw $t9, 0($t7)
        sw $t7, 0($t8)
L801160F8:
        lw $t6, 84($a0)
        addiu $t0, $t0, -1
        addu $t6, $t6, $a1
        bgtz $t0, L80116018
        nop
L8011610C:
        jr $ra
        nop
L80116114:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t3, 80($a0)
        lw $t4, 84($a0)
        lw $t5, 88($a0)
        lw $t6, 92($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80116144:
        lwc2 $0, 0($t3)
        lwc2 $1, 4($t3)
        lwc2 $2, 0($t4)
        lwc2 $3, 4($t4)
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        addu $t7, $a0, $zero
        addiu $a0, $a0, 96
        lw $t3, 80($a0)
        lw $t4, 84($a0)
        lw $t5, 88($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        cfc2 $t8, $31
        lui $t9, 0x6
        and $t8, $t8, $t9
        bne $t8, $zero, L8011623C
        nop
L80116194:
        cop2 0x1400006      # NCLIP
        nop
        beq $t2, $zero, L801161A8
        nop
L801161A4:
        addiu $t7, $t7, 40
L801161A8:
        bne $t1, $zero, L801161C8
        nop
L801161B0:
        mfc2 $t8, $24
        nop
        blez $t8, L8011623C
        nop
L801161C0:
        b L801161D8
        nop
L801161C8:
        mfc2 $t8, $24
        nop
        beq $t8, $zero, L8011623C
        nop
L801161D8:
        swc2 $12, 8($t7)
        swc2 $13, 16($t7)
        swc2 $14, 24($t7)
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 32($t7)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t8, $7
        addiu $t9, $zero, 14
        subu $t9, $t9, $a3
        srav $t8, $t8, $t9
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $v1, 0x900
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t7, $t7, $at
        or $t9, $t9, $v1
        sw $t9, 0($t7)
        sw $t7, 0($t8)
L8011623C:
        lw $t6, 92($a0)
        addiu $t0, $t0, -1
        addu $t6, $t6, $a1
        bgtz $t0, L80116144
        nop
L80116250:
        jr $ra
        nop
L80116258:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t3, 104($a0)
        lw $t4, 108($a0)
        lw $t5, 112($a0)
        lw $t6, 116($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80116288:
        lwc2 $0, 0($t3)
        lwc2 $1, 4($t3)
        lwc2 $2, 0($t4)
        lwc2 $3, 4($t4)
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        addu $t7, $a0, $zero
        addiu $a0, $a0, 120
        lw $t3, 104($a0)
        lw $t4, 108($a0)
        lw $t5, 112($a0)
        addu $t3, $t3, $a1
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        cfc2 $t8, $31
        lui $t9, 0x6
        and $t8, $t8, $t9
        bne $t8, $zero, L80116380
        nop
L801162D8:
        cop2 0x1400006      # NCLIP
        nop
        beq $t2, $zero, L801162EC
        nop
L801162E8:
        addiu $t7, $t7, 52
L801162EC:
        bne $t1, $zero, L8011630C
        nop
L801162F4:
        mfc2 $t8, $24
        nop
        blez $t8, L80116380
        nop
L80116304:
        b L8011631C
        nop
L8011630C:
        mfc2 $t8, $24
        nop
        beq $t8, $zero, L80116380
        nop
L8011631C:
        swc2 $12, 8($t7)
        swc2 $13, 20($t7)
        swc2 $14, 32($t7)
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 44($t7)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t8, $7
        addiu $t9, $zero, 14
        subu $t9, $t9, $a3
        srav $t8, $t8, $t9
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $v1, 0xC00
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t7, $t7, $at
        or $t9, $t9, $v1
        sw $t9, 0($t7)
        sw $t7, 0($t8)
L80116380:
        lw $t6, 116($a0)
        addiu $t0, $t0, -1
        addu $t6, $t6, $a1
        bgtz $t0, L80116288
        nop
L80116394:
        jr $ra
        nop
