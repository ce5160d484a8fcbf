# The RAM-size set-up, 0xBFC062A8-0xBFC06323, as translated/bios/exec/
# reads it; linked at 0xBFC062A8.
        .set noreorder
        .set noat
        .text
LBFC062A8:
        lui     $v1, 0x1F80                     # 0xBFC062A8
        lw      $v0, 0x1060($v1)                # 0xBFC062AC
        slti    $t0, $a0, 9                     # 0xBFC062B0
        addiu   $t2, $zero, -0x701              # 0xBFC062B4
        beq     $t0, $zero, LBFC062EC           # 0xBFC062B8
        and     $t3, $v0, $t2                   # 0xBFC062BC
        addiu   $a1, $zero, 2                   # 0xBFC062C0
        beq     $a0, $a1, LBFC06304             # 0xBFC062C4
        addiu   $t0, $zero, 8                   # 0xBFC062C8
        addiu   $a1, $zero, 4                   # 0xBFC062CC
        beq     $a0, $t0, LBFC06304             # 0xBFC062D0
        ori     $t3, $t3, 0x300                 # 0xBFC062D4
        beq     $a0, $a1, LBFC06304             # 0xBFC062D8
        xori    $t3, $t3, 0x700                 # 0xBFC062DC
LBFC062E0:
        lui     $a0, 0xBFC1                     # 0xBFC062E0
        j       0xBFC04F64                      # 0xBFC062E4
        addiu   $a0, $a0, -0x6618               # 0xBFC062E8
LBFC062EC:
        addiu   $t0, $zero, 0x10                # 0xBFC062EC
        bne     $a0, $t0, LBFC062E0             # 0xBFC062F0
        ori     $a1, $v0, 0x700                 # 0xBFC062F4
        addu    $t3, $a1, $zero                 # 0xBFC062F8
        nop                                     # 0xBFC062FC
        nop                                     # 0xBFC06300
LBFC06304:
        sw      $t3, 0x1060($v1)                # 0xBFC06304
        sw      $a0, 0x60($zero)                # 0xBFC06308
        addu    $a1, $a0, $zero                 # 0xBFC0630C
        lui     $a0, 0xBFC1                     # 0xBFC06310
        nop                                     # 0xBFC06314
        nop                                     # 0xBFC06318
        j       0xBFC04F64                      # 0xBFC0631C
        addiu   $a0, $a0, -0x65EC               # 0xBFC06320
