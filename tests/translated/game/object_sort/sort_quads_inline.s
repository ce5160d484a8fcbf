# The guest code of the object sort's inline-vertex quad renderers,
# 0x8011567C-0x80115A5B, as translated/game/object_sort/sort_quads_inline.cpp
# reads it; linked at 0x8011567C.
        .set noreorder
        .set noat
        .text
first:
L8011567C:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
L80115688:
        lwc2 $0, 48($a0)
        lwc2 $1, 52($a0)
        lwc2 $2, 56($a0)
        lwc2 $3, 60($a0)
        lwc2 $4, 64($a0)
        lwc2 $5, 68($a0)
        nop
        nop
        cop2 0x280030      # RTPT
        beq $a3, $zero, L801156B8
        addu $t3, $a0, $zero
L801156B4:
        addiu $t3, $t3, 24
L801156B8:
        cfc2 $t4, $31
        lui $t5, 0x6
        and $t4, $t4, $t5
        bne $t4, $zero, L80115750
        nop
L801156CC:
        bne $t1, $zero, L801156EC
        nop
L801156D4:
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $t4, $24
        nop
        blez $t4, L80115750
        nop
L801156EC:
        swc2 $12, 8($t3)
        swc2 $13, 12($t3)
        swc2 $14, 16($t3)
        lwc2 $0, 72($a0)
        lwc2 $1, 76($a0)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 20($t3)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t4, $7
        addiu $t5, $zero, 14
        subu $t5, $t5, $a2
        srav $t4, $t4, $t5
        sll $t4, $t4, 2
        addu $t4, $t4, $a1
        lw $t5, 0($t4)
        lui $t6, 0x500
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t3, $t3, $at
        or $t5, $t5, $t6
        sw $t5, 0($t3)
        sw $t3, 0($t4)
L80115750:
        addiu $a0, $a0, 80
        slti $at, $t0, 2
        beq $at, $zero, L80115688
        addiu $t0, $t0, -1
L80115760:
        jr $ra
        nop
L80115768:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
L80115774:
        lwc2 $0, 72($a0)
        lwc2 $1, 76($a0)
        lwc2 $2, 80($a0)
        lwc2 $3, 84($a0)
        lwc2 $4, 88($a0)
        lwc2 $5, 92($a0)
        nop
        nop
        cop2 0x280030      # RTPT
        beq $a3, $zero, L801157A4
        addu $t3, $a0, $zero
L801157A0:
        addiu $t3, $t3, 36
L801157A4:
        cfc2 $t4, $31
        lui $t5, 0x6
        and $t4, $t4, $t5
        bne $t4, $zero, L8011583C
        nop
L801157B8:
        bne $t1, $zero, L801157D8
        nop
L801157C0:
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $t4, $24
        nop
        blez $t4, L8011583C
        nop
L801157D8:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        lwc2 $0, 96($a0)
        lwc2 $1, 100($a0)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 32($t3)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t4, $7
        addiu $t5, $zero, 14
        subu $t5, $t5, $a2
        srav $t4, $t4, $t5
        sll $t4, $t4, 2
        addu $t4, $t4, $a1
        lw $t5, 0($t4)
        lui $t6, 0x800
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t3, $t3, $at
        or $t5, $t5, $t6
        sw $t5, 0($t3)
        sw $t3, 0($t4)
L8011583C:
        addiu $a0, $a0, 104
        slti $at, $t0, 2
        beq $at, $zero, L80115774
        addiu $t0, $t0, -1
L8011584C:
        jr $ra
        nop
L80115854:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
L80115860:
        lwc2 $0, 80($a0)
        lwc2 $1, 84($a0)
        lwc2 $2, 88($a0)
        lwc2 $3, 92($a0)
        lwc2 $4, 96($a0)
        lwc2 $5, 100($a0)
        nop
        nop
        cop2 0x280030      # RTPT
        beq $a3, $zero, L80115890
        addu $t3, $a0, $zero
L8011588C:
        addiu $t3, $t3, 40
L80115890:
        cfc2 $t4, $31
        lui $t5, 0x6
        and $t4, $t4, $t5
        bne $t4, $zero, L80115940
        nop
L801158A4:
        cop2 0x1400006      # NCLIP
        nop
        bne $t1, $zero, L801158CC
        nop
L801158B4:
        mfc2 $t4, $24
        nop
        blez $t4, L80115940
        nop
L801158C4:
        b L801158DC
        nop
L801158CC:
        mfc2 $t4, $24
        nop
        beq $t4, $zero, L80115940
        nop
L801158DC:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        lwc2 $0, 104($a0)
        lwc2 $1, 108($a0)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 32($t3)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t4, $7
        addiu $t5, $zero, 14
        subu $t5, $t5, $a2
        srav $t4, $t4, $t5
        sll $t4, $t4, 2
        addu $t4, $t4, $a1
        lw $t5, 0($t4)
        lui $t6, 0x900
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t3, $t3, $at
        or $t5, $t5, $t6
        sw $t5, 0($t3)
        sw $t3, 0($t4)
L80115940:
        addiu $a0, $a0, 112
        slti $at, $t0, 2
        beq $at, $zero, L80115860
        addiu $t0, $t0, -1
L80115950:
        jr $ra
        nop
L80115958:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 16($sp)
L80115964:
        lwc2 $0, 104($a0)
        lwc2 $1, 108($a0)
        lwc2 $2, 112($a0)
        lwc2 $3, 116($a0)
        lwc2 $4, 120($a0)
        lwc2 $5, 124($a0)
        nop
        nop
        cop2 0x280030      # RTPT
        beq $a3, $zero, L80115994
        addu $t3, $a0, $zero
L80115990:
        addiu $t3, $t3, 52
L80115994:
        cfc2 $t4, $31
        lui $t5, 0x6
        and $t4, $t4, $t5
        bne $t4, $zero, L80115A44
        nop
L801159A8:
        cop2 0x1400006      # NCLIP
        nop
        bne $t1, $zero, L801159D0
        nop
L801159B8:
        mfc2 $t4, $24
        nop
        blez $t4, L80115A44
        nop
L801159C8:
        b L801159E0
        nop
L801159D0:
        mfc2 $t4, $24
        nop
        beq $t4, $zero, L80115A44
        nop
L801159E0:
        swc2 $12, 8($t3)
        swc2 $13, 20($t3)
        swc2 $14, 32($t3)
        lwc2 $0, 128($a0)
        lwc2 $1, 132($a0)
        nop
        nop
        cop2 0x180001      # RTPS
        swc2 $14, 44($t3)
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t4, $7
        addiu $t5, $zero, 14
        subu $t5, $t5, $a2
        srav $t4, $t4, $t5
        sll $t4, $t4, 2
        addu $t4, $t4, $a1
        lw $t5, 0($t4)
        lui $t6, 0xC00
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        and $t3, $t3, $at
        or $t5, $t5, $t6
        sw $t5, 0($t3)
        sw $t3, 0($t4)
L80115A44:
        addiu $a0, $a0, 136
        slti $at, $t0, 2
        beq $at, $zero, L80115964
        addiu $t0, $t0, -1
L80115A54:
        jr $ra
        nop
