# The guest code of the quad subdivision entries and their transform
# helpers, 0x8010D2CC-0x8010DB43, rebuilt from their calls, return points
# and steps as translated/game/subdivision reads them; linked at 0x8010D2CC.
        .set noreorder
        .set noat
        .text
first:
        .org 0x0
func_8010D2CC:
L8010D2CC:
        addiu $sp, $sp, -80
        sw $s0, 64($sp)
        sw $s1, 68($sp)
        sw $s2, 72($sp)
        sw $ra, 76($sp)
        lw $s0, 108($sp)
        lw $s1, 100($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        addiu $t3, $s0, 96
        sw $t0, 240($s0)
        sw $t1, 244($s0)
        sw $t2, 248($s0)
        sw $t3, 252($s0)
        lwl $t4, 3($a0)
        lwr $t4, 0($a0)
        lwl $t5, 7($a0)
        lwr $t5, 4($a0)
        swl $t4, 27($s0)
        swr $t4, 24($s0)
        swl $t5, 31($s0)
        swr $t5, 28($s0)
        lwl $t4, 3($a1)
        lwr $t4, 0($a1)
        lwl $t5, 7($a1)
        lwr $t5, 4($a1)
        swl $t4, 51($s0)
        swr $t4, 48($s0)
        swl $t5, 55($s0)
        swr $t5, 52($s0)
        lwl $t4, 3($a2)
        lwr $t4, 0($a2)
        lwl $t5, 7($a2)
        lwr $t5, 4($a2)
        swl $t4, 75($s0)
        swr $t4, 72($s0)
        swl $t5, 79($s0)
        swr $t5, 76($s0)
        lwl $t4, 3($a3)
        lwr $t4, 0($a3)
        lwl $t5, 7($a3)
        lwr $t5, 4($a3)
        swl $t4, 99($s0)
        swr $t4, 96($s0)
        swl $t5, 103($s0)
        swr $t5, 100($s0)
        addu $a0, $t0, $zero
        addu $a1, $t1, $zero
        addu $a2, $t2, $zero
        addu $a3, $t3, $zero
        addiu $t4, $s0, 40
        sw $t4, 16($sp)
        addiu $t5, $s0, 64
        sw $t5, 20($sp)
        addiu $t6, $s0, 88
        sw $t6, 24($sp)
        addiu $t7, $s0, 112
        sw $t7, 28($sp)
        addiu $t4, $sp, 48
        sw $t4, 32($sp)
        addiu $t5, $sp, 52
        sw $t5, 36($sp)
        addiu $t6, $sp, 56
        sw $t6, 40($sp)
        jal 0x8010D46C
        nop
L8010D3D8:
        blez $v0, L8010D42C
        addiu $a0, $s0, 44
L8010D3E0:
        addiu $a1, $s0, 68
        addiu $a2, $s0, 92
        jal 0x8010D44C
        addiu $a3, $s0, 116
L8010D3F0:
        lw $s2, 104($sp)
        lw $t1, 96($sp)
        nop
        sw $s2, 20($s0)
        lwl $t0, 3($t1)
        lwr $t0, 0($t1)
        nop
        swl $t0, 19($s0)
        swr $t0, 16($s0)
        addu $a0, $s1, $zero
        addu $a1, $s0, $zero
        addu $a2, $zero, $zero
        jal 0x8010EB74
        addiu $a3, $s0, 120
L8010D428:
        addu $s1, $v0, $zero
L8010D42C:
        addu $v0, $s1, $zero
        lw $ra, 76($sp)
        lw $s2, 72($sp)
        lw $s1, 68($sp)
        lw $s0, 64($sp)
        jr $ra
        addiu $sp, $sp, 80
        .org 0x180
func_8010D44C:
L8010D44C:
        swc2 $16, 0($a0)
        swc2 $17, 0($a1)
        swc2 $18, 0($a2)
        swc2 $19, 0($a3)
        jr $ra
        nop
        .org 0x1A0
func_8010D46C:
L8010D46C:
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        nop
        nop
        .word 0x4A280030
        lw $t0, 40($sp)
        cfc2 $v1, $31
        nop
        sw $v1, 0($t0)
        .word 0x4B400006
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        lw $t3, 28($sp)
        mfc2 $v0, $24
        nop
L8010D4BC:
        blez $v0, L8010D514
        nop
L8010D4C4:
        swc2 $12, 0($t0)
        swc2 $13, 0($t1)
        swc2 $14, 0($t2)
        lwc2 $0, 0($a3)
        lwc2 $1, 4($a3)
        nop
        nop
        .word 0x4A180001
        lw $t1, 32($sp)
        lw $t2, 40($sp)
        swc2 $14, 0($t3)
        cfc2 $t3, $31
        swc2 $8, 0($t1)
        or $t3, $v1, $t3
        sw $t3, 0($t2)
        .word 0x4B68002E
        lw $t0, 36($sp)
        mfc2 $t1, $7
        nop
        sw $t1, 0($t0)
L8010D514:
        jr $ra
        nop
        .org 0x250
func_8010D51C:
L8010D51C:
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
        lw $s0, 148($sp)
        lw $s1, 140($sp)
        lw $s2, 120($sp)
        lw $s3, 124($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        addiu $t3, $s0, 96
        sw $t0, 240($s0)
        sw $t1, 244($s0)
        sw $t2, 248($s0)
        sw $t3, 252($s0)
        lwl $t4, 3($a0)
        lwr $t4, 0($a0)
        lwl $t5, 7($a0)
        lwr $t5, 4($a0)
        swl $t4, 27($s0)
        swr $t4, 24($s0)
        swl $t5, 31($s0)
        swr $t5, 28($s0)
        lwl $t4, 3($a1)
        lwr $t4, 0($a1)
        lwl $t5, 7($a1)
        lwr $t5, 4($a1)
        swl $t4, 51($s0)
        swr $t4, 48($s0)
        swl $t5, 55($s0)
        swr $t5, 52($s0)
        lwl $t4, 3($a2)
        lwr $t4, 0($a2)
        lwl $t5, 7($a2)
        lwr $t5, 4($a2)
        swl $t4, 75($s0)
        swr $t4, 72($s0)
        swl $t5, 79($s0)
        swr $t5, 76($s0)
        lwl $t4, 3($a3)
        lwr $t4, 0($a3)
        lwl $t5, 7($a3)
        lwr $t5, 4($a3)
        swl $t4, 99($s0)
        swr $t4, 96($s0)
        swl $t5, 103($s0)
        swr $t5, 100($s0)
        addu $a0, $t0, $zero
        addu $a1, $t1, $zero
        addu $a2, $t2, $zero
        addu $a3, $t3, $zero
        addiu $t4, $s0, 40
        sw $t4, 16($sp)
        addiu $t5, $s0, 64
        sw $t5, 20($sp)
        addiu $t6, $s0, 88
        sw $t6, 24($sp)
        addiu $t7, $s0, 112
        sw $t7, 28($sp)
        addiu $t4, $sp, 48
        sw $t4, 32($sp)
        addiu $t5, $sp, 52
        sw $t5, 36($sp)
        addiu $t6, $sp, 56
        sw $t6, 40($sp)
        jal 0x8010D46C
        nop
L8010D648:
        blez $v0, L8010D6E8
        addiu $a0, $s0, 44
L8010D650:
        addiu $a1, $s0, 68
        addiu $a2, $s0, 92
        jal 0x8010D44C
        addiu $a3, $s0, 116
L8010D660:
        lw $s4, 144($sp)
        lw $s5, 136($sp)
        lw $s6, 128($sp)
        lw $s7, 132($sp)
        sw $s4, 20($s0)
        lwl $t0, 3($s5)
        lwr $t0, 0($s5)
        nop
        swl $t0, 19($s0)
        swr $t0, 16($s0)
        lhu $t1, 2($s2)
        nop
        sh $t1, 12($s0)
        lhu $t2, 2($s3)
        nop
        sh $t2, 14($s0)
        lw $t3, 0($s2)
        nop
        sw $t3, 32($s0)
        lw $t4, 0($s3)
        nop
        sw $t4, 56($s0)
        lw $t5, 0($s6)
        nop
        sw $t5, 80($s0)
        lw $t6, 0($s7)
        nop
        sw $t6, 104($s0)
        addu $a0, $s1, $zero
        addu $a1, $s0, $zero
        addu $a2, $zero, $zero
        jal 0x8010EFF4
        addiu $a3, $s0, 120
L8010D6E4:
        addu $s1, $v0, $zero
L8010D6E8:
        addu $v0, $s1, $zero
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
        jr $ra
        addiu $sp, $sp, 104
        .org 0x450
func_8010D71C:
L8010D71C:
        addiu $sp, $sp, -104
        sw $s0, 64($sp)
        sw $s1, 68($sp)
        sw $s2, 72($sp)
        sw $s3, 76($sp)
        sw $s4, 80($sp)
        sw $s5, 84($sp)
        sw $s6, 88($sp)
        sw $s7, 92($sp)
        sw $ra, 100($sp)
        lw $s0, 144($sp)
        lw $s1, 136($sp)
        lw $s2, 120($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        addiu $t3, $s0, 96
        sw $t0, 240($s0)
        sw $t1, 244($s0)
        sw $t2, 248($s0)
        sw $t3, 252($s0)
        lwl $t4, 3($a0)
        lwr $t4, 0($a0)
        lwl $t5, 7($a0)
        lwr $t5, 4($a0)
        swl $t4, 27($s0)
        swr $t4, 24($s0)
        swl $t5, 31($s0)
        swr $t5, 28($s0)
        lwl $t4, 3($a1)
        lwr $t4, 0($a1)
        lwl $t5, 7($a1)
        lwr $t5, 4($a1)
        swl $t4, 51($s0)
        swr $t4, 48($s0)
        swl $t5, 55($s0)
        swr $t5, 52($s0)
        lwl $t4, 3($a2)
        lwr $t4, 0($a2)
        lwl $t5, 7($a2)
        lwr $t5, 4($a2)
        swl $t4, 75($s0)
        swr $t4, 72($s0)
        swl $t5, 79($s0)
        swr $t5, 76($s0)
        lwl $t4, 3($a3)
        lwr $t4, 0($a3)
        lwl $t5, 7($a3)
        lwr $t5, 4($a3)
        swl $t4, 99($s0)
        swr $t4, 96($s0)
        swl $t5, 103($s0)
        swr $t5, 100($s0)
        addu $a0, $t0, $zero
        addu $a1, $t1, $zero
        addu $a2, $t2, $zero
        addu $a3, $t3, $zero
        addiu $t4, $s0, 40
        sw $t4, 16($sp)
        addiu $t5, $s0, 64
        sw $t5, 20($sp)
        addiu $t6, $s0, 88
        sw $t6, 24($sp)
        addiu $t7, $s0, 112
        sw $t7, 28($sp)
        addiu $t4, $sp, 48
        sw $t4, 32($sp)
        addiu $t5, $sp, 52
        sw $t5, 36($sp)
        addiu $t6, $sp, 56
        sw $t6, 40($sp)
        jal 0x8010D46C
        nop
L8010D840:
        blez $v0, L8010D8C8
        addiu $a0, $s0, 44
L8010D848:
        addiu $a1, $s0, 68
        addiu $a2, $s0, 92
        jal 0x8010D44C
        addiu $a3, $s0, 116
L8010D858:
        lw $s3, 140($sp)
        lw $s4, 124($sp)
        lw $s5, 128($sp)
        lw $s6, 132($sp)
        sw $s3, 20($s0)
        lwl $t0, 3($s2)
        lwr $t0, 0($s2)
        nop
        swl $t0, 19($s0)
        swr $t0, 16($s0)
        lw $t1, 0($s2)
        nop
        sw $t1, 36($s0)
        lw $t2, 0($s4)
        nop
        sw $t2, 60($s0)
        lw $t3, 0($s5)
        nop
        sw $t3, 84($s0)
        lw $t4, 0($s6)
        nop
        sw $t4, 108($s0)
        addu $a0, $s1, $zero
        addu $a1, $s0, $zero
        addu $a2, $zero, $zero
        jal 0x8010F514
        addiu $a3, $s0, 120
L8010D8C4:
        addu $s1, $v0, $zero
L8010D8C8:
        addu $v0, $s1, $zero
        lw $ra, 100($sp)
        lw $s7, 92($sp)
        lw $s6, 88($sp)
        lw $s5, 84($sp)
        lw $s4, 80($sp)
        lw $s3, 76($sp)
        lw $s2, 72($sp)
        lw $s1, 68($sp)
        lw $s0, 64($sp)
        jr $ra
        addiu $sp, $sp, 104
        .org 0x630
func_8010D8FC:
L8010D8FC:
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
        lw $s0, 160($sp)
        lw $s1, 152($sp)
        lw $s2, 120($sp)
        lw $s3, 124($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        addiu $t3, $s0, 96
        sw $t0, 240($s0)
        sw $t1, 244($s0)
        sw $t2, 248($s0)
        sw $t3, 252($s0)
        lwl $t4, 3($a0)
        lwr $t4, 0($a0)
        lwl $t5, 7($a0)
        lwr $t5, 4($a0)
        swl $t4, 27($s0)
        swr $t4, 24($s0)
        swl $t5, 31($s0)
        swr $t5, 28($s0)
        lwl $t4, 3($a1)
        lwr $t4, 0($a1)
        lwl $t5, 7($a1)
        lwr $t5, 4($a1)
        swl $t4, 51($s0)
        swr $t4, 48($s0)
        swl $t5, 55($s0)
        swr $t5, 52($s0)
        lwl $t4, 3($a2)
        lwr $t4, 0($a2)
        lwl $t5, 7($a2)
        lwr $t5, 4($a2)
        swl $t4, 75($s0)
        swr $t4, 72($s0)
        swl $t5, 79($s0)
        swr $t5, 76($s0)
        lwl $t4, 3($a3)
        lwr $t4, 0($a3)
        lwl $t5, 7($a3)
        lwr $t5, 4($a3)
        swl $t4, 99($s0)
        swr $t4, 96($s0)
        swl $t5, 103($s0)
        swr $t5, 100($s0)
        addu $a0, $t0, $zero
        addu $a1, $t1, $zero
        addu $a2, $t2, $zero
        addu $a3, $t3, $zero
        addiu $t4, $s0, 40
        sw $t4, 16($sp)
        addiu $t5, $s0, 64
        sw $t5, 20($sp)
        addiu $t6, $s0, 88
        sw $t6, 24($sp)
        addiu $t7, $s0, 112
        sw $t7, 28($sp)
        addiu $t4, $sp, 48
        sw $t4, 32($sp)
        addiu $t5, $sp, 52
        sw $t5, 36($sp)
        addiu $t6, $sp, 56
        sw $t6, 40($sp)
        jal 0x8010D46C
        nop
L8010DA28:
        blez $v0, L8010DB10
        addiu $a0, $s0, 44
L8010DA30:
        addiu $a1, $s0, 68
        addiu $a2, $s0, 92
        jal 0x8010D44C
        addiu $a3, $s0, 116
L8010DA40:
        lw $s4, 156($sp)
        lw $s5, 136($sp)
        lw $s6, 128($sp)
        lw $s7, 132($sp)
        lw $fp, 140($sp)
        lw $t7, 144($sp)
        lw $t8, 148($sp)
        sw $s4, 20($s0)
        lwl $t0, 3($s5)
        lwr $t0, 0($s5)
        nop
        swl $t0, 19($s0)
        swr $t0, 16($s0)
        lhu $t1, 2($s2)
        nop
        sh $t1, 12($s0)
        lhu $t2, 2($s3)
        nop
        sh $t2, 14($s0)
        lw $t3, 0($s2)
        nop
        sw $t3, 32($s0)
        lw $t4, 0($s3)
        nop
        sw $t4, 56($s0)
        lw $t5, 0($s6)
        nop
        sw $t5, 80($s0)
        lw $t6, 0($s7)
        nop
        sw $t6, 104($s0)
        lw $t3, 0($s5)
        nop
        sw $t3, 36($s0)
        lw $t4, 0($fp)
        nop
        sw $t4, 60($s0)
        lw $t5, 0($t7)
        nop
        sw $t5, 84($s0)
        lw $t6, 0($t8)
        nop
        sw $t6, 108($s0)
        nop
        nop
        nop
        addu $a0, $s1, $zero
        addu $a1, $s0, $zero
        addu $a2, $zero, $zero
        jal 0x8010FA64
        addiu $a3, $s0, 120
L8010DB0C:
        addu $s1, $v0, $zero
L8010DB10:
        addu $v0, $s1, $zero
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
        jr $ra
        addiu $sp, $sp, 104
