# The guest code of the flat textured quad's level chain, 0x8010EFEC-0x8010F507,
# rebuilt from its blocks and steps as generated/game/subdivision reads it;
# linked at 0x8010EFEC. The split stage's words are padding here: the tests
# stand a stub there.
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
        .fill   200, 4, 0               # the split stage, never run here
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
