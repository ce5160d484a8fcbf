        .set noreorder
        .set noat
        .text
# The movie selector and its 37 case bodies, 0x800F935C-0x800F966F; linked
# at 0x800F935C.
#: a0: movie number. The case body sets the path and frame count; the movie
#: plays with the CD-audio input open, and free memory is given back. 0.
#@switch 800F93C0 800F93D4 800F93E8 800F93FC 800F9410 800F9424 800F9438 800F944C 800F9460 800F9474 800F9488 800F949C 800F94B0 800F94C4 800F94D8 800F94EC 800F9500 800F9514 800F9520 800F9534 800F9548 800F955C 800F9568 800F9574 800F9580 800F958C 800F9598 800F95A4 800F95B0 800F95BC 800F95C8 800F95D4 800F95E0 800F95EC 800F95F8 800F9604 800F9610
func_800F935C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $s1, 20($sp)
        lui $v0, 0x8014
        lw $s1, -0x4340($v0)        # guest_sprite_set_address
        sw $ra, 24($sp)
        addu $a0, $zero, $zero
        addu $a1, $zero, $zero
        jal 0x801005BC              # CD audio into the mix
        addiu $a2, $zero, 1
        addu $a0, $zero, $zero
        addiu $a1, $zero, 127
        jal 0x80100F3C
        addiu $a2, $zero, 127
        sltiu $v0, $s0, 37
        beq $v0, $zero, L_800F9624
        nop
        sll $v0, $s0, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1F38($at)         # guest_movie_cases
        nop
        jr $v0
        nop
L_800F93C0:                         # movie case 0
        lui $v0, 0x8013
        addiu $v0, $v0, 0x202C
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 1576
L_800F93D4:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2040
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 1672
L_800F93E8:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2054
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 684
L_800F93FC:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2068
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 361
L_800F9410:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x207C
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 489
L_800F9424:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2090
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 400
L_800F9438:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x20A4
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 323
L_800F944C:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x20B8
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 473
L_800F9460:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x20CC
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 261
L_800F9474:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x20E0
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 414
L_800F9488:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x20F4
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 1254
L_800F949C:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2108
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 356
L_800F94B0:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x211C
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 2102
L_800F94C4:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2130
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 51
L_800F94D8:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2144
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 89
L_800F94EC:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2158
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 52
L_800F9500:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x216C
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 90
L_800F9514:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2180
L_800F9520:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x2194
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 44
L_800F9534:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x21A8
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 52
L_800F9548:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x21BC
        sw $v0, 0x48C($gp)
        j L_800F9620
        addiu $v0, $zero, 52
L_800F955C:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x21D0
L_800F9568:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x21E4
L_800F9574:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x21F8
L_800F9580:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x220C
L_800F958C:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2220
L_800F9598:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2234
L_800F95A4:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2248
L_800F95B0:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x225C
L_800F95BC:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2270
L_800F95C8:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2284
L_800F95D4:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x2298
L_800F95E0:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x22AC
L_800F95EC:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x22C0
L_800F95F8:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x22D4
L_800F9604:
        lui $v0, 0x8013
        j L_800F9618
        addiu $v0, $v0, 0x22E8
L_800F9610:
        lui $v0, 0x8013
        addiu $v0, $v0, 0x22FC
L_800F9618:                         # the cases counting 45
        sw $v0, 0x48C($gp)          # guest_movie_name
        addiu $v0, $zero, 45
L_800F9620:
        sw $v0, 0x488($gp)          # guest_movie_end_frame
L_800F9624:                         # the end frame 2 below the count
        lw $v0, 0x488($gp)
        nop
        addiu $v0, $v0, -2
        jal 0x800F9670
        sw $v0, 0x488($gp)
        addu $s0, $v0, $zero
        addu $a0, $zero, $zero
        addu $a1, $zero, $zero
        jal 0x80100F3C
        addu $a2, $zero, $zero
        sw $s1, 0x504($gp)
        addu $v0, $s0, $zero
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
