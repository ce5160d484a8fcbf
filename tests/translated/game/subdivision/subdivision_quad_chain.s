# The guest code of the flat quad's level chain, 0x8010EB6C-0x8010EFE7,
# rebuilt from its blocks and steps as translated/game/subdivision reads it;
# linked at 0x8010EB6C.
        .set noreorder
        .set noat
        .text
first:
L8010EB6C:
        addiu $a3, $a1, 120
L8010EB70:
        addu $a2, $zero, $zero
L8010EB74:
        lw $t0, 120($a3)
L8010EB78:
        lw $t1, 124($a3)
L8010EB7C:
        lw $t2, 128($a3)
L8010EB80:
        lw $t3, 132($a3)
L8010EB84:
        cfc2 $t8, $26
L8010EB88:
        lw $t4, 20($t0)
L8010EB8C:
        lw $t5, 20($t1)
L8010EB90:
        sra $t8, $t8, 1
L8010EB94:
        sltu $at, $t4, $t8
L8010EB98:
        beq $at, $zero, L8010EBCC
L8010EB9C:
        lw $t6, 20($t2)
L8010EBA0:
        sltu $at, $t5, $t8
L8010EBA4:
        beq $at, $zero, L8010EBCC
L8010EBA8:
        lw $t7, 20($t3)
L8010EBAC:
        sltu $at, $t6, $t8
L8010EBB0:
        beq $at, $zero, L8010EBCC
L8010EBB4:
        nop
L8010EBB8:
        sltu $at, $t7, $t8
L8010EBBC:
        beq $at, $zero, L8010EBCC
L8010EBC0:
        nop
L8010EBC4:
        jr $ra
L8010EBC8:
        addu $v0, $a0, $zero
L8010EBCC:
        cfc2 $t9, $24
L8010EBD0:
        nop
L8010EBD4:
        lw $v0, 4($a1)
L8010EBD8:
        lw $v1, 8($a1)
L8010EBDC:
        sra $t9, $t9, 16
L8010EBE0:
        srl $v0, $v0, 1
L8010EBE4:
        srl $v1, $v1, 1
L8010EBE8:
        addu $t8, $t9, $v0
L8010EBEC:
        lh $t4, 16($t0)
L8010EBF0:
        lh $t5, 16($t1)
L8010EBF4:
        lh $t6, 16($t2)
L8010EBF8:
        lh $t7, 16($t3)
L8010EBFC:
        slt $at, $t8, $t4
L8010EC00:
        beq $at, $zero, L8010EC28
L8010EC04:
        slt $at, $t8, $t5
L8010EC08:
        beq $at, $zero, L8010EC28
L8010EC0C:
        slt $at, $t8, $t6
L8010EC10:
        beq $at, $zero, L8010EC28
L8010EC14:
        slt $at, $t8, $t7
L8010EC18:
        beq $at, $zero, L8010EC28
L8010EC1C:
        nop
L8010EC20:
        jr $ra
L8010EC24:
        addu $v0, $a0, $zero
L8010EC28:
        subu $t8, $t9, $v0
L8010EC2C:
        nop
L8010EC30:
        slt $at, $t4, $t8
L8010EC34:
        beq $at, $zero, L8010EC5C
L8010EC38:
        slt $at, $t5, $t8
L8010EC3C:
        beq $at, $zero, L8010EC5C
L8010EC40:
        slt $at, $t6, $t8
L8010EC44:
        beq $at, $zero, L8010EC5C
L8010EC48:
        slt $at, $t7, $t8
L8010EC4C:
        beq $at, $zero, L8010EC5C
L8010EC50:
        nop
L8010EC54:
        jr $ra
L8010EC58:
        addu $v0, $a0, $zero
L8010EC5C:
        cfc2 $t9, $25
L8010EC60:
        nop
L8010EC64:
        sra $t9, $t9, 16
L8010EC68:
        addu $t8, $t9, $v1
L8010EC6C:
        lh $t4, 18($t0)
L8010EC70:
        lh $t5, 18($t1)
L8010EC74:
        lh $t6, 18($t2)
L8010EC78:
        lh $t7, 18($t3)
L8010EC7C:
        slt $at, $t8, $t4
L8010EC80:
        beq $at, $zero, L8010ECA8
L8010EC84:
        slt $at, $t8, $t5
L8010EC88:
        beq $at, $zero, L8010ECA8
L8010EC8C:
        slt $at, $t8, $t6
L8010EC90:
        beq $at, $zero, L8010ECA8
L8010EC94:
        slt $at, $t8, $t7
L8010EC98:
        beq $at, $zero, L8010ECA8
L8010EC9C:
        nop
L8010ECA0:
        jr $ra
L8010ECA4:
        addu $v0, $a0, $zero
L8010ECA8:
        subu $t8, $t9, $v1
L8010ECAC:
        nop
L8010ECB0:
        slt $at, $t4, $t8
L8010ECB4:
        beq $at, $zero, L8010ECDC
L8010ECB8:
        slt $at, $t5, $t8
L8010ECBC:
        beq $at, $zero, L8010ECDC
L8010ECC0:
        slt $at, $t6, $t8
L8010ECC4:
        beq $at, $zero, L8010ECDC
L8010ECC8:
        slt $at, $t7, $t8
L8010ECCC:
        beq $at, $zero, L8010ECDC
L8010ECD0:
        nop
L8010ECD4:
        jr $ra
L8010ECD8:
        addu $v0, $a0, $zero
L8010ECDC:
        lw $t8, 0($a1)
L8010ECE0:
        lh $t4, 0($t1)
L8010ECE4:
        addiu $t8, $t8, -1
L8010ECE8:
        sltiu $at, $t8, 7
L8010ECEC:
        beq $at, $zero, L8010EEB4
L8010ECF0:
        lh $t5, 0($t2)
L8010ECF4:
        lh $at, 0($t0)
L8010ECF8:
        lh $t6, 2($t1)
L8010ECFC:
        addu $v1, $t4, $at
L8010ED00:
        addu $at, $t5, $at
L8010ED04:
        sra $v1, $v1, 1
L8010ED08:
        sra $at, $at, 1
L8010ED0C:
        sh $v1, 0($a3)
L8010ED10:
        sh $at, 24($a3)
L8010ED14:
        lh $t7, 2($t2)
L8010ED18:
        lh $at, 2($t0)
L8010ED1C:
        lh $t9, 4($t1)
L8010ED20:
        addu $v1, $t6, $at
L8010ED24:
        addu $at, $t7, $at
L8010ED28:
        sra $v1, $v1, 1
L8010ED2C:
        sra $at, $at, 1
L8010ED30:
        sh $v1, 2($a3)
L8010ED34:
        sh $at, 26($a3)
L8010ED38:
        lh $v0, 4($t2)
L8010ED3C:
        lh $at, 4($t0)
L8010ED40:
        lwc2 $0, 0($a3)
L8010ED44:
        addu $v1, $t9, $at
L8010ED48:
        addu $at, $v0, $at
L8010ED4C:
        sra $v1, $v1, 1
L8010ED50:
        sra $at, $at, 1
L8010ED54:
        sh $v1, 4($a3)
L8010ED58:
        sh $at, 28($a3)
L8010ED5C:
        lwc2 $1, 4($a3)
L8010ED60:
        lwc2 $2, 24($a3)
L8010ED64:
        lwc2 $3, 28($a3)
L8010ED68:
        .word 0x4A280030
L8010ED6C:
        lh $at, 0($t3)
L8010ED70:
        lh $v1, 0($a3)
L8010ED74:
        addu $t5, $t5, $at
L8010ED78:
        addu $t4, $t4, $at
L8010ED7C:
        sra $t5, $t5, 1
L8010ED80:
        sra $t4, $t4, 1
L8010ED84:
        sh $t5, 72($a3)
L8010ED88:
        sh $t4, 48($a3)
L8010ED8C:
        addu $v1, $v1, $t5
L8010ED90:
        sra $v1, $v1, 1
L8010ED94:
        sh $v1, 96($a3)
L8010ED98:
        lh $at, 2($t3)
L8010ED9C:
        lh $v1, 2($a3)
L8010EDA0:
        addu $t7, $t7, $at
L8010EDA4:
        addu $t6, $t6, $at
L8010EDA8:
        sra $t7, $t7, 1
L8010EDAC:
        sra $t6, $t6, 1
L8010EDB0:
        sh $t7, 74($a3)
L8010EDB4:
        sh $t6, 50($a3)
L8010EDB8:
        addu $v1, $v1, $t7
L8010EDBC:
        sra $v1, $v1, 1
L8010EDC0:
        sh $v1, 98($a3)
L8010EDC4:
        lh $at, 4($t3)
L8010EDC8:
        lh $v1, 4($a3)
L8010EDCC:
        addu $v0, $v0, $at
L8010EDD0:
        addu $t9, $t9, $at
L8010EDD4:
        sra $v0, $v0, 1
L8010EDD8:
        sra $t9, $t9, 1
L8010EDDC:
        sh $v0, 76($a3)
L8010EDE0:
        sh $t9, 52($a3)
L8010EDE4:
        addu $v1, $v1, $v0
L8010EDE8:
        sra $v1, $v1, 1
L8010EDEC:
        sh $v1, 100($a3)
L8010EDF0:
        swc2 $12, 16($a3)
L8010EDF4:
        swc2 $13, 40($a3)
L8010EDF8:
        swc2 $17, 20($a3)
L8010EDFC:
        swc2 $18, 44($a3)
L8010EE00:
        lwc2 $0, 48($a3)
L8010EE04:
        lwc2 $1, 52($a3)
L8010EE08:
        lwc2 $2, 72($a3)
L8010EE0C:
        lwc2 $3, 76($a3)
L8010EE10:
        lwc2 $4, 96($a3)
L8010EE14:
        lwc2 $5, 100($a3)
L8010EE18:
        .word 0x4A280030
L8010EE1C:
        lui $at, 0x1F80
L8010EE20:
        subu $v1, $a3, $at
L8010EE24:
        addiu $v1, $v1, -745
L8010EE28:
        sltiu $v1, $v1, 0x400
L8010EE2C:
        beq $a2, $t8, L8010EE3C
L8010EE30:
        addiu $a2, $a2, 1
L8010EE34:
        beq $v1, $zero, L8010EEBC
L8010EE38:
        nop
L8010EE3C:
        addu $v1, $ra, $zero
L8010EE40:
        swc2 $12, 64($a3)
L8010EE44:
        swc2 $13, 88($a3)
L8010EE48:
        swc2 $14, 112($a3)
L8010EE4C:
        lw $t0, 120($a3)
L8010EE50:
        addu $t1, $a3, $zero
L8010EE54:
        addiu $t2, $a3, 24
L8010EE58:
        addiu $t3, $a3, 96
L8010EE5C:
        jal 0x8010EF94
L8010EE60:
        nop
L8010EE64:
        lw $t0, 124($a3)
L8010EE68:
        addiu $t1, $a3, 48
L8010EE6C:
        addu $t2, $a3, $zero
L8010EE70:
        addiu $t3, $a3, 96
L8010EE74:
        jal 0x8010EF94
L8010EE78:
        nop
L8010EE7C:
        lw $t0, 128($a3)
L8010EE80:
        addiu $t1, $a3, 24
L8010EE84:
        addiu $t2, $a3, 72
L8010EE88:
        addiu $t3, $a3, 96
L8010EE8C:
        jal 0x8010EF94
L8010EE90:
        nop
L8010EE94:
        lw $t0, 132($a3)
L8010EE98:
        addiu $t1, $a3, 72
L8010EE9C:
        addiu $t2, $a3, 48
L8010EEA0:
        addiu $t3, $a3, 96
L8010EEA4:
        jal 0x8010EF94
L8010EEA8:
        nop
L8010EEAC:
        addu $ra, $v1, $zero
L8010EEB0:
        addiu $a2, $a2, -1
L8010EEB4:
        jr $ra
L8010EEB8:
        addu $v0, $a0, $zero
L8010EEBC:
        addiu $a3, $a3, 140
L8010EEC0:
        sw $ra, 136($a3)
L8010EEC4:
        lw $t7, -20($a3)
L8010EEC8:
        addiu $t9, $a3, -140
L8010EECC:
        addiu $v0, $a3, -116
L8010EED0:
        addiu $v1, $a3, -44
L8010EED4:
        sw $t7, 120($a3)
L8010EED8:
        sw $t9, 124($a3)
L8010EEDC:
        sw $v0, 128($a3)
L8010EEE0:
        sw $v1, 132($a3)
L8010EEE4:
        swc2 $12, -76($a3)
L8010EEE8:
        swc2 $13, -52($a3)
L8010EEEC:
        swc2 $14, -28($a3)
L8010EEF0:
        swc2 $17, -72($a3)
L8010EEF4:
        swc2 $18, -48($a3)
L8010EEF8:
        swc2 $19, -24($a3)
L8010EEFC:
        jal 0x8010EB74
L8010EF00:
        nop
L8010EF04:
        lw $t7, -16($a3)
L8010EF08:
        addiu $t9, $a3, -92
L8010EF0C:
        addiu $v0, $a3, -140
L8010EF10:
        addiu $v1, $a3, -44
L8010EF14:
        sw $t7, 120($a3)
L8010EF18:
        sw $t9, 124($a3)
L8010EF1C:
        sw $v0, 128($a3)
L8010EF20:
        sw $v1, 132($a3)
L8010EF24:
        jal 0x8010EB74
L8010EF28:
        nop
L8010EF2C:
        lw $t7, -12($a3)
L8010EF30:
        addiu $t9, $a3, -116
L8010EF34:
        addiu $v0, $a3, -68
L8010EF38:
        addiu $v1, $a3, -44
L8010EF3C:
        sw $t7, 120($a3)
L8010EF40:
        sw $t9, 124($a3)
L8010EF44:
        sw $v0, 128($a3)
L8010EF48:
        sw $v1, 132($a3)
L8010EF4C:
        jal 0x8010EB74
L8010EF50:
        nop
L8010EF54:
        lw $t7, -8($a3)
L8010EF58:
        addiu $t9, $a3, -68
L8010EF5C:
        addiu $v0, $a3, -92
L8010EF60:
        addiu $v1, $a3, -44
L8010EF64:
        sw $t7, 120($a3)
L8010EF68:
        sw $t9, 124($a3)
L8010EF6C:
        sw $v0, 128($a3)
L8010EF70:
        sw $v1, 132($a3)
L8010EF74:
        jal 0x8010EB74
L8010EF78:
        nop
L8010EF7C:
        lw $ra, 136($a3)
L8010EF80:
        nop
L8010EF84:
        addiu $a3, $a3, -140
L8010EF88:
        addiu $a2, $a2, -1
L8010EF8C:
        jr $ra
L8010EF90:
        addu $v0, $a0, $zero
L8010EF94:
        lw $t4, 16($a1)
L8010EF98:
        lw $t5, 16($t0)
L8010EF9C:
        lw $t6, 16($t1)
L8010EFA0:
        lw $t7, 16($t2)
L8010EFA4:
        lw $t8, 16($t3)
L8010EFA8:
        sw $t4, 4($a0)
L8010EFAC:
        sw $t5, 8($a0)
L8010EFB0:
        sw $t6, 12($a0)
L8010EFB4:
        sw $t7, 16($a0)
L8010EFB8:
        sw $t8, 20($a0)
L8010EFBC:
        lw $t9, 20($a1)
L8010EFC0:
        nop
L8010EFC4:
        sll $t4, $a0, 8
L8010EFC8:
        srl $t4, $t4, 8
L8010EFCC:
        lw $t5, 0($t9)
L8010EFD0:
        lui $t6, 0x0500
L8010EFD4:
        sw $t4, 0($t9)
L8010EFD8:
        or $t5, $t5, $t6
L8010EFDC:
        sw $t5, 0($a0)
L8010EFE0:
        jr $ra
L8010EFE4:
        addiu $a0, $a0, 24
