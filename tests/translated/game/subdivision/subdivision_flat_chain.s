# The guest code of the flat triangle's level chain, 0x8010DB4C-0x8010DEC3,
# rebuilt from its blocks and steps as translated/game/subdivision reads it;
# linked at 0x8010DB4C.
        .set noreorder
        .set noat
        .text
first:
L8010DB4C:
        addiu $a3, $a1, 96
L8010DB50:
        move $a2, $zero
L8010DB54:
        cfc2 $t9, $26
L8010DB58:
        lw $t0, 72($a3)
L8010DB5C:
        lw $t1, 76($a3)
L8010DB60:
        lw $t2, 80($a3)
L8010DB64:
        sra $t9, $t9, 1
L8010DB68:
        lw $t4, 20($t0)
L8010DB6C:
        lw $t5, 20($t1)
L8010DB70:
        lw $t6, 20($t2)
L8010DB74:
        sltu $at, $t4, $t9
L8010DB78:
        beq $at, $zero, L8010DB9C
L8010DB7C:
        nop
L8010DB80:
        sltu $at, $t5, $t9
L8010DB84:
        beq $at, $zero, L8010DB9C
L8010DB88:
        sltu $at, $t6, $t9
L8010DB8C:
        beq $at, $zero, L8010DB9C
L8010DB90:
        nop
L8010DB94:
        jr $ra
L8010DB98:
        move $v0, $a0
L8010DB9C:
        cfc2 $t9, $24
L8010DBA0:
        lw $v0, 4($a1)
L8010DBA4:
        lw $v1, 8($a1)
L8010DBA8:
        lh $t4, 16($t0)
L8010DBAC:
        sra $t9, $t9, 16
L8010DBB0:
        srl $v0, $v0, 1
L8010DBB4:
        srl $v1, $v1, 1
L8010DBB8:
        lh $t5, 16($t1)
L8010DBBC:
        lh $t6, 16($t2)
L8010DBC0:
        addu $t7, $t9, $v0
L8010DBC4:
        slt $at, $t7, $t4
L8010DBC8:
        beq $at, $zero, L8010DBEC
L8010DBCC:
        nop
L8010DBD0:
        slt $at, $t7, $t5
L8010DBD4:
        beq $at, $zero, L8010DBEC
L8010DBD8:
        slt $at, $t7, $t6
L8010DBDC:
        beq $at, $zero, L8010DBEC
L8010DBE0:
        nop
L8010DBE4:
        jr $ra
L8010DBE8:
        move $v0, $a0
L8010DBEC:
        subu $t7, $t9, $v0
L8010DBF0:
        slt $at, $t4, $t7
L8010DBF4:
        beq $at, $zero, L8010DC18
L8010DBF8:
        nop
L8010DBFC:
        slt $at, $t5, $t7
L8010DC00:
        beq $at, $zero, L8010DC18
L8010DC04:
        slt $at, $t6, $t7
L8010DC08:
        beq $at, $zero, L8010DC18
L8010DC0C:
        nop
L8010DC10:
        jr $ra
L8010DC14:
        move $v0, $a0
L8010DC18:
        cfc2 $t9, $25
L8010DC1C:
        lh $t4, 18($t0)
L8010DC20:
        lh $t5, 18($t1)
L8010DC24:
        lh $t6, 18($t2)
L8010DC28:
        sra $t9, $t9, 16
L8010DC2C:
        addu $t7, $t9, $v1
L8010DC30:
        slt $at, $t7, $t4
L8010DC34:
        beq $at, $zero, L8010DC58
L8010DC38:
        nop
L8010DC3C:
        slt $at, $t7, $t5
L8010DC40:
        beq $at, $zero, L8010DC58
L8010DC44:
        slt $at, $t7, $t6
L8010DC48:
        beq $at, $zero, L8010DC58
L8010DC4C:
        nop
L8010DC50:
        jr $ra
L8010DC54:
        move $v0, $a0
L8010DC58:
        subu $t7, $t9, $v1
L8010DC5C:
        slt $at, $t4, $t7
L8010DC60:
        beq $at, $zero, L8010DC84
L8010DC64:
        nop
L8010DC68:
        slt $at, $t5, $t7
L8010DC6C:
        beq $at, $zero, L8010DC84
L8010DC70:
        slt $at, $t6, $t7
L8010DC74:
        beq $at, $zero, L8010DC84
L8010DC78:
        nop
L8010DC7C:
        jr $ra
L8010DC80:
        move $v0, $a0
L8010DC84:
        lh $t4, 0($t0)
L8010DC88:
        lh $t5, 0($t1)
L8010DC8C:
        lh $t6, 0($t2)
L8010DC90:
        addu $t7, $t4, $t5
L8010DC94:
        addu $t9, $t5, $t6
L8010DC98:
        addu $v0, $t6, $t4
L8010DC9C:
        sra $t7, $t7, 1
L8010DCA0:
        sra $t9, $t9, 1
L8010DCA4:
        sra $v0, $v0, 1
L8010DCA8:
        sh $t7, 0($a3)
L8010DCAC:
        sh $t9, 24($a3)
L8010DCB0:
        sh $v0, 48($a3)
L8010DCB4:
        lh $t4, 2($t0)
L8010DCB8:
        lh $t5, 2($t1)
L8010DCBC:
        lh $t6, 2($t2)
L8010DCC0:
        addu $t7, $t4, $t5
L8010DCC4:
        addu $t9, $t5, $t6
L8010DCC8:
        addu $v0, $t6, $t4
L8010DCCC:
        sra $t7, $t7, 1
L8010DCD0:
        sra $t9, $t9, 1
L8010DCD4:
        sra $v0, $v0, 1
L8010DCD8:
        sh $t7, 2($a3)
L8010DCDC:
        sh $t9, 26($a3)
L8010DCE0:
        sh $v0, 50($a3)
L8010DCE4:
        lh $t4, 4($t0)
L8010DCE8:
        lh $t5, 4($t1)
L8010DCEC:
        lh $t6, 4($t2)
L8010DCF0:
        addu $t7, $t4, $t5
L8010DCF4:
        addu $t9, $t5, $t6
L8010DCF8:
        addu $v0, $t6, $t4
L8010DCFC:
        sra $t7, $t7, 1
L8010DD00:
        sra $t9, $t9, 1
L8010DD04:
        sra $v0, $v0, 1
L8010DD08:
        sh $t7, 4($a3)
L8010DD0C:
        sh $t9, 28($a3)
L8010DD10:
        sh $v0, 52($a3)
L8010DD14:
        lwc2 $0, 0($a3)
L8010DD18:
        lwc2 $1, 4($a3)
L8010DD1C:
        lwc2 $2, 24($a3)
L8010DD20:
        lwc2 $3, 28($a3)
L8010DD24:
        lwc2 $4, 48($a3)
L8010DD28:
        lwc2 $5, 52($a3)
L8010DD2C:
        cop2 0x280030      # RTPT
L8010DD30:
        lw $t4, 0($a1)
L8010DD34:
        addiu $a2, $a2, 1
L8010DD38:
        bne $a2, $t4, L8010DDB4
L8010DD3C:
        nop
L8010DD40:
        move $v1, $ra
L8010DD44:
        swc2 $12, 16($a3)
L8010DD48:
        swc2 $13, 40($a3)
L8010DD4C:
        swc2 $14, 64($a3)
L8010DD50:
        lw $t0, 76($a3)
L8010DD54:
        addiu $t1, $a3, 24
L8010DD58:
        move $t2, $a3
L8010DD5C:
        nop
L8010DD60:
        jal 0x8010DE6C
L8010DD64:
        nop
L8010DD68:
        move $t0, $a3
L8010DD6C:
        addiu $t1, $a3, 24
L8010DD70:
        addiu $t2, $a3, 48
L8010DD74:
        jal 0x8010DE6C
L8010DD78:
        nop
L8010DD7C:
        lw $t0, 72($a3)
L8010DD80:
        move $t1, $a3
L8010DD84:
        addiu $t2, $a3, 48
L8010DD88:
        jal 0x8010DE6C
L8010DD8C:
        nop
L8010DD90:
        lw $t0, 80($a3)
L8010DD94:
        addiu $t1, $a3, 48
L8010DD98:
        addiu $t2, $a3, 24
L8010DD9C:
        jal 0x8010DE6C
L8010DDA0:
        nop
L8010DDA4:
        move $ra, $v1
L8010DDA8:
        addiu $a2, $a2, -1
L8010DDAC:
        jr $ra
L8010DDB0:
        move $v0, $a0
L8010DDB4:
        addiu $a3, $a3, 88
L8010DDB8:
        sw $ra, 84($a3)
L8010DDBC:
        swc2 $17, -68($a3)
L8010DDC0:
        swc2 $18, -44($a3)
L8010DDC4:
        swc2 $19, -20($a3)
L8010DDC8:
        swc2 $12, -72($a3)
L8010DDCC:
        swc2 $13, -48($a3)
L8010DDD0:
        swc2 $14, -24($a3)
L8010DDD4:
        lw $t7, -16($a3)
L8010DDD8:
        addiu $t9, $a3, -88
L8010DDDC:
        addiu $v0, $a3, -40
L8010DDE0:
        sw $t7, 72($a3)
L8010DDE4:
        sw $t9, 76($a3)
L8010DDE8:
        sw $v0, 80($a3)
L8010DDEC:
        jal 0x8010DB54
L8010DDF0:
        nop
L8010DDF4:
        lw $t7, -12($a3)
L8010DDF8:
        addiu $t9, $a3, -64
L8010DDFC:
        addiu $v0, $a3, -88
L8010DE00:
        sw $t7, 72($a3)
L8010DE04:
        sw $t9, 76($a3)
L8010DE08:
        sw $v0, 80($a3)
L8010DE0C:
        jal 0x8010DB54
L8010DE10:
        nop
L8010DE14:
        lw $t7, -8($a3)
L8010DE18:
        addiu $t9, $a3, -40
L8010DE1C:
        addiu $v0, $a3, -64
L8010DE20:
        sw $t7, 72($a3)
L8010DE24:
        sw $t9, 76($a3)
L8010DE28:
        sw $v0, 80($a3)
L8010DE2C:
        jal 0x8010DB54
L8010DE30:
        nop
L8010DE34:
        addiu $t7, $a3, -88
L8010DE38:
        addiu $t9, $a3, -64
L8010DE3C:
        addiu $v0, $a3, -40
L8010DE40:
        sw $t7, 72($a3)
L8010DE44:
        sw $t9, 76($a3)
L8010DE48:
        sw $v0, 80($a3)
L8010DE4C:
        jal 0x8010DB54
L8010DE50:
        nop
L8010DE54:
        lw $ra, 84($a3)
L8010DE58:
        nop
L8010DE5C:
        addiu $a3, $a3, -88
L8010DE60:
        addiu $a2, $a2, -1
L8010DE64:
        jr $ra
L8010DE68:
        move $v0, $a0
L8010DE6C:
        lw $t4, 16($a1)
L8010DE70:
        lw $t5, 16($t0)
L8010DE74:
        lw $t6, 16($t1)
L8010DE78:
        lw $t8, 16($t2)
L8010DE7C:
        sw $t5, 8($a0)
L8010DE80:
        sw $t6, 12($a0)
L8010DE84:
        sw $t8, 16($a0)
L8010DE88:
        sw $t4, 4($a0)
L8010DE8C:
        lw $t9, 20($a1)
L8010DE90:
        nop
L8010DE94:
        sll $t4, $a0, 8
L8010DE98:
        srl $t4, $t4, 8
L8010DE9C:
        lw $t5, 0($t9)
L8010DEA0:
        lui $t6, 0x0400
L8010DEA4:
        sw $t4, 0($t9)
L8010DEA8:
        or $t5, $t5, $t6
L8010DEAC:
        sw $t5, 0($a0)
L8010DEB0:
        jr $ra
L8010DEB4:
        addiu $a0, $a0, 20
L8010DEB8:
        .word 0                         # belongs to no routine
L8010DEBC:
        addiu $a3, $a1, 96
L8010DEC0:
        move $a2, $zero
