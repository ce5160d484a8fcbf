        .set noreorder
        .set noat
        .text
# Drawing-environment packet: the six environment words, then the fill of
# the drawing area when the record asks for it; the count byte last. A fill
# on 64-pixel columns goes to VRAM directly, any other as a rectangle
# placed against the drawing offset.
        .org 0x0
func_80123448:
        addiu $sp, $sp, -48
        sw $s0, 24($sp)
        move $s0, $a0
        sw $s1, 28($sp)
        move $s1, $a1
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $ra, 16($sp)
        lhu $a0, 0($s1)
        lhu $a1, 2($s1)
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        jal 0x801236D8
        sra $a1, $a1, 16
L_80123484:
        sw $v0, 4($s0)
        lhu $v0, 0($s1)
        lhu $v1, 4($s1)
        lhu $a1, 2($s1)
        addu $a0, $v0, $v1
        addiu $a0, $a0, -1
        sll $a0, $a0, 16
        lhu $v0, 6($s1)
        sra $a0, $a0, 16
        addu $a1, $a1, $v0
        addiu $a1, $a1, -1
        sll $a1, $a1, 16
        jal 0x80123770
        sra $a1, $a1, 16
L_801234BC:
        sw $v0, 8($s0)
        lhu $a0, 8($s1)
        lhu $a1, 10($s1)
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        sll $a1, $a1, 16
        jal 0x80123808
        sra $a1, $a1, 16
L_801234DC:
        sw $v0, 12($s0)
        lbu $a0, 23($s1)
        lbu $a1, 22($s1)
        lhu $a2, 20($s1)
        jal 0x801236B8
        nop
L_801234F4:
        sw $v0, 16($s0)
        jal 0x80123824
        addiu $a0, $s1, 12
L_80123500:
        sw $v0, 20($s0)
        lui $v0, 0xe600
        sw $v0, 24($s0)
        lbu $v0, 24($s1)
        nop
        beq $v0, $zero, L_80123694
        li $s3, 7
L_8012351C:
        lhu $v0, 0($s1)
        lhu $v1, 2($s1)
        sh $v0, 40($sp)
        sh $v1, 42($sp)
        lhu $v0, 4($s1)
        lhu $v1, 6($s1)
        sh $v0, 44($sp)
        sh $v1, 46($sp)
        lh $v1, 44($sp)
        nop
        lui $a0, 0x8014
        bgez $v1, L_80123558
        nop
L_80123550:
        b L_80123580
        sh $zero, 44($sp)
L_80123558:
        lh $v0, -23264($a0)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $v1
        beq $v0, $zero, L_80123580
        nop
L_80123570:
        lhu $v0, -23264($a0)
        nop
        addiu $v0, $v0, -1
        sh $v0, 44($sp)
L_80123580:
        lh $v1, 46($sp)
        nop
        bgez $v1, L_80123598
        nop
L_80123590:
        b L_801235C0
        sh $zero, 46($sp)
L_80123598:
        lh $v0, -23262($a0)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $v1
        beq $v0, $zero, L_801235C0
        nop
L_801235B0:
        lhu $v0, -23262($a0)
        nop
        addiu $v0, $v0, -1
        sh $v0, 46($sp)
L_801235C0:
        lbu $v0, 25($s1)
        lbu $v1, 26($s1)
        lbu $a0, 27($s1)
        sll $v1, $v1, 8
        or $v0, $v0, $v1
        sll $a0, $a0, 16
        or $s2, $v0, $a0
        lhu $v0, 40($sp)
        nop
        andi $v0, $v0, 0x3f
        bne $v0, $zero, L_80123624
        nop
L_801235F0:
        lhu $v0, 44($sp)
        nop
        andi $v0, $v0, 0x3f
        bne $v0, $zero, L_80123624
        lui $v0, 0x200
L_80123604:
        or $v0, $s2, $v0
        sw $v0, 28($s0)
        lh $v0, 40($sp)
        lh $v1, 42($sp)
        nop
        andi $v0, $v0, 0xffff
        b L_80123668
        andi $v1, $v1, 0xffff
L_80123624:
        lui $v0, 0x6000
        or $v0, $s2, $v0
        sw $v0, 28($s0)
        lhu $v0, 40($sp)
        lhu $v1, 8($s1)
        nop
        subu $v0, $v0, $v1
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        andi $v0, $v0, 0xffff
        lhu $v1, 42($sp)
        lhu $a0, 10($s1)
        nop
        subu $v1, $v1, $a0
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        andi $v1, $v1, 0xffff
L_80123668:
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        sw $v0, 32($s0)
        lh $v0, 44($sp)
        lh $v1, 46($sp)
        nop
        andi $v0, $v0, 0xffff
        sll $v1, $v1, 16
        or $v0, $v0, $v1
        sw $v0, 36($s0)
        li $s3, 10
L_80123694:
        addiu $v0, $s3, -1
        sb $v0, 3($s0)
        lw $ra, 16($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
