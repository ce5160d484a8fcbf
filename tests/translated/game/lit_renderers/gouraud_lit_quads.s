# The guest code of the row 5 lit gouraud quad renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800EA21C:
        addiu $sp, $sp, -104
        sw $s0, 64($sp)
        sw $s1, 68($sp)
        sw $s2, 72($sp)
        sw $s3, 76($sp)
        sw $s4, 80($sp)
        sw $s5, 84($sp)
        sw $s6, 88($sp)
        sw $s7, 92($sp)
        sw $fp, 96($sp)
        sw $ra, 100($sp)
        addu $s3, $a0, $zero
        addu $s1, $a1, $zero
        addu $s5, $a2, $zero
        addu $t1, $a3, $zero
        lui $s4, 0x1F80
        lw $fp, 128($sp)
        lui $v0, 0x3880
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s7, -0x47A0($v0)
        addiu $v0, $zero, 320
        sw $v0, 4($s4)
        addiu $v0, $zero, 240
        sw $v0, 8($s4)
        lui $v0, 0x8014
        lw $v0, -0x45EC($v0)
        lui $v1, 0x8014
        lw $v1, -0x45E8($v1)
        lui $a1, 0x8014
        lw $a1, -0x4594($a1)
        sw $v0, 48($sp)
        sw $v1, 52($sp)
        sw $a1, 56($sp)
        lui $v0, 0x8014
        lw $s6, -0x4770($v0)
        lw $v0, 120($sp)
        addu $s2, $zero, $zero
        nop
        blez $v0, L800EA6A0
        nop
        addiu $s0, $a0, 22
L800EA2C8:
        lhu $v0, -12($s0)
        lhu $v1, -8($s0)
        lhu $a0, -4($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s1
        sll $v1, $v1, 3
        addu $v1, $v1, $s1
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x280030      # RTPT
        nop
        nop
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $v0, $24
        nop
        blez $v0, L800EA684
        nop
        swc2 $12, 8($t1)
        swc2 $13, 16($t1)
        swc2 $14, 24($t1)
        lhu $v0, 0($s0)
        nop
        sll $v0, $v0, 3
        addu $v0, $v0, $s1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x180001      # RTPS
        nop
        nop
        swc2 $14, 32($t1)
        lh $v0, 8($t1)
        lh $v1, 16($t1)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EA384
        addu $a0, $v0, $zero
        b L800EA38C
        addu $a0, $v1, $zero
L800EA384:
        b L800EA38C
        addu $a1, $v1, $zero
L800EA38C:
        lh $a2, 24($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA3A8
        slt $t3, $a2, $a0
        b L800EA3B4
        addu $a1, $a2, $zero
L800EA3A8:
        beq $t3, $zero, L800EA3B4
        nop
        addu $a0, $a2, $zero
L800EA3B4:
        lh $a2, 32($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA3D0
        slt $t3, $a2, $a0
        b L800EA3DC
        addu $a1, $a2, $zero
L800EA3D0:
        beq $t3, $zero, L800EA3DC
        subu $t4, $zero, $s7
        addu $a0, $a2, $zero
L800EA3DC:
        subu $t4, $zero, $s7
        slt $t0, $a1, $t4
        bne $t0, $zero, L800EA684
        slt $t3, $s7, $a0
        bne $t3, $zero, L800EA684
        nop
        lh $v0, 10($t1)
        lh $v1, 18($t1)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EA414
        addu $a0, $v0, $zero
        b L800EA41C
        addu $a0, $v1, $zero
L800EA414:
        b L800EA41C
        addu $a1, $v1, $zero
L800EA41C:
        lh $a2, 26($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA438
        slt $t3, $a2, $a0
        b L800EA444
        addu $a1, $a2, $zero
L800EA438:
        beq $t3, $zero, L800EA444
        nop
        addu $a0, $a2, $zero
L800EA444:
        lh $a2, 34($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA460
        slt $t3, $a2, $a0
        b L800EA46C
        addu $a1, $a2, $zero
L800EA460:
        beq $t3, $zero, L800EA46C
        subu $t4, $zero, $s6
        addu $a0, $a2, $zero
L800EA46C:
        subu $t4, $zero, $s6
        slt $t0, $a1, $t4
        bne $t0, $zero, L800EA684
        slt $t3, $s6, $a0
        bne $t3, $zero, L800EA684
        nop
        mfc2 $t0, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t0, $v0
        beq $t3, $zero, L800EA4A8
        slt $t4, $t0, $v1
        addu $t0, $v0, $zero
        slt $t4, $t0, $v1
L800EA4A8:
        beq $t4, $zero, L800EA4B8
        slt $t3, $t0, $a0
        addu $t0, $v1, $zero
        slt $t3, $t0, $a0
L800EA4B8:
        beq $t3, $zero, L800EA4C8
        sra $t0, $t0, 2
        b L800EA4C8
        sra $t0, $a0, 2
L800EA4C8:
        lwc2 $6, 4($s3)
        lhu $v0, -14($s0)
        lhu $v1, -10($s0)
        lhu $a0, -6($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s5
        sll $v1, $v1, 3
        addu $v1, $v1, $s5
        sll $a0, $a0, 3
        addu $a0, $a0, $s5
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x118043F      # NCCT
        lhu $a1, -2($s0)
        nop
        swc2 $20, 4($t1)
        swc2 $21, 12($t1)
        swc2 $22, 20($t1)
        sll $a1, $a1, 3
        addu $a1, $a1, $s5
        lwc2 $0, 0($a1)
        lwc2 $1, 4($a1)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -19($s0)
        nop
        nop
        nop
        swc2 $22, 28($t1)
        sb $v1, 7($t1)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        lw $a0, 56($sp)
        nop
        bne $v0, $v1, L800EA590
        nop
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800EA590
        slti $v1, $v0, 14
        bne $v1, $zero, L800EA5A8
        nop
L800EA590:
        addiu $v1, $zero, 0x3A
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800EA5A8
        nop
        sb $v1, 7($t1)
L800EA5A8:
        lw $v0, 48($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800EA644
        nop
        lw $t2, 52($sp)
        addiu $v0, $zero, 1
        sw $v0, 0($s4)
        lhu $a0, -12($s0)
        lhu $a1, -8($s0)
        lhu $a2, -4($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t1, 4
        sw $v0, 16($sp)
        addiu $v0, $t1, 12
        sw $v0, 20($sp)
        addiu $v0, $t1, 20
        sw $v0, 24($sp)
        addiu $v0, $t1, 28
        sw $v0, 28($sp)
        sw $t1, 32($sp)
        lw $v0, 712($gp)
        lw $v1, 4($fp)
        sw $s4, 40($sp)
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v1, $v1, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        jal 0x8010D71C
        sw $v1, 36($sp)
        b L800EA684
        addu $t1, $v0, $zero
L800EA644:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($fp)
        lui $a0, 0x00FF
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0800
        or $v1, $v1, $a1
        sw $v1, 0($t1)
        and $a1, $t1, $a0
        addiu $t1, $t1, 36
        sw $a1, 0($v0)
L800EA684:
        lw $v0, 120($sp)
        addiu $s2, $s2, 1
        addiu $s0, $s0, 24
        addiu $s3, $s3, 24
        slt $v0, $s2, $v0
        bne $v0, $zero, L800EA2C8
        nop
L800EA6A0:
        lw $ra, 100($sp)
        lw $fp, 96($sp)
        lw $s7, 92($sp)
        lw $s6, 88($sp)
        lw $s5, 84($sp)
        lw $s4, 80($sp)
        lw $s3, 76($sp)
        lw $s2, 72($sp)
        lw $s1, 68($sp)
        lw $s0, 64($sp)
        addu $v0, $t1, $zero
        jr $ra
        addiu $sp, $sp, 104
