# The buffer formatter, 0x801282F8-0x80128B6F, rebuilt from its description
# as the translation in translated/game/clib/clib_format.cpp reads it; linked
# at 0x801282F8. The three argument spills before it are the print stub's
# second entry (clib_stubs.s).
        .set noreorder
        .set noat
        .text
first:                                  # 0x801282F8
        addiu   $sp, $sp, -0x250
        sw      $s4, 0x238($sp)
        addu    $s4, $a0, $zero
        sw      $ra, 0x248($sp)
        sw      $s7, 0x244($sp)
        sw      $s6, 0x240($sp)
        sw      $s5, 0x23C($sp)
        sw      $s3, 0x234($sp)
        sw      $s2, 0x230($sp)
        sw      $s1, 0x22C($sp)
        sw      $s0, 0x228($sp)
        sw      $a1, 0x254($sp)
        addiu   $v0, $sp, 0x258
        sw      $v0, 0x220($sp)
        lb      $a1, 0($a1)
        addu    $s2, $zero, $zero
        beq     $a1, $zero, finish
        nop
constants:                              # 0x80128340
        addiu   $s7, $zero, 0x2D
        addiu   $s6, $zero, 0x2B
        addiu   $s5, $zero, 0x20
        addiu   $s3, $zero, 0x30
        addiu   $v0, $zero, 0x25
plain:                                  # 0x80128354
        bne     $a1, $v0, plain_store
        addu    $v0, $s4, $s2
fmtspec:                                # 0x8012835C
        lui     $v0, 0x8014
        addiu   $v0, $v0, -0x4934
        addiu   $a3, $sp, 0x210
        lw      $v1, 0($v0)
        lw      $a0, 4($v0)
        lw      $a2, 8($v0)
        sw      $v1, 0($a3)
        sw      $a0, 4($a3)
        sw      $a2, 8($a3)
flags:                                  # 0x80128380
        lw      $v0, 0x254($sp)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, 0x254($sp)
        lb      $a1, 0($v0)
        nop
        bne     $a1, $s7, not_minus
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 1
        j       flags
        sw      $v0, 0x210($sp)
not_minus:
        bne     $a1, $s6, not_plus
        nop
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 2
        j       flags
        sw      $v0, 0x210($sp)
not_plus:
        bne     $a1, $s5, not_space
        nop
        j       flags
        sb      $s5, 0x211($sp)
not_space:
        addiu   $v0, $zero, 0x23
        bne     $a1, $v0, not_hash
        nop
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 4
        j       flags
        sw      $v0, 0x210($sp)
not_hash:
        bne     $a1, $s3, width
        nop
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 8
        j       flags
        sw      $v0, 0x210($sp)
width:                                  # 0x80128418
        addiu   $v0, $zero, 0x2A
        bne     $a1, $v0, width_digits
        nop
        lw      $v1, 0x220($sp)
        nop
        lw      $v0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        bgez    $v0, width_star_next
        sw      $v0, 0x214($sp)
        subu    $v0, $zero, $v0
        sw      $v0, 0x214($sp)
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 1
        sw      $v0, 0x210($sp)
width_star_next:
        lw      $v1, 0x254($sp)
        nop
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        j       precision
        lb      $a1, 0($v1)
width_digits:
        addiu   $a0, $a1, -0x30
        sltiu   $v0, $a0, 10
        beq     $v0, $zero, precision
        lw      $v0, 0x214($sp)
        lw      $v1, 0x254($sp)
        sll     $a2, $v0, 2
        addu    $a2, $a2, $v0
        sll     $a2, $a2, 1
        addu    $a2, $a2, $a0
        sw      $a2, 0x214($sp)
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        lb      $a1, 0($v1)
        j       width_digits
        nop
precision:                              # 0x801284AC
        addiu   $v0, $zero, 0x2E
        bne     $a1, $v0, before_dispatch
        nop
        lw      $v1, 0x254($sp)
        nop
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        lb      $a1, 0($v1)
        addiu   $v0, $zero, 0x2A
        bne     $a1, $v0, prec_digits
        nop
        lw      $v1, 0x220($sp)
        nop
        lw      $v0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        sw      $v0, 0x218($sp)
        lw      $v1, 0x254($sp)
        nop
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        j       prec_given
        lb      $a1, 0($v1)
prec_digits:
        addiu   $a0, $a1, -0x30
        sltiu   $v0, $a0, 10
        beq     $v0, $zero, prec_given
        lw      $v0, 0x218($sp)
        lw      $v1, 0x254($sp)
        sll     $a2, $v0, 2
        addu    $a2, $a2, $v0
        sll     $a2, $a2, 1
        addu    $a2, $a2, $a0
        sw      $a2, 0x218($sp)
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        lb      $a1, 0($v1)
        j       prec_digits
        nop
prec_given:
        lw      $v0, 0x218($sp)
        nop
        slt     $v0, $v0, $zero
        bne     $v0, $zero, before_dispatch
        nop
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 0x10
        sw      $v0, 0x210($sp)
before_dispatch:                        # 0x80128568
        addiu   $s1, $sp, 0x210
        lw      $v0, 0x210($sp)
        nop
        andi    $v1, $v0, 1
        beq     $v1, $zero, dispatch
        addiu   $v1, $zero, -9
        and     $v0, $v0, $v1
        sw      $v0, 0x210($sp)
dispatch:                               # 0x80128588
        addiu   $v0, $a1, -0x4C
        sltiu   $v1, $v0, 0x2D
        beq     $v1, $zero, other
        sll     $v0, $v0, 2
        lui     $at, 0x800E
        addu    $at, $at, $v0
        lw      $v0, 0x30E0($at)
        nop
        jr      $v0
        nop
mod_h:                                  # 0x801285B0
        lw      $v0, 0x210($sp)
        j       mod_next
        ori     $v0, $v0, 0x20
mod_l:                                  # 0x801285BC
        lw      $v0, 0x210($sp)
        j       mod_next
        ori     $v0, $v0, 0x40
mod_L:                                  # 0x801285C8
        lw      $v0, 0x210($sp)
        nop
        ori     $v0, $v0, 0x80
mod_next:
        sw      $v0, 0x210($sp)
        lw      $v1, 0x254($sp)
        nop
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        lb      $a1, 0($v1)
        j       dispatch
        nop
conv_d:                                 # 0x801285F4
        lw      $v1, 0x220($sp)
        nop
        lw      $a0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 0x20
        beq     $v0, $zero, d_sign
        nop
        sll     $a0, $a0, 16
        sra     $a0, $a0, 16
d_sign:
        bgez    $a0, d_plus
        nop
        subu    $a0, $zero, $a0
        j       dec_text
        sb      $s7, 0x211($sp)
d_plus:
        andi    $v0, $a2, 2
        beq     $v0, $zero, dec_text
        nop
        j       dec_text
        sb      $s6, 0x211($sp)
conv_u:                                 # 0x8012864C
        lw      $v1, 0x220($sp)
        nop
        lw      $a0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 0x20
        beq     $v0, $zero, u_unsigned
        nop
        sll     $a0, $a0, 16
        srl     $a0, $a0, 16
u_unsigned:
        sb      $zero, 0x211($sp)
dec_text:                               # 0x80128680
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 0x10
        bne     $v0, $zero, dec_digits
        nop
        andi    $v0, $a2, 8
        beq     $v0, $zero, dec_least
        nop
        lb      $v0, 0x211($sp)
        lw      $v1, 0x214($sp)
        sltu    $v0, $zero, $v0
        subu    $v1, $v1, $v0
        sw      $v1, 0x218($sp)
dec_least:
        lw      $v0, 0x218($sp)
        nop
        bgtz    $v0, dec_digits
        addiu   $v0, $zero, 1
        sw      $v0, 0x218($sp)
dec_digits:
        beq     $a0, $zero, dec_room
        addu    $s0, $zero, $zero
        lui     $a1, 0xCCCC
        ori     $a1, $a1, 0xCCCD
dec_loop:
        multu   $a0, $a1
        mfhi    $t0
        srl     $t0, $t0, 3
        sll     $v0, $t0, 2
        addu    $v0, $v0, $t0
        sll     $v0, $v0, 1
        subu    $v0, $a0, $v0
        addiu   $v0, $v0, 0x30
        addiu   $s1, $s1, -1
        sb      $v0, 0($s1)
        addiu   $s0, $s0, 1
        bne     $t0, $zero, dec_loop
        addu    $a0, $t0, $zero
dec_room:
        lb      $v1, 0x211($sp)
        nop
        sltu    $v1, $zero, $v1
        addu    $v1, $v1, $sp
        addiu   $a3, $v1, 0x10
dec_pad:
        lw      $v0, 0x218($sp)
        nop
        slt     $v0, $s0, $v0
        beq     $v0, $zero, dec_sign
        sltu    $v1, $a3, $s1
        beq     $v1, $zero, dec_sign
        nop
        addiu   $s1, $s1, -1
        sb      $s3, 0($s1)
        j       dec_pad
        addiu   $s0, $s0, 1
dec_sign:
        lb      $v0, 0x211($sp)
        nop
        beq     $v0, $zero, field
        nop
        addiu   $s1, $s1, -1
        sb      $v0, 0($s1)
        j       field
        addiu   $s0, $s0, 1
conv_o:                                 # 0x8012876C
        lw      $v1, 0x220($sp)
        nop
        lw      $a0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 0x20
        beq     $v0, $zero, o_prec
        nop
        sll     $a0, $a0, 16
        srl     $a0, $a0, 16
o_prec:
        andi    $v0, $a2, 0x10
        bne     $v0, $zero, o_digits
        nop
        andi    $v0, $a2, 8
        beq     $v0, $zero, o_least
        nop
        lw      $v0, 0x214($sp)
        nop
        sw      $v0, 0x218($sp)
o_least:
        lw      $v0, 0x218($sp)
        nop
        bgtz    $v0, o_digits
        nop
        addiu   $v0, $zero, 1
        sw      $v0, 0x218($sp)
o_digits:
        beq     $a0, $zero, o_alt
        addu    $s0, $zero, $zero
o_loop:
        andi    $v0, $a0, 7
        addiu   $v0, $v0, 0x30
        addiu   $s1, $s1, -1
        sb      $v0, 0($s1)
        srl     $a0, $a0, 3
        bne     $a0, $zero, o_loop
        addiu   $s0, $s0, 1
o_alt:
        lw      $v0, 0x210($sp)
        nop
        andi    $v0, $v0, 4
        beq     $v0, $zero, o_room
        nop
        beq     $s0, $zero, o_room
        nop
        lb      $v0, 0($s1)
        nop
        beq     $v0, $s3, o_room
        nop
        addiu   $s1, $s1, -1
        sb      $s3, 0($s1)
        addiu   $s0, $s0, 1
o_room:
        j       o_pad
        addiu   $a3, $sp, 0x10
o_pad_digit:
        addiu   $s1, $s1, -1
        sb      $s3, 0($s1)
        addiu   $s0, $s0, 1
o_pad:
        lw      $v0, 0x218($sp)
        nop
        slt     $v0, $s0, $v0
        beq     $v0, $zero, field
        sltu    $v1, $a3, $s1
        bne     $v1, $zero, o_pad_digit
        nop
        j       field
        nop
conv_p:                                 # 0x8012886C
        lw      $v0, 0x210($sp)
        addiu   $v1, $zero, 8
        sw      $v1, 0x218($sp)
        ori     $v0, $v0, 0x50
        sw      $v0, 0x210($sp)
conv_x:                                 # 0x80128880
        lui     $a3, 0x800E
        j       hex
        addiu   $a3, $a3, 0x30B8
conv_X:                                 # 0x8012888C
        lui     $a3, 0x800E
        addiu   $a3, $a3, 0x30CC
hex:                                    # 0x80128894
        lw      $v1, 0x220($sp)
        nop
        lw      $a0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 0x20
        beq     $v0, $zero, x_prec
        nop
        sll     $a0, $a0, 16
        srl     $a0, $a0, 16
x_prec:
        andi    $v0, $a2, 0x10
        bne     $v0, $zero, x_digits
        nop
        andi    $v0, $a2, 8
        beq     $v0, $zero, x_least
        nop
        lw      $v1, 0x214($sp)
        andi    $v0, $a2, 4
        beq     $v0, $zero, x_width
        nop
        addiu   $v1, $v1, -2
x_width:
        sw      $v1, 0x218($sp)
x_least:
        lw      $v0, 0x218($sp)
        nop
        bgtz    $v0, x_digits
        nop
        addiu   $v0, $zero, 1
        sw      $v0, 0x218($sp)
x_digits:
        beq     $a0, $zero, x_room
        addu    $s0, $zero, $zero
x_loop:
        andi    $v0, $a0, 0xF
        addu    $v0, $a3, $v0
        lbu     $v0, 0($v0)
        addiu   $s1, $s1, -1
        sb      $v0, 0($s1)
        srl     $a0, $a0, 4
        bne     $a0, $zero, x_loop
        addiu   $s0, $s0, 1
x_room:
        andi    $v1, $a2, 4
        srl     $v1, $v1, 1
        addu    $v1, $v1, $sp
        addiu   $t0, $v1, 0x10
x_pad:
        lw      $v0, 0x218($sp)
        nop
        slt     $v0, $s0, $v0
        beq     $v0, $zero, x_alt
        sltu    $v1, $t0, $s1
        beq     $v1, $zero, x_alt
        nop
        addiu   $s1, $s1, -1
        sb      $s3, 0($s1)
        j       x_pad
        addiu   $s0, $s0, 1
x_alt:
        andi    $v0, $a2, 4
        beq     $v0, $zero, field
        nop
        addiu   $s1, $s1, -1
        sb      $a1, 0($s1)
        addiu   $s1, $s1, -1
        sb      $s3, 0($s1)
        j       field
        addiu   $s0, $s0, 2
conv_c:                                 # 0x80128994
        lw      $v1, 0x220($sp)
        addiu   $s1, $s1, -1
        lbu     $v0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        sb      $v0, 0($s1)
        j       field
        addiu   $s0, $zero, 1
conv_s:                                 # 0x801289B4
        lw      $v1, 0x220($sp)
        nop
        lw      $s1, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        nop
        andi    $v0, $a2, 4
        beq     $v0, $zero, s_plain
        andi    $v0, $a2, 0x10
        lbu     $s0, 0($s1)
        beq     $v0, $zero, field
        addiu   $s1, $s1, 1
        lw      $v0, 0x218($sp)
        nop
        slt     $v1, $v0, $s0
        beq     $v1, $zero, field
        nop
        j       field
        addu    $s0, $v0, $zero
s_plain:
        bne     $v0, $zero, s_search
        nop
        jal     0x8012828C
        addu    $a0, $s1, $zero
        j       field
        addu    $s0, $v0, $zero
s_search:
        addu    $a0, $s1, $zero
        addu    $a1, $zero, $zero
        lw      $a2, 0x218($sp)
        jal     0x80128B7C
        nop
        bne     $v0, $zero, field
        subu    $s0, $v0, $s1
        j       field
        lw      $s0, 0x218($sp)
conv_n:                                 # 0x80128A40
        lw      $v1, 0x220($sp)
        lw      $a2, 0x210($sp)
        lw      $v0, 0($v1)
        addiu   $v1, $v1, 4
        sw      $v1, 0x220($sp)
        andi    $a2, $a2, 0x20
        beq     $a2, $zero, n_word
        nop
        j       next_char
        sh      $s2, 0($v0)
n_word:
        sw      $s2, 0($v0)
        j       next_char
        nop
other:                                  # 0x80128A74
        addiu   $v0, $zero, 0x25
        bne     $a1, $v0, finish
        addu    $v0, $s4, $s2
plain_store:                            # 0x80128A80
        sb      $a1, 0($v0)
        j       next_char
        addiu   $s2, $s2, 1
field:                                  # 0x80128A8C
        lw      $v0, 0x214($sp)
        nop
        slt     $v0, $s0, $v0
        beq     $v0, $zero, field_copy
        nop
        lw      $v0, 0x210($sp)
        nop
        andi    $v0, $v0, 1
        bne     $v0, $zero, field_copy
        nop
field_pad:
        addu    $v0, $s4, $s2
        sb      $s5, 0($v0)
        lw      $v0, 0x214($sp)
        addiu   $s2, $s2, 1
        addiu   $v0, $v0, -1
        sw      $v0, 0x214($sp)
        slt     $v0, $s0, $v0
        bne     $v0, $zero, field_pad
        nop
field_copy:
        addu    $a0, $s4, $s2
        addu    $a1, $s1, $zero
        jal     0x80128B8C
        addu    $a2, $s0, $zero
        lw      $v1, 0x214($sp)
        addu    $s2, $s2, $s0
        slt     $v0, $s0, $v1
        beq     $v0, $zero, next_char
        nop
field_right:
        addu    $v0, $s4, $s2
        sb      $s5, 0($v0)
        addiu   $s0, $s0, 1
        addiu   $s2, $s2, 1
        slt     $v0, $s0, $v1
        bne     $v0, $zero, field_right
        nop
next_char:                              # 0x80128B18
        lw      $v1, 0x254($sp)
        nop
        addiu   $v1, $v1, 1
        sw      $v1, 0x254($sp)
        lb      $a1, 0($v1)
        nop
        bne     $a1, $zero, plain
        addiu   $v0, $zero, 0x25
finish:                                 # 0x80128B38
        addu    $v0, $s4, $s2
        sb      $zero, 0($v0)
        addu    $v0, $s2, $zero
        lw      $ra, 0x248($sp)
        lw      $s7, 0x244($sp)
        lw      $s6, 0x240($sp)
        lw      $s5, 0x23C($sp)
        lw      $s4, 0x238($sp)
        lw      $s3, 0x234($sp)
        lw      $s2, 0x230($sp)
        lw      $s1, 0x22C($sp)
        lw      $s0, 0x228($sp)
        jr      $ra
        addiu   $sp, $sp, 0x250
last:                                   # 0x80128B70
