# The guest code of the row 6 lit textured quad renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800E83A8:
        addiu $sp, $sp, -96
        sw $s0, 56($sp)
        sw $s1, 60($sp)
        sw $s2, 64($sp)
        sw $s3, 68($sp)
        sw $s4, 72($sp)
        sw $s5, 76($sp)
        sw $s6, 80($sp)
        sw $s7, 84($sp)
        sw $fp, 88($sp)
        sw $ra, 92($sp)
        sw $a2, 104($sp)
        addu $v1, $a0, $zero
        addu $s1, $a1, $zero
        addu $t0, $a3, $zero
        lw $s7, 112($sp)
        lw $s6, 120($sp)
        lui $v0, 0x2C80
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s4, -0x47A0($v0)
        lui $v0, 0x8014
        lw $s3, -0x4770($v0)
        lui $v0, 0x8014
        lw $fp, -0x45EC($v0)
        lui $v0, 0x8014
        lw $v0, -0x45E8($v0)
        lui $s5, 0x1F80
        sw $v0, 48($sp)
        addiu $v0, $zero, 320
        sw $v0, 4($s5)
        addiu $v0, $zero, 240
        sw $v0, 8($s5)
        lui $a0, 0x8014
        lw $a0, -0x45D8($a0)
        lui $v0, 0x8014
        lw $v0, -0x4594($v0)
        bne $a0, $zero, L800E87AC
        sw $v0, 52($sp)
L800E8448:
        blez $s7, L800E8E44
        addu $s2, $zero, $zero
L800E8450:
        addiu $s0, $v1, 28
L800E8454:
        lhu $v0, -6($s0)
        lhu $v1, -4($s0)
        lhu $a0, -2($s0)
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
        blez $v0, L800E8794
        nop
L800E84B8:
        swc2 $12, 8($t0)
        swc2 $13, 16($t0)
        swc2 $14, 24($t0)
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
        swc2 $14, 32($t0)
        lh $v0, 8($t0)
        lh $v1, 16($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E8510
        addu $a0, $v0, $zero
L800E8508:
        b L800E8518
        addu $a0, $v1, $zero
L800E8510:
        b L800E8518
        addu $a1, $v1, $zero
L800E8518:
        lh $a2, 24($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8534
        slt $t3, $a2, $a0
L800E852C:
        b L800E8540
        addu $a1, $a2, $zero
L800E8534:
        beq $t3, $zero, L800E8540
        nop
L800E853C:
        addu $a0, $a2, $zero
L800E8540:
        lh $a2, 32($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E855C
        slt $t3, $a2, $a0
L800E8554:
        b L800E8568
        addu $a1, $a2, $zero
L800E855C:
        beq $t3, $zero, L800E8568
        subu $t4, $zero, $s4
L800E8564:
        addu $a0, $a2, $zero
L800E8568:
        subu $t4, $zero, $s4
L800E856C:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8794
        slt $t3, $s4, $a0
L800E8578:
        bne $t3, $zero, L800E8794
        nop
L800E8580:
        lh $v0, 10($t0)
        lh $v1, 18($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E85A0
        addu $a0, $v0, $zero
L800E8598:
        b L800E85A8
        addu $a0, $v1, $zero
L800E85A0:
        b L800E85A8
        addu $a1, $v1, $zero
L800E85A8:
        lh $a2, 26($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E85C4
        slt $t3, $a2, $a0
L800E85BC:
        b L800E85D0
        addu $a1, $a2, $zero
L800E85C4:
        beq $t3, $zero, L800E85D0
        nop
L800E85CC:
        addu $a0, $a2, $zero
L800E85D0:
        lh $a2, 34($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E85EC
        slt $t3, $a2, $a0
L800E85E4:
        b L800E85F8
        addu $a1, $a2, $zero
L800E85EC:
        beq $t3, $zero, L800E85F8
        subu $t4, $zero, $s3
L800E85F4:
        addu $a0, $a2, $zero
L800E85F8:
        subu $t4, $zero, $s3
L800E85FC:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8794
        slt $t3, $s3, $a0
L800E8608:
        bne $t3, $zero, L800E8794
        nop
L800E8610:
        mfc2 $t1, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t1, $v0
        beq $t3, $zero, L800E8634
        slt $t4, $t1, $v1
L800E862C:
        addu $t1, $v0, $zero
        slt $t4, $t1, $v1
L800E8634:
        beq $t4, $zero, L800E8644
        slt $t3, $t1, $a0
L800E863C:
        addu $t1, $v1, $zero
        slt $t3, $t1, $a0
L800E8644:
        beq $t3, $zero, L800E8650
        nop
L800E864C:
        addu $t1, $a0, $zero
L800E8650:
        lw $v0, -24($s0)
        lw $v1, -20($s0)
        lw $a0, -16($s0)
        lw $a1, -12($s0)
        sw $v0, 12($t0)
        sw $v1, 20($t0)
        sw $a0, 28($t0)
        sw $a1, 36($t0)
        sra $t1, $t1, 2
        lhu $v0, -8($s0)
        lw $t2, 104($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $t2
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -25($s0)
        nop
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 4($t0)
        sb $v1, 7($t0)
        slt $v0, $t1, $fp
        beq $v0, $zero, L800E8754
        nop
L800E86C4:
        lw $t2, 48($sp)
        addiu $v0, $zero, 2
        sw $v0, 0($s5)
        lhu $a0, -6($s0)
        lhu $a1, -4($s0)
        lhu $a2, -2($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t0, 12
        sw $v0, 16($sp)
        addiu $v0, $t0, 20
        sw $v0, 20($sp)
        addiu $v0, $t0, 28
        sw $v0, 24($sp)
        addiu $v0, $t0, 36
        sw $v0, 28($sp)
        addiu $v0, $t0, 4
        sw $v0, 32($sp)
        sw $t0, 36($sp)
        lw $v1, 4($s6)
        lw $v0, 712($gp)
        sw $s5, 44($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D51C
        sw $v0, 40($sp)
L800E874C:
        b L800E8794
        addu $t0, $v0, $zero
L800E8754:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s6)
        lui $a0, 0x00FF
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0900
        or $v1, $v1, $a1
        sw $v1, 0($t0)
        and $a1, $t0, $a0
        addiu $t0, $t0, 40
        sw $a1, 0($v0)
L800E8794:
        addiu $s2, $s2, 1
        slt $v0, $s2, $s7
        bne $v0, $zero, L800E8454
        addiu $s0, $s0, 32
L800E87A4:
        j L800E8E44
        nop
L800E87AC:
        slti $v0, $a0, 3
        beq $v0, $zero, L800E8A9C
        nop
L800E87B8:
        blez $s7, L800E8E44
        addu $s2, $zero, $zero
L800E87C0:
        addiu $s0, $v1, 28
L800E87C4:
        lhu $v0, -6($s0)
        lhu $v1, -4($s0)
        lhu $a0, -2($s0)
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
        blez $v0, L800E8A84
        nop
L800E8828:
        swc2 $12, 8($t0)
        swc2 $13, 16($t0)
        swc2 $14, 24($t0)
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
        swc2 $14, 32($t0)
        lh $v0, 8($t0)
        lh $v1, 16($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E8880
        addu $a0, $v0, $zero
L800E8878:
        b L800E8888
        addu $a0, $v1, $zero
L800E8880:
        b L800E8888
        addu $a1, $v1, $zero
L800E8888:
        lh $a2, 24($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E88A4
        slt $t3, $a2, $a0
L800E889C:
        b L800E88B0
        addu $a1, $a2, $zero
L800E88A4:
        beq $t3, $zero, L800E88B0
        nop
L800E88AC:
        addu $a0, $a2, $zero
L800E88B0:
        lh $a2, 32($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E88CC
        slt $t3, $a2, $a0
L800E88C4:
        b L800E88D8
        addu $a1, $a2, $zero
L800E88CC:
        beq $t3, $zero, L800E88D8
        subu $t4, $zero, $s4
L800E88D4:
        addu $a0, $a2, $zero
L800E88D8:
        subu $t4, $zero, $s4
L800E88DC:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8A84
        slt $t3, $s4, $a0
L800E88E8:
        bne $t3, $zero, L800E8A84
        nop
L800E88F0:
        lh $v0, 10($t0)
        lh $v1, 18($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E8910
        addu $a0, $v0, $zero
L800E8908:
        b L800E8918
        addu $a0, $v1, $zero
L800E8910:
        b L800E8918
        addu $a1, $v1, $zero
L800E8918:
        lh $a2, 26($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8934
        slt $t3, $a2, $a0
L800E892C:
        b L800E8940
        addu $a1, $a2, $zero
L800E8934:
        beq $t3, $zero, L800E8940
        nop
L800E893C:
        addu $a0, $a2, $zero
L800E8940:
        lh $a2, 34($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E895C
        slt $t3, $a2, $a0
L800E8954:
        b L800E8968
        addu $a1, $a2, $zero
L800E895C:
        beq $t3, $zero, L800E8968
        subu $t4, $zero, $s3
L800E8964:
        addu $a0, $a2, $zero
L800E8968:
        subu $t4, $zero, $s3
L800E896C:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8A84
        slt $t3, $s3, $a0
L800E8978:
        bne $t3, $zero, L800E8A84
        nop
L800E8980:
        mfc2 $t1, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t1, $v0
        beq $t3, $zero, L800E89A4
        slt $t4, $t1, $v1
L800E899C:
        addu $t1, $v0, $zero
        slt $t4, $t1, $v1
L800E89A4:
        beq $t4, $zero, L800E89B4
        slt $t3, $t1, $a0
L800E89AC:
        addu $t1, $v1, $zero
        slt $t3, $t1, $a0
L800E89B4:
        beq $t3, $zero, L800E89C0
        nop
L800E89BC:
        addu $t1, $a0, $zero
L800E89C0:
        lw $v0, -24($s0)
        lw $v1, -20($s0)
        lw $a0, -16($s0)
        lw $a1, -12($s0)
        sw $v0, 12($t0)
        sw $v1, 20($t0)
        sw $a0, 28($t0)
        sw $a1, 36($t0)
        nop
        nop
        lui $v0, 0x2C80
        ori $v0, $v0, 0x8080
        sw $v0, 4($t0)
        addiu $v0, $zero, 3
        sw $v0, 0($s5)
        sra $t1, $t1, 2
        lhu $a0, -6($s0)
        lhu $a1, -4($s0)
        lhu $a2, -2($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t0, 12
        sw $v0, 16($sp)
        addiu $v0, $t0, 20
        sw $v0, 20($sp)
        addiu $v0, $t0, 28
        sw $v0, 24($sp)
        addiu $v0, $t0, 36
        sw $v0, 28($sp)
        addiu $v0, $t0, 4
        sw $v0, 32($sp)
        sw $t0, 36($sp)
        lw $v1, 4($s6)
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        sw $s5, 44($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D51C
        sw $v0, 40($sp)
L800E8A80:
        addu $t0, $v0, $zero
L800E8A84:
        addiu $s2, $s2, 1
        slt $v0, $s2, $s7
        bne $v0, $zero, L800E87C4
        addiu $s0, $s0, 32
L800E8A94:
        j L800E8E44
        nop
L800E8A9C:
        blez $s7, L800E8E44
        addu $s2, $zero, $zero
L800E8AA4:
        addiu $s0, $v1, 28
L800E8AA8:
        lhu $v0, -6($s0)
        lhu $v1, -4($s0)
        lhu $a0, -2($s0)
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
        blez $v0, L800E8E34
        nop
L800E8B0C:
        swc2 $12, 8($t0)
        swc2 $13, 16($t0)
        swc2 $14, 24($t0)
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
        swc2 $14, 32($t0)
        lh $v0, 8($t0)
        lh $v1, 16($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E8B64
        addu $a0, $v0, $zero
L800E8B5C:
        b L800E8B6C
        addu $a0, $v1, $zero
L800E8B64:
        b L800E8B6C
        addu $a1, $v1, $zero
L800E8B6C:
        lh $a2, 24($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8B88
        slt $t3, $a2, $a0
L800E8B80:
        b L800E8B94
        addu $a1, $a2, $zero
L800E8B88:
        beq $t3, $zero, L800E8B94
        nop
L800E8B90:
        addu $a0, $a2, $zero
L800E8B94:
        lh $a2, 32($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8BB0
        slt $t3, $a2, $a0
L800E8BA8:
        b L800E8BBC
        addu $a1, $a2, $zero
L800E8BB0:
        beq $t3, $zero, L800E8BBC
        subu $t4, $zero, $s4
L800E8BB8:
        addu $a0, $a2, $zero
L800E8BBC:
        subu $t4, $zero, $s4
L800E8BC0:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8E34
        slt $t3, $s4, $a0
L800E8BCC:
        bne $t3, $zero, L800E8E34
        nop
L800E8BD4:
        lh $v0, 10($t0)
        lh $v1, 18($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E8BF4
        addu $a0, $v0, $zero
L800E8BEC:
        b L800E8BFC
        addu $a0, $v1, $zero
L800E8BF4:
        b L800E8BFC
        addu $a1, $v1, $zero
L800E8BFC:
        lh $a2, 26($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8C18
        slt $t3, $a2, $a0
L800E8C10:
        b L800E8C24
        addu $a1, $a2, $zero
L800E8C18:
        beq $t3, $zero, L800E8C24
        nop
L800E8C20:
        addu $a0, $a2, $zero
L800E8C24:
        lh $a2, 34($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E8C40
        slt $t3, $a2, $a0
L800E8C38:
        b L800E8C4C
        addu $a1, $a2, $zero
L800E8C40:
        beq $t3, $zero, L800E8C4C
        subu $t4, $zero, $s3
L800E8C48:
        addu $a0, $a2, $zero
L800E8C4C:
        subu $t4, $zero, $s3
L800E8C50:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E8E34
        slt $t3, $s3, $a0
L800E8C5C:
        bne $t3, $zero, L800E8E34
        nop
L800E8C64:
        mfc2 $t1, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t1, $v0
        beq $t3, $zero, L800E8C88
        slt $t4, $t1, $v1
L800E8C80:
        addu $t1, $v0, $zero
        slt $t4, $t1, $v1
L800E8C88:
        beq $t4, $zero, L800E8C98
        slt $t3, $t1, $a0
L800E8C90:
        addu $t1, $v1, $zero
        slt $t3, $t1, $a0
L800E8C98:
        beq $t3, $zero, L800E8CA4
        nop
L800E8CA0:
        addu $t1, $a0, $zero
L800E8CA4:
        lw $v0, -24($s0)
        lw $v1, -20($s0)
        lw $a0, -16($s0)
        lw $a1, -12($s0)
        sw $v0, 12($t0)
        sw $v1, 20($t0)
        sw $a0, 28($t0)
        sw $a1, 36($t0)
        sra $t1, $t1, 2
        lhu $v0, -8($s0)
        lw $t2, 104($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $t2
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -25($s0)
        nop
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 4($t0)
        sb $v1, 7($t0)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        bne $v0, $v1, L800E8D40
        lw $a0, 52($sp)
L800E8D20:
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800E8D40
        slti $v1, $v0, 14
L800E8D38:
        bne $v1, $zero, L800E8D58
        nop
L800E8D40:
        addiu $v1, $zero, 0x2E
        slt $v0, $t1, $a0
        nop
        beq $v0, $zero, L800E8D58
        nop
L800E8D54:
        sb $v1, 7($t0)
L800E8D58:
        slt $v0, $t1, $fp
L800E8D5C:
        beq $v0, $zero, L800E8DF4
        nop
L800E8D64:
        lw $t2, 48($sp)
        addiu $v0, $zero, 1
        sw $v0, 0($s5)
        lhu $a0, -6($s0)
        lhu $a1, -4($s0)
        lhu $a2, -2($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t0, 12
        sw $v0, 16($sp)
        addiu $v0, $t0, 20
        sw $v0, 20($sp)
        addiu $v0, $t0, 28
        sw $v0, 24($sp)
        addiu $v0, $t0, 36
        sw $v0, 28($sp)
        addiu $v0, $t0, 4
        sw $v0, 32($sp)
        sw $t0, 36($sp)
        lw $v1, 4($s6)
        lw $v0, 712($gp)
        sw $s5, 44($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D51C
        sw $v0, 40($sp)
L800E8DEC:
        b L800E8E34
        addu $t0, $v0, $zero
L800E8DF4:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s6)
        lui $a0, 0x00FF
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0900
        or $v1, $v1, $a1
        sw $v1, 0($t0)
        and $a1, $t0, $a0
        addiu $t0, $t0, 40
        sw $a1, 0($v0)
L800E8E34:
        addiu $s2, $s2, 1
        slt $v0, $s2, $s7
        bne $v0, $zero, L800E8AA8
        addiu $s0, $s0, 32
L800E8E44:
        lw $ra, 92($sp)
        lw $fp, 88($sp)
        lw $s7, 84($sp)
        lw $s6, 80($sp)
        lw $s5, 76($sp)
        lw $s4, 72($sp)
        lw $s3, 68($sp)
        lw $s2, 64($sp)
        lw $s1, 60($sp)
        lw $s0, 56($sp)
        addu $v0, $t0, $zero
        jr $ra
        addiu $sp, $sp, 96
