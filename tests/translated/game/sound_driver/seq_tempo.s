        .set noreorder
        .set noat
        .text
# The tempo ramp step, 0x8010119C-0x801013B7, as
# translated/game/sound_driver/seq_tempo.cpp reads it; linked at 0x8010119C.
func_8010119C:
        sll $a0, $a0, 16
        sra $a0, $a0, 14
        lui $t0, 0x801B
        addu $t0, $t0, $a0
        lw $v0, -0x6BB8($t0)
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $t1, $a1, 1
        addu $t1, $t1, $a1
        sll $t1, $t1, 2
        subu $t1, $t1, $a1
        sll $t1, $t1, 4
        addu $a2, $v0, $t1
        lw $v1, 168($a2)
        nop
        addiu $t2, $v1, -1
        bgez $t2, L_80101220
        sw $t2, 168($a2)
        lw $v0, -0x6BB8($t0)
        li $a3, -65
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a3
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a3, -129
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a3
        jr $ra
        sw $v1, 152($v0)
L_80101220:
        lh $a3, 78($a2)
        nop
        blez $a3, L_801012A0
        nop
        div $zero, $t2, $a3
        bne $a3, $zero, L_80101240
        nop
        nop
L_80101240:
        li $at, -1
        bne $a3, $at, L_80101258
        lui $at, 0x8000
        bne $t2, $at, L_80101258
        nop
        nop
L_80101258:
        mfhi $v0
        bne $v0, $zero, L_801013B0
        nop
        lw $v0, 148($a2)
        lw $v1, 172($a2)
        nop
        sltu $a0, $v1, $v0
        beq $a0, $zero, L_80101288
        nop
        addiu $v0, $v0, -1
        j L_80101300
        sw $v0, 148($a2)
L_80101288:
        sltu $a0, $v0, $v1
        beq $a0, $zero, L_80101300
        nop
        addiu $v0, $v0, 1
        j L_80101300
        sw $v0, 148($a2)
L_801012A0:
        lw $v0, 148($a2)
        lw $v1, 172($a2)
        nop
        sltu $a0, $v1, $v0
        beq $a0, $zero, L_801012D4
        nop
        addu $v0, $v0, $a3
        sw $v0, 148($a2)
        sltu $a0, $v0, $v1
        beq $a0, $zero, L_80101300
        nop
        j L_80101300
        sw $v1, 148($a2)
L_801012D4:
        sltu $a0, $v0, $v1
        beq $a0, $zero, L_80101300
        nop
        subu $v0, $v0, $a3
        sw $v0, 148($a2)
        lw $v1, 172($a2)
        nop
        sltu $a0, $v1, $v0
        beq $a0, $zero, L_80101300
        nop
        sw $v1, 148($a2)
L_80101300:
        lh $v0, 80($a2)
        lw $v1, 148($a2)
        lui $t3, 0x801B
        mult $v0, $v1
        lw $v0, -0x6BBC($t3)
        mflo $a0
        sll $v1, $a0, 2
        addu $v1, $v1, $a0
        sll $v1, $v1, 1
        sll $a0, $v0, 4
        subu $a0, $a0, $v0
        sll $a0, $a0, 2
        divu $zero, $v1, $a0
        bne $a0, $zero, L_80101340
        nop
        nop
L_80101340:
        mflo $v0
        sh $v0, 84($a2)
        lh $v0, 84($a2)
        nop
        bgtz $v0, L_8010135C
        li $v0, 1
        sh $v0, 84($a2)
L_8010135C:
        beq $t2, $zero, L_80101378
        nop
        lw $v0, 148($a2)
        lw $v1, 172($a2)
        nop
        bne $v0, $v1, L_801013B0
        nop
L_80101378:
        lw $v0, -0x6BB8($t0)
        li $a3, -65
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a3
        sw $v1, 152($v0)
        lw $v0, -0x6BB8($t0)
        li $a3, -129
        addu $v0, $v0, $t1
        lw $v1, 152($v0)
        nop
        and $v1, $v1, $a3
        sw $v1, 152($v0)
L_801013B0:
        jr $ra
        nop
