        .set noreorder
        .set noat
        .text
# The streaming sector reader.
        .org 0x0
func_8010A39C:
        addiu $sp, $sp, -64
        lui $v0, 0x801B
        lw $v0, -0x591C($v0)
        addiu $a0, $zero, 1
        beq $v0, $a0, l0ACA8
        sw $ra, 56($sp)
l0A3B4:
        lui $v0, 0x801B
        lw $v0, -0x5930($v0)
        nop
        beq $v0, $zero, l0A420
        nop
l0A3C8:
        lui $v0, 0x8013
        lw $v0, 0x413C($v0)
        nop
        lw $v0, 0($v0)
        lui $v1, 0x100
        and $v0, $v0, $v1
        beq $v0, $zero, l0A420
        nop
l0A3E8:
        lui $a1, 0x801B
        lw $v1, -0x5908($a1)
        addiu $v0, $zero, 1
        beq $v1, $zero, l0A414
        sw $v0, -0x592C($a1)
l0A3FC:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
l0A414:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A420:
        jal 0x80107090
        addiu $a1, $sp, 48
l0A428:
        addiu $v1, $zero, 5
        beq $v0, $v1, l0ACA8
        nop
l0A434:
        nop
        nop
        nop
        nop
        lbu $v0, 48($sp)
        nop
        andi $v0, $v0, 4
        beq $v0, $zero, l0A464
        addiu $v0, $zero, 3
l0A458:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A464:
        lui $v1, 0x801B
        lw $v1, -0x5914($v1)
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        sll $v1, $v1, 5
        addu $v0, $v0, $v1
        lui $at, 0x801B
        sw $v0, -0x34A0($at)
        lhu $v0, 0($v0)
        nop
        beq $v0, $zero, l0A4D0
        nop
l0A494:
        lui $v1, 0x801B
        lw $v1, -0x5908($v1)
        nop
        beq $v1, $zero, l0A4C4
        addiu $v0, $zero, 4
l0A4A8:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
        nop
l0A4C4:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A4D0:
        lui $v0, 0x8013
        lw $v0, 0x411C($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4128($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x411C($v0)
        nop
        sb $zero, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4128($v0)
        addiu $v1, $zero, 128
        sb $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x412C($v0)
        lui $v1, 2
        ori $v1, $v1, 0x943
        sw $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4130($v0)
        addiu $v1, $zero, 0x1323
        lui $a1, 0x801B
        lw $a1, -0x58C0($a1)
        sw $v1, 0($v0)
        bne $a1, $zero, l0A590
        nop
l0A544:
        addu $a0, $zero, $zero
l0A548:
        lui $v0, 0x8013
        lw $v0, 0x4124($v0)
        addu $a2, $sp, $a0
        lbu $v1, 0($v0)
        addiu $a0, $a0, 1
        sb $v1, 40($a2)
        slti $v0, $a0, 4
        bne $v0, $zero, l0A548
        nop
l0A56C:
        lui $v0, 0x8013
        lw $a1, 0x4124($v0)
        addu $a0, $zero, $zero
        nop
l0A57C:
        lbu $v1, 0($a1)
        addiu $a0, $a0, 1
        slti $v0, $a0, 8
        bne $v0, $zero, l0A57C
        nop
l0A590:
        lui $v0, 0x801B
        lw $v0, -0x5908($v0)
        nop
        beq $v0, $zero, l0A5D0
        sw $zero, 20($sp)
l0A5A4:
        lui $v0, 0x801B
        lw $a0, -0x34A0($v0)
        lw $v1, -0x5918($v0)
        lw $v0, -0x5908($v0)
        sll $v1, $v1, 11
        nop
        addu $a1, $v0, $v1
        jal 0x8010ACB8
        addiu $a2, $zero, 8
l0A5C8:
        j l0A5F4
        nop
l0A5D0:
        lui $a1, 0x801B
        lw $a1, -0x34A0($a1)
        lui $v0, 0x1100
        sw $v0, 16($sp)
        sw $zero, 24($sp)
        addiu $a0, $zero, 3
        addu $a2, $zero, $zero
        jal 0x8010ACE4
        addiu $a3, $zero, 8
l0A5F4:
        lui $v1, 0x8013
        lw $v1, 0x414C($v1)
        lui $a0, 0x100
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $a0
        beq $v0, $zero, l0A62C
        nop
l0A614:
        nop
l0A618:
        lw $v0, 0($v1)
        nop
        and $v0, $v0, $a0
        bne $v0, $zero, l0A618
        nop
l0A62C:
        lwl $v1, 43($sp)
        lwr $v1, 40($sp)
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        nop
        swl $v1, 31($v0)
        swr $v1, 28($v0)
        lui $v0, 0x8013
        lw $v0, 0x412C($v0)
        lui $v1, 2
        ori $v1, $v1, 0x843
        sw $v1, 0($v0)
        lui $v0, 0x8013
        lw $v0, 0x4130($v0)
        addiu $v1, $zero, 0x1325
        sw $v1, 0($v0)
        lui $v1, 0x801B
        lw $v1, -0x5900($v1)
        addiu $v0, $zero, 1
        bne $v1, $v0, l0A6EC
        nop
l0A680:
        lui $v0, 0x801B
        lw $v0, -0x5924($v0)
        nop
        beq $v0, $zero, l0A6EC
        nop
l0A694:
        lui $v1, 0x801B
        lw $v1, -0x34A0($v1)
        nop
        lhu $v1, 8($v1)
        nop
        beq $v0, $v1, l0A6E4
        nop
l0A6B0:
        lui $v0, 0x801B
        lw $v1, -0x34A0($v0)
        lw $a1, -0x5908($v0)
        sh $zero, 0($v1)
        beq $a1, $zero, l0ACA8
        nop
l0A6C8:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        j l0ACA8
        sw $a2, -0x5918($at)
l0A6E4:
        lui $at, 0x801B
        sw $zero, -0x5900($at)
l0A6EC:
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        nop
        lhu $v1, 0($v0)
        addiu $a0, $zero, 0x160
        bne $v1, $a0, l0A724
        nop
l0A708:
        lhu $v1, 2($v0)
        lui $a0, 0x801B
        lw $a0, -0x5920($a0)
        srl $v1, $v1, 10
        andi $v1, $v1, 31
        beq $v1, $a0, l0A764
        nop
l0A724:
        lui $v0, 0x801B
        lw $v0, -0x5908($v0)
        nop
        beq $v0, $zero, l0A744
        nop
l0A738:
        lui $at, 0x801B
        sw $zero, -0x5918($at)
        nop
l0A744:
        addiu $v0, $zero, 5
l0A748:
        lui $at, 0x8013
        sw $v0, 0x4164($at)
        lui $v1, 0x801B
        lw $v1, -0x34A0($v1)
        nop
        j l0ACA8
        sh $zero, 0($v1)
l0A764:
        lui $a0, 0x801B
        lh $a0, -0x5934($a0)
        lhu $v1, 4($v0)
        nop
        bne $v1, $a0, l0A7A0
        nop
l0A77C:
        lui $v1, 0x801B
        lw $v1, -0x5938($v1)
        nop
        beq $v1, $zero, l0A820
        nop
l0A790:
        lhu $a0, 8($v0)
        nop
        beq $v1, $a0, l0A820
        nop
l0A7A0:
        lui $a0, 0x801B
        lw $a0, -0x5910($a0)
        lui $v1, 0x801B
        lw $v1, -0x5914($v1)
        lui $at, 0x801B
        sw $zero, -0x5938($at)
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        jal 0x8010A27C
        subu $a1, $v1, $a0
l0A7C8:
        lui $v0, 0x801B
        lw $v0, -0x5910($v0)
        lui $at, 0x801B
        sw $v0, -0x5914($at)
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        lui $v1, 0x801B
        sh $zero, 0($v0)
        lw $v1, -0x5908($v1)
        addiu $v0, $zero, 6
        beq $v1, $zero, l0A814
        nop
l0A7F8:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
        nop
l0A814:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A820:
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        nop
        lhu $v1, 4($v0)
        nop
        bne $v1, $zero, l0AA6C
        nop
l0A83C:
        lhu $a0, 8($v0)
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        lui $at, 0x801B
        sw $a0, -0x5938($at)
        lui $v1, 0x801B
        lw $v1, -0x5904($v1)
        nop
        beq $v1, $zero, l0A90C
        sltu $a1, $a0, $v1
l0A864:
        bne $a1, $zero, l0A90C
        nop
l0A86C:
        lui $a0, 0x801B
        lw $a0, -0x5910($a0)
        lui $v1, 0x801B
        lw $v1, -0x5914($v1)
        lui $at, 0x801B
        sw $zero, -0x5938($at)
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        jal 0x8010A27C
        subu $a1, $v1, $a0
l0A894:
        lui $v0, 0x801B
        lw $v0, -0x5910($v0)
        lui $at, 0x801B
        sw $v0, -0x5914($at)
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        lui $v1, 0x801B
        sh $zero, 0($v0)
        lw $v1, -0x34A4($v1)
        addiu $v0, $zero, 1
        lui $at, 0x801B
        beq $v1, $zero, l0A8D0
        sw $v0, -0x5900($at)
l0A8C8:
        jalr $ra, $v1
        nop
l0A8D0:
        lui $v1, 0x801B
        lw $v1, -0x5908($v1)
        addiu $v0, $zero, 7
        beq $v1, $zero, l0A900
        nop
l0A8E4:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
        nop
l0A900:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A90C:
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        lui $a1, 0x801B
        lw $a1, -0x58F4($a1)
        lui $a2, 0x801B
        lw $a2, -0x5914($a2)
        lhu $v1, 6($v0)
        subu $a1, $a1, $a2
        addiu $a1, $a1, -1
        sltu $a1, $a1, $v1
        beq $a1, $zero, l0AA58
        nop
l0A93C:
        lui $v0, 0x801B
        lw $v0, -0x5904($v0)
        nop
        bne $v0, $zero, l0A9B0
        nop
l0A950:
        lui $v0, 0x801B
        lw $v1, -0x34A0($v0)
        lw $a0, -0x34A4($v0)
        addiu $a1, $zero, 1
        sh $a1, 0($v1)
        beq $a0, $zero, l0A974
        sw $a1, -0x5900($v0)
l0A96C:
        jalr $ra, $a0
        nop
l0A974:
        lui $v1, 0x801B
        lw $v1, -0x5908($v1)
        addiu $v0, $zero, 8
        beq $v1, $zero, l0A9A4
        nop
l0A988:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
        nop
l0A9A4:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0A9B0:
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        nop
        lh $v0, 0($v0)
        nop
        beq $v0, $zero, l0AA0C
        nop
l0A9CC:
        lui $v0, 0x801B
        lw $v1, -0x34A0($v0)
        lw $a1, -0x5908($v0)
        sh $zero, 0($v1)
        beq $a1, $zero, l0AA00
        addiu $v0, $zero, 9
l0A9E4:
        lui $a2, 0x801B
        lw $a2, -0x5918($a2)
        nop
        addiu $a2, $a2, 1
        lui $at, 0x801B
        sw $a2, -0x5918($at)
        nop
l0AA00:
        lui $at, 0x8013
        j l0ACA8
        sw $v0, 0x4164($at)
l0AA0C:
        lui $v0, 0x801B
        lw $v1, -0x34A0($v0)
        addiu $a1, $zero, 1
        sh $a1, 0($v1)
        sw $zero, -0x5914($v0)
        lw $a2, -0x58F8($v0)
        addu $a0, $zero, $zero
        nop
l0AA2C:
        addu $a3, $v1, $a0
        lw $t0, 0($a3)
        addu $a3, $a2, $a0
        sw $t0, 0($a3)
        slti $t1, $a0, 28
        bne $t1, $zero, l0AA2C
        addiu $a0, $a0, 4
l0AA48:
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        lui $at, 0x801B
        sw $v0, -0x34A0($at)
l0AA58:
        lui $v0, 0x801B
        lw $v0, -0x5914($v0)
        lui $at, 0x801B
        sw $v0, -0x5910($at)
        nop
l0AA6C:
        lui $v1, 0x801B
        lw $a0, -0x58F4($v1)
        lw $a1, -0x5914($v1)
        addiu $a2, $a0, -1
        sltu $a2, $a1, $a2
        beq $a2, $zero, l0A7A0
        addiu $v0, $zero, 10
l0AA88:
        lui $at, 0x8013
        sw $v0, 0x4164($at)
        lhu $v0, -0x5934($v1)
        nop
        addiu $v0, $v0, 1
        sh $v0, -0x5934($v1)
        lw $v0, -0x58F8($v1)
        sll $a0, $a0, 5
        sll $a2, $a1, 11
        sll $a1, $a1, 5
        subu $a2, $a2, $a1
        addu $v0, $v0, $a0
        addu $v0, $v0, $a2
        sw $v0, -0x58FC($v1)
        lw $a0, -0x5930($v1)
        nop
        beq $a0, $zero, l0AAF8
        nop
l0AAD0:
        lui $v0, 0x8013
        lw $a0, 0x412C($v0)
        lw $a1, 0x4130($v0)
        lui $v1, 2
        ori $v1, $v1, 0x943
        sw $v1, 0($a0)
        addiu $v1, $zero, 0x1323
        sw $v1, 0($a1)
        j l0AB14
        lui $t0, 0x1100
l0AAF8:
        lui $v0, 0x8013
        lw $v0, 0x412C($v0)
        lui $v1, 0x2102
        ori $v1, $v1, 0x843
        sw $v1, 0($v0)
        lui $t0, 0x1140
        ori $t0, $t0, 0x100
l0AB14:
        lui $v0, 0x801B
        lw $v0, -0x34A0($v0)
        nop
        lhu $a0, 6($v0)
        lhu $v1, 4($v0)
        addiu $a0, $a0, -1
        bne $v1, $a0, l0ABD4
        nop
l0AB34:
        lui $v0, 0x801B
        lw $a1, -0x5908($v0)
        addiu $v1, $zero, 1
        sw $v1, -0x591C($v0)
        beq $a1, $zero, l0AB8C
        nop
l0AB4C:
        lui $v0, 0x801B
        lw $a0, -0x58FC($v0)
        lw $v1, -0x5918($v0)
        nop
        sll $v1, $v1, 11
        addu $a1, $a1, $v1
        addiu $a1, $a1, 32
        jal 0x8010ACB8
        addiu $a2, $zero, 0x1F8
l0AB70:
        lui $v0, 0x801B
        lw $v0, -0x5918($v0)
        nop
        addiu $v0, $v0, 1
        lui $at, 0x801B
        j l0ABB0
        sw $v0, -0x5918($at)
l0AB8C:
        lui $a1, 0x801B
        lw $a1, -0x58FC($a1)
        sw $t0, 16($sp)
        sw $v1, 20($sp)
        sw $zero, 24($sp)
        addiu $a0, $zero, 3
        addu $a2, $zero, $zero
        jal 0x8010ACE4
        addiu $a3, $zero, 0x1F8
l0ABB0:
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        lui $at, 0x801B
        sw $zero, -0x5938($at)
        lui $v1, 0x801B
        lw $v1, -0x5928($v1)
        lui $at, 0x801B
        j l0AC4C
        sw $v1, -0x5920($at)
l0ABD4:
        lui $v0, 0x801B
        lw $a1, -0x5908($v0)
        nop
        beq $a1, $zero, l0AC28
        nop
l0ABE8:
        lui $v0, 0x801B
        lw $a0, -0x58FC($v0)
        lw $v1, -0x5918($v0)
        nop
        sll $v1, $v1, 11
        addu $a1, $a1, $v1
        addiu $a1, $a1, 32
        jal 0x8010ACB8
        addiu $a2, $zero, 0x1F8
l0AC0C:
        lui $v0, 0x801B
        lw $v0, -0x5918($v0)
        nop
        addiu $v0, $v0, 1
        lui $at, 0x801B
        j l0AC4C
        sw $v0, -0x5918($at)
l0AC28:
        lui $a1, 0x801B
        lw $a1, -0x58FC($a1)
        sw $t0, 16($sp)
        sw $zero, 20($sp)
        sw $zero, 24($sp)
        addiu $a0, $zero, 3
        addu $a2, $zero, $zero
        jal 0x8010ACE4
        addiu $a3, $zero, 0x1F8
l0AC4C:
        lui $v0, 0x8013
        lw $v0, 0x4130($v0)
        addiu $v1, $zero, 0x1325
        sw $v1, 0($v0)
        lui $a0, 0x801B
        lw $v0, -0x34A0($a0)
        addiu $v1, $zero, 3
        sh $v1, 0($v0)
        lw $v0, -0x5914($a0)
        lui $a1, 0x801B
        lw $a1, -0x5908($a1)
        addiu $v0, $v0, 1
        lui $at, 0x801B
        sw $v0, -0x5914($at)
        beq $a1, $zero, l0ACA8
        nop
l0AC8C:
        lui $v0, 0x801B
        lw $v0, -0x591C($v0)
        nop
        beq $v0, $zero, l0ACA8
        nop
l0ACA0:
        jal 0x8010A04C
        nop
l0ACA8:
        lw $ra, 56($sp)
        nop
        jr $ra
        addiu $sp, $sp, 64
