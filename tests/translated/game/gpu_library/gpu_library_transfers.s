        .set noreorder
        .set noat
        .text
# Rectangle check: level 1 reports a rectangle outside the VRAM limits or
# empty, level 2 traces every one; the transfer goes ahead either way.
        .org 0x0
func_80122390:
        addiu $sp, $sp, -32
        sw $s0, 20($sp)
        sw $ra, 24($sp)
        sw $a0, 32($sp)
        move $s0, $a1
        lui $t3, 0x8014
        lbu $v1, -23266($t3)
        li $v0, 1
        beq $v1, $v0, L_801223CC
        nop
L_801223B8:
        li $v0, 2
        beq $v1, $v0, L_80122458
        nop
L_801223C4:
        b L_8012249C
        nop
L_801223CC:
        lh $a3, 4($s0)
        lh $t0, -23264($t3)
        nop
        slt $v0, $t0, $a3
        bne $v0, $zero, L_8012244C
        nop
L_801223E4:
        lh $a1, 0($s0)
        nop
        addu $v1, $a1, $a3
        slt $v0, $t0, $v1
        bne $v0, $zero, L_8012244C
        nop
L_801223FC:
        lh $a2, 2($s0)
        lh $t1, -23262($t3)
        nop
        slt $v0, $t1, $a2
        bne $v0, $zero, L_8012244C
        nop
L_80122414:
        lh $t2, 6($s0)
        nop
        addu $v1, $a2, $t2
        slt $v0, $t1, $v1
        bne $v0, $zero, L_8012244C
        nop
L_8012242C:
        blez $a3, L_8012244C
        nop
L_80122434:
        bltz $a1, L_8012244C
        nop
L_8012243C:
        bltz $a2, L_8012244C
        nop
L_80122444:
        bgtz $t2, L_8012249C
        nop
L_8012244C:
        lui $a0, 0x800e
        b L_80122460
        addiu $a0, $a0, 11672
L_80122458:
        lui $a0, 0x800e
        addiu $a0, $a0, 11704
L_80122460:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lw $a1, 32($sp)
        jalr $v0
        nop
L_80122474:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lh $a1, 0($s0)
        lh $a2, 2($s0)
        lh $a3, 4($s0)
        lh $t0, 6($s0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11684
        jalr $v0
        sw $t0, 16($sp)
L_8012249C:
        lw $ra, 24($sp)
        lw $s0, 20($sp)
        jr $ra
        addiu $sp, $sp, 32
# Fill with the colour of the low bytes of red, green and blue.
        .org 0x11C
func_801224AC:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        sw $a2, 40($sp)
        sw $a3, 44($sp)
        andi $s1, $a1, 0xFF
        lui $a0, 0x800e
        addiu $a0, $a0, 11708
        move $a1, $s0
        nop
        jal 0x80122390
        nop
L_801224E4:
        lbu $v0, 40($sp)
        lbu $v1, 44($sp)
        sll $v0, $v0, 8
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        or $s1, $s1, $v0
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $a0, 12($v0)
        lw $v1, 8($v0)
        move $a1, $s0
        li $a2, 8
        jalr $v1
        move $a3, $s1
L_80122520:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        nop
        jr $ra
        addiu $sp, $sp, 32
# Fill that also lets the driver draw into the displayed area (bit 31).
        .org 0x1AC
func_8012253C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        sw $a2, 40($sp)
        sw $a3, 44($sp)
        andi $s1, $a1, 0xFF
        lui $a0, 0x800e
        addiu $a0, $a0, 11720
        move $a1, $s0
        nop
        jal 0x80122390
        nop
L_80122574:
        lbu $v0, 40($sp)
        lbu $v1, 44($sp)
        sll $v0, $v0, 8
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        or $s1, $s1, $v0
        lui $at, 0x8000
        or $s1, $s1, $at
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $a0, 12($v0)
        lw $v1, 8($v0)
        move $a1, $s0
        li $a2, 8
        jalr $v1
        move $a3, $s1
L_801225B8:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        nop
        jr $ra
        addiu $sp, $sp, 32
# Upload from guest RAM into VRAM.
        .org 0x244
func_801225D4:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        move $s1, $a1
        move $a1, $a0
        lui $a0, 0x800e
        jal 0x80122390
        addiu $a0, $a0, 11732
L_801225FC:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $a0, 32($v0)
        lw $v1, 8($v0)
        move $a1, $s0
        li $a2, 8
        jalr $v1
        move $a3, $s1
L_80122620:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# Store VRAM pixels into guest RAM.
        .org 0x2A4
func_80122634:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        move $s0, $a0
        move $s1, $a1
        move $a1, $a0
        lui $a0, 0x800e
        jal 0x80122390
        addiu $a0, $a0, 11744
L_8012265C:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $a0, 28($v0)
        lw $v1, 8($v0)
        move $a1, $s0
        li $a2, 8
        jalr $v1
        move $a3, $s1
L_80122680:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
# VRAM move through the copy packet; an empty source is refused.
        .org 0x304
func_80122694:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        move $s0, $a0
        move $s1, $a1
        move $s2, $a2
        lui $a0, 0x800e
        addiu $a0, $a0, 11756
        jal 0x80122390
        move $a1, $s0
L_801226C4:
        lh $v0, 4($s0)
        nop
        beq $v0, $zero, L_801226E4
        nop
L_801226D4:
        lh $v0, 6($s0)
        nop
        bne $v0, $zero, L_801226EC
        nop
L_801226E4:
        b L_80122734
        li $v0, -1
L_801226EC:
        lw $v0, 0($s0)
        lw $t0, 4($s0)
        lui $v1, 0x8014
        sw $v0, -23108($v1)
        sll $a0, $s2, 16
        andi $a1, $s1, 0xFFFF
        or $a0, $a0, $a1
        sw $a0, -23104($v1)
        sw $t0, -23100($v1)
        lw $v0, -23276($v1)
        nop
        lw $a0, 24($v0)
        lw $v1, 8($v0)
        lui $a1, 0x8014
        addiu $a1, $a1, -23116
        li $a2, 20
        jalr $v1
        move $a3, $zero
L_80122734:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
