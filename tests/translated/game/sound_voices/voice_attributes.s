        .set noreorder
        .set noat
        .text
# The voice-attribute routine, 0x801014FC-0x80101AF3, as
# translated/game/sound_voices/voice_attributes.cpp reads it; linked at
# 0x801014FC.
func_801014FC:
        addiu $sp, $sp, -56
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $s4, 40($sp)
        addu $s4, $zero, $zero
        sw $ra, 48($sp)
        sw $s5, 44($sp)
        sw $s3, 36($sp)
        sw $s2, 32($sp)
        sw $s1, 28($sp)
        lw $s1, 4($s0)
        lui $s5, 0x8013
        addiu $s5, $s5, 0x23FC
        sltiu $s2, $s1, 1
L_80101534:
        lw $v0, 0($s0)
        nop
        srlv $v0, $v0, $s4
        andi $v0, $v0, 1
        beq $v0, $zero, L_80101A70
        nop
        bne $s2, $zero, L_80101560
        sll $s3, $s4, 3
        andi $v0, $s1, 0x10
        beq $v0, $zero, L_80101578
        nop
L_80101560:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        lhu $v1, 20($s0)
        sll $a0, $s3, 1
        addu $v0, $v0, $a0
        sh $v1, 4($v0)
L_80101578:
        bne $s2, $zero, L_80101588
        andi $v0, $s1, 0x40
        beq $v0, $zero, L_80101594
        nop
L_80101588:
        lhu $v0, 24($s0)
        nop
        sh $v0, 0($s5)
L_80101594:
        bne $s2, $zero, L_801015A4
        andi $v0, $s1, 0x20
        beq $v0, $zero, L_801015D4
        nop
L_801015A4:
        lhu $v0, 0($s5)
        lhu $v1, 22($s0)
        srl $a0, $v0, 8
        andi $a1, $v0, 0xFF
        srl $a2, $v1, 8
        jal 0x80101AFC
        andi $a3, $v1, 0xFF
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        sll $a0, $s3, 1
        addu $v1, $v1, $a0
        sh $v0, 4($v1)
L_801015D4:
        bne $s2, $zero, L_801015E4
        andi $v0, $s1, 0x1
        beq $v0, $zero, L_801016B4
        nop
L_801015E4:
        lhu $v0, 8($s0)
        addu $a0, $zero, $zero
        bne $s2, $zero, L_80101600
        andi $a1, $v0, 0x7FFF
        andi $v0, $s1, 0x4
        beq $v0, $zero, L_8010166C
        nop
L_80101600:
        lhu $v0, 12($s0)
        nop
        addiu $v0, $v0, -1
        sll $v0, $v0, 16
        sra $v1, $v0, 16
        sltiu $v0, $v1, 7
        beq $v0, $zero, L_8010166C
        sll $v0, $v1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x22C8($at)
        nop
        jr $v0
        nop
        j L_8010166C
        ori $a0, $zero, 0x8000
        j L_8010166C
        ori $a0, $zero, 0x9000
        j L_8010166C
        ori $a0, $zero, 0xA000
        j L_8010166C
        ori $a0, $zero, 0xB000
        j L_8010166C
        ori $a0, $zero, 0xC000
        j L_8010166C
        ori $a0, $zero, 0xD000
        ori $a0, $zero, 0xE000
L_8010166C:
        beq $a0, $zero, L_8010169C
        nop
        lh $v0, 8($s0)
        nop
        slti $v1, $v0, 128
        bne $v1, $zero, L_80101690
        nop
        j L_8010169C
        addiu $a1, $zero, 127
L_80101690:
        bgez $v0, L_8010169C
        addu $a1, $v0, $zero
        addu $a1, $zero, $zero
L_8010169C:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        or $a0, $a0, $a1
        addu $v0, $v0, $v1
        sh $a0, 0($v0)
L_801016B4:
        bne $s2, $zero, L_801016C4
        andi $v0, $s1, 0x2
        beq $v0, $zero, L_80101794
        nop
L_801016C4:
        lhu $v0, 10($s0)
        addu $a0, $zero, $zero
        bne $s2, $zero, L_801016E0
        andi $a1, $v0, 0x7FFF
        andi $v0, $s1, 0x8
        beq $v0, $zero, L_8010174C
        nop
L_801016E0:
        lhu $v0, 14($s0)
        nop
        addiu $v0, $v0, -1
        sll $v0, $v0, 16
        sra $v1, $v0, 16
        sltiu $v0, $v1, 7
        beq $v0, $zero, L_8010174C
        sll $v0, $v1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x22E8($at)
        nop
        jr $v0
        nop
        j L_8010174C
        ori $a0, $zero, 0x8000
        j L_8010174C
        ori $a0, $zero, 0x9000
        j L_8010174C
        ori $a0, $zero, 0xA000
        j L_8010174C
        ori $a0, $zero, 0xB000
        j L_8010174C
        ori $a0, $zero, 0xC000
        j L_8010174C
        ori $a0, $zero, 0xD000
        ori $a0, $zero, 0xE000
L_8010174C:
        beq $a0, $zero, L_8010177C
        nop
        lh $v0, 10($s0)
        nop
        slti $v1, $v0, 128
        bne $v1, $zero, L_80101770
        nop
        j L_8010177C
        addiu $a1, $zero, 127
L_80101770:
        bgez $v0, L_8010177C
        addu $a1, $v0, $zero
        addu $a1, $zero, $zero
L_8010177C:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        or $a0, $a0, $a1
        addu $v0, $v0, $v1
        sh $a0, 2($v0)
L_80101794:
        bne $s2, $zero, L_801017A4
        andi $v0, $s1, 0x80
        beq $v0, $zero, L_801017B0
        nop
L_801017A4:
        lw $a1, 28($s0)
        jal 0x800FFE3C
        addiu $a0, $s3, 3
L_801017B0:
        bne $s2, $zero, L_801017C4
        lui $v0, 0x0001
        and $v0, $s1, $v0
        beq $v0, $zero, L_801017D0
        nop
L_801017C4:
        lw $a1, 32($s0)
        jal 0x800FFE3C
        addiu $a0, $s3, 7
L_801017D0:
        bne $s2, $zero, L_801017E8
        sll $v0, $s3, 1
        lui $v1, 0x0002
        and $v1, $s1, $v1
        beq $v1, $zero, L_801017FC
        sll $v0, $s3, 1
L_801017E8:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lhu $a0, 58($s0)
        addu $v1, $v1, $v0
        sh $a0, 8($v1)
L_801017FC:
        bne $s2, $zero, L_80101814
        sll $v0, $s3, 1
        lui $v1, 0x0004
        and $v1, $s1, $v1
        beq $v1, $zero, L_80101828
        sll $v0, $s3, 1
L_80101814:
        lui $v1, 0x8013
        lw $v1, 0x2320($v1)
        lhu $a0, 60($s0)
        addu $v1, $v1, $v0
        sh $a0, 10($v1)
L_80101828:
        bne $s2, $zero, L_80101838
        andi $v0, $s1, 0x800
        beq $v0, $zero, L_801018A4
        nop
L_80101838:
        lhu $a1, 48($s0)
        nop
        sltiu $v0, $a1, 128
        bne $v0, $zero, L_80101850
        nop
        addiu $a1, $zero, 127
L_80101850:
        bne $s2, $zero, L_80101864
        addu $a2, $zero, $zero
        andi $v0, $s1, 0x100
        beq $v0, $zero, L_80101878
        nop
L_80101864:
        lw $v1, 36($s0)
        addiu $v0, $zero, 5
        bne $v1, $v0, L_80101878
        nop
        addiu $a2, $zero, 0x80
L_80101878:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        addu $v0, $v0, $v1
        lhu $v1, 8($v0)
        or $a1, $a2, $a1
        sll $a1, $a1, 8
        andi $a1, $a1, 0xFF00
        andi $v1, $v1, 0x00FF
        or $v1, $v1, $a1
        sh $v1, 8($v0)
L_801018A4:
        bne $s2, $zero, L_801018B4
        andi $v0, $s1, 0x1000
        beq $v0, $zero, L_801018F0
        nop
L_801018B4:
        lhu $a1, 50($s0)
        nop
        sltiu $v0, $a1, 16
        bne $v0, $zero, L_801018CC
        nop
        addiu $a1, $zero, 15
L_801018CC:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        addu $v0, $v0, $v1
        lhu $v1, 8($v0)
        sll $a1, $a1, 4
        andi $v1, $v1, 0xFF0F
        or $v1, $v1, $a1
        sh $v1, 8($v0)
L_801018F0:
        bne $s2, $zero, L_80101900
        andi $v0, $s1, 0x2000
        beq $v0, $zero, L_801019A8
        nop
L_80101900:
        lhu $a1, 52($s0)
        nop
        sltiu $v0, $a1, 128
        bne $v0, $zero, L_80101918
        nop
        addiu $a1, $zero, 127
L_80101918:
        bne $s2, $zero, L_8010192C
        addiu $a2, $zero, 0x100
        andi $v0, $s1, 0x200
        beq $v0, $zero, L_8010197C
        nop
L_8010192C:
        lw $v1, 40($s0)
        addiu $v0, $zero, 5
        beq $v1, $v0, L_80101970
        slti $v0, $v1, 6
        beq $v0, $zero, L_80101954
        addiu $v0, $zero, 1
        beq $v1, $v0, L_80101968
        nop
        j L_8010197C
        nop
L_80101954:
        addiu $v0, $zero, 7
        beq $v1, $v0, L_80101978
        nop
        j L_8010197C
        nop
L_80101968:
        j L_8010197C
        addu $a2, $zero, $zero
L_80101970:
        j L_8010197C
        addiu $a2, $zero, 0x200
L_80101978:
        addiu $a2, $zero, 0x300
L_8010197C:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        addu $v0, $v0, $v1
        lhu $v1, 10($v0)
        or $a1, $a2, $a1
        sll $a1, $a1, 6
        andi $a1, $a1, 0xFFFF
        andi $v1, $v1, 0x003F
        or $v1, $v1, $a1
        sh $v1, 10($v0)
L_801019A8:
        bne $s2, $zero, L_801019B8
        andi $v0, $s1, 0x4000
        beq $v0, $zero, L_80101A24
        nop
L_801019B8:
        lhu $a1, 54($s0)
        nop
        sltiu $v0, $a1, 32
        bne $v0, $zero, L_801019D0
        nop
        addiu $a1, $zero, 31
L_801019D0:
        bne $s2, $zero, L_801019E4
        addu $a2, $zero, $zero
        andi $v0, $s1, 0x400
        beq $v0, $zero, L_80101A00
        nop
L_801019E4:
        lw $v1, 44($s0)
        addiu $v0, $zero, 3
        beq $v1, $v0, L_80101A00
        addiu $v0, $zero, 7
        bne $v1, $v0, L_80101A00
        nop
        addiu $a2, $zero, 0x20
L_80101A00:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        addu $v0, $v0, $v1
        lhu $v1, 10($v0)
        or $a1, $a2, $a1
        andi $v1, $v1, 0xFFC0
        or $v1, $v1, $a1
        sh $v1, 10($v0)
L_80101A24:
        bne $s2, $zero, L_80101A34
        andi $v0, $s1, 0x8000
        beq $v0, $zero, L_80101A70
        nop
L_80101A34:
        lhu $a1, 56($s0)
        nop
        sltiu $v0, $a1, 16
        bne $v0, $zero, L_80101A4C
        nop
        addiu $a1, $zero, 15
L_80101A4C:
        lui $v0, 0x8013
        lw $v0, 0x2320($v0)
        sll $v1, $s3, 1
        addu $v0, $v0, $v1
        lhu $v1, 8($v0)
        nop
        andi $v1, $v1, 0xFFF0
        or $v1, $v1, $a1
        sh $v1, 8($v0)
L_80101A70:
        addiu $s4, $s4, 1
        slti $v0, $s4, 24
        bne $v0, $zero, L_80101534
        addiu $s5, $s5, 2
        addiu $v0, $zero, 1
        sw $v0, 20($sp)
        j L_80101ABC
        sw $zero, 16($sp)
L_80101A90:
        lw $v0, 20($sp)
        nop
        sll $v1, $v0, 1
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        addu $v1, $v1, $v0
        sw $v1, 20($sp)
        lw $v0, 16($sp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 16($sp)
L_80101ABC:
        lw $v0, 16($sp)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, L_80101A90
        nop
        lw $ra, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 56
