# The formatting engine, 0xBFC088F0-0xBFC09107, as translated/bios/print/
# reads it: the engine, its eight conversion routines, the common output
# inside the numeric routine and the pad pieces inside the visible-string
# routine; linked at 0xBFC088F0.
        .set noreorder
        .set noat
        .text
engine:                                 # 0xBFC088F0
        addiu   $sp, $sp, -184
        sw      $s0, 144($sp)
        sw      $s1, 148($sp)
        sw      $s2, 152($sp)
        sw      $s3, 156($sp)
        sw      $s4, 160($sp)
        sw      $s5, 164($sp)
        sw      $s6, 168($sp)
        sw      $s7, 172($sp)
        sw      $fp, 176($sp)
        sw      $ra, 180($sp)
        sw      $a1, 188($sp)           # the output routine's word
        move    $s4, $a0                # the output routine
        move    $s1, $a2                # the format
        move    $s3, $a3                # the arguments
        move    $fp, $zero              # characters handed over
        lui     $v0, 0xBFC2
        addiu   $v0, $v0, -0x1D88       # 0xBFC1E278: the padding text
        sw      $v0, 120($sp)
        lui     $v0, 0xBFC2
        sw      $v0, 124($sp)           # the conversion table's base
        lui     $v0, 0xBFC2
        addiu   $v0, $v0, -0x1DBC       # 0xBFC1E244: the jump table
        sw      $v0, 128($sp)
        move    $s0, $zero
        move    $s2, $zero
next_char:                              # 0xBFC08958
        lb      $v1, 0($s1)
        nop
        beq     $v1, $zero, finish
        li      $v0, 0x25
        beq     $v1, $v0, directive
        nop
        move    $s0, $s1                # a run of plain text
run_scan:
        addiu   $s1, $s1, 1
        lb      $v1, 0($s1)
        nop
        beq     $v1, $zero, run_out
        li      $v0, 0x25
        bne     $v1, $v0, run_scan
        nop
run_out:
        move    $a0, $s0
        subu    $s2, $s1, $s0
        move    $a1, $s2
        lw      $a2, 188($sp)
        jalr    $s4
        addu    $fp, $fp, $s2
        lb      $v1, 0($s1)             # 0xBFC089A8: a '%' or the end
        nop
        beq     $v1, $zero, finish
        nop
directive:                              # 0xBFC089B8
        lb      $v1, 1($s1)
        nop
        bne     $v1, $zero, flags
        nop
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x6100       # 0xBFC09F00: "%"
        lw      $a2, 188($sp)
        jalr    $s4                     # a lone '%' ends the format
        li      $a1, 1
        li      $fp, -1                 # 0xBFC089DC
finish:
        move    $v0, $fp
        lw      $ra, 180($sp)
        lw      $s0, 144($sp)
        lw      $s1, 148($sp)
        lw      $s2, 152($sp)
        lw      $s3, 156($sp)
        lw      $s4, 160($sp)
        lw      $s5, 164($sp)
        lw      $s6, 168($sp)
        lw      $s7, 172($sp)
        lw      $fp, 176($sp)
        jr      $ra
        addiu   $sp, $sp, 184
found:
        addu    $v0, $a1, $a2
        sll     $v0, $v0, 3
        addu    $v0, $t2, $v0
        lw      $t8, 20($v0)            # the handler index
        li      $v0, 0x70
        bne     $v1, $v0, handler
        sltiu   $v0, $t8, 13
        li      $t3, 1                  # 'p': the alternate form, eight wide
        li      $s7, 8
handler:
        beq     $v0, $zero, no_handler
        sll     $t0, $t8, 2
        lw      $t9, 128($sp)
        nop
        addu    $t9, $t9, $t0
        lw      $t9, 0($t9)
        nop
        jr      $t9
        nop
no_handler:
        j       out
        move    $s7, $zero
flags:
        move    $t3, $zero
        move    $t4, $zero
        move    $t5, $zero
        move    $t6, $zero
        move    $t7, $zero
        move    $s5, $zero
        move    $s2, $zero
        addiu   $s1, $s1, 1
flag_loop:
        lb      $v1, 0($s1)
        li      $v0, 0x2D
        bne     $v1, $v0, flag_low
        slti    $v0, $v1, 0x2E
        b       flag_next
        li      $t7, 1                  # '-'
flag_low:
        beq     $v0, $zero, flag_high
        li      $v0, 0x23
        bne     $v1, $v0, flag_plus
        nop
        b       flag_next
        li      $t3, 1                  # '#'
flag_plus:
        li      $v0, 0x2B
        bne     $v1, $v0, flag_space
        li      $v0, 0x20
        b       flag_next
        li      $t6, 1                  # '+'
flag_space:
        bne     $v1, $v0, flags_done
        nop
        b       flag_next
        li      $t5, 1                  # ' '
flag_high:
        li      $v0, 0x30
        bne     $v1, $v0, flag_centre
        nop
        b       flag_next
        li      $t4, 1                  # '0'
flag_centre:
        li      $v0, 0x3D
        bne     $v1, $v0, flags_done
        nop
        li      $s5, 1                  # '='
flag_next:
        b       flag_loop
        addiu   $s1, $s1, 1
flags_done:
        sltiu   $v0, $s5, 1
        and     $s6, $t7, $v0           # left-justified unless centred
        move    $s7, $zero
        li      $v0, 0x2A
        bne     $v1, $v0, width_digits
        nop
        lw      $s7, 0($s3)             # '*': the width from the arguments
        addiu   $s3, $s3, 4
        bgez    $s7, width_star
        addiu   $s1, $s1, 1
        subu    $s7, $zero, $s7
        li      $s6, 1
width_star:
        lb      $v1, 0($s1)
        b       width_clamp
        nop
width_digits:
        addiu   $v0, $v1, -0x30
        sltiu   $t0, $v0, 10
        beq     $t0, $zero, width_clamp
        nop
        sll     $t0, $s7, 2
        addu    $s7, $s7, $t0
        sll     $s7, $s7, 1
        addu    $s7, $s7, $v0
        addiu   $s1, $s1, 1
        lb      $v1, 0($s1)
        b       width_digits
        nop
width_clamp:
        slti    $v0, $s7, 91
        bne     $v0, $zero, precision
        nop
        li      $s7, 90
precision:
        li      $a0, -1                 # no precision
        li      $v0, 0x2E
        bne     $v1, $v0, size
        nop
        addiu   $s1, $s1, 1
        lb      $v1, 0($s1)
        move    $a0, $zero
        li      $v0, 0x2A
        bne     $v1, $v0, prec_digits
        nop
        lw      $a0, 0($s3)             # '*': the precision from the arguments
        addiu   $s3, $s3, 4
        bgez    $a0, prec_star
        addiu   $s1, $s1, 1
        subu    $a0, $zero, $a0
prec_star:
        lb      $v1, 0($s1)
        b       prec_clamp
        nop
prec_digits:
        addiu   $v0, $v1, -0x30
        sltiu   $t0, $v0, 10
        beq     $t0, $zero, prec_clamp
        nop
        sll     $t0, $a0, 2
        addu    $a0, $a0, $t0
        sll     $a0, $a0, 1
        addu    $a0, $a0, $v0
        addiu   $s1, $s1, 1
        lb      $v1, 0($s1)
        b       prec_digits
        nop
prec_clamp:
        slti    $v0, $a0, 61
        bne     $v0, $zero, size
        nop
        li      $a0, 60
size:
        li      $v0, 0x6C
        bne     $v1, $v0, search
        nop
        addiu   $s1, $s1, 1             # one 'l' changes nothing
        lb      $v1, 0($s1)
search:
        lw      $t2, 124($sp)
        move    $a2, $zero
        addiu   $t2, $t2, -7504         # 0xBFC1E2B0: the conversion table
        move    $a1, $zero
search_loop:
        addu    $v0, $a1, $a2
        sll     $v0, $v0, 3
        addu    $v0, $t2, $v0
        lw      $v0, 0($v0)
        nop
        beq     $v1, $v0, found
        nop
        addiu   $a2, $a2, 1
        slti    $v0, $a2, 22
        bne     $v0, $zero, search_loop
        addiu   $a1, $a1, 2
unknown:                                # 0xBFC08C58
        li      $v0, 0x25               # '%' and the letter, or '%' alone at the end
        sb      $v0, 16($sp)
        sb      $v1, 17($sp)
        sltu    $a1, $zero, $v1
        addiu   $a1, $a1, 1
        sw      $a1, 132($sp)
        sw      $v1, 136($sp)
        addiu   $a0, $sp, 16
        lw      $a2, 188($sp)
        jalr    $s4
        move    $s7, $zero
        lw      $v0, 132($sp)           # 0xBFC08C84
        lw      $v1, 136($sp)
        addu    $fp, $fp, $v0
        sltiu   $v1, $v1, 1             # at the end: read the NUL again
        j       out
        subu    $s1, $s1, $v1
number:                                 # 0xBFC08C9C
        addu    $t0, $a1, $a2
        sll     $t0, $t0, 3
        addu    $t0, $t2, $t0           # the conversion entry
        lw      $v0, 0($s3)             # the value
        lw      $t7, 4($t0)             # the base
        lw      $a1, 12($t0)            # signed
        addiu   $t1, $s3, 4
        move    $t9, $v0                # the magnitude
        move    $a3, $zero              # no sign character
        addiu   $v1, $t7, -8
        bne     $v0, $zero, num_sign
        nop
        beq     $v1, $zero, num_sign
        nop
        move    $t3, $zero              # 0 takes no prefix outside base 8
num_sign:
        beq     $a1, $zero, num_zero_fill
        nop
        bgez    $v0, num_plus
        nop
        subu    $t9, $zero, $v0
        b       num_zero_fill
        li      $a3, 0x2D
num_plus:
        beq     $t6, $zero, num_space
        nop
        b       num_zero_fill
        li      $a3, 0x2B
num_space:
        beq     $t5, $zero, num_zero_fill
        nop
        li      $a3, 0x20
num_zero_fill:
        beq     $t4, $zero, num_ordinal
        nop
        sltu    $v1, $zero, $a3
        subu    $v1, $s7, $v1           # the width less the sign
        slt     $v0, $a0, $v1
        beq     $v0, $zero, num_ordinal
        nop
        move    $a0, $v1
num_ordinal:
        addiu   $s0, $sp, 116           # the text ends here
        li      $v1, 12
        bne     $t8, $v1, num_digit_table
        nop
        li      $v1, 10
        li      $v0, 100
        divu    $zero, $t9, $v1
        bne     $v1, $zero, num_mod10
        nop
        break   7
num_mod10:
        mfhi    $v1                     # the magnitude mod 10
        nop
        nop
        divu    $zero, $t9, $v0
        bne     $v0, $zero, num_suffix
        nop
        break   7
num_digit_table:
        lw      $v1, 8($t0)
num_digit:
        divu    $zero, $t9, $t7
        bne     $t7, $zero, num_digit_char
        nop
        break   7
num_digit_char:
        mfhi    $at
        addu    $at, $v1, $at
        lb      $at, 0($at)
        addiu   $s0, $s0, -1
        sb      $at, 0($s0)
        sltu    $at, $t9, $t7           # below the base: the last digit
        mflo    $t9
        beq     $at, $zero, num_digit
        nop
        addiu   $v1, $sp, 116
        subu    $v1, $v1, $s0           # the length so far, the suffix included
        li      $at, 0x30
num_zeros:
        slt     $t7, $v1, $a0           # zeros up to the precision
        beq     $t7, $zero, num_sign_char
        nop
        addiu   $s0, $s0, -1
        sb      $at, 0($s0)
        b       num_zeros
        addiu   $v1, $v1, 1
num_sign_char:
        beq     $a3, $zero, num_prefix
        nop
        addiu   $s0, $s0, -1
        sb      $a3, 0($s0)
num_prefix:
        beq     $t3, $zero, num_length
        nop
        lw      $v1, 16($t0)
        nop
        beq     $v1, $zero, num_length
        nop
        lb      $at, 0($v1)
        lb      $t7, 0($s0)
        nop
        beq     $at, $t7, num_length    # the text starts with it already
        nop
num_prefix_char:
        beq     $at, $zero, num_length  # its characters in order, each in front
        nop
        addiu   $v1, $v1, 1
        addiu   $s0, $s0, -1
        sb      $at, 0($s0)
        lb      $at, 0($v1)
        b       num_prefix_char
        nop
num_length:
        addiu   $v1, $sp, 116
        subu    $s2, $v1, $s0
        move    $s3, $t1
out:                                    # 0xBFC08E3C
        bne     $s6, $zero, out_text    # left-justified: the text first, then its pad
        subu    $s7, $s7, $s2           # the pad
        sra     $v0, $s7, 1
        beq     $s5, $zero, out_left_pad
        move    $s5, $zero              # not centred: all of it on the left
        subu    $s5, $s7, $v0           # centred: the rest on the right
        move    $s7, $v0
out_left_pad:
        blez    $s7, out_text
        nop
        addu    $fp, $fp, $s7           # the left pad counts at once
out_left_check:                         # 0xBFC08E64
        slti    $v0, $s7, 52
        beq     $v0, $zero, pad_left
        nop
out_left_rest:
        beq     $s7, $zero, out_text
        nop
        lw      $a0, 120($sp)
        lw      $a2, 188($sp)
        jalr    $s4
        move    $a1, $s7
out_text:                               # 0xBFC08E88
        blez    $s2, out_right
        nop
        move    $a0, $s0                # 0xBFC08E90
        lw      $a2, 188($sp)
        jalr    $s4
        move    $a1, $s2
        addu    $fp, $fp, $s2           # 0xBFC08EA0
out_right:
        beq     $s6, $zero, out_right_pad
        nop
        move    $s5, $s7                # left-justified: the whole pad on the right
out_right_pad:                          # 0xBFC08EB0
        blez    $s5, out_done
        nop
        addu    $fp, $fp, $s5
out_right_check:                        # 0xBFC08EBC
        slti    $v0, $s5, 52
        beq     $v0, $zero, pad_right
        nop
out_right_rest:
        beq     $s5, $zero, out_done
        nop
        lw      $a0, 120($sp)
        lw      $a2, 188($sp)
        jalr    $s4
        move    $a1, $s5
out_done:                               # 0xBFC08EE0
        j       next_char
        addiu   $s1, $s1, 1
num_suffix:
        mfhi    $v0                     # the magnitude mod 100
        addiu   $v0, $v0, -11
        sltiu   $v0, $v0, 3
        bne     $v0, $zero, num_suffix_put
        li      $a1, 0x6874             # "th": 11th, 12th, 13th
        li      $v0, 1
        beq     $v1, $v0, num_suffix_put
        li      $a1, 0x7473             # "st"
        li      $v0, 2
        beq     $v1, $v0, num_suffix_put
        li      $a1, 0x646E             # "nd"
        li      $v0, 3
        beq     $v1, $v0, num_suffix_put
        li      $a1, 0x6472             # "rd"
        li      $a1, 0x6874             # "th"
num_suffix_put:
        sh      $a1, 114($sp)           # the lower byte first in the text
        addiu   $s0, $sp, 114
        lw      $v1, 8($t0)
        j       num_digit
        nop
skip8:                                  # 0xBFC08F38
        addiu   $s3, $s3, 15
        li      $v0, -8
        and     $s3, $s3, $v0           # the next multiple of 8, past the 8 bytes
        j       out
        move    $s7, $zero
count:                                  # 0xBFC08F4C
        lw      $v0, 0($s3)
        addiu   $s3, $s3, 4
        move    $s7, $zero
        sw      $fp, 0($v0)
        j       out
        nop
percent:                                # 0xBFC08F64
        lui     $v0, 0xBFC1
        lb      $v0, -0x6100($v0)       # 0xBFC09F00: "%"
one_char:                               # 0xBFC08F6C
        addiu   $s0, $sp, 16
        sb      $v0, 0($s0)
        li      $s2, 1
        j       out
        nop
character:                              # 0xBFC08F80
        li      $v0, 7
        bne     $t8, $v0, char_format
        lw      $v0, 0($s3)
        b       char_have
        addiu   $s3, $s3, 4
char_format:
        addiu   $s1, $s1, 1             # the format character after the letter
        lb      $v0, 0($s1)
        nop
        beq     $v0, $zero, finish      # the format ends here
        nop
char_have:
        bltz    $a0, one_char
        addiu   $s0, $sp, 16
        move    $s2, $zero
char_repeat:
        slt     $v1, $s2, $a0
        beq     $v1, $zero, char_out
        addu    $t0, $s0, $s2
        sb      $v0, 0($t0)
        b       char_repeat
        addiu   $s2, $s2, 1
char_out:
        j       out
        nop
string:                                 # 0xBFC08FD4
        lw      $s0, 0($s3)
        addiu   $s3, $s3, 4
        bne     $s0, $zero, str_length
        move    $s2, $zero
        lui     $s0, 0xBFC1
        addiu   $s0, $s0, -0x6108       # 0xBFC09EF8: the placeholder
str_length:
        addu    $v0, $s0, $s2
        lb      $v0, 0($v0)
        nop
        beq     $v0, $zero, str_cut
        nop
        b       str_length
        addiu   $s2, $s2, 1
str_cut:
        bltz    $a0, str_out
        nop
        slt     $v0, $a0, $s2
        beq     $v0, $zero, str_out
        nop
        move    $s2, $a0
str_out:
        j       out
        nop
visible:                                # 0xBFC09028
        lw      $t0, 0($s3)
        addiu   $s3, $s3, 4
        addiu   $s0, $sp, 16
        move    $t1, $s0
        addiu   $t2, $s0, 99            # full at 99 characters
vis_loop:
        lb      $v0, 0($t0)
        nop
        beq     $v0, $zero, vis_end
        nop
        addiu   $t0, $t0, 1
        slti    $v1, $v0, 32
        bne     $v1, $zero, vis_caret   # controls and bytes 128-255
        slti    $v1, $v0, 127
        bne     $v1, $zero, vis_plain
        nop
vis_caret:
        li      $v1, 0x5E
        sb      $v1, 0($t1)
        addiu   $t1, $t1, 1
        andi    $v0, $v0, 31
        addiu   $v0, $v0, 64
vis_plain:
        sb      $v0, 0($t1)
        addiu   $t1, $t1, 1
        sltu    $v1, $t1, $t2
        bne     $v1, $zero, vis_loop
        nop
vis_end:
        subu    $s2, $t1, $s0
        bltz    $a0, vis_out
        nop
        slt     $v1, $a0, $s2
        beq     $v1, $zero, vis_out
        nop
        move    $s2, $a0
vis_out:
        j       out
        nop
pad_left:                               # 0xBFC090B0
        lw      $a0, 120($sp)
        li      $a1, 52
        lw      $a2, 188($sp)           # 0xBFC090B8
        addiu   $s7, $s7, -52
        jalr    $s4                     # 52 characters of the left pad
        nop
        b       pad_left_more           # 0xBFC090C8
        slti    $v0, $s7, 52
pad_right:                              # 0xBFC090D0
        lw      $a0, 120($sp)
        lw      $a2, 188($sp)
        jalr    $s4                     # 52 characters of the right pad
        li      $a1, 52
        addiu   $s5, $s5, -52           # 0xBFC090E0
        slti    $v0, $s5, 52
        beq     $v0, $zero, pad_right   # 0xBFC090E8
        nop
        j       out_right_rest
        nop
pad_left_more:                          # 0xBFC090F8
        beq     $v0, $zero, pad_left
        nop
        j       out_left_rest
        nop
