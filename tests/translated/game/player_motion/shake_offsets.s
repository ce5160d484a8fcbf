# The guest code of the shake offsets, rebuilt from their blocks and algorithm, as the translation in translated/game/player_motion/shake_offsets.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EE8BC
func_800EE8BC:
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
        addu $a1, $v0, $v1
        sh $zero, 1264($a1)
        sh $zero, 1262($a1)
        sh $zero, 1260($a1)
        lh $v0, 1160($a1)
        nop
        bgez $v0, b_800EE904
        addu $a2, $v0, $zero
b_800EE900:
        subu $a2, $zero, $v0
b_800EE904:
        lh $v0, 1272($a1)
        nop
        bne $v0, $zero, b_800EEAF0
        lh $v0, 1214($a1)
b_800EE914:
        nop
        bne $v0, $zero, b_800EEA18
        nop
b_800EE920:
        slti $v0, $a2, 1000
        bne $v0, $zero, b_800EEAF0
        nop
b_800EE92C:
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
        addu $a1, $v0, $v1
        addiu $v0, $zero, 100
        sh $v0, 1254($a1)
        lh $v0, 1252($a1)
        nop
        bgez $v0, b_800EE970
        addu $v1, $v0, $zero
b_800EE96C:
        addiu $v1, $v0, 7
b_800EE970:
        sra $v1, $v1, 3
        sll $v1, $v1, 3
        subu $v1, $v0, $v1
        sll $v1, $v1, 2
        lui $a3, 0x8013
        addiu $a3, $a3, -10140
        addu $a3, $a3, $v1
        lhu $v0, 0($a3)
        nop
        sh $v0, 1260($a1)
        lh $v0, 1252($a1)
        nop
        bgez $v0, b_800EE9AC
        addu $v1, $v0, $zero
b_800EE9A8:
        addiu $v1, $v0, 7
b_800EE9AC:
        sra $v1, $v1, 3
        sll $v1, $v1, 3
        subu $v1, $v0, $v1
        sll $v1, $v1, 2
        lui $a3, 0x8013
        addiu $a3, $a3, -10108
        addu $a3, $a3, $v1
        lhu $v0, 0($a3)
        nop
        sh $v0, 1262($a1)
        lh $v0, 1252($a1)
        nop
        bgez $v0, b_800EE9E8
        addu $v1, $v0, $zero
b_800EE9E4:
        addiu $v1, $v0, 7
b_800EE9E8:
        sra $v1, $v1, 3
        sll $v1, $v1, 3
        subu $v1, $v0, $v1
        sll $v1, $v1, 2
        lui $a3, 0x8013
        addiu $a3, $a3, -10076
        addu $a3, $a3, $v1
        lhu $v0, 0($a3)
        nop
        sh $v0, 1264($a1)
        j b_800EEB84
        addiu $t0, $zero, 1
b_800EEA18:
        sll $v0, $v0, 3
        addiu $v1, $zero, 30
        div $zero, $v0, $v1
        mflo $t1
        lh $v0, 1216($a1)
        addiu $v1, $zero, 1
        bne $v0, $v1, b_800EEA40
        nop
b_800EEA38:
        sll $v0, $t1, 2
        addu $t1, $v0, $t1
b_800EEA40:
        lh $v0, 1252($a1)
        nop
        bgez $v0, b_800EEA54
        addu $v1, $v0, $zero
b_800EEA50:
        addiu $v1, $v0, 7
b_800EEA54:
        sra $v1, $v1, 3
        sll $v1, $v1, 3
        subu $v1, $v0, $v1
        sll $v1, $v1, 2
        lui $a3, 0x8013
        addiu $a3, $a3, -10140
        addu $a3, $a3, $v1
        lw $v0, 0($a3)
        nop
        mult $v0, $t1
        mflo $v0
        sh $v0, 1260($a1)
        lh $v0, 1252($a1)
        nop
        bgez $v0, b_800EEA98
        addu $v1, $v0, $zero
b_800EEA94:
        addiu $v1, $v0, 7
b_800EEA98:
        sra $v1, $v1, 3
        sll $v1, $v1, 3
        subu $v1, $v0, $v1
        sll $v1, $v1, 2
        lui $a3, 0x8013
        addiu $a3, $a3, -10108
        addu $a3, $a3, $v1
        lw $v0, 0($a3)
        nop
        mult $v0, $t1
        mflo $v0
        sh $v0, 1262($a1)
        lui $a3, 0x8013
        addiu $a3, $a3, -10076
        addu $a3, $a3, $v1
        lw $v0, 0($a3)
        nop
        mult $v0, $t1
        mflo $v0
        sh $v0, 1264($a1)
        j b_800EEB84
        addiu $t0, $zero, 1
b_800EEAF0:
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
        addu $a1, $v0, $v1
        lh $v0, 1254($a1)
        nop
        blez $v0, b_800EEB30
        nop
b_800EEB28:
        addiu $v0, $v0, -1
        sh $v0, 1254($a1)
b_800EEB30:
        lh $v0, 1254($a1)
        nop
        slti $v1, $v0, 51
        bne $v1, $zero, b_800EEB4C
        nop
b_800EEB44:
        j b_800EEB60
        addiu $t0, $zero, 3
b_800EEB4C:
        blez $v0, b_800EEB5C
        nop
b_800EEB54:
        j b_800EEB60
        addiu $t0, $zero, 2
b_800EEB5C:
        addiu $t0, $zero, 1
b_800EEB60:
        lh $v0, 1252($a1)
        lui $a3, 0x8013
        addiu $a3, $a3, -10204
        sll $v0, $v0, 2
        addu $a3, $a3, $v0
        lw $v0, 0($a3)
        nop
        sll $v0, $v0, 1
        sh $v0, 1262($a1)
b_800EEB84:
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
        addu $a1, $v0, $v1
        lh $v0, 1252($a1)
        nop
        slti $v1, $v0, 16
        beq $v1, $zero, b_800EEBCC
        nop
b_800EEBC0:
        addu $v0, $v0, $t0
        j b_800EEBD0
        sh $v0, 1252($a1)
b_800EEBCC:
        sh $zero, 1252($a1)
b_800EEBD0:
        lh $v0, 1248($a1)
        nop
        beq $v0, $zero, b_800EEBE8
        nop
b_800EEBE0:
        addiu $v0, $v0, -1
        sh $v0, 1248($a1)
b_800EEBE8:
        lh $v0, 1274($a1)
        nop
        beq $v0, $zero, b_800EEC00
        nop
b_800EEBF8:
        addiu $v0, $v0, -1
        sh $v0, 1274($a1)
b_800EEC00:
        jr $ra
        nop
