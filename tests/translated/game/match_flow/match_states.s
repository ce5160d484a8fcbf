# The guest code of translated/game/match_flow/match_states.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F9F9C
func_800F9F9C:
b_800F9F9C:
        lw $v1, 1328($gp)
        .org    0x4		# 0x800F9FA0
func_800F9FA0:
b_800F9FA0:
        addiu $sp, $sp, -40
        sw $ra, 36($sp)
        sw $s0, 32($sp)
        sltiu $v0, $v1, 91
        beq $v0, $zero, b_800FB138
        sll $v1, $v1, 2
b_800F9FB8:
        lui $v0, 0x800E
        addiu $v0, $v0, 0x202C
        addu $v1, $v1, $v0
        lw $v0, 0($v1)
        nop
        jr $v0
        nop
b_800F9FD4:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800F9FE4:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FA02C
        nop
b_800F9FF4:
        addu $a0, $zero, $zero
        addiu $a1, $zero, 1
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA00C:
        addiu $a0, $zero, 1
        addiu $a1, $zero, 2
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA024:
        jal 0x800F9DE4
        addiu $a0, $zero, 30
b_800FA02C:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        lui $v0, 0x8018
        sh $zero, -0x06A8($v0)
        sh $zero, 0x0418($v0)
        sw $zero, 1280($gp)
        sw $zero, 1348($gp)
        j 0x800FAF84
        nop
b_800FA050:
        nop
        nop
        nop
        nop
b_800FA060:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BA8
        sw $zero, 1836($v1)
        sw $zero, 1904($v1)
        sw $zero, 2244($v1)
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        sw $zero, 3400($v1)
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA090:
        jal 0x800E3570
        addiu $a0, $zero, 1
b_800FA098:
        bne $v0, $zero, b_800FA0A4
        addiu $v0, $zero, 2
b_800FA0A0:
        sw $v0, 1280($gp)
b_800FA0A4:
        lw $v0, 1280($gp)
        addiu $a0, $zero, 7
        beq $v0, $zero, b_800FA0C8
        addiu $s0, $zero, 8
b_800FA0B4:
        addiu $v1, $zero, 1
        beq $v0, $v1, b_800FA0C8
        addiu $s0, $zero, 9
b_800FA0C0:
        addiu $a0, $zero, 10
        addiu $s0, $zero, 7
b_800FA0C8:
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -32
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA0DC:
        addu $a0, $s0, $zero
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, 32
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA0F4:
        jal 0x800F9DE4
        addiu $a0, $zero, 30
b_800FA0FC:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        addiu $a0, $zero, 48
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA118:
        j 0x800FAF84
        nop
b_800FA120:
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
        nop
b_800FA150:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        addiu $a0, $zero, 46
b_800FA160:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA170:
        addiu $a0, $zero, 3
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA188:
        jal 0x800F9DE4
        addiu $a0, $zero, 30
b_800FA190:
        jal 0x800E4A24
        nop
b_800FA198:
        j 0x800FAF84
        nop
b_800FA1A0:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        addiu $a0, $zero, 47
b_800FA1B0:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA1C0:
        addiu $a0, $zero, 4
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA1D8:
        jal 0x800F9DE4
        addiu $a0, $zero, 30
b_800FA1E0:
        sw $zero, 248($gp)
        addiu $v0, $zero, 100
        sw $v0, 464($gp)
        jal 0x800E3570
        addiu $a0, $zero, 1
b_800FA1F4:
        bne $v0, $zero, b_800FA200
        addiu $v0, $zero, 150
b_800FA1FC:
        sw $v0, 464($gp)
b_800FA200:
        sw $zero, 248($gp)
        j 0x800FAF84
        nop
b_800FA20C:
        nop
        nop
        nop
b_800FA218:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA228:
        sw $zero, 248($gp)
        lw $v0, 312($gp)
        lui $v1, 0x8018
        bne $v0, $zero, b_800FA288
        addiu $v1, $v1, 0x4288
b_800FA23C:
        sw $zero, 464($gp)
        lh $a0, 0($v1)
        lh $a1, 8($v1)
        addiu $s0, $zero, 90
        slt $v0, $a1, $a0
        beq $v0, $zero, b_800FA264
        lui $v1, 0x8018
b_800FA258:
        sw $s0, 0x041C($v1)
        j 0x800FA304
        nop
b_800FA264:
        slt $v0, $a0, $a1
        beq $v0, $zero, b_800FA27C
        nop
b_800FA270:
        sw $s0, -0x06A4($v1)
        j 0x800FA310
        nop
b_800FA27C:
        sw $s0, -0x06A4($v1)
        j 0x800FA31C
        sw $s0, 0x041C($v1)
b_800FA288:
        lui $a2, 0x8018
        lw $v0, -0x06A4($a2)
        addiu $s0, $zero, 90
        beq $v0, $s0, b_800FA2AC
        nop
b_800FA29C:
        lw $v0, 0x041C($a2)
        nop
        bne $v0, $s0, b_800FB138
        nop
b_800FA2AC:
        lh $a0, 0($v1)
        lh $a1, 8($v1)
        nop
        bgtz $a0, b_800FA2E0
        nop
b_800FA2C0:
        bgtz $a1, b_800FA2D4
        nop
b_800FA2C8:
        sw $s0, -0x06A4($a2)
        j 0x800FA31C
        sw $s0, 0x041C($a2)
b_800FA2D4:
        sw $s0, -0x06A4($a2)
        j 0x800FA310
        nop
b_800FA2E0:
        bgtz $a1, b_800FB138
        nop
b_800FA2E8:
        sw $s0, 0x041C($a2)
        jal 0x800E3570
        addiu $a0, $zero, 1
b_800FA2F4:
        bne $v0, $zero, b_800FA304
        addiu $v0, $zero, 90
b_800FA2FC:
        j 0x800FAF90
        nop
b_800FA304:
        addiu $v0, $zero, 6
        j 0x800FA320
        nop
b_800FA310:
        addiu $v0, $zero, 7
        j 0x800FA320
        nop
b_800FA31C:
        addiu $v0, $zero, 8
b_800FA320:
        addiu $v1, $zero, 1
        sw $v1, 268($gp)
        j 0x800FAF90
        sw $v1, 272($gp)
b_800FA330:
        lui $v0, 0x6666
        ori $v0, $v0, 0x6667
        mult $a2, $v0
        sra $a2, $a2, 31
        mfhi $v0
        sra $v0, $v0, 2
        subu $v0, $v0, $a2
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        lw $v1, 0($a3)
        nop
        addu $v1, $v1, $v0
        sw $v1, 0($a3)
b_800FA364:
        lui $v0, 0x6666
        ori $v0, $v0, 0x6667
        mult $a0, $v0
        sra $a0, $a0, 31
        mfhi $v0
        sra $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        lw $v1, 0($a1)
        nop
        addu $v1, $v1, $v0
        j 0x800FB138
        sw $v1, 0($a1)
b_800FA39C:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
b_800FA3B8:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA3C8:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        lw $v0, 464($gp)
        nop
        beq $v0, $zero, b_800FA3E8
        addiu $v0, $v0, -1
b_800FA3E0:
        j 0x800FB138
        sw $v0, 464($gp)
b_800FA3E8:
        jal 0x800E47B8
        nop
b_800FA3F0:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FA434
        addiu $a0, $zero, 5
b_800FA400:
        addiu $a1, $zero, 1
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA414:
        addiu $a0, $zero, 6
        addiu $a1, $zero, 2
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA42C:
        j 0x800FA448
        nop
b_800FA434:
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA448:
        addiu $a0, $zero, 63
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA45C:
        jal 0x800F9DE4
        addiu $a0, $zero, 180
b_800FA464:
        addiu $v0, $zero, 9
        sw $v0, 1328($gp)
        lui $v1, 0x8018
        lh $v0, -0x06A8($v1)
        nop
        addiu $v0, $v0, 1
        sh $v0, -0x06A8($v1)
        lw $v0, 1280($gp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 1280($gp)
        lw $v0, 1196($gp)
        lw $v1, 312($gp)
        lw $a0, 1348($gp)
        subu $v0, $v0, $v1
        addu $a0, $a0, $v0
        sw $a0, 1348($gp)
        lui $v1, 0x8018
        addiu $a1, $gp, 1340
        j 0x800FA364
        lh $a0, 0x4288($v1)
b_800FA4B8:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA4C8:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        lw $v0, 464($gp)
        nop
        beq $v0, $zero, b_800FA4E8
        addiu $v0, $v0, -1
b_800FA4E0:
        j 0x800FB138
        sw $v0, 464($gp)
b_800FA4E8:
        jal 0x800E47B8
        nop
b_800FA4F0:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FA534
        addiu $a0, $zero, 5
b_800FA500:
        addiu $a1, $zero, 2
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA514:
        addiu $a0, $zero, 6
        addiu $a1, $zero, 1
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA52C:
        j 0x800FA550
        addiu $a0, $zero, 63
b_800FA534:
        addiu $a0, $zero, 6
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA54C:
        addiu $a0, $zero, 64
b_800FA550:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA560:
        jal 0x800F9DE4
        addiu $a0, $zero, 180
b_800FA568:
        addiu $v0, $zero, 9
        sw $v0, 1328($gp)
        lui $v1, 0x8018
        lh $v0, 0x0418($v1)
        nop
        addiu $v0, $v0, 1
        sh $v0, 0x0418($v1)
        lw $v0, 1280($gp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 1280($gp)
        lw $v0, 1196($gp)
        lw $v1, 312($gp)
        lw $a0, 1348($gp)
        subu $v0, $v0, $v1
        addu $a0, $a0, $v0
        sw $a0, 1348($gp)
        lui $v1, 0x8018
        addiu $a1, $gp, 1344
        j 0x800FA364
        lh $a0, 0x4290($v1)
b_800FA5BC:
        nop
        nop
        nop
        nop
        nop
b_800FA5D0:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA5E0:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        lw $v0, 464($gp)
        nop
        beq $v0, $zero, b_800FA600
        addiu $v0, $v0, -1
b_800FA5F8:
        j 0x800FB138
        sw $v0, 464($gp)
b_800FA600:
        jal 0x800E47B8
        nop
b_800FA608:
        addiu $a0, $zero, 11
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -40
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FA620:
        addiu $a0, $zero, 65
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FA634:
        jal 0x800F9DE4
        addiu $a0, $zero, 180
b_800FA63C:
        lw $v0, 1280($gp)
        nop
        bltz $v0, b_800FB138
        slti $v1, $v0, 2
b_800FA64C:
        beq $v1, $zero, b_800FA674
        addiu $v1, $zero, 2
b_800FA654:
        addiu $v0, $zero, 9
        sw $v0, 1328($gp)
        lui $v1, 0x8018
        lh $a2, 0x4288($v1)
        lh $a0, 0x4290($v1)
        addiu $a3, $gp, 1340
        j 0x800FA330
        addiu $a1, $gp, 1344
b_800FA674:
        bne $v0, $v1, b_800FB138
        addiu $v0, $zero, 9
b_800FA67C:
        j 0x800FAF90
        nop
b_800FA684:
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
        nop
        nop
        nop
        nop
        nop
        nop
        nop
b_800FA6F8:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA708:
        addiu $v0, $zero, 1
        sw $v0, 248($gp)
        lw $v0, 464($gp)
        nop
        beq $v0, $zero, b_800FA728
        addiu $v0, $v0, -1
b_800FA720:
        j 0x800FB138
        sw $v0, 464($gp)
b_800FA728:
        jal 0x801B4BE8
        nop
b_800FA730:
        jal 0x800E47B8
        nop
b_800FA738:
        addiu $v0, $zero, 1
        sw $v0, 1380($gp)
        lui $v1, 0x8018
        addiu $v0, $zero, 2
        sh $v0, -0x06A8($v1)
        addiu $v0, $zero, 9
        sw $v0, 1328($gp)
        lw $v0, 1196($gp)
        lw $v1, 312($gp)
        lw $a0, 1348($gp)
        subu $v0, $v0, $v1
        addu $a0, $a0, $v0
        sw $a0, 1348($gp)
        lui $v1, 0x8018
        addiu $a1, $gp, 1340
        j 0x800FA364
        lh $a0, 0x4288($v1)
b_800FA77C:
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
        nop
        nop
        nop
b_800FA7B4:
        sw $zero, 464($gp)
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FA7C8:
        lw $v0, 1280($gp)
        lui $v1, 0x8018
        lh $a0, -0x06A8($v1)
        lh $a1, 0x0418($v1)
        addiu $v1, $zero, 3
        bne $v0, $v1, b_800FA808
        addiu $v1, $zero, 2
b_800FA7E4:
        bne $a0, $a1, b_800FA7F8
        nop
b_800FA7EC:
        sw $v1, 1280($gp)
        j 0x800FA83C
        nop
b_800FA7F8:
        beq $a0, $v1, b_800FA828
        addiu $v0, $zero, 1
b_800FA800:
        j 0x800FA82C
        nop
b_800FA808:
        bne $v0, $v1, b_800FA83C
        nop
b_800FA810:
        beq $a0, $v1, b_800FA828
        nop
b_800FA818:
        bne $a1, $v1, b_800FA83C
        addiu $v0, $zero, 1
b_800FA820:
        j 0x800FA82C
        nop
b_800FA828:
        addu $v0, $zero, $zero
b_800FA82C:
        sw $v0, 1396($gp)
        addiu $v0, $zero, 10
        j 0x800FAF90
        nop
b_800FA83C:
        addiu $v0, $zero, 1
        sw $v0, 544($gp)
        addiu $v0, $zero, 2
        j 0x800FAF90
        nop
b_800FA850:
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
        nop
        nop
        nop
        nop
b_800FA88C:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BA8
        sw $zero, 1836($v1)
        sw $zero, 1904($v1)
        sw $zero, 2244($v1)
        lw $v0, 1380($gp)
        addiu $a0, $zero, 1
        beq $v0, $a0, b_800FA950
        addiu $a0, $zero, 3
b_800FA8B0:
        beq $v0, $a0, b_800FA8C0
        nop
b_800FA8B8:
        bne $v0, $zero, b_800FA980
        nop
b_800FA8C0:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FA908
        nop
b_800FA8D0:
        addu $a0, $zero, $zero
        addiu $a1, $zero, 1
        addiu $a2, $zero, 80
        addiu $a3, $zero, -30
        jal 0x800F9DAC
        sw $zero, 16($sp)
b_800FA8E8:
        addiu $a0, $zero, 11
        addiu $a1, $zero, 2
        addiu $a2, $zero, -80
        addiu $a3, $zero, -30
        jal 0x800F9DAC
        sw $zero, 16($sp)
b_800FA900:
        j 0x800FA930
        nop
b_800FA908:
        lw $v0, 1396($gp)
        addiu $a1, $zero, 1
        bne $v0, $a1, b_800FA91C
        addiu $a0, $zero, 50
b_800FA918:
        addu $a0, $zero, $zero
b_800FA91C:
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -30
        jal 0x800F9DAC
        sw $zero, 16($sp)
b_800FA930:
        lui $at, 0x8020
        sw $zero, -0x13CC($at)
        sw $zero, -0x13C8($at)
        lw $v0, 1328($gp)
        nop
        addiu $v0, $v0, 2
        j 0x800FAF90
        nop
b_800FA950:
        lw $v0, 1396($gp)
        addiu $a1, $zero, 1
        bne $v0, $a1, b_800FA980
        nop
b_800FA960:
        addu $a0, $zero, $zero
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addiu $a3, $zero, -30
        jal 0x800F9DAC
        sw $zero, 16($sp)
b_800FA978:
        j 0x800FA930
        nop
b_800FA980:
        lw $v0, 1328($gp)
        nop
        addiu $v0, $v0, 6
        j 0x800FAF90
        nop
b_800FA994:
        nop
b_800FA998:
        sw $zero, 464($gp)
        sw $zero, 1256($gp)
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BEC
        addiu $a0, $zero, 1
b_800FA9AC:
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        addiu $a0, $a0, 1
        slti $v0, $a0, 11
        bne $v0, $zero, b_800FA9AC
        addiu $v1, $v1, 68
b_800FA9C4:
        lui $a2, 0x8020
        lw $v0, -0x13CC($a2)
        lui $v1, 0x801A
        sll $a0, $v0, 4
        addu $a0, $a0, $v0
        sll $a0, $a0, 2
        addu $v1, $v1, $a0
        addiu $a0, $zero, 1
        sw $a0, 0x5BEC($v1)
        lw $a1, 1188($gp)
        nop
        beq $a1, $zero, b_800FAA00
        addiu $a3, $zero, 30
b_800FA9F8:
        sw $a0, 0x5ED8($v1)
        sh $a3, 0x5EFE($v1)
b_800FAA00:
        sh $a3, 0x5C12($v1)
        lw $v0, -0x13C8($a2)
        nop
        addiu $v0, $v0, 1
        sw $v0, -0x13C8($a2)
        addiu $v1, $zero, 30
        bne $v0, $v1, b_800FAA68
        nop
b_800FAA20:
        lw $v0, -0x13CC($a2)
        nop
        sltiu $v1, $v0, 9
        beq $v1, $zero, b_800FAA54
        addiu $v1, $zero, 8
b_800FAA34:
        bne $v0, $v1, b_800FAA40
        addiu $a0, $zero, 49
b_800FAA3C:
        addiu $a0, $zero, 50
b_800FAA40:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FAA50:
        lui $a2, 0x8020
b_800FAA54:
        sw $zero, -0x13C8($a2)
        lw $v0, -0x13CC($a2)
        nop
        addiu $v0, $v0, 1
        sw $v0, -0x13CC($a2)
b_800FAA68:
        lw $v0, -0x13CC($a2)
        addiu $v1, $zero, 10
        bne $v0, $v1, b_800FAAC4
        addiu $v0, $zero, 1
b_800FAA78:
        sw $v0, 1256($gp)
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BA8
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        sw $zero, 1496($v1)
        sw $zero, 3400($v1)
        sw $zero, 3468($v1)
        lw $v0, 1328($gp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 1328($gp)
        addiu $a0, $zero, 1
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FAABC:
        j 0x800FB138
        nop
b_800FAAC4:
        lw $v0, -0x13C8($a2)
        nop
        sltiu $v0, $v0, 10
        bne $v0, $zero, b_800FAB50
        lui $v1, 0x8018
b_800FAAD8:
        lw $v0, 0x42F0($v1)
        nop
        andi $v0, $v0, 0x40
        bne $v0, $zero, b_800FAB10
        nop
b_800FAAEC:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FAB50
        nop
b_800FAAFC:
        lw $v0, 0x42F4($v1)
        nop
        andi $v0, $v0, 0x40
        beq $v0, $zero, b_800FAB50
        nop
b_800FAB10:
        lh $a0, 658($gp)
        addiu $v0, $zero, 127
        sw $v0, 20($sp)
        sw $v0, 24($sp)
        sw $zero, 16($sp)
        addiu $a1, $zero, 21
        addiu $a2, $zero, 1
        jal 0x80101D3C
        addiu $a3, $zero, 60
b_800FAB34:
        lui $a2, 0x8020
        sw $zero, -0x13C8($a2)
        lw $v0, -0x13CC($a2)
        nop
        addiu $v0, $v0, 1
        j 0x800FB138
        sw $v0, -0x13CC($a2)
b_800FAB50:
        lw $v0, 780($gp)
        nop
        andi $v0, $v0, 0x20
        bne $v0, $zero, b_800FAB88
        nop
b_800FAB64:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FB138
        nop
b_800FAB74:
        lw $v0, 784($gp)
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, b_800FB138
        nop
b_800FAB88:
        lh $a0, 658($gp)
        addiu $v0, $zero, 127
        sw $v0, 20($sp)
        sw $v0, 24($sp)
        sw $zero, 16($sp)
        addiu $a1, $zero, 21
        addu $a2, $zero, $zero
        jal 0x80101D3C
        addiu $a3, $zero, 60
b_800FABAC:
        addu $a0, $zero, $zero
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800FABC0:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BEC
        addiu $a0, $zero, 1
b_800FABCC:
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        addiu $a0, $a0, 1
        slti $v0, $a0, 11
        bne $v0, $zero, b_800FABCC
        addiu $v1, $v1, 68
b_800FABE4:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BA8
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        sw $zero, 3400($v1)
        sw $zero, 3468($v1)
        lw $v0, 1380($gp)
        nop
        bne $v0, $zero, b_800FAC40
        nop
b_800FAC0C:
        lw $v0, 1396($gp)
        nop
        bne $v0, $zero, b_800FAC40
        nop
b_800FAC1C:
        lw $v0, 1188($gp)
        nop
        bne $v0, $zero, b_800FAC40
        nop
b_800FAC2C:
        lw $v0, 1328($gp)
        nop
        addiu $v0, $v0, 4
        j 0x800FAF90
        nop
b_800FAC40:
        addiu $v0, $zero, 1
        sw $v0, 544($gp)
        addiu $v0, $zero, 2
        sw $v0, 1328($gp)
        lui $v1, 0x8018
        sh $zero, -0x06A8($v1)
        sh $zero, 0x0418($v1)
        j 0x800FB138
        sw $zero, 1280($gp)
b_800FAC64:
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
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
b_800FAD34:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BEC
        addiu $a0, $zero, 1
b_800FAD40:
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        addiu $a0, $a0, 1
        slti $v0, $a0, 11
        bne $v0, $zero, b_800FAD40
        addiu $v1, $v1, 68
b_800FAD58:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x5BA8
        sw $zero, 0($v1)
        sw $zero, 748($v1)
        sw $zero, 1496($v1)
        sw $zero, 3400($v1)
        sw $zero, 3468($v1)
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FADCC
        addiu $a0, $zero, 2
b_800FAD84:
        addiu $a1, $zero, 1
        addiu $a2, $zero, 80
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FAD98:
        addiu $a0, $zero, 12
        addiu $a1, $zero, 2
        addiu $a2, $zero, -80
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FADB0:
        lui $v1, 0x801A
        sh $zero, 0x6244($v1)
        sh $zero, 0x6246($v1)
        sh $zero, 0x64EC($v1)
        sh $zero, 0x64EE($v1)
        j 0x800FADE0
        nop
b_800FADCC:
        addiu $a1, $zero, 3
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        jal 0x800F9D70
        sw $zero, 16($sp)
b_800FADE0:
        lui $at, 0x8020
        sw $zero, -0x13C8($at)
        j 0x800FAF84
        nop
b_800FADF0:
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
b_800FAE18:
        lw $v0, 1188($gp)
        lui $v1, 0x801A
        bne $v0, $zero, b_800FAE48
        addiu $a0, $zero, 1
b_800FAE28:
        sw $a0, 0x6208($v1)
        lhu $v0, 0x6244($v1)
        lhu $a1, 0x6246($v1)
        addiu $v0, $v0, 200
        addiu $a1, $a1, 200
        sh $v0, 0x6244($v1)
        j 0x800FAE70
        sh $a1, 0x6246($v1)
b_800FAE48:
        sw $a0, 0x64B0($v1)
        sw $a0, 0x6208($v1)
        lhu $v0, 0x64EC($v1)
        lhu $a1, 0x64EE($v1)
        addiu $v0, $v0, 200
        addiu $a1, $a1, 200
        sh $v0, 0x64EC($v1)
        sh $v0, 0x6244($v1)
        sh $a1, 0x64EE($v1)
        sh $a1, 0x6246($v1)
b_800FAE70:
        lh $v0, 0x6244($v1)
        nop
        slti $v0, $v0, 4096
        bne $v0, $zero, b_800FB138
        addiu $v0, $zero, 4096
b_800FAE84:
        sh $v0, 0x6244($v1)
        sh $v0, 0x6246($v1)
        lw $a0, 1188($gp)
        nop
        beq $a0, $zero, b_800FAEA4
        nop
b_800FAE9C:
        sh $v0, 0x64EC($v1)
        sh $v0, 0x64EE($v1)
b_800FAEA4:
        lui $at, 0x8020
        sw $zero, -0x13C8($at)
        j 0x800FAF84
        nop
b_800FAEB4:
        nop
        nop
        nop
        nop
b_800FAEC4:
        lui $v1, 0x801A
        addiu $a0, $zero, 1
        sw $a0, 0x6208($v1)
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FAEE4
        nop
b_800FAEE0:
        sw $a0, 0x64B0($v1)
b_800FAEE4:
        lui $a1, 0x8020
        lw $v0, -0x13C8($a1)
        nop
        addiu $v0, $v0, 1
        sw $v0, -0x13C8($a1)
        sltiu $v0, $v0, 30
        beq $v0, $zero, b_800FAF84
        nop
b_800FAF04:
        lw $v0, 780($gp)
        nop
        andi $v0, $v0, 0x20
        bne $v0, $zero, b_800FAF84
        nop
b_800FAF18:
        lw $v0, 1188($gp)
        nop
        beq $v0, $zero, b_800FB138
        nop
b_800FAF28:
        lw $v0, 784($gp)
        nop
        andi $v0, $v0, 0x20
        bne $v0, $zero, b_800FAF84
        nop
b_800FAF3C:
        j 0x800FB138
        nop
b_800FAF44:
        lui $v1, 0x801A
        sw $zero, 0x6208($v1)
        jal 0x800FB650
        sw $zero, 0x64B0($v1)
b_800FAF54:
        jal 0x800FB6D8
        nop
b_800FAF5C:
        j 0x800FAF84
        nop
b_800FAF64:
        nop
b_800FAF68:
        jal 0x800FB704
        nop
b_800FAF70:
        lui $v0, 0x8020
        lw $v1, -0x1D54($v0)
        addiu $v0, $zero, 1
        bne $v1, $v0, b_800FB138
        nop
b_800FAF84:
        lw $v0, 1328($gp)
        nop
        addiu $v0, $v0, 1
b_800FAF90:
        sw $v0, 1328($gp)
        j 0x800FB138
        nop
b_800FAF9C:
        lw $v0, 1324($gp)
        nop
        bne $v0, $zero, b_800FB138
        nop
b_800FAFAC:
        lw $v1, 1280($gp)
        lw $v0, 1348($gp)
        nop
        div $zero, $v0, $v1
        bne $v1, $zero, b_800FAFC8
        nop
b_800FAFC4:
        nop
b_800FAFC8:
        addiu $at, $zero, -1
        bne $v1, $at, b_800FAFE0
        lui $at, 0x8000
b_800FAFD4:
        bne $v0, $at, b_800FAFE0
        nop
b_800FAFDC:
        nop
b_800FAFE0:
        mflo $v0
        sw $v0, 1408($gp)
        lw $v0, 1396($gp)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $gp
        lw $v0, 1340($v0)
        nop
        div $zero, $v0, $v1
        bne $v1, $zero, b_800FB010
        nop
b_800FB00C:
        nop
b_800FB010:
        addiu $at, $zero, -1
        bne $v1, $at, b_800FB028
        lui $at, 0x8000
b_800FB01C:
        bne $v0, $at, b_800FB028
        nop
b_800FB024:
        nop
b_800FB028:
        mflo $v0
        sw $v0, 1332($gp)
        lui $a0, 0x800E
        lui $v0, 0x800E
        lw $a1, 0x19E0($v0)
        jal 0x800E3CDC
        addiu $a0, $a0, 0x1FCC
b_800FB044:
        sw $zero, 536($gp)
        sw $zero, 544($gp)
        addiu $v0, $zero, 1
        sw $v0, 80($gp)
        lw $v1, 1380($gp)
        lw $a0, 1396($gp)
        bne $v1, $v0, b_800FB080
        nop
b_800FB064:
        bne $a0, $v0, b_800FB0C4
        nop
b_800FB06C:
        sw $v0, 492($gp)
        sw $zero, 236($gp)
        lw $v0, 1372($gp)
        j 0x800FB0DC
        sw $v0, 824($gp)
b_800FB080:
        bne $v1, $zero, b_800FB0C4
        nop
b_800FB088:
        bne $a0, $zero, b_800FB0C4
        nop
b_800FB090:
        lw $v1, 1188($gp)
        nop
        bne $v1, $zero, b_800FB0C4
        nop
b_800FB0A0:
        lw $v1, 1256($gp)
        nop
        bne $v1, $v0, b_800FB0C4
        addiu $v1, $zero, 2
b_800FB0B0:
        sw $zero, 1256($gp)
        sw $v1, 824($gp)
        sw $v0, 492($gp)
        j 0x800FB0DC
        sw $zero, 236($gp)
b_800FB0C4:
        lw $v0, 1372($gp)
        lw $v1, 1276($gp)
        lw $a0, 1264($gp)
        sw $v0, 824($gp)
        sw $v1, 492($gp)
        sw $a0, 236($gp)
b_800FB0DC:
        jal 0x801BD888
        sw $zero, 1304($gp)
b_800FB0E4:
        jal 0x801BD8C8
        nop
b_800FB0EC:
        sh $zero, 654($gp)
        jal 0x801ECC8C
        nop
b_800FB0F8:
        jal 0x800E3E98
        nop
b_800FB100:
        jal 0x800E3F04
        nop
b_800FB108:
        j 0x800FB138
        nop
b_800FB110:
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
b_800FB138:
        lw $ra, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 40
