        .set noreorder
        .set noat
        .text
# The reserved-voice reset, 0x801013BC-0x801014FB, as
# translated/game/sound_driver/voice_attr_reserved_reset.cpp reads it;
# linked at 0x801013BC. One attribute record at sp+16 for every voice;
# s0: n, s1: 1, s2: 24, s3: 255.
func_801013BC:
        addiu $sp, $sp, -104
        sw $s0, 80($sp)
        addu $s0, $zero, $zero
        sw $ra, 96($sp)
        sw $s3, 92($sp)
        sw $s2, 88($sp)
        sw $s1, 84($sp)
        lui $v0, 6
        ori $v0, $v0, 0x93
        sw $v0, 20($sp)
        addiu $v0, $zero, 0x1000
        sh $v0, 36($sp)
        sw $v0, 44($sp)
        ori $v0, $zero, 0x80FF
        sh $v0, 74($sp)
        addiu $v0, $zero, 0x4000
        sh $v0, 76($sp)
        sh $zero, 24($sp)
        sh $zero, 26($sp)
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        addiu $s3, $zero, 255
        blez $v0, L_RETURN
        addiu $s2, $zero, 24
        addiu $s1, $zero, 1
L_LOOP:
        lui $v0, 0x8013
        lw $v0, 0x2380($v0)
        andi $v1, $s0, 31
        sllv $v1, $s1, $v1
        and $v0, $v0, $v1
        beq $v0, $zero, L_801014BC
        nop
        sll $v0, $s0, 16
        sra $v0, $v0, 16
        sll $a0, $v0, 3
        subu $a0, $a0, $v0
        sll $a0, $a0, 2
        subu $a0, $a0, $v0
        sll $a0, $a0, 1
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $s2, -0x6316($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x6312($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $s3, -0x6308($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x6306($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $zero, -0x6304($at)
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $s3, -0x6302($at)
        sw $v1, 16($sp)
        jal 0x801014FC
        addiu $a0, $sp, 16
L_801014AC:
        lui $at, 0x801B
        sh $s0, -0x5B08($at)
        jal 0x80103FEC
        addiu $a0, $zero, 1
L_801014BC:
        addiu $v0, $s0, 1
        sll $v0, $v0, 16
        sra $s0, $v0, 16
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, L_LOOP
        nop
L_RETURN:
        lw $ra, 96($sp)
        lw $s3, 92($sp)
        lw $s2, 88($sp)
        lw $s1, 84($sp)
        lw $s0, 80($sp)
        jr $ra
        addiu $sp, $sp, 104
