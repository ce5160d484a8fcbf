# The handler-list set-up, 0xBFC06A38-0xBFC06A8B, as
# translated/bios/system/ reads it; linked at 0xBFC06A38.
        .set noreorder
        .set noat
        .text
LBFC06A38:
        addiu   $sp, $sp, -0x20                 # 0xBFC06A38
        sw      $ra, 0x1C($sp)                  # 0xBFC06A3C
        addiu   $v0, $zero, 0xB0                # 0xBFC06A40
        addiu   $a0, $zero, 0x20                # 0xBFC06A44
        jalr    $ra, $v0                        # 0xBFC06A48
        addiu   $t1, $zero, 0                   # 0xBFC06A4C
        beq     $v0, $zero, LBFC06A7C           # 0xBFC06A50
        addu    $a0, $v0, $zero                 # 0xBFC06A54
        sw      $v0, 0x10($sp)                  # 0xBFC06A58
        jal     0xBFC06084                      # 0xBFC06A5C
        addiu   $a1, $zero, 0x20                # 0xBFC06A60
        lw      $a0, 0x10($sp)                  # 0xBFC06A64
        lui     $v0, 0                          # 0xBFC06A68
        addiu   $v0, $v0, 0x100                 # 0xBFC06A6C
        addiu   $v1, $zero, 0x20                # 0xBFC06A70
        sw      $a0, 0($v0)                     # 0xBFC06A74
        sw      $v1, 4($v0)                     # 0xBFC06A78
LBFC06A7C:
        lw      $ra, 0x1C($sp)                  # 0xBFC06A7C
        nop                                     # 0xBFC06A80
        jr      $ra                             # 0xBFC06A84
        addiu   $sp, $sp, 0x20                  # 0xBFC06A88
