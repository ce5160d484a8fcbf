# The system information query and its answers, 0xBFC06220-0xBFC062A7,
# as translated/bios/system/ reads them; linked at 0xBFC06220.
        .set noreorder
        .set noat
        .text
LBFC06220:
        sltiu   $v0, $a0, 0xF                   # 0xBFC06220
        beq     $v0, $zero, LBFC06270           # 0xBFC06224
        sll     $a0, $a0, 2                     # 0xBFC06228
        lui     $v0, 0xBFC1                     # 0xBFC0622C
        addiu   $v0, $v0, -0x5D24               # 0xBFC06230
        addu    $v0, $v0, $a0                   # 0xBFC06234
        lw      $v0, 0($v0)                     # 0xBFC06238
        nop                                     # 0xBFC0623C
        jr      $v0                             # 0xBFC06240
        nop                                     # 0xBFC06244

LBFC06248:
        lui     $v0, 0x2026                     # 0xBFC06248
        jr      $ra                             # 0xBFC0624C
        ori     $v0, $v0, 0x101                 # 0xBFC06250

LBFC06254:
        lui     $v0, 0xBFC1                     # 0xBFC06254
        jr      $ra                             # 0xBFC06258
        addiu   $v0, $v0, -0x5CE8               # 0xBFC0625C

LBFC06260:
        mfc0    $v0, $15                        # 0xBFC06260
        nop                                     # 0xBFC06264
        jr      $ra                             # 0xBFC06268
        nop                                     # 0xBFC0626C

LBFC06270:
        jr      $ra                             # 0xBFC06270
        addu    $v0, $zero, $zero               # 0xBFC06274

LBFC06278:
        lui     $v0, 0                          # 0xBFC06278
        lw      $v0, 0x60($v0)                  # 0xBFC0627C
        jr      $ra                             # 0xBFC06280
        sll     $v0, $v0, 0xA                   # 0xBFC06284

LBFC06288:
        jr      $ra                             # 0xBFC06288
        addiu   $v0, $zero, 0x400               # 0xBFC0628C

LBFC06290:
        jr      $ra                             # 0xBFC06290
        addiu   $v0, $zero, 0x200               # 0xBFC06294

LBFC06298:
        jr      $ra                             # 0xBFC06298
        addiu   $v0, $zero, 1                   # 0xBFC0629C

LBFC062A0:
        jr      $ra                             # 0xBFC062A0
        addiu   $v0, $zero, 3                   # 0xBFC062A4
