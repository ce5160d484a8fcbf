# The guest code of the flat textured triangle chain, 0x8010DEC4-0x8010E2C3, as
# translated/game/subdivision/subdivision_textured_chain_*.cpp read it; linked at 0x8010DEC4.
        .set noreorder
        .set noat
        .text
first:
L8010DEC4:
        cfc2 $t9, $26
L8010DEC8:
        lw $t0, 72($a3)
L8010DECC:
        lw $t1, 76($a3)
L8010DED0:
        lw $t2, 80($a3)
L8010DED4:
        sra $t9, $t9, 1
L8010DED8:
        lw $t4, 20($t0)
L8010DEDC:
        lw $t5, 20($t1)
L8010DEE0:
        lw $t6, 20($t2)
L8010DEE4:
        sltu $at, $t4, $t9
L8010DEE8:
        beq $at, $zero, L8010DF0C
L8010DEEC:
        nop
L8010DEF0:
        sltu $at, $t5, $t9
L8010DEF4:
        beq $at, $zero, L8010DF0C
L8010DEF8:
        sltu $at, $t6, $t9
L8010DEFC:
        beq $at, $zero, L8010DF0C
L8010DF00:
        nop
L8010DF04:
        jr $ra
L8010DF08:
        move $v0, $a0
L8010DF0C:
        cfc2 $t9, $24
L8010DF10:
        lw $v0, 4($a1)
L8010DF14:
        lw $v1, 8($a1)
L8010DF18:
        lh $t4, 16($t0)
L8010DF1C:
        sra $t9, $t9, 16
L8010DF20:
        srl $v0, $v0, 1
L8010DF24:
        srl $v1, $v1, 1
L8010DF28:
        lh $t5, 16($t1)
L8010DF2C:
        lh $t6, 16($t2)
L8010DF30:
        addu $t7, $t9, $v0
L8010DF34:
        slt $at, $t7, $t4
L8010DF38:
        beq $at, $zero, L8010DF5C
L8010DF3C:
        nop
L8010DF40:
        slt $at, $t7, $t5
L8010DF44:
        beq $at, $zero, L8010DF5C
L8010DF48:
        slt $at, $t7, $t6
L8010DF4C:
        beq $at, $zero, L8010DF5C
L8010DF50:
        nop
L8010DF54:
        jr $ra
L8010DF58:
        move $v0, $a0
L8010DF5C:
        subu $t7, $t9, $v0
L8010DF60:
        slt $at, $t4, $t7
L8010DF64:
        beq $at, $zero, L8010DF88
L8010DF68:
        nop
L8010DF6C:
        slt $at, $t5, $t7
L8010DF70:
        beq $at, $zero, L8010DF88
L8010DF74:
        slt $at, $t6, $t7
L8010DF78:
        beq $at, $zero, L8010DF88
L8010DF7C:
        nop
L8010DF80:
        jr $ra
L8010DF84:
        move $v0, $a0
L8010DF88:
        cfc2 $t9, $25
L8010DF8C:
        lh $t4, 18($t0)
L8010DF90:
        lh $t5, 18($t1)
L8010DF94:
        lh $t6, 18($t2)
L8010DF98:
        sra $t9, $t9, 16
L8010DF9C:
        addu $t7, $t9, $v1
L8010DFA0:
        slt $at, $t7, $t4
L8010DFA4:
        beq $at, $zero, L8010DFC8
L8010DFA8:
        nop
L8010DFAC:
        slt $at, $t7, $t5
L8010DFB0:
        beq $at, $zero, L8010DFC8
L8010DFB4:
        slt $at, $t7, $t6
L8010DFB8:
        beq $at, $zero, L8010DFC8
L8010DFBC:
        nop
L8010DFC0:
        jr $ra
L8010DFC4:
        move $v0, $a0
L8010DFC8:
        subu $t7, $t9, $v1
L8010DFCC:
        slt $at, $t4, $t7
L8010DFD0:
        beq $at, $zero, L8010DFF4
L8010DFD4:
        nop
L8010DFD8:
        slt $at, $t5, $t7
L8010DFDC:
        beq $at, $zero, L8010DFF4
L8010DFE0:
        slt $at, $t6, $t7
L8010DFE4:
        beq $at, $zero, L8010DFF4
L8010DFE8:
        nop
L8010DFEC:
        jr $ra
L8010DFF0:
        move $v0, $a0
L8010DFF4:
        lh $t4, 0($t0)
L8010DFF8:
        lh $t5, 0($t1)
L8010DFFC:
        lh $t6, 0($t2)
L8010E000:
        addu $t7, $t4, $t5
L8010E004:
        addu $t8, $t5, $t6
L8010E008:
        addu $t9, $t6, $t4
L8010E00C:
        sra $t7, $t7, 1
L8010E010:
        sra $t8, $t8, 1
L8010E014:
        sra $t9, $t9, 1
L8010E018:
        sh $t7, 0($a3)
L8010E01C:
        sh $t8, 24($a3)
L8010E020:
        sh $t9, 48($a3)
L8010E024:
        lh $t4, 2($t0)
L8010E028:
        lh $t5, 2($t1)
L8010E02C:
        lh $t6, 2($t2)
L8010E030:
        addu $t7, $t4, $t5
L8010E034:
        addu $t8, $t5, $t6
L8010E038:
        addu $t9, $t6, $t4
L8010E03C:
        sra $t7, $t7, 1
L8010E040:
        sra $t8, $t8, 1
L8010E044:
        sra $t9, $t9, 1
L8010E048:
        sh $t7, 2($a3)
L8010E04C:
        sh $t8, 26($a3)
L8010E050:
        sh $t9, 50($a3)
L8010E054:
        lh $t4, 4($t0)
L8010E058:
        lh $t5, 4($t1)
L8010E05C:
        lh $t6, 4($t2)
L8010E060:
        addu $t7, $t4, $t5
L8010E064:
        addu $t8, $t5, $t6
L8010E068:
        addu $t9, $t6, $t4
L8010E06C:
        sra $t7, $t7, 1
L8010E070:
        sra $t8, $t8, 1
L8010E074:
        sra $t9, $t9, 1
L8010E078:
        sh $t7, 4($a3)
L8010E07C:
        sh $t8, 28($a3)
L8010E080:
        sh $t9, 52($a3)
L8010E084:
        lwc2 $0, 0($a3)
L8010E088:
        lwc2 $1, 4($a3)
L8010E08C:
        lwc2 $2, 24($a3)
L8010E090:
        lwc2 $3, 28($a3)
L8010E094:
        lwc2 $4, 48($a3)
L8010E098:
        lwc2 $5, 52($a3)
L8010E09C:
        cop2 0x280030      # RTPT
L8010E0A0:
        lbu $t4, 8($t0)
L8010E0A4:
        lbu $t5, 8($t1)
L8010E0A8:
        lbu $t6, 8($t2)
L8010E0AC:
        addu $t7, $t4, $t5
L8010E0B0:
        addu $t8, $t5, $t6
L8010E0B4:
        addu $t9, $t6, $t4
L8010E0B8:
        srl $t7, $t7, 1
L8010E0BC:
        srl $t8, $t8, 1
L8010E0C0:
        srl $t9, $t9, 1
L8010E0C4:
        sb $t7, 8($a3)
L8010E0C8:
        sb $t8, 32($a3)
L8010E0CC:
        sb $t9, 56($a3)
L8010E0D0:
        lbu $t4, 9($t0)
L8010E0D4:
        lbu $t5, 9($t1)
L8010E0D8:
        lbu $t6, 9($t2)
L8010E0DC:
        addu $t7, $t4, $t5
L8010E0E0:
        addu $t8, $t5, $t6
L8010E0E4:
        addu $t9, $t6, $t4
L8010E0E8:
        srl $t7, $t7, 1
L8010E0EC:
        srl $t8, $t8, 1
L8010E0F0:
        srl $t9, $t9, 1
L8010E0F4:
        sb $t7, 9($a3)
L8010E0F8:
        sb $t8, 33($a3)
L8010E0FC:
        sb $t9, 57($a3)
L8010E100:
        lw $t4, 0($a1)
L8010E104:
        addiu $a2, $a2, 1
L8010E108:
        bne $a2, $t4, L8010E180
L8010E10C:
        nop
L8010E110:
        move $v1, $ra
L8010E114:
        swc2 $12, 16($a3)
L8010E118:
        swc2 $13, 40($a3)
L8010E11C:
        swc2 $14, 64($a3)
L8010E120:
        lw $t0, 76($a3)
L8010E124:
        addiu $t1, $a3, 24
L8010E128:
        move $t2, $a3
L8010E12C:
        jal 0x8010E238
L8010E130:
        nop
L8010E134:
        move $t0, $a3
L8010E138:
        addiu $t1, $a3, 24
L8010E13C:
        addiu $t2, $a3, 48
L8010E140:
        jal 0x8010E238
L8010E144:
        nop
L8010E148:
        lw $t0, 72($a3)
L8010E14C:
        move $t1, $a3
L8010E150:
        addiu $t2, $a3, 48
L8010E154:
        jal 0x8010E238
L8010E158:
        nop
L8010E15C:
        lw $t0, 80($a3)
L8010E160:
        addiu $t1, $a3, 48
L8010E164:
        addiu $t2, $a3, 24
L8010E168:
        jal 0x8010E238
L8010E16C:
        nop
L8010E170:
        move $ra, $v1
L8010E174:
        addiu $a2, $a2, -1
L8010E178:
        jr $ra
L8010E17C:
        move $v0, $a0
L8010E180:
        swc2 $17, 20($a3)
L8010E184:
        swc2 $18, 44($a3)
L8010E188:
        swc2 $19, 68($a3)
L8010E18C:
        swc2 $12, 16($a3)
L8010E190:
        swc2 $13, 40($a3)
L8010E194:
        swc2 $14, 64($a3)
L8010E198:
        addiu $a3, $a3, 88
L8010E19C:
        sw $ra, 84($a3)
L8010E1A0:
        lw $t4, -16($a3)
L8010E1A4:
        addiu $t5, $a3, -88
L8010E1A8:
        addiu $t6, $a3, -40
L8010E1AC:
        sw $t4, 72($a3)
L8010E1B0:
        sw $t5, 76($a3)
L8010E1B4:
        sw $t6, 80($a3)
L8010E1B8:
        jal 0x8010DEC4
L8010E1BC:
        nop
L8010E1C0:
        lw $t4, -12($a3)
L8010E1C4:
        addiu $t5, $a3, -64
L8010E1C8:
        addiu $t6, $a3, -88
L8010E1CC:
        sw $t4, 72($a3)
L8010E1D0:
        sw $t5, 76($a3)
L8010E1D4:
        sw $t6, 80($a3)
L8010E1D8:
        jal 0x8010DEC4
L8010E1DC:
        nop
L8010E1E0:
        lw $t4, -8($a3)
L8010E1E4:
        addiu $t5, $a3, -40
L8010E1E8:
        addiu $t6, $a3, -64
L8010E1EC:
        sw $t4, 72($a3)
L8010E1F0:
        sw $t5, 76($a3)
L8010E1F4:
        sw $t6, 80($a3)
L8010E1F8:
        jal 0x8010DEC4
L8010E1FC:
        nop
L8010E200:
        addiu $t4, $a3, -88
L8010E204:
        addiu $t5, $a3, -64
L8010E208:
        addiu $t6, $a3, -40
L8010E20C:
        sw $t4, 72($a3)
L8010E210:
        sw $t5, 76($a3)
L8010E214:
        sw $t6, 80($a3)
L8010E218:
        jal 0x8010DEC4
L8010E21C:
        nop
L8010E220:
        lw $ra, 84($a3)
L8010E224:
        addiu $a3, $a3, -88
L8010E228:
        addiu $a2, $a2, -1
L8010E22C:
        move $v0, $a0
L8010E230:
        jr $ra
L8010E234:
        nop
L8010E238:
        lhu $t4, 12($a1)
L8010E23C:
        lhu $t5, 8($t0)
L8010E240:
        lhu $t6, 14($a1)
L8010E244:
        sll $t4, $t4, 16
L8010E248:
        addu $t4, $t4, $t5
L8010E24C:
        lhu $t7, 8($t1)
L8010E250:
        sw $t4, 12($a0)
L8010E254:
        sll $t6, $t6, 16
L8010E258:
        addu $t6, $t6, $t7
L8010E25C:
        lhu $t8, 8($t2)
L8010E260:
        sw $t6, 20($a0)
L8010E264:
        lw $t9, 16($a1)
L8010E268:
        sw $t8, 28($a0)
L8010E26C:
        lw $t4, 16($t0)
L8010E270:
        sw $t9, 4($a0)
L8010E274:
        lw $t5, 16($t1)
L8010E278:
        sw $t4, 8($a0)
L8010E27C:
        lw $t6, 16($t2)
L8010E280:
        sw $t5, 16($a0)
L8010E284:
        lw $t7, 20($a1)
L8010E288:
        sw $t6, 24($a0)
L8010E28C:
        lui $t9, 0x00FF
L8010E290:
        ori $t9, $t9, 0xFFFF
L8010E294:
        lw $t8, 0($t7)
L8010E298:
        and $t9, $a0, $t9
L8010E29C:
        sw $t9, 0($t7)
L8010E2A0:
        lui $t9, 0x0700
L8010E2A4:
        or $t8, $t8, $t9
L8010E2A8:
        sw $t8, 0($a0)
L8010E2AC:
        jr $ra
L8010E2B0:
        addiu $a0, $a0, 32
        .org    0x3F8                   # 0x8010E2BC
L8010E2BC:
        addiu $a3, $a1, 96
L8010E2C0:
        move $a2, $zero
