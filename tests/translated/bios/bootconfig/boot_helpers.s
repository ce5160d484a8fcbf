# The blank test, the private compare, the SPU silence and the fatal
# start-up error, 0xBFC0699C-0xBFC06A37, as translated/bios/bootconfig/ reads
# them; linked at 0xBFC0699C.
        .set noreorder
        .set noat
        .text
LBFC0699C:
        addiu   $v1, $zero, 0x20                # 0xBFC0699C
        beq     $a0, $v1, LBFC069B0             # 0xBFC069A0
        addiu   $v0, $zero, 1                   # 0xBFC069A4
        addiu   $a0, $a0, -9                    # 0xBFC069A8
        sltiu   $v0, $a0, 5                     # 0xBFC069AC
LBFC069B0:
        jr      $ra                             # 0xBFC069B0
        nop                                     # 0xBFC069B4

LBFC069B8:
        addu    $t0, $zero, $zero               # 0xBFC069B8
LBFC069BC:
        beq     $t0, $a2, LBFC069EC             # 0xBFC069BC
        addu    $v0, $zero, $zero               # 0xBFC069C0
        addu    $t1, $a0, $t0                   # 0xBFC069C4
        addu    $t2, $a1, $t0                   # 0xBFC069C8
        lb      $t1, 0($t1)                     # 0xBFC069CC
        lb      $t2, 0($t2)                     # 0xBFC069D0
        addiu   $t0, $t0, 1                     # 0xBFC069D4
        subu    $v0, $t1, $t2                   # 0xBFC069D8
        bne     $t1, $t2, LBFC069EC             # 0xBFC069DC
        nop                                     # 0xBFC069E0
        bne     $t1, $zero, LBFC069BC           # 0xBFC069E4
        nop                                     # 0xBFC069E8
LBFC069EC:
        jr      $ra                             # 0xBFC069EC
        nop                                     # 0xBFC069F0

LBFC069F4:
        lui     $v0, 0x1F80                     # 0xBFC069F4
        sh      $zero, 0x1D86($v0)              # 0xBFC069F8
        sh      $zero, 0x1D84($v0)              # 0xBFC069FC
        sh      $zero, 0x1D82($v0)              # 0xBFC06A00
        sh      $zero, 0x1D80($v0)              # 0xBFC06A04
        jr      $ra                             # 0xBFC06A08
        nop                                     # 0xBFC06A0C

LBFC06A10:
        addiu   $sp, $sp, -0x18                 # 0xBFC06A10
        sw      $ra, 0x14($sp)                  # 0xBFC06A14
        addu    $a1, $a0, $zero                 # 0xBFC06A18
        lui     $v0, 0xBF80                     # 0xBFC06A1C
        addiu   $v1, $zero, 0xF                 # 0xBFC06A20
        sb      $v1, 0x2041($v0)                # 0xBFC06A24
        addiu   $t2, $zero, 0xA0                # 0xBFC06A28
        addiu   $a0, $zero, 0x42                # 0xBFC06A2C
        jalr    $ra, $t2                        # 0xBFC06A30
        addiu   $t1, $zero, 0xA1                # 0xBFC06A34
