# The guest code of the flat textured quad's level chain, 0x8010EFEC-0x8010F507,
# rebuilt from its blocks and steps as translated/game/subdivision reads it;
# linked at 0x8010EFEC.
        .set noreorder
        .set noat
        .text
first:
L8010EFEC:
        addiu $a3, $a1, 120
L8010EFF0:
        addu $a2, $zero, $zero
L8010EFF4:
        lw $t0, 120($a3)
L8010EFF8:
        lw $t1, 124($a3)
L8010EFFC:
        lw $t2, 128($a3)
L8010F000:
        lw $t3, 132($a3)
L8010F004:
        cfc2 $t8, $26
L8010F008:
        lw $t4, 20($t0)
L8010F00C:
        lw $t5, 20($t1)
L8010F010:
        sra $t8, $t8, 1
L8010F014:
        sltu $at, $t4, $t8
L8010F018:
        beq $at, $zero, L8010F04C
L8010F01C:
        lw $t6, 20($t2)
L8010F020:
        sltu $at, $t5, $t8
L8010F024:
        beq $at, $zero, L8010F04C
L8010F028:
        lw $t7, 20($t3)
L8010F02C:
        sltu $at, $t6, $t8
L8010F030:
        beq $at, $zero, L8010F04C
L8010F034:
        nop
L8010F038:
        sltu $at, $t7, $t8
L8010F03C:
        beq $at, $zero, L8010F04C
L8010F040:
        nop
L8010F044:
        jr $ra
L8010F048:
        addu $v0, $a0, $zero
L8010F04C:
        cfc2 $t9, $24
L8010F050:
        nop
L8010F054:
        lw $v0, 4($a1)
L8010F058:
        lw $v1, 8($a1)
L8010F05C:
        sra $t9, $t9, 16
L8010F060:
        srl $v0, $v0, 1
L8010F064:
        srl $v1, $v1, 1
L8010F068:
        addu $t8, $t9, $v0
L8010F06C:
        lh $t4, 16($t0)
L8010F070:
        lh $t5, 16($t1)
L8010F074:
        lh $t6, 16($t2)
L8010F078:
        lh $t7, 16($t3)
L8010F07C:
        slt $at, $t8, $t4
L8010F080:
        beq $at, $zero, L8010F0A8
L8010F084:
        slt $at, $t8, $t5
L8010F088:
        beq $at, $zero, L8010F0A8
L8010F08C:
        slt $at, $t8, $t6
L8010F090:
        beq $at, $zero, L8010F0A8
L8010F094:
        slt $at, $t8, $t7
L8010F098:
        beq $at, $zero, L8010F0A8
L8010F09C:
        nop
L8010F0A0:
        jr $ra
L8010F0A4:
        addu $v0, $a0, $zero
L8010F0A8:
        subu $t8, $t9, $v0
L8010F0AC:
        nop
L8010F0B0:
        slt $at, $t4, $t8
L8010F0B4:
        beq $at, $zero, L8010F0DC
L8010F0B8:
        slt $at, $t5, $t8
L8010F0BC:
        beq $at, $zero, L8010F0DC
L8010F0C0:
        slt $at, $t6, $t8
L8010F0C4:
        beq $at, $zero, L8010F0DC
L8010F0C8:
        slt $at, $t7, $t8
L8010F0CC:
        beq $at, $zero, L8010F0DC
L8010F0D0:
        nop
L8010F0D4:
        jr $ra
L8010F0D8:
        addu $v0, $a0, $zero
L8010F0DC:
        cfc2 $t9, $25
L8010F0E0:
        nop
L8010F0E4:
        sra $t9, $t9, 16
L8010F0E8:
        addu $t8, $t9, $v1
L8010F0EC:
        lh $t4, 18($t0)
L8010F0F0:
        lh $t5, 18($t1)
L8010F0F4:
        lh $t6, 18($t2)
L8010F0F8:
        lh $t7, 18($t3)
L8010F0FC:
        slt $at, $t8, $t4
L8010F100:
        beq $at, $zero, L8010F128
L8010F104:
        slt $at, $t8, $t5
L8010F108:
        beq $at, $zero, L8010F128
L8010F10C:
        slt $at, $t8, $t6
L8010F110:
        beq $at, $zero, L8010F128
L8010F114:
        slt $at, $t8, $t7
L8010F118:
        beq $at, $zero, L8010F128
L8010F11C:
        nop
L8010F120:
        jr $ra
L8010F124:
        addu $v0, $a0, $zero
L8010F128:
        subu $t8, $t9, $v1
L8010F12C:
        nop
L8010F130:
        slt $at, $t4, $t8
L8010F134:
        beq $at, $zero, L8010F15C
L8010F138:
        slt $at, $t5, $t8
L8010F13C:
        beq $at, $zero, L8010F15C
L8010F140:
        slt $at, $t6, $t8
L8010F144:
        beq $at, $zero, L8010F15C
L8010F148:
        slt $at, $t7, $t8
L8010F14C:
        beq $at, $zero, L8010F15C
L8010F150:
        nop
L8010F154:
        jr $ra
L8010F158:
        addu $v0, $a0, $zero
L8010F15C:
        lh $t4, 0($t0)
L8010F160:
        lh $t5, 0($t1)
L8010F164:
        lh $t6, 0($t2)
L8010F168:
        lh $t7, 0($t3)
L8010F16C:
        addu $t8, $t6, $t4
L8010F170:
        addu $t9, $t5, $t7
L8010F174:
        sra $t8, $t8, 1
L8010F178:
        sra $t9, $t9, 1
L8010F17C:
        sh $t9, 48($a3)
L8010F180:
        sh $t8, 24($a3)
L8010F184:
        addu $t5, $t5, $t4
L8010F188:
        addu $t6, $t6, $t7
L8010F18C:
        addu $t4, $t6, $t5
L8010F190:
        sra $t5, $t5, 1
L8010F194:
        sra $t6, $t6, 1
L8010F198:
        sra $t4, $t4, 2
L8010F19C:
        sh $t5, 0($a3)
L8010F1A0:
        sh $t6, 72($a3)
L8010F1A4:
        sh $t4, 96($a3)
L8010F1A8:
        lh $t4, 2($t0)
L8010F1AC:
        lh $t5, 2($t1)
L8010F1B0:
        lh $t6, 2($t2)
L8010F1B4:
        lh $t7, 2($t3)
L8010F1B8:
        addu $t8, $t6, $t4
L8010F1BC:
        addu $t9, $t5, $t7
L8010F1C0:
        sra $t8, $t8, 1
L8010F1C4:
        sra $t9, $t9, 1
L8010F1C8:
        sh $t9, 50($a3)
L8010F1CC:
        sh $t8, 26($a3)
L8010F1D0:
        addu $t5, $t5, $t4
L8010F1D4:
        addu $t6, $t6, $t7
L8010F1D8:
        addu $t4, $t6, $t5
L8010F1DC:
        sra $t5, $t5, 1
L8010F1E0:
        sra $t6, $t6, 1
L8010F1E4:
        sra $t4, $t4, 2
L8010F1E8:
        sh $t5, 2($a3)
L8010F1EC:
        sh $t6, 74($a3)
L8010F1F0:
        sh $t4, 98($a3)
L8010F1F4:
        lh $t4, 4($t0)
L8010F1F8:
        lh $t5, 4($t1)
L8010F1FC:
        lh $t6, 4($t2)
L8010F200:
        lh $t7, 4($t3)
L8010F204:
        addu $t8, $t6, $t4
L8010F208:
        addu $t9, $t5, $t7
L8010F20C:
        sra $t8, $t8, 1
L8010F210:
        sra $t9, $t9, 1
L8010F214:
        sh $t9, 52($a3)
L8010F218:
        sh $t8, 28($a3)
L8010F21C:
        addu $t5, $t5, $t4
L8010F220:
        addu $t6, $t6, $t7
L8010F224:
        addu $t4, $t6, $t5
L8010F228:
        sra $t5, $t5, 1
L8010F22C:
        sra $t6, $t6, 1
L8010F230:
        sra $t4, $t4, 2
L8010F234:
        sh $t5, 4($a3)
L8010F238:
        sh $t6, 76($a3)
L8010F23C:
        sh $t4, 100($a3)
L8010F240:
        lwc2 $0, 0($a3)
L8010F244:
        lwc2 $1, 4($a3)
L8010F248:
        lwc2 $2, 24($a3)
L8010F24C:
        lwc2 $3, 28($a3)
L8010F250:
        lwc2 $4, 96($a3)
L8010F254:
        lwc2 $5, 100($a3)
L8010F258:
        cop2 0x280030      # RTPT
L8010F25C:
        lbu $t4, 8($t0)
L8010F260:
        lbu $t5, 8($t1)
L8010F264:
        lbu $t6, 8($t2)
L8010F268:
        lbu $t7, 8($t3)
L8010F26C:
        addu $t8, $t6, $t4
L8010F270:
        addu $t9, $t5, $t7
L8010F274:
        srl $t8, $t8, 1
L8010F278:
        srl $t9, $t9, 1
L8010F27C:
        sb $t9, 56($a3)
L8010F280:
        sb $t8, 32($a3)
L8010F284:
        addu $t5, $t5, $t4
L8010F288:
        addu $t6, $t6, $t7
L8010F28C:
        addu $t4, $t6, $t5
L8010F290:
        srl $t5, $t5, 1
L8010F294:
        srl $t6, $t6, 1
L8010F298:
        srl $t4, $t4, 2
L8010F29C:
        sb $t5, 8($a3)
L8010F2A0:
        sb $t6, 80($a3)
L8010F2A4:
        sb $t4, 104($a3)
L8010F2A8:
        swc2 $12, 16($a3)
L8010F2AC:
        swc2 $13, 40($a3)
L8010F2B0:
        swc2 $14, 112($a3)
L8010F2B4:
        swc2 $17, 20($a3)
L8010F2B8:
        swc2 $18, 44($a3)
L8010F2BC:
        swc2 $19, 116($a3)
L8010F2C0:
        lwc2 $0, 48($a3)
L8010F2C4:
        lwc2 $1, 52($a3)
L8010F2C8:
        lwc2 $2, 72($a3)
L8010F2CC:
        lwc2 $3, 76($a3)
L8010F2D0:
        cop2 0x280030      # RTPT
L8010F2D4:
        lbu $t4, 9($t0)
L8010F2D8:
        lbu $t5, 9($t1)
L8010F2DC:
        lbu $t6, 9($t2)
L8010F2E0:
        lbu $t7, 9($t3)
L8010F2E4:
        addu $t8, $t6, $t4
L8010F2E8:
        addu $t9, $t5, $t7
L8010F2EC:
        srl $t8, $t8, 1
L8010F2F0:
        srl $t9, $t9, 1
L8010F2F4:
        sb $t9, 57($a3)
L8010F2F8:
        sb $t8, 33($a3)
L8010F2FC:
        addu $t5, $t5, $t4
L8010F300:
        addu $t6, $t6, $t7
L8010F304:
        addu $t4, $t6, $t5
L8010F308:
        srl $t5, $t5, 1
L8010F30C:
        srl $t6, $t6, 1
L8010F310:
        srl $t4, $t4, 2
L8010F314:
        sb $t5, 9($a3)
L8010F318:
        sb $t6, 81($a3)
L8010F31C:
        sb $t4, 105($a3)
L8010F320:
        lw $t4, 0($a1)
L8010F324:
        addiu $a2, $a2, 1
L8010F328:
        bne $a2, $t4, L8010F3AC
L8010F32C:
        nop
L8010F330:
        move $v1, $ra
L8010F334:
        swc2 $12, 64($a3)
L8010F338:
        swc2 $13, 88($a3)
L8010F33C:
        lw $t0, 120($a3)
L8010F340:
        move $t1, $a3
L8010F344:
        addiu $t2, $a3, 24
L8010F348:
        addiu $t3, $a3, 96
L8010F34C:
        jal 0x8010F47C
L8010F350:
        nop
L8010F354:
        lw $t0, 124($a3)
L8010F358:
        addiu $t1, $a3, 48
L8010F35C:
        move $t2, $a3
L8010F360:
        addiu $t3, $a3, 96
L8010F364:
        jal 0x8010F47C
L8010F368:
        nop
L8010F36C:
        lw $t0, 128($a3)
L8010F370:
        addiu $t1, $a3, 24
L8010F374:
        addiu $t2, $a3, 72
L8010F378:
        addiu $t3, $a3, 96
L8010F37C:
        jal 0x8010F47C
L8010F380:
        nop
L8010F384:
        lw $t0, 132($a3)
L8010F388:
        addiu $t1, $a3, 72
L8010F38C:
        addiu $t2, $a3, 48
L8010F390:
        addiu $t3, $a3, 96
L8010F394:
        jal 0x8010F47C
L8010F398:
        nop
L8010F39C:
        move $ra, $v1
L8010F3A0:
        addiu $a2, $a2, -1
L8010F3A4:
        jr $ra
L8010F3A8:
        move $v0, $a0
L8010F3AC:
        addiu $a3, $a3, 140
L8010F3B0:
        sw $ra, 136($a3)
L8010F3B4:
        lw $t7, -20($a3)
L8010F3B8:
        addiu $t9, $a3, -140
L8010F3BC:
        addiu $v0, $a3, -116
L8010F3C0:
        addiu $v1, $a3, -44
L8010F3C4:
        sw $t7, 120($a3)
L8010F3C8:
        sw $t9, 124($a3)
L8010F3CC:
        sw $v0, 128($a3)
L8010F3D0:
        sw $v1, 132($a3)
L8010F3D4:
        swc2 $12, -76($a3)
L8010F3D8:
        swc2 $13, -52($a3)
L8010F3DC:
        swc2 $17, -72($a3)
L8010F3E0:
        swc2 $18, -48($a3)
L8010F3E4:
        jal 0x8010EFF4
L8010F3E8:
        nop
L8010F3EC:
        lw $t7, -16($a3)
L8010F3F0:
        addiu $t9, $a3, -92
L8010F3F4:
        addiu $v0, $a3, -140
L8010F3F8:
        addiu $v1, $a3, -44
L8010F3FC:
        sw $t7, 120($a3)
L8010F400:
        sw $t9, 124($a3)
L8010F404:
        sw $v0, 128($a3)
L8010F408:
        sw $v1, 132($a3)
L8010F40C:
        jal 0x8010EFF4
L8010F410:
        nop
L8010F414:
        lw $t7, -12($a3)
L8010F418:
        addiu $t9, $a3, -116
L8010F41C:
        addiu $v0, $a3, -68
L8010F420:
        addiu $v1, $a3, -44
L8010F424:
        sw $t7, 120($a3)
L8010F428:
        sw $t9, 124($a3)
L8010F42C:
        sw $v0, 128($a3)
L8010F430:
        sw $v1, 132($a3)
L8010F434:
        jal 0x8010EFF4
L8010F438:
        nop
L8010F43C:
        lw $t7, -8($a3)
L8010F440:
        addiu $t9, $a3, -68
L8010F444:
        addiu $v0, $a3, -92
L8010F448:
        addiu $v1, $a3, -44
L8010F44C:
        sw $t7, 120($a3)
L8010F450:
        sw $t9, 124($a3)
L8010F454:
        sw $v0, 128($a3)
L8010F458:
        sw $v1, 132($a3)
L8010F45C:
        jal 0x8010EFF4
L8010F460:
        nop
L8010F464:
        lw $ra, 136($a3)
L8010F468:
        nop
L8010F46C:
        addiu $a3, $a3, -140
L8010F470:
        addiu $a2, $a2, -1
L8010F474:
        jr $ra
L8010F478:
        move $v0, $a0
L8010F47C:
        lw $t4, 16($a1)
        lw $t5, 16($t0)
        lhu $t6, 8($t0)
        lhu $t7, 12($a1)
        lw $t8, 16($t1)
        sll $t7, $t7, 16
        addu $t6, $t6, $t7
        sw $t4, 4($a0)
        sw $t5, 8($a0)
        sw $t6, 12($a0)
        lhu $t6, 8($t1)
        lhu $t7, 14($a1)
        sw $t8, 16($a0)
        sll $t7, $t7, 16
        addu $t6, $t6, $t7
        sw $t6, 20($a0)
        lw $t4, 16($t2)
        lhu $t5, 8($t2)
        lw $t6, 16($t3)
        lhu $t7, 8($t3)
        sw $t4, 24($a0)
        sw $t5, 28($a0)
        sw $t6, 32($a0)
        sw $t7, 36($a0)
        lw $t9, 20($a1)
        nop
        sll $t4, $a0, 8
        srl $t4, $t4, 8
        lw $t5, 0($t9)
        lui $t6, 0x0900
        sw $t4, 0($t9)
        or $t5, $t5, $t6
        sw $t5, 0($a0)
        jr $ra
        addiu $a0, $a0, 40
