# The guest code of the object sound choice, rebuilt from its blocks, call and rule table, as the translation in translated/game/object_logic/sound_choice.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6488
func_800F6488:
        addiu   $sp, $sp, -32
        sw      $ra, 24($sp)
        lh      $v1, 0($a0)
        lw      $v0, 12($a0)
        addu    $t1, $a1, $zero
        lbu     $t0, 26($v0)
b_800F64A0:  # kind 95, mask 0x1C
        addiu   $v0, $zero, 95
        bne     $v1, $v0, b_800F64C8
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F64C8
        nop
        addiu   $a0, $zero, 1
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F64C8:  # kind 97 or class 14, mask 0x1C
        addiu   $v0, $zero, 97
        beq     $v1, $v0, b_800F64E0
        nop
        addiu   $v0, $zero, 14
        bne     $t0, $v0, b_800F64FC
        nop
b_800F64E0:
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F64FC
        nop
        addiu   $a0, $zero, 2
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 60
b_800F64FC:  # kind 98 or class 15, mask 0x1C
        addiu   $v0, $zero, 98
        beq     $v1, $v0, b_800F6514
        nop
        addiu   $v0, $zero, 15
        bne     $t0, $v0, b_800F6530
        nop
b_800F6514:
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F6530
        nop
        addiu   $a0, $zero, 3
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6530:  # kind 103 or class 19, mask 0x1C
        addiu   $v0, $zero, 103
        beq     $v1, $v0, b_800F6548
        nop
        addiu   $v0, $zero, 19
        bne     $t0, $v0, b_800F6564
        nop
b_800F6548:
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F6564
        nop
        addiu   $a0, $zero, 4
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6564:  # kind 105, mask 0x1C
        addiu   $v0, $zero, 105
        bne     $v1, $v0, b_800F658C
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F658C
        nop
        addiu   $a0, $zero, 5
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F658C:  # kind 106 or class 18, mask 0x1C
        addiu   $v0, $zero, 106
        beq     $v1, $v0, b_800F65A4
        nop
        addiu   $v0, $zero, 18
        bne     $t0, $v0, b_800F65C0
        nop
b_800F65A4:
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F65C0
        nop
        addiu   $a0, $zero, 7
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F65C0:  # kind 110, mask 0x10
        addiu   $v0, $zero, 110
        bne     $v1, $v0, b_800F65E8
        nop
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F65E8
        nop
        addiu   $a0, $zero, 9
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F65E8:  # kind 101, mask 0x1C
        addiu   $v0, $zero, 101
        bne     $v1, $v0, b_800F6610
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F6610
        nop
        addiu   $a0, $zero, 12
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6610:  # kind 114 or class 22, mask 0x10
        addiu   $v0, $zero, 114
        beq     $v1, $v0, b_800F6628
        nop
        addiu   $v0, $zero, 22
        bne     $t0, $v0, b_800F6644
        nop
b_800F6628:
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F6874
        nop
        addiu   $a0, $zero, 13
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F6644:  # kind 104
        addiu   $v0, $zero, 104
        bne     $v1, $v0, b_800F6660
        nop
        addiu   $a0, $zero, 14
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6660:  # kind 102, mask 0x10
        addiu   $v0, $zero, 102
        bne     $v1, $v0, b_800F6698
        nop
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F6688
        nop
        addiu   $a0, $zero, 16
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F6688:  # the mask failed: stage sound 16
        addiu   $a0, $zero, 16
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6698:  # kind 91
        addiu   $v0, $zero, 91
        bne     $v1, $v0, b_800F66B4
        nop
        addiu   $a0, $zero, 17
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F66B4:  # kind 118
        addiu   $v0, $zero, 118
        bne     $v1, $v0, b_800F66D0
        nop
        addiu   $a0, $zero, 18
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F66D0:  # kind 93, mask 0x10
        addiu   $v0, $zero, 93
        bne     $v1, $v0, b_800F66F8
        nop
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F6874
        nop
        addiu   $a0, $zero, 19
        addiu   $a1, $zero, 3
        j       b_800F6864
        addiu   $a2, $zero, 63
b_800F66F8:  # kind 115, mask 0x10
        addiu   $v0, $zero, 115
        bne     $v1, $v0, b_800F6730
        nop
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F6720
        nop
        addiu   $a0, $zero, 20
        addiu   $a1, $zero, 3
        j       b_800F6864
        addiu   $a2, $zero, 63
b_800F6720:  # the mask failed: stage sound 20
        addiu   $a0, $zero, 20
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F6730:  # kind 107 or class 21, mask 0x10
        addiu   $v0, $zero, 107
        beq     $v1, $v0, b_800F6748
        nop
        addiu   $v0, $zero, 21
        bne     $t0, $v0, b_800F6764
        nop
b_800F6748:
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F6764
        nop
        addiu   $a0, $zero, 21
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F6764:  # kind 109, mask 0x10
        addiu   $v0, $zero, 109
        bne     $v1, $v0, b_800F678C
        nop
        andi    $v0, $t1, 0x10
        beq     $v0, $zero, b_800F678C
        nop
        addiu   $a0, $zero, 23
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F678C:  # kind 111, mask 0x1C
        addiu   $v0, $zero, 111
        bne     $v1, $v0, b_800F67B4
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F67B4
        nop
        addiu   $a0, $zero, 25
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F67B4:  # kind 113, mask 0x1C
        addiu   $v0, $zero, 113
        bne     $v1, $v0, b_800F67DC
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F67DC
        nop
        addiu   $a0, $zero, 26
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F67DC:  # kind 117, mask 0x1C
        addiu   $v0, $zero, 117
        bne     $v1, $v0, b_800F6814
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F6804
        nop
        addiu   $a0, $zero, 27
        addiu   $a1, $zero, 2
        j       b_800F6864
        addiu   $a2, $zero, 62
b_800F6804:  # the mask failed: stage sound 28
        addiu   $a0, $zero, 28
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6814:  # kind 119, mask 0x1C
        addiu   $v0, $zero, 119
        bne     $v1, $v0, b_800F683C
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F683C
        nop
        addiu   $a0, $zero, 29
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F683C:  # kind 28, mask 0x1C
        addiu   $v0, $zero, 28
        bne     $v1, $v0, b_800F687C
        nop
        andi    $v0, $t1, 0x1C
        beq     $v0, $zero, b_800F687C
        nop
        addiu   $a0, $zero, 30
        addiu   $a1, $zero, 1
        j       b_800F6864
        addiu   $a2, $zero, 61
b_800F6864:  # a0 the sound, a1 the tone, a2 the note
        addiu   $v0, $zero, 127
        sw      $v0, 16($sp)
        jal     0x800F6278
        addiu   $a3, $zero, 127
b_800F6874:
        j       b_800F6880
        addiu   $v0, $zero, 1
b_800F687C:
        addu    $v0, $zero, $zero
b_800F6880:
        lw      $ra, 24($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 32
