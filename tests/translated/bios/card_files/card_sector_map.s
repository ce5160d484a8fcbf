# The sector mapping and the replacement lookup, 0xBFC02594-0xBFC0262F, as
# translated/bios/card_files/ reads them; linked at 0xBFC02594.
        .set noreorder
        .set noat
        .text
first:
LBFC02594:
        sll     $t1, $a0, 9                     # 0xBFC02594
        sll     $t2, $a0, 5                     # 0xBFC02598
        subu    $t1, $t1, $t2                   # 0xBFC0259C
LBFC025A0:
        slti    $t0, $a2, 64                    # 0xBFC025A0
        bne     $t0, $zero, LBFC025CC           # 0xBFC025A4
        sll     $t2, $a1, 5                     # 0xBFC025A8
LBFC025AC:
        addu    $t2, $t1, $t2                   # 0xBFC025AC
        lh      $a1, 20016($t2)                 # 0xBFC025B0
        addiu   $a2, $a2, -64                   # 0xBFC025B4
        sltiu   $t0, $a1, 15                    # 0xBFC025B8
        bne     $t0, $zero, LBFC025A0           # 0xBFC025BC
        nop                                     # 0xBFC025C0
LBFC025C4:
        jr      $ra                             # 0xBFC025C4
        addiu   $v0, $zero, -1                  # 0xBFC025C8
LBFC025CC:
        sll     $v0, $a1, 6                     # 0xBFC025CC
        addu    $v0, $v0, $a2                   # 0xBFC025D0
        jr      $ra                             # 0xBFC025D4
        addiu   $v0, $v0, 64                    # 0xBFC025D8
        .org 0x58
LBFC025EC:
        sll     $t0, $a0, 6                     # 0xBFC025EC
        sll     $t1, $a0, 4                     # 0xBFC025F0
        addu    $t0, $t0, $t1                   # 0xBFC025F4
        addiu   $t0, $t0, 19592                 # 0xBFC025F8
        addu    $v0, $zero, $zero               # 0xBFC025FC
LBFC02600:
        lw      $t1, 0($t0)                     # 0xBFC02600
        addiu   $t0, $t0, 4                     # 0xBFC02604
        beq     $t1, $a1, LBFC02628             # 0xBFC02608
        nop                                     # 0xBFC0260C
LBFC02610:
        addiu   $v0, $v0, 1                     # 0xBFC02610
        slti    $t2, $v0, 20                    # 0xBFC02614
        bne     $t2, $zero, LBFC02600           # 0xBFC02618
        nop                                     # 0xBFC0261C
LBFC02620:
        jr      $ra                             # 0xBFC02620
        addiu   $v0, $zero, -1                  # 0xBFC02624
LBFC02628:
        jr      $ra                             # 0xBFC02628
        addiu   $v0, $v0, 36                    # 0xBFC0262C
