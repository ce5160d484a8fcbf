# The guest code of the players' ground contact and body matrices, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/ground_contact.cpp reads it.
        .set noreorder
        .set noat
        .text

# dst = src / divisor, truncating, through a reciprocal in m (dst != src).
        .macro  SDIV dst, src, m, sh
        mult    \src, \m
        mfhi    \dst
        sra     \dst, \dst, \sh
        sra     $at, \src, 31
        subu    \dst, \dst, $at
        .endm
# dst = src / 360, truncating (the reciprocal needs the dividend added).
        .macro  SDIV360 dst, src
        lui     $t9, 0xB60B
        ori     $t9, $t9, 0x60B7
        mult    \src, $t9
        mfhi    \dst
        addu    \dst, \dst, \src
        sra     \dst, \dst, 8
        sra     $at, \src, 31
        subu    \dst, \dst, $at
        .endm
# r = r / 2, truncating.
        .macro  HALF r
        srl     $at, \r, 31
        addu    \r, \r, $at
        sra     \r, \r, 1
        .endm
# dst = src / 100 through the multiplier at sp+240.
        .macro  PERCENT dst, src
        lw      $t8, 240($sp)
        nop
        SDIV    \dst, \src, $t8, 5
        .endm
# M (sp+160) = the default matrix record.
        .macro  DEFAULT_M
        lui     $t0, 0x801B
        addiu   $t0, $t0, -13000
        lw      $t1, 0($t0)
        lw      $t2, 4($t0)
        lw      $t3, 8($t0)
        lw      $t4, 12($t0)
        lw      $t5, 16($t0)
        lw      $t6, 20($t0)
        lw      $t7, 24($t0)
        lw      $t8, 28($t0)
        sw      $t1, 160($sp)
        sw      $t2, 164($sp)
        sw      $t3, 168($sp)
        sw      $t4, 172($sp)
        sw      $t5, 176($sp)
        sw      $t6, 180($sp)
        sw      $t7, 184($sp)
        sw      $t8, 188($sp)
        .endm
# The record's matrix record at PR+off = M.
        .macro  STORE_M off
        lw      $t0, 160($sp)
        lw      $t1, 164($sp)
        lw      $t2, 168($sp)
        lw      $t3, 172($sp)
        lw      $t4, 176($sp)
        lw      $t5, 180($sp)
        lw      $t6, 184($sp)
        lw      $t7, 188($sp)
        sw      $t0, \off($s5)
        sw      $t1, \off+4($s5)
        sw      $t2, \off+8($s5)
        sw      $t3, \off+12($s5)
        sw      $t4, \off+16($s5)
        sw      $t5, \off+20($s5)
        sw      $t6, \off+24($s5)
        sw      $t7, \off+28($s5)
        .endm
# M's translation = the three words at PR+off.
        .macro  KEEP_T off
        lw      $t0, \off($s5)
        lw      $t1, \off+4($s5)
        lw      $t2, \off+8($s5)
        sw      $t0, 180($sp)
        sw      $t1, 184($sp)
        sw      $t2, 188($sp)
        .endm
# A countdown's end: PR+1104, PR+1508 and ground state 4.
        .macro  COUNTDOWN_END
        lh      $t0, 1496($s5)
        li      $t1, 50
        mult    $t0, $t1
        mflo    $t2
        PERCENT $t3, $t2
        subu    $t3, $zero, $t3
        sw      $t3, 1104($s5)
        sh      $zero, 1508($s5)
        li      $t4, 4
        sh      $t4, 1506($s5)
        .endm
# Probe point k: sp+200 = the table's short vector k, Pk = rotation x it.
        .macro  PROBE k
        lw      $t0, 20($s5)
        nop
        sll     $t1, $t0, 2
        addu    $t1, $t1, $t0
        sll     $t1, $t1, 3
        lui     $t2, 0x8013
        addiu   $t2, $t2, -13548
        addu    $t2, $t2, $t1
        lh      $t3, 8*\k($t2)
        lh      $t4, 8*\k+2($t2)
        lh      $t5, 8*\k+4($t2)
        sh      $t3, 200($sp)
        sh      $t4, 202($sp)
        sh      $t5, 204($sp)
        addiu   $a0, $sp, 200
        .endm
# Ground query k done (height in v0): keep it, the first surface byte to
# PR+2432+k, the second added to s4.
        .macro  SURFACE k, hk
        move    \hk, $v0
        lbu     $t1, 154($gp)
        lbu     $t2, 104($gp)
        sb      $t1, 2432+\k($s5)
        addu    $s4, $s4, $t2
        .endm
# Contact of probe point k with its height hk.
        .macro  CONTACT k, hk
        lw      $t0, 216+4*\k($sp)
        lw      $t1, 20+16*\k($sp)
        bne     $t0, $zero, 1f
        slt     $t2, $t1, \hk
        bne     $t2, $zero, 1f
        li      $t3, 1
        sw      \hk, 20+16*\k($sp)
        sb      $t3, 2428+\k($s5)
        li      $s7, 1
1:
        .endm
# a0 = ((deg x 4096) / 360 x PR+pct) / 100 for the degrees in t2.
        .macro  DEGREES_SCALED pct
        lh      $t4, \pct($s5)
        lw      $t8, 240($sp)
        sll     $t2, $t2, 12
        SDIV360 $t3, $t2
        mult    $t3, $t4
        mflo    $t5
        SDIV    $a0, $t5, $t8, 5
        .endm

first:
        .org    0x0             # 0x800EBD6C
func_800EBD6C:
        addiu   $sp, $sp, -296
        sw      $s0, 256($sp)
        sw      $s1, 260($sp)
        sw      $s2, 264($sp)
        sw      $s3, 268($sp)
        sw      $s4, 272($sp)
        sw      $s5, 276($sp)
        sw      $s6, 280($sp)
        sw      $s7, 284($sp)
        sw      $fp, 288($sp)
        sw      $ra, 292($sp)
        lh      $v0, 656($gp)
        sw      $zero, 236($sp)
        blez    $v0, player_end
        nop
        lui     $s5, 0x8018
        addiu   $s5, $s5, -0x06A8
        sw      $zero, 244($sp)
        addiu   $v0, $s5, 508
        sw      $v0, 248($sp)
        lui     $v0, 0x51EB
        ori     $v0, $v0, 0x851F
        sw      $v0, 240($sp)
player:
# The displacement: a 24th of the motion vector.
        lui     $t9, 0x2AAA
        ori     $t9, $t9, 0xAAAB
        lw      $t0, 1128($s5)
        lw      $t1, 1132($s5)
        lw      $t2, 1136($s5)
        SDIV    $t3, $t0, $t9, 2
        SDIV    $t4, $t1, $t9, 2
        SDIV    $t5, $t2, $t9, 2
        sw      $t3, 2396($s5)
        sw      $t4, 2400($s5)
        sw      $t5, 2404($s5)
        lw      $t0, 1084($s5)
        lw      $t1, 1088($s5)
        lw      $t2, 1092($s5)
        addu    $t0, $t0, $t3
        addu    $t1, $t1, $t4
        addu    $t2, $t2, $t5
        sw      $t0, 1084($s5)
        sw      $t1, 1088($s5)
        sw      $t2, 1092($s5)
        lw      $a0, 236($sp)
        nop
        nop
        nop
        nop
        nop
        jal     0x800EBBB8
        nop
# The probe points under last frame's body matrix.
        sb      $zero, 2431($s5)
        sb      $zero, 2430($s5)
        sb      $zero, 2429($s5)
        sb      $zero, 2428($s5)
        sw      $zero, 508($s5)
        nop
        nop
        jal     0x8010BBEC
        addiu   $a0, $s5, 512
        PROBE   0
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
        jal     0x8010B8BC
        addiu   $a1, $sp, 16
        PROBE   1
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
        jal     0x8010B8BC
        addiu   $a1, $sp, 32
        PROBE   2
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
        jal     0x8010B8BC
        addiu   $a1, $sp, 48
        PROBE   3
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
        jal     0x8010B8BC
        addiu   $a1, $sp, 64
        addiu   $a0, $sp, 16
        jal     0x800F1F04
        addiu   $a1, $s5, 512
        addiu   $a0, $sp, 32
        jal     0x800F1F04
        addiu   $a1, $s5, 512
        addiu   $a0, $sp, 48
        jal     0x800F1F04
        addiu   $a1, $s5, 512
        addiu   $a0, $sp, 64
        jal     0x800F1F04
        addiu   $a1, $s5, 512
# The ground under each probe point.
        move    $s4, $zero
        addiu   $a0, $sp, 16
        addiu   $a1, $sp, 80
        jal     0x800F0BA8
        addiu   $a2, $sp, 216
        SURFACE 0, $s0
        addiu   $a0, $sp, 32
        addiu   $a1, $sp, 80
        nop
        nop
        jal     0x800F0BA8
        addiu   $a2, $sp, 220
        SURFACE 1, $s1
        addiu   $a0, $sp, 48
        addiu   $a1, $sp, 80
        nop
        nop
        jal     0x800F0BA8
        addiu   $a2, $sp, 224
        SURFACE 2, $s2
        addiu   $a0, $sp, 64
        addiu   $a1, $sp, 80
        nop
        nop
        jal     0x800F0BA8
        addiu   $a2, $sp, 228
        SURFACE 3, $s3
        srl     $t3, $s4, 2
        sb      $t3, 2436($s5)
        move    $s7, $zero
        CONTACT 0, $s0
        CONTACT 1, $s1
        CONTACT 2, $s2
        CONTACT 3, $s3
        addiu   $a0, $s5, 1084
        addiu   $a1, $sp, 80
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
        jal     0x800F0BA8
        addiu   $a2, $sp, 232
# The centre: ground height and normal, landing.
        sw      $v0, 2680($s5)
        lw      $t0, 80($sp)
        lw      $t1, 84($sp)
        lw      $t2, 88($sp)
        lw      $t3, 92($sp)
        sw      $t0, 2684($s5)
        sw      $t1, 2688($s5)
        sw      $t2, 2692($s5)
        sw      $t3, 2696($s5)
        lw      $t4, 1088($s5)
        nop
        subu    $t5, $t4, $v0
        slti    $t5, $t5, -19
        bne     $t5, $zero, in_air
        lh      $t6, 1506($s5)
        sw      $v0, 1088($s5)
        beq     $t6, $zero, ground_done
        nop
        lw      $a0, 236($sp)
        nop
        nop
        jal     0x801D4C14
        nop
        li      $a0, 16
        li      $a1, 60
        li      $a2, 127
        jal     0x800E40F8
        li      $a3, 127
        lh      $t0, 1506($s5)
        li      $t1, 2
        bne     $t0, $t1, landed_not2
        li      $t1, 4
        lw      $t2, 236($sp)
        lui     $t3, 0x8018
        sll     $t2, $t2, 3
        addu    $t3, $t3, $t2
        lh      $t3, 0x4288($t3)
        nop
        blez    $t3, landed_out
        nop
        sh      $zero, 1078($s5)
        li      $t4, 1251
        j       landed_copy
        sh      $t4, 1080($s5)
landed_out:
        li      $t4, 90
        sw      $t4, 4($s5)
        lw      $t5, 8($s5)
        nop
        bne     $t5, $zero, landed_angles
        li      $t6, 1
        sw      $t6, 8($s5)
        li      $t6, 6
        sw      $t6, 16($s5)
landed_angles:
        sh      $zero, 1080($s5)
        sh      $zero, 1078($s5)
landed_copy:
        lhu     $t7, 1424($s5)
        lhu     $t8, 1504($s5)
        sh      $t7, 1382($s5)
        j       landed_state
        sh      $t8, 1384($s5)
landed_not2:
        bne     $t0, $t1, landed_state
        nop
        sh      $zero, 1080($s5)
        sh      $zero, 1078($s5)
landed_state:
        j       ground_done
        sh      $zero, 1506($s5)
in_air:
        nop
        addiu   $t7, $t6, -2
        sltiu   $t7, $t7, 3
        bne     $t7, $zero, ground_done
        li      $t8, 1
        sh      $t8, 1506($s5)
# The ground normal from the pressed probe points.
ground_done:
        beq     $s7, $zero, normal_check
        addiu   $a0, $sp, 16
        addiu   $a1, $sp, 64
        nop
        nop
        nop
        nop
        nop
        jal     0x800F1F44
        addiu   $a2, $sp, 96
        addiu   $a0, $sp, 32
        addiu   $a1, $sp, 48
        nop
        jal     0x800F1F44
        addiu   $a2, $sp, 112
        addiu   $a0, $sp, 96
        addiu   $a1, $sp, 112
        nop
        jal     0x8010C148
        addiu   $a2, $sp, 128
        lw      $t0, 128($sp)
        lw      $t1, 132($sp)
        lw      $t2, 136($sp)
        or      $t3, $t0, $t1
        or      $t3, $t3, $t2
        beq     $t3, $zero, normal_check
        addiu   $a0, $sp, 128
        jal     0x800F1588
        nop
        lw      $t0, 128($sp)
        lw      $t1, 132($sp)
        lw      $t2, 136($sp)
        sw      $t0, 1144($s5)
        sw      $t1, 1148($s5)
        sw      $t2, 1152($s5)
normal_check:
        lw      $t0, 1144($s5)
        lw      $t1, 1148($s5)
        lw      $t2, 1152($s5)
        nop
        or      $t3, $t0, $t1
        or      $t3, $t3, $t2
        bne     $t3, $zero, body
        li      $t4, -4096
        sw      $t4, 1148($s5)
# The body matrix: columns S, -N, F.
body:
        addiu   $a0, $s5, 1144
        addiu   $a1, $sp, 64
        lh      $a2, 1068($s5)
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
        jal     0x800F16A4
        nop
        addiu   $a0, $sp, 64
        addiu   $a1, $s5, 1144
        jal     0x8010C0F0
        addiu   $a2, $sp, 16
        jal     0x800F1588
        addiu   $a0, $sp, 16
        lw      $t0, 16($sp)
        lw      $t1, 20($sp)
        lw      $t2, 24($sp)
        lw      $t3, 1144($s5)
        lw      $t4, 1148($s5)
        lw      $t5, 1152($s5)
        lw      $t6, 64($sp)
        lw      $t7, 68($sp)
        lw      $t8, 72($sp)
        subu    $t3, $zero, $t3
        subu    $t4, $zero, $t4
        subu    $t5, $zero, $t5
        sh      $t0, 512($s5)
        sh      $t3, 514($s5)
        sh      $t6, 516($s5)
        sh      $t1, 518($s5)
        sh      $t4, 520($s5)
        sh      $t7, 522($s5)
        sh      $t2, 524($s5)
        sh      $t5, 526($s5)
        sh      $t8, 528($s5)
# Record 1: the angles, tilts and lean.
        DEFAULT_M
        lw      $t0, 20($s5)
        li      $t1, 6
        bne     $t0, $t1, angles_low
        lw      $t2, 1176($s5)
        lw      $t3, 1168($s5)
        subu    $t2, $zero, $t2
        lui     $t9, 0x6666
        ori     $t9, $t9, 0x6667
        SDIV    $t4, $t2, $t9, 1
        SDIV    $t5, $t3, $t9, 1
        j       angles_store
        nop
angles_low:
        lh      $t4, 1176($s5)
        lh      $t5, 1168($s5)
        subu    $t4, $zero, $t4
angles_store:
        sh      $t4, 192($sp)
        sh      $zero, 194($sp)
        sh      $t5, 196($sp)
        addiu   $a0, $sp, 192
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x8010C22C
        addiu   $a1, $sp, 160
        lh      $t0, 1214($s5)
        nop
        slti    $t1, $t0, 11
        bne     $t1, $zero, tilt_cut
        nop
        li      $t0, 10
        sh      $t0, 1214($s5)
tilt_cut:
        beq     $t0, $zero, tilt_done
        nop
        lhu     $t1, 1218($s5)
        nop
        sltiu   $t1, $t1, 2048
        bne     $t1, $zero, tilt_side
        move    $t2, $t0
        subu    $t2, $zero, $t0
tilt_side:
        sll     $t2, $t2, 1
        DEGREES_SCALED 1500
        nop
        nop
        nop
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
        lh      $t0, 1214($s5)
        nop
        addiu   $t0, $t0, -1
        sh      $t0, 1214($s5)
tilt_done:
        lh      $t2, 1322($s5)
        nop
        blez    $t2, tilt_x_done
        nop
        DEGREES_SCALED 1500
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $t0, 1322($s5)
        nop
        addiu   $t0, $t0, -2
        bgez    $t0, tilt_x_floor
        nop
        move    $t0, $zero
tilt_x_floor:
        sh      $t0, 1322($s5)
tilt_x_done:
        lh      $t0, 1350($s5)
        lh      $t1, 1500($s5)
        nop
        mult    $t0, $t1
        mflo    $t2
        PERCENT $a0, $t2
        nop
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $t0, 1352($s5)
        lh      $t1, 1500($s5)
        nop
        mult    $t0, $t1
        mflo    $t2
        PERCENT $a0, $t2
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
        lh      $t0, 1282($s5)
        nop
        li      $t1, 23
        bne     $t0, $t1, lean_done
        lw      $t2, 20($s5)
        nop
        addiu   $t3, $t2, -3
        sltiu   $t3, $t3, 4
        beq     $t3, $zero, lean_done
        nop
        lh      $t4, 1290($s5)
        nop
        andi    $t5, $t4, 2
        beq     $t5, $zero, lean_x
        li      $t6, 284
        li      $t6, 341
lean_x:
        mult    $t4, $t6
        mflo    $t7
        lh      $t0, 1396($s5)
        lh      $t1, 1402($s5)
        nop
        mult    $t7, $t0
        mflo    $t2
        div     $zero, $t2, $t1
        mflo    $t3
        PERCENT $a0, $t3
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
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $t4, 1290($s5)
        nop
        andi    $t5, $t4, 1
        bne     $t5, $zero, lean_z
        li      $t6, 56
        li      $t6, -56
lean_z:
        mult    $t4, $t6
        mflo    $t7
        lh      $t0, 1396($s5)
        lh      $t1, 1402($s5)
        nop
        mult    $t7, $t0
        mflo    $t2
        div     $zero, $t2, $t1
        mflo    $t3
        PERCENT $a0, $t3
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
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
lean_done:
        lw      $a0, 236($sp)
        jal     0x800EE8BC
        nop
# Record 1's translation from the table, the lift, the z offset and shakes.
        lw      $t0, 20($s5)
        nop
        sll     $t1, $t0, 2
        addu    $t1, $t1, $t0
        sll     $t1, $t1, 3
        lui     $t2, 0x8013
        addiu   $t2, $t2, -13548
        addu    $t2, $t2, $t1
        lh      $t3, 32($t2)
        lh      $t4, 34($t2)
        lh      $t5, 36($t2)
        lh      $t6, 1260($s5)
        lh      $t7, 1262($s5)
        lh      $t8, 1264($s5)
        HALF    $t6
        addu    $t3, $t3, $t6
        sw      $t3, 180($sp)
        HALF    $t7
        lw      $t0, 1172($s5)
        nop
        addiu   $t0, $t0, -15
        addu    $t0, $t0, $t4
        addu    $t0, $t0, $t7
        sw      $t0, 184($sp)
        HALF    $t8
        lh      $t1, 1220($s5)
        nop
        sra     $at, $t1, 31
        srl     $at, $at, 30
        addu    $t1, $t1, $at
        sra     $t1, $t1, 2
        subu    $t5, $t5, $t1
        addu    $t5, $t5, $t8
        sw      $t5, 188($sp)
        STORE_M 592
        sw      $zero, 588($s5)
# Record 2.
        DEFAULT_M
        lh      $a0, 1072($s5)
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
        jal     0x8010C65C
        addiu   $a1, $sp, 160
        lw      $t0, 1176($s5)
        nop
        bgez    $t0, rec2_tilt
        move    $a0, $t0
        sw      $zero, 1176($s5)
        move    $a0, $zero
rec2_tilt:
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $t0, 1220($s5)
        sh      $zero, 200($sp)
        sh      $zero, 202($sp)
        subu    $t0, $zero, $t0
        sh      $t0, 204($sp)
        addiu   $a0, $sp, 160
        addiu   $a1, $sp, 200
        jal     0x8010B9FC
        addiu   $a2, $sp, 144
        lw      $t0, 20($s5)
        lw      $t1, 24($s5)
        nop
        sll     $t2, $t0, 4
        subu    $t2, $t2, $t0
        sll     $t2, $t2, 4
        sll     $t3, $t1, 1
        addu    $t3, $t3, $t1
        sll     $t3, $t3, 3
        lui     $t4, 0x8013
        addiu   $t4, $t4, -13228
        addu    $t4, $t4, $t2
        addu    $t4, $t4, $t3
        lh      $t5, 0($t4)
        lh      $t6, 2($t4)
        lh      $t7, 4($t4)
        lw      $t0, 144($sp)
        lw      $t1, 148($sp)
        lw      $t2, 152($sp)
        addu    $t5, $t5, $t0
        addu    $t6, $t6, $t1
        addu    $t7, $t7, $t2
        sw      $t5, 180($sp)
        sw      $t6, 184($sp)
        sw      $t7, 188($sp)
        lh      $t0, 1220($s5)
        nop
        beq     $t0, $zero, rec2_store
        addiu   $t0, $t0, -10
        sh      $t0, 1220($s5)
rec2_store:
        STORE_M 672
        sw      $zero, 668($s5)
# Record 0's translation: the position.
        sw      $zero, 508($s5)
        lw      $t0, 1084($s5)
        lw      $t1, 1088($s5)
        lw      $t2, 1092($s5)
        sw      $t0, 532($s5)
        sw      $t1, 536($s5)
        sw      $t2, 540($s5)
# Record 6: spins and sways.
        DEFAULT_M
        lh      $t0, 1506($s5)
        li      $t1, 2
        beq     $t0, $t1, spin_landing
        li      $t1, 4
        bne     $t0, $t1, spin_state_done
        nop
        lh      $t2, 1078($s5)
        lh      $t3, 1080($s5)
        lui     $t9, 0x6666
        ori     $t9, $t9, 0x6667
        SDIV    $t4, $t2, $t9, 2
        SDIV    $t5, $t3, $t9, 2
        sh      $t4, 1078($s5)
        j       spin_state_turn
        sh      $t5, 1080($s5)
spin_landing:
        lhu     $t2, 1078($s5)
        lhu     $t3, 1080($s5)
        addiu   $t2, $t2, 341
        sh      $t2, 1078($s5)
        addiu   $t3, $t3, 341
        sh      $t3, 1080($s5)
spin_state_turn:
        lh      $a0, 1078($s5)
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
        jal     0x8010C65C
        addiu   $a1, $sp, 160
spin_state_done:
        lh      $t0, 1520($s5)
        addiu   $a1, $sp, 160
        slti    $t1, $t0, 19
        bne     $t1, $zero, spin_count
        lhu     $t2, 1078($s5)
        lhu     $t3, 1080($s5)
        addiu   $t2, $t2, 341
        sh      $t2, 1078($s5)
        addiu   $t3, $t3, 341
        sh      $t3, 1080($s5)
        sll     $a0, $t2, 16
        sra     $a0, $a0, 16
        jal     0x8010C65C
        nop
        lh      $t0, 1520($s5)
        nop
        addiu   $t0, $t0, -1
        j       spin_done
        sh      $t0, 1520($s5)
spin_count:
        beq     $t0, $zero, spin_done
        addiu   $t0, $t0, -1
        sh      $t0, 1520($s5)
        bne     $t0, $zero, spin_done
        li      $a0, 14
        li      $a1, 60
        li      $a2, 127
        nop
        jal     0x800E40F8
        li      $a3, 127
        COUNTDOWN_END
spin_done:
        lh      $t0, 1276($s5)
        nop
        slti    $t1, $t0, 19
        bne     $t1, $zero, push_count
        lh      $t2, 1278($s5)
        lhu     $t3, 1280($s5)
        bgez    $t2, push_turn
        addiu   $t4, $t3, 398
        addiu   $t4, $t3, -398
push_turn:
        sh      $t4, 1280($s5)
        sll     $a0, $t4, 16
        sra     $a0, $a0, 16
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
        lh      $t0, 1276($s5)
        nop
        addiu   $t0, $t0, -1
        sh      $t0, 1276($s5)
        andi    $t1, $t0, 7
        bne     $t1, $zero, push_done
        li      $a0, 15
        li      $a1, 60
        li      $a2, 127
        jal     0x800E40F8
        li      $a3, 127
        b       push_done
        nop
push_count:
        beq     $t0, $zero, push_done
        addiu   $t0, $t0, -1
        sh      $t0, 1276($s5)
push_done:
        lh      $t0, 1274($s5)
        nop
        beq     $t0, $zero, sway1_done
        lh      $t1, 1272($s5)
        lh      $t2, 1258($s5)
        slti    $t3, $t1, 10
        beq     $t3, $zero, sway1_fade
        nop
        bgez    $t0, sway1_abs
        move    $t4, $t0
        subu    $t4, $zero, $t0
sway1_abs:
        slti    $t5, $t4, 6
        bne     $t5, $zero, sway1_amp
        nop
        li      $t4, 5
sway1_amp:
        lhu     $t6, 1256($s5)
        nop
        andi    $t7, $t6, 1
        beq     $t7, $zero, sway1_down
        nop
        addiu   $t2, $t2, 8
        b       sway1_turn
        slt     $t5, $t4, $t2
sway1_down:
        addiu   $t2, $t2, -8
        subu    $t8, $zero, $t4
        slt     $t5, $t2, $t8
sway1_turn:
        beq     $t5, $zero, sway1_store
        xori    $t6, $t6, 1
        sh      $t6, 1256($s5)
sway1_store:
        b       sway1_rotate
        sh      $t2, 1258($s5)
sway1_fade:
        HALF    $t2
        sh      $t2, 1258($s5)
sway1_rotate:
        lh      $t2, 1258($s5)
        nop
        DEGREES_SCALED 1396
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
        jal     0x8010C65C
        addiu   $a1, $sp, 160
sway1_done:
        lh      $t0, 1248($s5)
        nop
        beq     $t0, $zero, sway2_done
        andi    $t1, $t0, 1
        bne     $t1, $zero, sway2_sign
        move    $t2, $t0
        subu    $t2, $zero, $t0
sway2_sign:
        lui     $t9, 0x2AAA
        ori     $t9, $t9, 0xAAAB
        SDIV    $t3, $t2, $t9, 0
        move    $t2, $t3
        DEGREES_SCALED 1396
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
        jal     0x8010C65C
        addiu   $a1, $sp, 160
sway2_done:
        lh      $a0, 1080($s5)
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $a0, 1078($s5)
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
        KEEP_T  1012
        STORE_M 992
        sw      $zero, 988($s5)
# Record 5: scale.
        lh      $t0, 1518($s5)
        nop
        beq     $t0, $zero, scale_choice
        nop
        sb      $zero, 1541($s5)
        lw      $a0, 236($sp)
        nop
        jal     0x800F3F98
        nop
        li      $t0, 5000
        li      $t1, 1024
        sw      $t0, 144($sp)
        sw      $t1, 148($sp)
        sw      $t0, 152($sp)
        DEFAULT_M
        KEEP_T  932
        addiu   $a0, $sp, 160
        nop
        jal     0x8010BAAC
        addiu   $a1, $sp, 144
        STORE_M 912
        sw      $zero, 908($s5)
        lh      $t0, 1518($s5)
        nop
        addiu   $t0, $t0, -1
        sh      $t0, 1518($s5)
        bne     $t0, $zero, scale_build
        li      $a0, 14
        li      $a1, 60
        li      $a2, 127
        nop
        jal     0x800E40F8
        li      $a3, 127
        COUNTDOWN_END
        lhu     $t5, 1504($s5)
        nop
        b       scale_build
        sh      $t5, 1384($s5)
scale_choice:
        li      $t0, 4096
        sw      $t0, 144($sp)
        sw      $t0, 152($sp)
        lh      $t1, 1282($s5)
        li      $t2, 24
        bne     $t1, $t2, scale_percent
        lh      $t3, 1290($s5)
        nop
        beq     $t3, $zero, scale_set
        li      $t4, 3276
        b       scale_set
        li      $t4, 2457
scale_percent:
        lh      $t5, 1372($s5)
        nop
        beq     $t5, $zero, scale_set
        li      $t4, 4096
        lh      $t6, 1378($s5)
        li      $t7, 100
        subu    $t7, $t7, $t6
        sll     $t7, $t7, 12
        PERCENT $t4, $t7
scale_set:
        sw      $t4, 148($sp)
scale_build:
        DEFAULT_M
        KEEP_T  932
        addiu   $a0, $sp, 160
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
        jal     0x8010BAAC
        addiu   $a1, $sp, 144
        STORE_M 912
        sw      $zero, 908($s5)
# Record 4: the advancing rotation of type 5, else bank and sway.
        lw      $t0, 20($s5)
        li      $t1, 5
        bne     $t0, $t1, bank
        nop
        addiu   $a0, $sp, 208
        move    $a1, $zero
        jal     0x801282AC
        li      $a2, 8
        lw      $t0, 2420($s5)
        lhu     $t1, 1354($s5)
        bgez    $t0, advance_abs
        sll     $t2, $t0, 2
        subu    $t2, $zero, $t2
advance_abs:
        addu    $t1, $t1, $t2
        addiu   $t1, $t1, 300
        andi    $t1, $t1, 0xFFF
        sh      $t1, 1354($s5)
        sh      $t1, 212($sp)
        addiu   $a0, $sp, 208
        addiu   $a1, $s5, 832
        nop
        jal     0x8010C22C
        nop
        b       player_next
        nop
bank:
        lhu     $t0, 1356($s5)
        lh      $t1, 1160($s5)
        lh      $t2, 1354($s5)
        addiu   $t0, $t0, 1
        sh      $t0, 1356($s5)
        slti    $t3, $t1, 101
        bne     $t3, $zero, bank_low
        nop
        slti    $t4, $t2, 20
        beq     $t4, $zero, bank_done
        nop
        addiu   $t2, $t2, 2
        b       bank_done
        sh      $t2, 1354($s5)
bank_low:
        slti    $t3, $t1, -100
        beq     $t3, $zero, bank_middle
        nop
        slti    $t4, $t2, -39
        bne     $t4, $zero, bank_done
        nop
        addiu   $t2, $t2, -2
        b       bank_done
        sh      $t2, 1354($s5)
bank_middle:
        slti    $t4, $t2, 11
        bne     $t4, $zero, bank_middle_low
        nop
        addiu   $t2, $t2, -2
        sh      $t2, 1354($s5)
bank_middle_low:
        slti    $t4, $t2, -10
        beq     $t4, $zero, bank_middle_zero
        nop
        addiu   $t2, $t2, 2
        sh      $t2, 1354($s5)
bank_middle_zero:
        beq     $t2, $zero, bank_done
        nop
        bgtz    $t2, bank_step
        addiu   $t3, $t2, -1
        addiu   $t3, $t2, 1
bank_step:
        sh      $t3, 1354($s5)
bank_done:
        DEFAULT_M
        lh      $t2, 1354($s5)
        nop
        sll     $t2, $t2, 12
        SDIV360 $a0, $t2
        nop
        nop
        nop
        jal     0x8010C4BC
        addiu   $a1, $sp, 160
        lh      $t0, 1072($s5)
        nop
        HALF    $t0
        li      $t1, 4096
        subu    $a0, $t1, $t0
        addiu   $a1, $sp, 160
        jal     0x8010C65C
        nop
        lh      $t0, 1160($s5)
        lhu     $t1, 1356($s5)
        bgez    $t0, sway4_band
        move    $t2, $t0
        subu    $t2, $zero, $t0
sway4_band:
        slti    $t3, $t2, 1000
        beq     $t3, $zero, sway4_fast
        andi    $t4, $t1, 16
        bne     $t4, $zero, sway4_slow_up
        andi    $t5, $t1, 15
        nor     $t5, $t1, $zero
        andi    $t5, $t5, 15
sway4_slow_up:
        addiu   $t5, $t5, -8
        b       sway4_turn
        sll     $t5, $t5, 13
sway4_fast:
        andi    $t4, $t1, 8
        bne     $t4, $zero, sway4_fast_up
        andi    $t5, $t1, 7
        nor     $t5, $t1, $zero
        andi    $t5, $t5, 7
sway4_fast_up:
        addiu   $t5, $t5, -4
        sll     $t5, $t5, 15
sway4_turn:
        SDIV360 $a0, $t5
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x8010C7FC
        addiu   $a1, $sp, 160
        KEEP_T  852
        STORE_M 832
        sw      $zero, 828($s5)
# The next player.
player_next:
        lw      $t0, 236($sp)
        lw      $t1, 244($sp)
        lw      $t2, 248($sp)
        addiu   $s5, $s5, 2752
        addiu   $t0, $t0, 1
        addiu   $t1, $t1, 2752
        addiu   $t2, $t2, 2752
        sw      $t0, 236($sp)
        sw      $t1, 244($sp)
        sw      $t2, 248($sp)
        lh      $v0, 656($gp)
        nop
        slt     $v0, $t0, $v0
        bne     $v0, $zero, player
        nop
        nop
        nop
player_end:
        lw      $ra, 292($sp)
        lw      $s0, 256($sp)
        lw      $s1, 260($sp)
        lw      $s2, 264($sp)
        lw      $s3, 268($sp)
        lw      $s4, 272($sp)
        lw      $s5, 276($sp)
        lw      $s6, 280($sp)
        lw      $s7, 284($sp)
        lw      $fp, 288($sp)
        jr      $ra
        addiu   $sp, $sp, 296
