# The guest code of the player motion update, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/player_motion.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EB05C
func_800EB05C:
        addiu   $sp, $sp, -168
        sw      $s0, 128($sp)
        sw      $s1, 132($sp)
        sw      $s2, 136($sp)
        sw      $s3, 140($sp)
        sw      $s4, 144($sp)
        sw      $s5, 148($sp)
        sw      $s6, 152($sp)
        sw      $s7, 156($sp)
        sw      $fp, 160($sp)
        sw      $ra, 164($sp)
        lh      $v0, 656($gp)
        nop
        blez    $v0, b_800EBB88
        addu    $s0, $zero, $zero
b_800EB098:
        lui     $s1, 0x8018
        addiu   $s1, $s1, -0x06A8
b_800EB0A0:
        lw      $v0, 8($s1)
        nop
        beq     $v0, $zero, b_800EB0E0
        nop
b_800EB0B0:
        lh      $v0, 1506($s1)
        addiu   $v1, $zero, 2
        bne     $v0, $v1, b_800EB0E0
        nop
b_800EB0C0:
        sll     $v0, $s0, 2
        addu    $v0, $v0, $gp
        lw      $v1, 676($v0)
        nop
        addiu   $v1, $v1, 1
        andi    $a0, $v1, 1
        bne     $a0, $zero, b_800EBAEC
        sw      $v1, 676($v0)
b_800EB0E0:
        addu    $s2, $zero, $zero
        addu    $s3, $zero, $zero
        addu    $s4, $zero, $zero
        lh      $v0, 1506($s1)
        nop
        bne     $v0, $zero, b_800EB884
        nop
b_800EB0FC:
        lh      $t0, 1160($s1)
        lh      $t1, 516($s1)
        lh      $t2, 528($s1)
        lh      $t3, 522($s1)
        mult    $t1, $t0
        mflo    $v0
        sra     $v1, $v0, 31
        srl     $v1, $v1, 20
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 12
        sw      $v0, 56($sp)
        mult    $t2, $t0
        mflo    $v0
        sra     $v1, $v0, 31
        srl     $v1, $v1, 20
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 12
        sw      $v0, 64($sp)
        slti    $v0, $t0, 2001
        bne     $v0, $zero, b_800EB154
        addu    $a0, $t0, $zero
b_800EB150:
        addiu   $a0, $zero, 2000
b_800EB154:
        mult    $t3, $a0
        mflo    $a0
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
        jal     0x800FD29C
        nop
b_800EB19C:
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        lui     $a3, 0x40B3
        ori     $a3, $a3, 0x3333
        lui     $a2, 0x3333
        jal     0x800FCDAC
        ori     $a2, $a2, 0x3333
b_800EB1B8:
        addu    $a0, $v0, $zero
        jal     0x800FD19C
        addu    $a1, $v1, $zero
b_800EB1C4:
        sw      $v0, 60($sp)
        lh      $v0, 1276($s1)
        nop
        beq     $v0, $zero, b_800EB2B4
        nop
b_800EB1D8:
        lui     $t0, 0x801B
        addiu   $t0, $t0, -0x32C8
        lw      $v0, 0($t0)
        lw      $v1, 4($t0)
        sw      $v0, 16($sp)
        sw      $v1, 20($sp)
        lw      $v0, 8($t0)
        lw      $v1, 12($t0)
        sw      $v0, 24($sp)
        sw      $v1, 28($sp)
        lw      $v0, 16($t0)
        lw      $v1, 20($t0)
        sw      $v0, 32($sp)
        sw      $v1, 36($sp)
        lw      $v0, 24($t0)
        lw      $v1, 28($t0)
        sw      $v0, 40($sp)
        sw      $v1, 44($sp)
        lh      $v0, 1278($s1)
        addiu   $a0, $zero, 1024
        bgez    $v0, b_800EB234
        nop
b_800EB230:
        addiu   $a0, $zero, 3072
b_800EB234:
        addiu   $a1, $sp, 16
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x8010C65C
        nop
b_800EB260:
        addiu   $a0, $s1, 512
        addiu   $a1, $sp, 16
        nop
        jal     0x8010B5FC
        addiu   $a2, $sp, 16
b_800EB274:
        sh      $zero, 48($sp)
        sh      $zero, 50($sp)
        addiu   $v0, $zero, 150
        sh      $v0, 52($sp)
        addiu   $a0, $sp, 16
        addiu   $a1, $sp, 48
        jal     0x8010B9FC
        addiu   $a2, $sp, 72
b_800EB294:
        lw      $v0, 72($sp)
        lw      $v1, 1128($s1)
        lw      $a0, 80($sp)
        lw      $a1, 1136($s1)
        addu    $v1, $v1, $v0
        addu    $a1, $a1, $a0
        sw      $v1, 1128($s1)
        sw      $a1, 1136($s1)
b_800EB2B4:
        lw      $v0, 1128($s1)
        lw      $v1, 56($sp)
        lw      $a0, 1132($s1)
        lw      $a1, 60($sp)
        subu    $t0, $v0, $v1
        lw      $v0, 1136($s1)
        lw      $v1, 64($sp)
        subu    $t1, $a0, $a1
        sw      $t0, 72($sp)
        subu    $t2, $v0, $v1
        sw      $t1, 76($sp)
        sw      $t2, 80($sp)
        or      $v0, $t0, $t1
        or      $v0, $v0, $t2
        beq     $v0, $zero, b_800EB6D8
        nop
b_800EB2F4:
        addiu   $a1, $sp, 16
        nop
        nop
        nop
        nop
        jal     0x8010C1EC
        addiu   $a0, $s1, 512
b_800EB310:
        addiu   $a0, $sp, 16
        addiu   $a1, $sp, 72
        jal     0x8010B75C
        addiu   $a2, $sp, 88
b_800EB320:
        lw      $v0, 88($sp)
        addiu   $v1, $zero, 97
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x51EB
        ori     $v1, $v1, 0x851F
        mult    $v0, $v1
        mfhi    $v1
        sra     $v1, $v1, 5
        sra     $s5, $v0, 31
        subu    $s5, $v1, $s5
        lw      $v0, 92($sp)
        addiu   $v1, $zero, 97
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x51EB
        ori     $v1, $v1, 0x851F
        mult    $v0, $v1
        mfhi    $v1
        sra     $v1, $v1, 5
        sra     $s3, $v0, 31
        subu    $s3, $v1, $s3
        lw      $v0, 96($sp)
        addiu   $v1, $zero, 97
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x51EB
        ori     $v1, $v1, 0x851F
        mult    $v0, $v1
        mfhi    $v1
        sra     $v1, $v1, 5
        sra     $s6, $v0, 31
        subu    $s6, $v1, $s6
        addu    $s2, $s5, $zero
        addu    $s4, $s6, $zero
        addiu   $v1, $zero, 90
        mult    $s0, $v1
        mflo    $v0
        lbu     $v1, 2436($s1)
        nop
        sll     $a0, $v1, 2
        addu    $a0, $a0, $v1
        sll     $a0, $a0, 1
        addu    $v0, $v0, $a0
        addu    $fp, $v0, $gp
        addiu   $fp, $fp, 2084
        lh      $v0, 8($fp)
        lw      $t1, 1472($s1)
        sra     $v1, $v0, 31
        srl     $v1, $v1, 30
        addu    $v0, $v0, $v1
        sra     $t0, $v0, 2
        addu    $a1, $t0, $t1
        bne     $a1, $zero, b_800EB400
        lw      $t1, 1476($s1)
b_800EB3FC:
        addiu   $a1, $zero, 1
b_800EB400:
        lh      $v0, 1160($s1)
        nop
        slti    $v0, $v0, 500
        beq     $v0, $zero, b_800EB418
        nop
b_800EB414:
        sll     $a1, $a1, 1
b_800EB418:
        sll     $v0, $s5, 4
        div     $zero, $v0, $a1
        bne     $a1, $zero, b_800EB42C
        nop
b_800EB428:
        nop
b_800EB42C:
        addiu   $at, $zero, -1
        bne     $a1, $at, b_800EB444
        lui     $at, 0x8000
b_800EB438:
        bne     $v0, $at, b_800EB444
        nop
b_800EB440:
        nop
b_800EB444:
        mflo    $s7
        addu    $a1, $t0, $t1
        bne     $a1, $zero, b_800EB458
        nop
b_800EB454:
        addiu   $a1, $zero, 1
b_800EB458:
        sll     $v0, $s6, 4
        div     $zero, $v0, $a1
        bne     $a1, $zero, b_800EB46C
        nop
b_800EB468:
        nop
b_800EB46C:
        addiu   $at, $zero, -1
        bne     $a1, $at, b_800EB484
        lui     $at, 0x8000
b_800EB478:
        bne     $v0, $at, b_800EB484
        nop
b_800EB480:
        nop
b_800EB484:
        mflo    $v0
        mult    $s7, $s7
        mflo    $a0
        mult    $v0, $v0
        mflo    $v1
        nop
        jal     0x8010B10C
        addu    $a0, $a0, $v1
b_800EB4A4:
        addu    $s7, $v0, $zero
        blez    $s3, b_800EB500
        addu    $t8, $zero, $zero
b_800EB4B0:
        lh      $v0, 1508($s1)
        nop
        beq     $v0, $zero, b_800EB4CC
        nop
b_800EB4C0:
        lw      $a0, 1480($s1)
        j       b_800EB4D0
        nop
b_800EB4CC:
        lw      $a0, 1484($s1)
b_800EB4D0:
        lh      $v0, 6($fp)
        nop
        srl     $v1, $v0, 31
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 1
        addu    $a0, $a0, $v0
        mult    $a0, $s3
        mflo    $a0
        sra     $v1, $a0, 31
        srl     $v1, $v1, 28
        addu    $a0, $a0, $v1
        sra     $t8, $a0, 4
b_800EB500:
        slt     $v0, $t8, $s7
        beq     $v0, $zero, b_800EB6C0
        nop
b_800EB50C:
        subu    $t9, $s7, $t8
        mult    $t9, $s5
        mflo    $v0
        div     $zero, $v0, $s7
        bne     $s7, $zero, b_800EB528
        nop
b_800EB524:
        nop
b_800EB528:
        addiu   $at, $zero, -1
        bne     $s7, $at, b_800EB540
        lui     $at, 0x8000
b_800EB534:
        bne     $v0, $at, b_800EB540
        nop
b_800EB53C:
        nop
b_800EB540:
        mflo    $t0
        sh      $zero, 1508($s1)
        subu    $s2, $s5, $t0
        lh      $t1, 512($s1)
        lw      $v1, 56($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 56($sp)
        lh      $t1, 518($s1)
        lw      $v1, 60($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 60($sp)
        lh      $t1, 524($s1)
        lw      $v1, 64($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 64($sp)
        mult    $t9, $s6
        mflo    $v0
        div     $zero, $v0, $s7
        bne     $s7, $zero, b_800EB5DC
        nop
b_800EB5D8:
        nop
b_800EB5DC:
        addiu   $at, $zero, -1
        bne     $s7, $at, b_800EB5F4
        lui     $at, 0x8000
b_800EB5E8:
        bne     $v0, $at, b_800EB5F4
        nop
b_800EB5F0:
        nop
b_800EB5F4:
        mflo    $t0
        mult    $t8, $s6
        mflo    $v0
        div     $zero, $v0, $s7
        bne     $s7, $zero, b_800EB610
        nop
b_800EB60C:
        nop
b_800EB610:
        addiu   $at, $zero, -1
        bne     $s7, $at, b_800EB628
        lui     $at, 0x8000
b_800EB61C:
        bne     $v0, $at, b_800EB628
        nop
b_800EB624:
        nop
b_800EB628:
        mflo    $v0
        lhu     $v1, 1160($s1)
        nop
        addu    $v1, $v1, $v0
        sh      $v1, 1160($s1)
        subu    $s4, $s6, $t0
        lh      $t1, 516($s1)
        lw      $v1, 56($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 56($sp)
        lh      $t1, 522($s1)
        lw      $v1, 60($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 60($sp)
        lh      $t1, 528($s1)
        lw      $v1, 64($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 64($sp)
        j       b_800EB6D8
        nop
b_800EB6C0:
        addiu   $v0, $zero, 1
        sh      $v0, 1508($s1)
        lhu     $v0, 1160($s1)
        nop
        addu    $v0, $v0, $s6
        sh      $v0, 1160($s1)
b_800EB6D8:
        sh      $zero, 1430($s1)
        lh      $t2, 518($s1)
        nop
        beq     $t2, $zero, b_800EB7A0
        nop
b_800EB6EC:
        lui     $v1, 0x8888
        ori     $v1, $v1, 0x8889
        mult    $t2, $v1
        mfhi    $v1
        addu    $v1, $v1, $t2
        sra     $v1, $v1, 4
        sra     $t0, $t2, 31
        subu    $t0, $v1, $t0
        lh      $t1, 512($s1)
        lw      $v1, 56($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 56($sp)
        lh      $t1, 518($s1)
        lw      $v1, 60($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 60($sp)
        lh      $t1, 524($s1)
        lw      $v1, 64($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 64($sp)
        mult    $t0, $t2
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        sh      $v0, 1430($s1)
b_800EB7A0:
        lh      $t2, 522($s1)
        nop
        beq     $t2, $zero, b_800EB864
        nop
b_800EB7B0:
        lui     $v1, 0x8888
        ori     $v1, $v1, 0x8889
        mult    $t2, $v1
        mfhi    $v1
        addu    $v1, $v1, $t2
        sra     $v1, $v1, 4
        sra     $t0, $t2, 31
        subu    $t0, $v1, $t0
        lh      $t1, 516($s1)
        lw      $v1, 56($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 56($sp)
        lh      $t1, 522($s1)
        lw      $v1, 60($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 60($sp)
        lh      $t1, 528($s1)
        lw      $v1, 64($sp)
        mult    $t0, $t1
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        addu    $v1, $v1, $v0
        sw      $v1, 64($sp)
        mult    $t0, $t2
        mflo    $v0
        sra     $a3, $v0, 31
        srl     $a3, $a3, 20
        addu    $v0, $v0, $a3
        sra     $v0, $v0, 12
        sh      $v0, 1430($s1)
b_800EB864:
        lw      $v0, 56($sp)
        lw      $v1, 60($sp)
        lw      $a0, 64($sp)
        lw      $a1, 68($sp)
        sw      $v0, 1128($s1)
        sw      $v1, 1132($s1)
        sw      $a0, 1136($s1)
        sw      $a1, 1140($s1)
b_800EB884:
        lh      $v0, 1506($s1)
        lh      $v1, 654($gp)
        addiu   $a1, $zero, 3
        bne     $v0, $a1, b_800EB8A8
        nop
b_800EB898:
        bne     $v1, $zero, b_800EB8C4
        addiu   $a0, $zero, 288
b_800EB8A0:
        j       b_800EB8C4
        addiu   $a0, $zero, 201
b_800EB8A8:
        bne     $v1, $zero, b_800EB8C4
        addiu   $a0, $zero, 96
b_800EB8B0:
        lw      $v0, 8($s1)
        nop
        bne     $v0, $zero, b_800EB8C4
        nop
b_800EB8C0:
        addiu   $a0, $zero, 67
b_800EB8C4:
        lw      $v0, 1132($s1)
        nop
        addu    $v0, $v0, $a0
        sw      $v0, 1132($s1)
        sll     $s2, $s2, 1
        sra     $v0, $s3, 31
        srl     $v0, $v0, 30
        addu    $s3, $s3, $v0
        sra     $s3, $s3, 2
        sll     $s4, $s4, 1
        lh      $v0, 1248($s1)
        nop
        beq     $v0, $zero, b_800EB918
        sll     $v0, $v0, 3
b_800EB8FC:
        lh      $v1, 1250($s1)
        nop
        bltz    $v1, b_800EB914
        nop
b_800EB90C:
        j       b_800EB918
        subu    $s4, $s4, $v0
b_800EB914:
        addu    $s4, $s4, $v0
b_800EB918:
        lh      $v0, 1160($s1)
        nop
        bgez    $v0, b_800EB958
        nop
b_800EB928:
        mult    $v0, $s2
        mflo    $a0
        lui     $v1, 0x0576
        ori     $v1, $v1, 0x19F1
        mult    $a0, $v1
        mfhi    $v1
        sra     $v1, $v1, 5
        sra     $s2, $a0, 31
        subu    $s2, $v1, $s2
        srl     $v1, $s4, 31
        addu    $s4, $s4, $v1
        sra     $s4, $s4, 1
b_800EB958:
        lw      $v0, 20($s1)
        addiu   $v1, $zero, 6
        bne     $v0, $v1, b_800EB96C
        nop
b_800EB968:
        addu    $s4, $zero, $zero
b_800EB96C:
        addiu   $v1, $zero, 7
        bne     $v0, $v1, b_800EB9B0
        nop
b_800EB978:
        lui     $v1, 0x6666
        ori     $v1, $v1, 0x6667
        mult    $s2, $v1
        mfhi    $v1
        sra     $v1, $v1, 1
        sra     $at, $s2, 31
        subu    $s2, $v1, $at
        lui     $v1, 0x6666
        ori     $v1, $v1, 0x6667
        mult    $s4, $v1
        mfhi    $v1
        sra     $v1, $v1, 1
        sra     $at, $s4, 31
        subu    $s4, $v1, $at
b_800EB9B0:
        lw      $v0, 1168($s1)
        nop
        subu    $a0, $s2, $v0
        lui     $v1, 0x5555
        ori     $v1, $v1, 0x5556
        mult    $a0, $v1
        mfhi    $v1
        sra     $at, $a0, 31
        subu    $a0, $v1, $at
        slti    $v1, $a0, -113
        beq     $v1, $zero, b_800EB9E8
        nop
b_800EB9E0:
        j       b_800EB9F8
        addiu   $a0, $zero, -113
b_800EB9E8:
        slti    $v1, $a0, 114
        bne     $v1, $zero, b_800EB9F8
        nop
b_800EB9F4:
        addiu   $a0, $zero, 113
b_800EB9F8:
        addu    $v0, $v0, $a0
        sw      $v0, 1168($s1)
        lw      $v0, 1172($s1)
        nop
        subu    $a0, $s3, $v0
        lui     $v1, 0x5555
        ori     $v1, $v1, 0x5556
        mult    $a0, $v1
        mfhi    $v1
        sra     $at, $a0, 31
        subu    $a0, $v1, $at
        slti    $v1, $a0, 41
        bne     $v1, $zero, b_800EBA34
        nop
b_800EBA30:
        addiu   $a0, $zero, 40
b_800EBA34:
        addu    $v0, $v0, $a0
        sw      $v0, 1172($s1)
        lw      $v0, 1176($s1)
        nop
        subu    $a0, $s4, $v0
        lui     $v1, 0x2AAA
        ori     $v1, $v1, 0xAAAB
        mult    $a0, $v1
        mfhi    $v1
        sra     $at, $a0, 31
        subu    $a0, $v1, $at
        slti    $v1, $a0, -113
        beq     $v1, $zero, b_800EBA74
        nop
b_800EBA6C:
        j       b_800EBA84
        addiu   $a0, $zero, -113
b_800EBA74:
        slti    $v1, $a0, 114
        bne     $v1, $zero, b_800EBA84
        nop
b_800EBA80:
        addiu   $a0, $zero, 113
b_800EBA84:
        addu    $v0, $v0, $a0
        sw      $v0, 1176($s1)
        lw      $v0, 1168($s1)
        nop
        slti    $v1, $v0, -227
        beq     $v1, $zero, b_800EBAA8
        nop
b_800EBAA0:
        j       b_800EBAB8
        addiu   $v0, $zero, -227
b_800EBAA8:
        slti    $v1, $v0, 228
        bne     $v1, $zero, b_800EBAB8
        nop
b_800EBAB4:
        addiu   $v0, $zero, 227
b_800EBAB8:
        sw      $v0, 1168($s1)
        lw      $v0, 1176($s1)
        nop
        slti    $v1, $v0, -113
        beq     $v1, $zero, b_800EBAD8
        nop
b_800EBAD0:
        j       b_800EBAE8
        addiu   $v0, $zero, -113
b_800EBAD8:
        slti    $v1, $v0, 114
        bne     $v1, $zero, b_800EBAE8
        nop
b_800EBAE4:
        addiu   $v0, $zero, 113
b_800EBAE8:
        sw      $v0, 1176($s1)
b_800EBAEC:
        lh      $v0, 656($gp)
        addiu   $s0, $s0, 1
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800EB0A0
        addiu   $s1, $s1, 2752
b_800EBB00:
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
b_800EBB88:
        lw      $ra, 164($sp)
        lw      $fp, 160($sp)
        lw      $s7, 156($sp)
        lw      $s6, 152($sp)
        lw      $s5, 148($sp)
        lw      $s4, 144($sp)
        lw      $s3, 140($sp)
        lw      $s2, 136($sp)
        lw      $s1, 132($sp)
        lw      $s0, 128($sp)
        jr      $ra
        addiu   $sp, $sp, 168
