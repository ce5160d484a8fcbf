        .set noreorder
        .set noat
        .text
# The main routine and its frame loop, 0x800E31B8-0x800E356F; linked at
# 0x800E31B8.
first:
        .org 0x0
func_800E31B8:
        addiu $sp, $sp, -32
        sw $ra, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        jal 0x80105F74
        sw $s0, 16($sp)
        lui $s1, 0x8013
        addiu $s1, $s1, -0x2BCC
        lui $s2, 0x8014
        jal 0x801062FC
        nop
        jal 0x80106DDC
        nop
        jal 0x80125D1C
        addiu $a0, $zero, 1
        jal 0x80125D68
        nop
        jal 0x80121FAC
        addu $a0, $zero, $zero
        jal 0x80122120
        addu $a0, $zero, $zero
        jal 0x800E4F84
        nop
        jal 0x800E5230
        nop
        lui $a0, 0x800E
        lui $a1, 0x800E
        lw $a1, 0x19E0($a1)
        jal 0x800E3CDC
        addiu $a0, $a0, 0x19C0
        jal 0x801ECA54
        nop
        jal 0x801ECC8C
        nop
        jal 0x800E3E98
        nop
        jal 0x800E39E8
        addu $a0, $zero, $zero
        jal 0x800F6FDC
        addiu $a0, $zero, 10
        lui $a0, 0x800E
        jal 0x800E3A28
        addiu $a0, $a0, 0x19D4
        jal 0x801ED1BC
        addu $a0, $zero, $zero
        lh $v0, 652($gp)
        sw $zero, 1304($gp)
        lui $at, 0x8014
        sw $zero, -0x43A0($at)
        sw $zero, 536($gp)
        sw $zero, 544($gp)
        addiu $v1, $zero, 1
        sw $v1, 80($gp)
        sw $v1, 824($gp)
        sw $zero, 492($gp)
        sw $zero, 236($gp)
        nop
        jal 0x800E35A8
        addu $a0, $v0, $zero
        jal 0x800FB2D4
        nop
        sw $zero, 160($gp)
        jal 0x800E7CC4
        nop
        lui $s0, 0x8013
        addiu $s0, $s0, -0x2BA8
L_800E32C0:
        jal 0x800FB2F0
        nop
        lh $v0, 652($gp)
        lw $v1, 1304($gp)
        nop
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        beq $v0, $v1, L_800E32F4
        nop
        sh $v1, 652($gp)
        jal 0x800E35A8
        addu $a0, $v1, $zero
        lh $v0, 652($gp)
L_800E32F4:
        lui $a0, 0x8014
        addiu $a0, $a0, 0x3188
        bne $v0, $zero, L_800E333C
        lw $v1, 628($gp)
        addiu $a1, $zero, 4096
        bne $v1, $a0, L_800E331C
        addu $v1, $a0, $zero
        lui $v1, 0x0001
        ori $v1, $v1, 0xD274
        addu $v1, $a0, $v1
L_800E331C:
        sw $v1, 628($gp)
        lui $at, 0x801B
        ori $v0, $zero, 0x80F4
        addu $v0, $v1, $v0
        sw $v0, -0x3250($at)
        nop
        b L_800E3384
        addiu $a0, $v1, 244
L_800E333C:
        addiu $a1, $zero, 4096
        bne $v1, $a0, L_800E3354
        addu $v1, $a0, $zero
        lui $v1, 0x0001
        ori $v1, $v1, 0xD274
        addu $v1, $a0, $v1
L_800E3354:
        sw $v1, 628($gp)
        lui $at, 0x801B
        ori $v0, $zero, 0x80F4
        addu $v0, $v1, $v0
        sw $v0, -0x3250($at)
        addiu $a0, $v1, 244
        nop
        jal 0x80122814
        addiu $a1, $zero, 4096
        lw $v0, 628($gp)
        nop
        addiu $a0, $v0, 16628
L_800E3384:
        jal 0x80122814
        addiu $a1, $zero, 4096
        jal 0x800E3880
        nop
        jal 0x801282BC
        nop
        jal 0x800E504C
        nop
        lw $v0, 536($gp)
        nop
        sll $v0, $v0, 2
        addu $v0, $s1, $v0
        lw $v0, 0($v0)
        nop
        jalr $ra, $v0
        nop
        lw $v0, 536($gp)
        nop
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lw $v0, 0($v0)
        nop
        jalr $ra, $v0
        nop
        lw $v0, 544($gp)
        nop
        slti $v1, $v0, 2
        beq $v1, $zero, L_800E3430
        addiu $v1, $zero, 3
        lw $v0, 80($gp)
        nop
        beq $v0, $zero, L_800E3440
        nop
        lw $v1, 160($gp)
        addiu $v0, $zero, 1
        beq $v1, $v0, L_800E3420
        nop
        jal 0x801EBE9C
        nop
L_800E3420:
        jal 0x801EBF74
        nop
        j L_800E3440
        nop
L_800E3430:
        bne $v0, $v1, L_800E3440
        nop
        jal 0x800FB148
        nop
L_800E3440:
        jal 0x800E4A34
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        jal 0x80122328
        addu $a0, $zero, $zero
        jal 0x801060EC
        addiu $a0, $zero, 1
        slti $v0, $v0, 500
        bne $v0, $zero, L_800E3480
        addiu $a0, $zero, 2
        lh $v1, 654($gp)
        addiu $v0, $zero, 12
        beq $v1, $v0, L_800E3480
        nop
        addu $a0, $zero, $zero
L_800E3480:
        jal 0x801060EC
        nop
        jal 0x800FE1FC
        nop
        lui $v1, 0x801B
        lw $v0, -0x33D8($v1)
        nop
        addiu $v0, $v0, 1
        lui $at, 0x801B
        sw $v0, -0x33D8($at)
        bne $v0, $zero, L_800E34B8
        nop
        addiu $v0, $zero, 1
        sw $v0, -0x33D8($at)
L_800E34B8:
        lui $v1, 0x801B
        lh $v0, -0x33D4($v1)
        nop
        sltiu $v0, $v0, 1
        lui $at, 0x801B
        sh $v0, -0x33D4($at)
        nop
        nop
        jal 0x80121FAC
        addiu $a0, $zero, 1
        lh $v0, 652($gp)
        nop
        bne $v0, $zero, L_800E350C
        nop
        lw $a0, 628($gp)
        jal 0x80122B58
        nop
        lw $v0, 628($gp)
        nop
        addiu $a0, $v0, 16624
        b L_800E3540
L_800E350C:
        addiu $a1, $v0, 20
        lw $a0, 628($gp)
        jal 0x80122B58
        nop
        lw $v0, 628($gp)
        nop
        addiu $a0, $v0, 16624
        jal 0x80122A4C
        addiu $a1, $v0, 20
        lw $v0, 628($gp)
        ori $a0, $zero, 0x80F0
        addu $a0, $v0, $a0
        addiu $a1, $v0, 112
L_800E3540:
        jal 0x80122A4C
        nop
        lw $v0, 664($gp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 664($gp)
        jal 0x80122290
        addiu $a0, $zero, 1
        j L_800E32C0
        nop
        jr $ra
        nop
