# The program-start wrapper, 0xBFC06C54-0xBFC06C7B, as
# translated/bios/bootconfig/ reads it; linked at 0xBFC06C54.
        .set noreorder
        .set noat
        .text
LBFC06C54:
        addu    $t0, $a0, $zero                 # 0xBFC06C54
        addiu   $a0, $zero, 2                   # 0xBFC06C58
        syscall                                 # 0xBFC06C5C
        addiu   $a0, $zero, 1                   # 0xBFC06C60
        syscall                                 # 0xBFC06C64
        lui     $v0, 0x1F80                     # 0xBFC06C68
        lui     $v1, 0x300                      # 0xBFC06C6C
        sw      $v1, 0x1814($v0)                # 0xBFC06C70
        j       0xBFC06634                      # 0xBFC06C74
        addu    $a0, $t0, $zero                 # 0xBFC06C78
