# The guest code of the gouraud textured quad's level chain, 0x8010FA5C-0x80110073,
# rebuilt from its blocks and steps as translated/game/subdivision reads it;
# linked at 0x8010FA5C.
        .set noreorder
        .set noat
        .text
first:
L8010FA5C:
        addiu $a3, $a1, 120
L8010FA60:
        addu $a2, $zero, $zero
L8010FA64:
        lw $t0, 120($a3)
L8010FA68:
        lw $t1, 124($a3)
L8010FA6C:
        lw $t2, 128($a3)
L8010FA70:
        lw $t3, 132($a3)
L8010FA74:
        cfc2 $t8, $26
L8010FA78:
        lw $t4, 20($t0)
L8010FA7C:
        lw $t5, 20($t1)
L8010FA80:
        sra $t8, $t8, 1
L8010FA84:
        sltu $at, $t4, $t8
L8010FA88:
        beq $at, $zero, L8010FABC
L8010FA8C:
        lw $t6, 20($t2)
L8010FA90:
        sltu $at, $t5, $t8
L8010FA94:
        beq $at, $zero, L8010FABC
L8010FA98:
        lw $t7, 20($t3)
L8010FA9C:
        sltu $at, $t6, $t8
L8010FAA0:
        beq $at, $zero, L8010FABC
L8010FAA4:
        nop
L8010FAA8:
        sltu $at, $t7, $t8
L8010FAAC:
        beq $at, $zero, L8010FABC
L8010FAB0:
        nop
L8010FAB4:
        jr $ra
L8010FAB8:
        addu $v0, $a0, $zero
L8010FABC:
        cfc2 $t9, $24
L8010FAC0:
        nop
L8010FAC4:
        lw $v0, 4($a1)
L8010FAC8:
        lw $v1, 8($a1)
L8010FACC:
        sra $t9, $t9, 16
L8010FAD0:
        srl $v0, $v0, 1
L8010FAD4:
        srl $v1, $v1, 1
L8010FAD8:
        addu $t8, $t9, $v0
L8010FADC:
        lh $t4, 16($t0)
L8010FAE0:
        lh $t5, 16($t1)
L8010FAE4:
        lh $t6, 16($t2)
L8010FAE8:
        lh $t7, 16($t3)
L8010FAEC:
        slt $at, $t8, $t4
L8010FAF0:
        beq $at, $zero, L8010FB18
L8010FAF4:
        slt $at, $t8, $t5
L8010FAF8:
        beq $at, $zero, L8010FB18
L8010FAFC:
        slt $at, $t8, $t6
L8010FB00:
        beq $at, $zero, L8010FB18
L8010FB04:
        slt $at, $t8, $t7
L8010FB08:
        beq $at, $zero, L8010FB18
L8010FB0C:
        nop
L8010FB10:
        jr $ra
L8010FB14:
        addu $v0, $a0, $zero
L8010FB18:
        subu $t8, $t9, $v0
L8010FB1C:
        nop
L8010FB20:
        slt $at, $t4, $t8
L8010FB24:
        beq $at, $zero, L8010FB4C
L8010FB28:
        slt $at, $t5, $t8
L8010FB2C:
        beq $at, $zero, L8010FB4C
L8010FB30:
        slt $at, $t6, $t8
L8010FB34:
        beq $at, $zero, L8010FB4C
L8010FB38:
        slt $at, $t7, $t8
L8010FB3C:
        beq $at, $zero, L8010FB4C
L8010FB40:
        nop
L8010FB44:
        jr $ra
L8010FB48:
        addu $v0, $a0, $zero
L8010FB4C:
        cfc2 $t9, $25
L8010FB50:
        nop
L8010FB54:
        sra $t9, $t9, 16
L8010FB58:
        addu $t8, $t9, $v1
L8010FB5C:
        lh $t4, 18($t0)
L8010FB60:
        lh $t5, 18($t1)
L8010FB64:
        lh $t6, 18($t2)
L8010FB68:
        lh $t7, 18($t3)
L8010FB6C:
        slt $at, $t8, $t4
L8010FB70:
        beq $at, $zero, L8010FB98
L8010FB74:
        slt $at, $t8, $t5
L8010FB78:
        beq $at, $zero, L8010FB98
L8010FB7C:
        slt $at, $t8, $t6
L8010FB80:
        beq $at, $zero, L8010FB98
L8010FB84:
        slt $at, $t8, $t7
L8010FB88:
        beq $at, $zero, L8010FB98
L8010FB8C:
        nop
L8010FB90:
        jr $ra
L8010FB94:
        addu $v0, $a0, $zero
L8010FB98:
        subu $t8, $t9, $v1
L8010FB9C:
        nop
L8010FBA0:
        slt $at, $t4, $t8
L8010FBA4:
        beq $at, $zero, L8010FBCC
L8010FBA8:
        slt $at, $t5, $t8
L8010FBAC:
        beq $at, $zero, L8010FBCC
L8010FBB0:
        slt $at, $t6, $t8
L8010FBB4:
        beq $at, $zero, L8010FBCC
L8010FBB8:
        slt $at, $t7, $t8
L8010FBBC:
        beq $at, $zero, L8010FBCC
L8010FBC0:
        nop
L8010FBC4:
        jr $ra
L8010FBC8:
        addu $v0, $a0, $zero
L8010FBCC:
        lw $t8, 0($a1)
L8010FBD0:
        lh $t4, 0($t0)
L8010FBD4:
        addiu $t8, $t8, -1
L8010FBD8:
        sltiu $at, $t8, 7
L8010FBDC:
        beq $at, $zero, L8010FF00
L8010FBE0:
        lh $t5, 0($t1)
L8010FBE4:
        lh $t6, 0($t2)
L8010FBE8:
        lh $t7, 0($t3)
L8010FBEC:
        addu $at, $t6, $t4
L8010FBF0:
        addu $v1, $t5, $t7
L8010FBF4:
        sra $at, $at, 1
L8010FBF8:
        sra $v1, $v1, 1
L8010FBFC:
        sh $v1, 48($a3)
L8010FC00:
        sh $at, 24($a3)
L8010FC04:
        addu $t5, $t5, $t4
L8010FC08:
        addu $t6, $t6, $t7
L8010FC0C:
        sra $at, $t5, 1
L8010FC10:
        sra $v1, $t6, 1
L8010FC14:
        addu $t5, $t5, $t6
L8010FC18:
        sra $t5, $t5, 2
L8010FC1C:
        sh $at, 0($a3)
L8010FC20:
        sh $v1, 72($a3)
L8010FC24:
        sh $t5, 96($a3)
L8010FC28:
        lh $t4, 2($t0)
L8010FC2C:
        lh $t5, 2($t1)
L8010FC30:
        lh $t6, 2($t2)
L8010FC34:
        lh $t7, 2($t3)
L8010FC38:
        addu $at, $t6, $t4
L8010FC3C:
        addu $v1, $t5, $t7
L8010FC40:
        sra $at, $at, 1
L8010FC44:
        sra $v1, $v1, 1
L8010FC48:
        sh $v1, 50($a3)
L8010FC4C:
        sh $at, 26($a3)
L8010FC50:
        addu $t5, $t5, $t4
L8010FC54:
        addu $t6, $t6, $t7
L8010FC58:
        sra $at, $t5, 1
L8010FC5C:
        sra $v1, $t6, 1
L8010FC60:
        addu $t5, $t5, $t6
L8010FC64:
        sra $t5, $t5, 2
L8010FC68:
        sh $at, 2($a3)
L8010FC6C:
        sh $v1, 74($a3)
L8010FC70:
        sh $t5, 98($a3)
L8010FC74:
        lh $t4, 4($t0)
L8010FC78:
        lh $t5, 4($t1)
L8010FC7C:
        lh $t6, 4($t2)
L8010FC80:
        lh $t7, 4($t3)
L8010FC84:
        addu $at, $t6, $t4
L8010FC88:
        addu $v1, $t5, $t7
L8010FC8C:
        sra $at, $at, 1
L8010FC90:
        sra $v1, $v1, 1
L8010FC94:
        sh $v1, 52($a3)
L8010FC98:
        sh $at, 28($a3)
L8010FC9C:
        addu $t5, $t5, $t4
L8010FCA0:
        addu $t6, $t6, $t7
L8010FCA4:
        sra $at, $t5, 1
L8010FCA8:
        sra $v1, $t6, 1
L8010FCAC:
        addu $t5, $t5, $t6
L8010FCB0:
        sra $t5, $t5, 2
L8010FCB4:
        sh $at, 4($a3)
L8010FCB8:
        sh $v1, 76($a3)
L8010FCBC:
        sh $t5, 100($a3)
L8010FCC0:
        lwc2 $0, 0($a3)
L8010FCC4:
        lwc2 $1, 4($a3)
L8010FCC8:
        lwc2 $2, 24($a3)
L8010FCCC:
        lwc2 $3, 28($a3)
L8010FCD0:
        lwc2 $4, 96($a3)
L8010FCD4:
        lwc2 $5, 100($a3)
L8010FCD8:
        .word 0x4A280030
L8010FCDC:
        lbu $t4, 8($t0)
L8010FCE0:
        lbu $t5, 8($t1)
L8010FCE4:
        lbu $t6, 8($t2)
L8010FCE8:
        lbu $t7, 8($t3)
L8010FCEC:
        addu $at, $t6, $t4
L8010FCF0:
        addu $v1, $t5, $t7
L8010FCF4:
        sra $at, $at, 1
L8010FCF8:
        sra $v1, $v1, 1
L8010FCFC:
        sb $v1, 56($a3)
L8010FD00:
        sb $at, 32($a3)
L8010FD04:
        addu $t5, $t5, $t4
L8010FD08:
        addu $t6, $t6, $t7
L8010FD0C:
        sra $at, $t5, 1
L8010FD10:
        sra $v1, $t6, 1
L8010FD14:
        addu $t5, $t5, $t6
L8010FD18:
        sra $t5, $t5, 2
L8010FD1C:
        sb $at, 8($a3)
L8010FD20:
        sb $v1, 80($a3)
L8010FD24:
        sb $t5, 104($a3)
L8010FD28:
        lbu $t4, 9($t0)
L8010FD2C:
        lbu $t5, 9($t1)
L8010FD30:
        lbu $t6, 9($t2)
L8010FD34:
        lbu $t7, 9($t3)
L8010FD38:
        addu $at, $t6, $t4
L8010FD3C:
        addu $v1, $t5, $t7
L8010FD40:
        sra $at, $at, 1
L8010FD44:
        sra $v1, $v1, 1
L8010FD48:
        sb $v1, 57($a3)
L8010FD4C:
        sb $at, 33($a3)
L8010FD50:
        addu $t5, $t5, $t4
L8010FD54:
        addu $t6, $t6, $t7
L8010FD58:
        sra $at, $t5, 1
L8010FD5C:
        sra $v1, $t6, 1
L8010FD60:
        addu $t5, $t5, $t6
L8010FD64:
        sra $t5, $t5, 2
L8010FD68:
        sb $at, 9($a3)
L8010FD6C:
        sb $v1, 81($a3)
L8010FD70:
        sb $t5, 105($a3)
L8010FD74:
        swc2 $12, 16($a3)
L8010FD78:
        swc2 $13, 40($a3)
L8010FD7C:
        swc2 $14, 112($a3)
L8010FD80:
        swc2 $17, 20($a3)
L8010FD84:
        swc2 $18, 44($a3)
L8010FD88:
        swc2 $19, 116($a3)
L8010FD8C:
        lwc2 $0, 48($a3)
L8010FD90:
        lwc2 $1, 52($a3)
L8010FD94:
        lwc2 $2, 72($a3)
L8010FD98:
        lwc2 $3, 76($a3)
L8010FD9C:
        .word 0x4A280030
L8010FDA0:
        lui $v0, 0x00FF
L8010FDA4:
        ori $v0, $v0, 0x00FF
L8010FDA8:
        lw $t4, 12($t0)
L8010FDAC:
        lw $t5, 12($t1)
L8010FDB0:
        lw $t6, 12($t2)
L8010FDB4:
        lw $t7, 12($t3)
L8010FDB8:
        and $t4, $t4, $v0
L8010FDBC:
        and $t5, $t5, $v0
L8010FDC0:
        and $t6, $t6, $v0
L8010FDC4:
        and $t7, $t7, $v0
L8010FDC8:
        addu $at, $t6, $t4
L8010FDCC:
        addu $v1, $t5, $t7
L8010FDD0:
        sra $at, $at, 1
L8010FDD4:
        sra $v1, $v1, 1
L8010FDD8:
        sll $at, $at, 8
L8010FDDC:
        sll $v1, $v1, 8
L8010FDE0:
        swl $v1, 62($a3)
L8010FDE4:
        swl $at, 38($a3)
L8010FDE8:
        addu $t5, $t5, $t4
L8010FDEC:
        addu $t6, $t6, $t7
L8010FDF0:
        sra $at, $t5, 1
L8010FDF4:
        sra $v1, $t6, 1
L8010FDF8:
        addu $t5, $t5, $t6
L8010FDFC:
        sra $t5, $t5, 2
L8010FE00:
        sll $at, $at, 8
L8010FE04:
        sll $v1, $v1, 8
L8010FE08:
        sll $t5, $t5, 8
L8010FE0C:
        swl $at, 14($a3)
L8010FE10:
        swl $v1, 86($a3)
L8010FE14:
        swl $t5, 110($a3)
L8010FE18:
        lbu $t4, 13($t0)
L8010FE1C:
        lbu $t5, 13($t1)
L8010FE20:
        lbu $t6, 13($t2)
L8010FE24:
        lbu $t7, 13($t3)
L8010FE28:
        addu $at, $t6, $t4
L8010FE2C:
        addu $v1, $t5, $t7
L8010FE30:
        sra $at, $at, 1
L8010FE34:
        sra $v1, $v1, 1
L8010FE38:
        sb $v1, 61($a3)
L8010FE3C:
        sb $at, 37($a3)
L8010FE40:
        addu $t5, $t5, $t4
L8010FE44:
        addu $t6, $t6, $t7
L8010FE48:
        sra $at, $t5, 1
L8010FE4C:
        sra $v1, $t6, 1
L8010FE50:
        addu $t5, $t5, $t6
L8010FE54:
        sra $t5, $t5, 2
L8010FE58:
        sb $at, 13($a3)
L8010FE5C:
        sb $v1, 85($a3)
L8010FE60:
        sb $t5, 109($a3)
L8010FE64:
        swc2 $12, 64($a3)
L8010FE68:
        swc2 $13, 88($a3)
L8010FE6C:
        swc2 $17, 68($a3)
L8010FE70:
        swc2 $18, 92($a3)
L8010FE74:
        lui $at, 0x1F80
L8010FE78:
        subu $v1, $a3, $at
L8010FE7C:
        addiu $v1, $v1, -745
L8010FE80:
        sltiu $v1, $v1, 0x400
L8010FE84:
        beq $a2, $t8, L8010FE94
L8010FE88:
        addiu $a2, $a2, 1
L8010FE8C:
        beq $v1, $zero, L8010FF08
L8010FE90:
        nop
L8010FE94:
        addu $v1, $ra, $zero
L8010FE98:
        lw $t0, 120($a3)
L8010FE9C:
        addu $t1, $a3, $zero
L8010FEA0:
        addiu $t2, $a3, 24
L8010FEA4:
        addiu $t3, $a3, 96
L8010FEA8:
        jal 0x8010FFC8
L8010FEAC:
        nop
L8010FEB0:
        lw $t0, 124($a3)
L8010FEB4:
        addiu $t1, $a3, 48
L8010FEB8:
        addu $t2, $a3, $zero
L8010FEBC:
        addiu $t3, $a3, 96
L8010FEC0:
        jal 0x8010FFC8
L8010FEC4:
        nop
L8010FEC8:
        lw $t0, 128($a3)
L8010FECC:
        addiu $t1, $a3, 24
L8010FED0:
        addiu $t2, $a3, 72
L8010FED4:
        addiu $t3, $a3, 96
L8010FED8:
        jal 0x8010FFC8
L8010FEDC:
        nop
L8010FEE0:
        lw $t0, 132($a3)
L8010FEE4:
        addiu $t1, $a3, 72
L8010FEE8:
        addiu $t2, $a3, 48
L8010FEEC:
        addiu $t3, $a3, 96
L8010FEF0:
        jal 0x8010FFC8
L8010FEF4:
        nop
L8010FEF8:
        addu $ra, $v1, $zero
L8010FEFC:
        addiu $a2, $a2, -1
L8010FF00:
        jr $ra
L8010FF04:
        addu $v0, $a0, $zero
L8010FF08:
        addiu $a3, $a3, 140
L8010FF0C:
        sw $ra, 136($a3)
L8010FF10:
        lw $t7, -20($a3)
L8010FF14:
        addiu $t9, $a3, -140
L8010FF18:
        addiu $v0, $a3, -116
L8010FF1C:
        addiu $v1, $a3, -44
L8010FF20:
        sw $t7, 120($a3)
L8010FF24:
        sw $t9, 124($a3)
L8010FF28:
        sw $v0, 128($a3)
L8010FF2C:
        sw $v1, 132($a3)
L8010FF30:
        jal 0x8010FA64
L8010FF34:
        nop
L8010FF38:
        lw $t7, -16($a3)
L8010FF3C:
        addiu $t9, $a3, -92
L8010FF40:
        addiu $v0, $a3, -140
L8010FF44:
        addiu $v1, $a3, -44
L8010FF48:
        sw $t7, 120($a3)
L8010FF4C:
        sw $t9, 124($a3)
L8010FF50:
        sw $v0, 128($a3)
L8010FF54:
        sw $v1, 132($a3)
L8010FF58:
        jal 0x8010FA64
L8010FF5C:
        nop
L8010FF60:
        lw $t7, -12($a3)
L8010FF64:
        addiu $t9, $a3, -116
L8010FF68:
        addiu $v0, $a3, -68
L8010FF6C:
        addiu $v1, $a3, -44
L8010FF70:
        sw $t7, 120($a3)
L8010FF74:
        sw $t9, 124($a3)
L8010FF78:
        sw $v0, 128($a3)
L8010FF7C:
        sw $v1, 132($a3)
L8010FF80:
        jal 0x8010FA64
L8010FF84:
        nop
L8010FF88:
        lw $t7, -8($a3)
L8010FF8C:
        addiu $t9, $a3, -68
L8010FF90:
        addiu $v0, $a3, -92
L8010FF94:
        addiu $v1, $a3, -44
L8010FF98:
        sw $t7, 120($a3)
L8010FF9C:
        sw $t9, 124($a3)
L8010FFA0:
        sw $v0, 128($a3)
L8010FFA4:
        sw $v1, 132($a3)
L8010FFA8:
        jal 0x8010FA64
L8010FFAC:
        nop
L8010FFB0:
        lw $ra, 136($a3)
L8010FFB4:
        nop
L8010FFB8:
        addiu $a3, $a3, -140
L8010FFBC:
        addiu $a2, $a2, -1
L8010FFC0:
        jr $ra
L8010FFC4:
        addu $v0, $a0, $zero
L8010FFC8:
        lbu $t4, 19($a1)
L8010FFCC:
        lhu $t5, 12($a1)
L8010FFD0:
        lhu $t6, 14($a1)
L8010FFD4:
        sb $t4, 15($t0)
L8010FFD8:
        lw $t4, 12($t0)
L8010FFDC:
        lw $t7, 16($t0)
L8010FFE0:
        lhu $t8, 8($t0)
L8010FFE4:
        sll $t5, $t5, 16
L8010FFE8:
        addu $t8, $t8, $t5
L8010FFEC:
        sw $t4, 4($a0)
L8010FFF0:
        sw $t7, 8($a0)
L8010FFF4:
        sw $t8, 12($a0)
L8010FFF8:
        lw $t4, 12($t1)
L8010FFFC:
        lw $t7, 16($t1)
L80110000:
        lhu $t8, 8($t1)
L80110004:
        sll $t6, $t6, 16
L80110008:
        addu $t8, $t8, $t6
L8011000C:
        sw $t4, 16($a0)
L80110010:
        sw $t7, 20($a0)
L80110014:
        sw $t8, 24($a0)
L80110018:
        lw $t4, 12($t2)
L8011001C:
        lw $t7, 16($t2)
L80110020:
        lhu $t8, 8($t2)
L80110024:
        sw $t4, 28($a0)
L80110028:
        sw $t7, 32($a0)
L8011002C:
        sw $t8, 36($a0)
L80110030:
        lw $t4, 12($t3)
L80110034:
        lw $t7, 16($t3)
L80110038:
        lhu $t8, 8($t3)
L8011003C:
        sw $t4, 40($a0)
L80110040:
        sw $t7, 44($a0)
L80110044:
        sw $t8, 48($a0)
L80110048:
        lw $t9, 20($a1)
L8011004C:
        nop
L80110050:
        sll $t4, $a0, 8
L80110054:
        srl $t4, $t4, 8
L80110058:
        lw $t5, 0($t9)
L8011005C:
        lui $t6, 0x0C00
L80110060:
        sw $t4, 0($t9)
L80110064:
        or $t5, $t5, $t6
L80110068:
        sw $t5, 0($a0)
L8011006C:
        jr $ra
L80110070:
        addiu $a0, $a0, 52
