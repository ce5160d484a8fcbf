        .set noreorder
        .set noat
        .text
# The noise tone's key-on set-up, 0x801039DC-0x80103EF3, and the noise clock,
# 0x80103F5C-0x80103FAB, as translated/game/sound_voices/key_on_noise.cpp reads
# them; linked at 0x801039DC. The division guards' trap words are nops here.
func_801039DC:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        andi $s0, $a0, 0xFF
        lui $v0, 0x801B
        lw $v0, -0x5B2C($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B1C($v1)
        lbu $v0, 24($v0)
        nop
        sll $a3, $v0, 14
        subu $a3, $a3, $v0
        mult $a3, $v1
        mflo $a3
        addiu $v0, $zero, 0x3F01
        nop
        div $zero, $a3, $v0
        bne $v0, $zero, L_80103A38
        nop
L_80103A34:
        nop                     # break 7: only its step
L_80103A38:
        addiu $at, $zero, -1
        bne $v0, $at, L_80103A50
        lui $at, 0x8000
L_80103A44:
        bne $a3, $at, L_80103A50
        nop
L_80103A4C:
        nop                     # break 6: only its step
L_80103A50:
        mflo $a3
        lui $v0, 0x801B
        lb $v0, -0x5B16($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B13($v1)
        mult $a3, $v0
        mflo $a3
        nop
        nop
        mult $a3, $v1
        mflo $a3
        addiu $v0, $zero, 0x3F01
        nop
        divu $zero, $a3, $v0
        bne $v0, $zero, L_80103A94
        nop
L_80103A90:
        nop                     # break 7: only its step
L_80103A94:
        mflo $a3
        addu $s1, $a3, $zero
        addu $s2, $a3, $zero
        lui $v0, 0x801B
        lhu $v1, -0x5B0C($v0)
        addiu $v0, $zero, 33
        beq $v1, $v0, L_80103B34
        andi $v0, $v1, 0xFF
L_80103AB4:
        sll $v0, $v0, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $v0, -0x6BB8($at)
        srl $v1, $v1, 8
        sll $t0, $v1, 1
        addu $t0, $t0, $v1
        sll $t0, $t0, 2
        subu $t0, $t0, $v1
        sll $t0, $t0, 4
        addu $v0, $v0, $t0
        lhu $t0, 88($v0)
        lhu $t1, 90($v0)
        addiu $t2, $zero, 127
        mult $s1, $t0
        mflo $s1
        nop
        nop
        divu $zero, $s1, $t2
        bne $t2, $zero, L_80103B0C
        nop
L_80103B08:
        nop                     # break 7: only its step
L_80103B0C:
        mflo $s1
        mult $s2, $t1
        mflo $s2
        nop
        nop
        divu $zero, $s2, $t2
        bne $t2, $zero, L_80103B30
        nop
L_80103B2C:
        nop                     # break 7: only its step
L_80103B30:
        mflo $s2
L_80103B34:
        lui $v0, 0x801B
        lb $v1, -0x5B12($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_80103B78
        addiu $t2, $zero, 63
L_80103B4C:
        mult $s2, $v1
        mflo $s2
        nop
        nop
        divu $zero, $s2, $t2
        bne $t2, $zero, L_80103B6C
        nop
L_80103B68:
        nop                     # break 7: only its step
L_80103B6C:
        mflo $s2
        j L_80103BA4
        nop
L_80103B78:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $s1, $v0
        mflo $s1
        nop
        nop
        divu $zero, $s1, $t2
        bne $t2, $zero, L_80103BA0
        nop
L_80103B9C:
        nop                     # break 7: only its step
L_80103BA0:
        mflo $s1
L_80103BA4:
        lui $v0, 0x801B
        lb $v1, -0x5B15($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_80103BE8
        addiu $t2, $zero, 63
L_80103BBC:
        mult $s2, $v1
        mflo $s2
        nop
        nop
        divu $zero, $s2, $t2
        bne $t2, $zero, L_80103BDC
        nop
L_80103BD8:
        nop                     # break 7: only its step
L_80103BDC:
        mflo $s2
        j L_80103C14
        nop
L_80103BE8:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $s1, $v0
        mflo $s1
        nop
        nop
        divu $zero, $s1, $t2
        bne $t2, $zero, L_80103C10
        nop
L_80103C0C:
        nop                     # break 7: only its step
L_80103C10:
        mflo $s1
L_80103C14:
        lui $v0, 0x801B
        lb $v1, -0x5B1B($v0)
        nop
        sltiu $v0, $v1, 64
        beq $v0, $zero, L_80103C58
        addiu $t2, $zero, 63
L_80103C2C:
        mult $s2, $v1
        mflo $s2
        nop
        nop
        divu $zero, $s2, $t2
        bne $t2, $zero, L_80103C4C
        nop
L_80103C48:
        nop                     # break 7: only its step
L_80103C4C:
        mflo $s2
        j L_80103C84
        nop
L_80103C58:
        addiu $v0, $zero, 127
        subu $v0, $v0, $v1
        mult $s1, $v0
        mflo $s1
        nop
        nop
        divu $zero, $s1, $t2
        bne $t2, $zero, L_80103C80
        nop
L_80103C7C:
        nop                     # break 7: only its step
L_80103C80:
        mflo $s1
L_80103C84:
        lui $v0, 0x801B
        lh $v1, -0x5B38($v0)
        addiu $v0, $zero, 1
        bne $v1, $v0, L_80103CAC
        sltu $v0, $s1, $s2
L_80103C98:
        beq $v0, $zero, L_80103CA8
        nop
L_80103CA0:
        j L_80103CAC
        addu $s1, $s2, $zero
L_80103CA8:
        addu $s2, $s1, $zero
L_80103CAC:
        lui $v0, 0x801B
        lhu $v1, -0x5B0C($v0)
        addiu $v0, $zero, 33
        beq $v1, $v0, L_80103D08
        addiu $t2, $zero, 0x3FFF
L_80103CC0:
        mult $s1, $s1
        mflo $s1
        nop
        nop
        divu $zero, $s1, $t2
        bne $t2, $zero, L_80103CE0
        nop
L_80103CDC:
        nop                     # break 7: only its step
L_80103CE0:
        mflo $s1
        mult $s2, $s2
        mflo $s2
        nop
        nop
        divu $zero, $s2, $t2
        bne $t2, $zero, L_80103D04
        nop
L_80103D00:
        nop                     # break 7: only its step
L_80103D04:
        mflo $s2
L_80103D08:
        lui $v0, 0x801B
        lb $v0, -0x5B1E($v0)
        lui $v1, 0x801B
        lb $v1, -0x5B10($v1)
        nop
        subu $v0, $v0, $v1
        andi $a0, $v0, 0x3F
        jal func_80103F5C
        nop
L_80103D2C:
        sll $v0, $s0, 4
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $s2, -0x5DE6($at)
        sh $s1, -0x5DE8($at)
        lui $at, 0x801B
        addu $at, $at, $s0
        lbu $v0, -0x5E08($at)
        nop
        ori $v0, $v0, 3
        sb $v0, -0x5E08($at)
        slti $v0, $s0, 16
        beq $v0, $zero, L_80103D70
        addiu $t3, $zero, 1
L_80103D64:
        sllv $s1, $t3, $s0
        j L_80103D7C
        addu $s2, $zero, $zero
L_80103D70:
        addiu $v0, $s0, -16
        sllv $s2, $t3, $v0
        addu $s1, $zero, $zero
L_80103D7C:
        sll $v0, $s0, 3
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 1
        addiu $v1, $zero, 10
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $v1, -0x6314($at)
        addu $a1, $zero, $zero
        lui $s3, 0x801B
L_80103DA8:
        lb $v0, -0x5B24($s3)
        nop
        slt $v0, $a1, $v0
        beq $v0, $zero, L_80103E04
        lui $v0, 0x8013
L_80103DBC:
        lw $v0, 0x2380($v0)
        nop
        srlv $v0, $v0, $a1
        andi $v0, $v0, 1
        bne $v0, $zero, L_80103DFC
        nop
L_80103DD4:
        sll $v1, $a1, 3
        subu $v1, $v1, $a1
        sll $v1, $v1, 2
        subu $v1, $v1, $a1
        sll $v1, $v1, 1
        addu $at, $s3, $v1
        lbu $v0, -0x62FB($at)
        nop
        andi $v0, $v0, 1
        sb $v0, -0x62FB($at)
L_80103DFC:
        j L_80103DA8
        addiu $a1, $a1, 1
L_80103E04:
        sll $v0, $s0, 3
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 1
        addu $at, $s3, $v0
        addiu $v1, $zero, 2
        sb $v1, -0x62FB($at)
        lhu $v0, -0x6328($s3)
        nop
        or $v0, $v0, $s1
        sh $v0, -0x6328($s3)
        lhu $v0, -0x6326($s3)
        nop
        or $v0, $v0, $s2
        sh $v0, -0x6326($s3)
        lhu $v0, -0x6328($s3)
        lhu $v1, -0x5C20($s3)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        sh $v1, -0x5C20($s3)
        lhu $v0, -0x6326($s3)
        lhu $v1, -0x5C1E($s3)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        sh $v1, -0x5C1E($s3)
        lui $v0, 0x801B
        lbu $v0, -0x5B0E($v0)
        nop
        andi $v0, $v0, 4
        beq $v0, $zero, L_80103EA8
        nop
L_80103E84:
        lhu $v0, -0x6324($s3)
        nop
        or $v0, $v0, $s1
        sh $v0, -0x6324($s3)
        lhu $v0, -0x6322($s3)
        nop
        or $v0, $v0, $s2
        j L_80103ED0
        sh $v0, -0x6322($s3)
L_80103EA8:
        nor $t1, $zero, $s1
        lhu $v0, -0x6324($s3)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x6324($s3)
        nor $t1, $zero, $s2
        lhu $v0, -0x6322($s3)
        nop
        and $v0, $v0, $t1
        sh $v0, -0x6322($s3)
L_80103ED0:
        sh $s1, -0x6320($s3)
        sh $s2, -0x631E($s3)
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x580
func_80103F5C:
        bgez $a0, L_80103F6C
        addu $v0, $a0, $zero
L_80103F64:
        j L_80103F7C
        addu $v0, $zero, $zero
L_80103F6C:
        slti $v1, $v0, 64
        bne $v1, $zero, L_80103F7C
        nop
L_80103F78:
        addiu $v0, $zero, 63
L_80103F7C:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        nop
        lhu $a1, 0x1AA($v1)
        andi $a0, $v0, 0x3F
        sll $a0, $a0, 8
        andi $a1, $a1, 0xC0FF
        or $a1, $a1, $a0
        lui $at, 0x8013
        lw $at, 0x2320($at)
        jr $ra
        sh $a1, 0x1AA($at)
