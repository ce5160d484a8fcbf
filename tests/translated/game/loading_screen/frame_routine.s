# Rebuilt guest code of the routines of translated/game/loading_screen/frame_routine.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FC0F0:
T800FC0F0:
        lw $v0, 1304($gp)
func_800FC0F4:
T800FC0F4:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $ra, 36($sp)
        beq $v0, $zero, T800FC128
        addiu $s4, $zero, 2
T800FC118:
        jal 0x800E35A8
        addu $a0, $zero, $zero
T800FC120:
        lui $at, 0x8014
        sw $zero, -0x432C($at)
T800FC128:
        lui $s0, 0x8014
        addiu $s0, $s0, 0x3188
        lui $v0, 0x8014
        lw $v0, -0x45D0($v0)
        nop
        bne $v0, $s0, T800FC14C
        nop
T800FC144:
        lui $s0, 0x8016
        addiu $s0, $s0, 0x03FC
T800FC14C:
        lui $at, 0x8014
        sw $s0, -0x45D0($at)
        ori $v0, $zero, 0x80F4
        addu $v0, $s0, $v0
        lui $at, 0x801B
        sw $v0, -0x3250($at)
        addiu $a0, $s0, 244
        jal 0x80122814
        addiu $a1, $zero, 4096
T800FC170:
        lui $v0, 0x8014
        lw $v0, -0x433C($v0)
        nop
        beq $v0, $zero, T800FC1CC
        nop
T800FC184:
        lui $s1, 0x801A
        addiu $s1, $s1, 0x7DA8
        addu $s2, $zero, $zero
        addiu $s3, $zero, 3
T800FC194:
        lw $v0, 0($s1)
        nop
        beq $v0, $zero, T800FC1BC
        nop
T800FC1A4:
        lui $v0, 0x8014
        lw $a1, -0x45D0($v0)
        lhu $a2, 4($s1)
        addiu $a1, $a1, 204
        jal 0x8011205C
        addiu $a0, $s1, 8
T800FC1BC:
        addiu $s2, $s2, 1
        slt $v0, $s2, $s3
        bne $v0, $zero, T800FC194
        addiu $s1, $s1, 44
T800FC1CC:
        jal 0x80122328
        addu $a0, $zero, $zero
T800FC1D4:
        jal 0x801060EC
        addiu $a0, $zero, 2
T800FC1DC:
        lui $v1, 0x801B
        lw $v0, -0x33D8($v1)
        nop
        addiu $v0, $v0, 1
        sltiu $at, $v0, 1
        addu $v0, $v0, $at
        sw $v0, -0x33D8($v1)
        lh $v0, -0x33D4($v1)
        nop
        sltiu $v0, $v0, 1
        sh $v0, -0x33D4($v1)
        jal 0x80121FAC
        addiu $a0, $zero, 1
T800FC210:
        jal 0x80122B58
        addu $a0, $s0, $zero
T800FC218:
        addiu $a0, $s0, 0x40F0
        jal 0x80122A4C
        addiu $a1, $s0, 20
T800FC224:
        jal 0x80122290
        addiu $a0, $zero, 1
T800FC22C:
        addiu $s4, $s4, -1
        bne $s4, $zero, T800FC128
        nop
T800FC238:
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
T800FC258:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
