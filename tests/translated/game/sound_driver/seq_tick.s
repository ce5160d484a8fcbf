        .set noreorder
        .set noat
        .text
# The sequencer tick, 0x800FE1FC-0x800FE46B, as
# translated/game/sound_driver/seq_tick.cpp reads it; linked at 0x800FE1FC.
func_800FE1FC:
        lui $v1, 0x801B
        lw $v1, -0x6BC4($v1)
        addiu $sp, $sp, -56
        li $v0, 1
        beq $v1, $v0, L_800FE464
        sw $ra, 52($sp)
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $s7, 44($sp)
        sw $fp, 48($sp)
        lui $at, 0x801B
        sw $v0, -0x6BC4($at)
        jal 0x80102A9C
        nop
        lui $v0, 0x801B
        lh $v0, -0x6338($v0)
        nop
        blez $v0, L_800FE434
        move $s5, $zero
L_800FE25C:
        lui $v0, 0x801B
        lw $v0, -0x6BC0($v0)
        li $v1, 1
        sllv $v1, $v1, $s5
        and $v0, $v0, $v1
        beq $v0, $zero, L_800FE418
        sll $s7, $s5, 2
        lui $v0, 0x801B
        lh $v0, -0x6336($v0)
        lui $fp, 0x801B
        blez $v0, L_800FE418
        addu $fp, $fp, $s7
        move $s4, $zero
L_800FE290:
        sll $v0, $s4, 16
        sra $s3, $v0, 16
        sll $v0, $s3, 1
        addu $v0, $v0, $s3
        sll $v0, $v0, 2
        subu $v0, $v0, $s3
        sll $s2, $v0, 4
        lw $v0, -0x6BB8($fp)
        sll $s6, $s5, 16
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        sra $s6, $s6, 16
        andi $v0, $v0, 0x1
        beq $v0, $zero, L_800FE374
        move $a0, $s6
        jal 0x800FE71C
        move $a1, $s3
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, L_800FE2FC
        move $a0, $s6
        jal 0x800FE46C
        move $a1, $s3
L_800FE2FC:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, L_800FE324
        move $a0, $s6
        jal 0x800FE46C
        move $a1, $s3
L_800FE324:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x40
        beq $v0, $zero, L_800FE34C
        move $a0, $s6
        jal 0x8010119C
        move $a1, $s3
L_800FE34C:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x80
        beq $v0, $zero, L_800FE374
        move $a0, $s6
        jal 0x8010119C
        move $a1, $s3
L_800FE374:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x2
        beq $v0, $zero, L_800FE39C
        move $a0, $s6
        jal 0x800FE67C
        move $a1, $s3
L_800FE39C:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x8
        beq $v0, $zero, L_800FE3C4
        move $a0, $s6
        jal 0x800FEFEC
        move $a1, $s3
L_800FE3C4:
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        lw $v0, 152($v0)
        nop
        andi $v0, $v0, 0x4
        beq $v0, $zero, L_800FE3FC
        move $a0, $s6
        jal 0x80100D5C
        move $a1, $s3
        lw $v0, -0x6BB8($fp)
        nop
        addu $v0, $v0, $s2
        sw $zero, 152($v0)
L_800FE3FC:
        addiu $s4, $s4, 1
        lui $v0, 0x801B
        lh $v0, -0x6336($v0)
        nop
        slt $v0, $s4, $v0
        bne $v0, $zero, L_800FE290
        nop
L_800FE418:
        addiu $s5, $s5, 1
        lui $v0, 0x801B
        lh $v0, -0x6338($v0)
        nop
        slt $v0, $s5, $v0
        bne $v0, $zero, L_800FE25C
        nop
L_800FE434:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
L_800FE464:
        jr $ra
        addiu $sp, $sp, 56
