# The thread table set-up and services, 0xBFC06728-0xBFC0694F, as
# translated/bios/threads/ reads them; linked at 0xBFC06728.
        .set noreorder
        .set noat
        .text
LBFC06728:
        addiu   $sp, $sp, -0x38                 # 0xBFC06728
        sw      $s3, 0x28($sp)                  # 0xBFC0672C
        addu    $s3, $a0, $zero                 # 0xBFC06730
        sw      $s2, 0x24($sp)                  # 0xBFC06734
        addu    $s2, $a1, $zero                 # 0xBFC06738
        sw      $s1, 0x20($sp)                  # 0xBFC0673C
        addiu   $s1, $zero, 0x100               # 0xBFC06740
        sw      $s0, 0x1C($sp)                  # 0xBFC06744
        sll     $s0, $a0, 2                     # 0xBFC06748
        sw      $s4, 0x2C($sp)                  # 0xBFC0674C
        sw      $s5, 0x30($sp)                  # 0xBFC06750
        sw      $ra, 0x34($sp)                  # 0xBFC06754
        sll     $s5, $a1, 1                     # 0xBFC06758
        lui     $a0, 0xBFC1                     # 0xBFC0675C
        jal     0xBFC04F64                      # 0xBFC06760
        addiu   $a0, $a0, -0x6588               # 0xBFC06764
        sw      $s0, 0xC($s1)                   # 0xBFC06768
        addiu   $v0, $zero, 0xB0                # 0xBFC0676C
        addu    $a0, $s0, $zero                 # 0xBFC06770
        jalr    $ra, $v0                        # 0xBFC06774
        addiu   $t1, $zero, 0                   # 0xBFC06778
        beq     $v0, $zero, LBFC06810           # 0xBFC0677C
        addu    $s4, $v0, $zero                 # 0xBFC06780
        slti    $t0, $s3, 1                     # 0xBFC06784
        slti    $t2, $s2, 1                     # 0xBFC06788
        or      $t0, $t0, $t2                   # 0xBFC0678C
        addu    $s5, $s5, $s2                   # 0xBFC06790
        sll     $s5, $s5, 6                     # 0xBFC06794
        sw      $s5, 0x10($sp)                  # 0xBFC06798
        addu    $s3, $s4, $s0                   # 0xBFC0679C
        addu    $s2, $s5, $s0                   # 0xBFC067A0
        bne     $t0, $zero, LBFC06810           # 0xBFC067A4
        addu    $v0, $zero, $zero               # 0xBFC067A8
        sw      $s5, 0x14($s1)                  # 0xBFC067AC
        addiu   $v0, $zero, 0xB0                # 0xBFC067B0
        addu    $a0, $s5, $zero                 # 0xBFC067B4
        addiu   $s0, $zero, 0x1000              # 0xBFC067B8
        nop                                     # 0xBFC067BC
        jalr    $ra, $v0                        # 0xBFC067C0
        addiu   $t1, $zero, 0                   # 0xBFC067C4
        beq     $v0, $zero, LBFC06810           # 0xBFC067C8
        addu    $t2, $s4, $zero                 # 0xBFC067CC
LBFC067D0:
        sw      $zero, 0($t2)                   # 0xBFC067D0
        addiu   $t2, $t2, 4                     # 0xBFC067D4
        bne     $t2, $s3, LBFC067D0             # 0xBFC067D8
        addu    $t6, $v0, $s5                   # 0xBFC067DC
LBFC067E0:
        sw      $s0, 0($v0)                     # 0xBFC067E0
        addiu   $v0, $v0, 0xC0                  # 0xBFC067E4
        nop                                     # 0xBFC067E8
        bne     $v0, $t6, LBFC067E0             # 0xBFC067EC
        nop                                     # 0xBFC067F0
        addiu   $t7, $zero, 0x4000              # 0xBFC067F4
        subu    $t8, $t6, $s5                   # 0xBFC067F8
        sw      $t7, 0($t8)                     # 0xBFC067FC
        sw      $t8, 0($s4)                     # 0xBFC06800
        sw      $t8, 0x10($s1)                  # 0xBFC06804
        sw      $s4, 8($s1)                     # 0xBFC06808
        addu    $v0, $s2, $zero                 # 0xBFC0680C
LBFC06810:
        lw      $ra, 0x34($sp)                  # 0xBFC06810
        lw      $s5, 0x30($sp)                  # 0xBFC06814
        lw      $s4, 0x2C($sp)                  # 0xBFC06818
        lw      $s3, 0x28($sp)                  # 0xBFC0681C
        lw      $s2, 0x24($sp)                  # 0xBFC06820
        lw      $s1, 0x20($sp)                  # 0xBFC06824
        lw      $s0, 0x1C($sp)                  # 0xBFC06828
        jr      $ra                             # 0xBFC0682C
        addiu   $sp, $sp, 0x38                  # 0xBFC06830

LBFC06834:
        lui     $v1, 0                          # 0xBFC06834
        lw      $a0, 0x114($v1)                 # 0xBFC06838
        addiu   $t2, $zero, 0xC0                # 0xBFC0683C
        lw      $a1, 0x110($v1)                 # 0xBFC06840
        bne     $t2, $zero, LBFC06850           # 0xBFC06844
        divu    $zero, $a0, $t2                 # 0xBFC06848
        break   7                               # 0xBFC0684C
LBFC06850:
        mflo    $a0                             # 0xBFC06850
        addu    $v1, $zero, $zero               # 0xBFC06854
        addiu   $t4, $zero, 0x1000              # 0xBFC06858
LBFC0685C:
        addiu   $v0, $zero, -1                  # 0xBFC0685C
        beq     $v1, $a0, LBFC06884             # 0xBFC06860
        nop                                     # 0xBFC06864
        lw      $t3, 0($a1)                     # 0xBFC06868
        addu    $v0, $v1, $zero                 # 0xBFC0686C
        addiu   $a1, $a1, 0xC0                  # 0xBFC06870
        addiu   $v1, $v1, 1                     # 0xBFC06874
        nop                                     # 0xBFC06878
        bne     $t3, $t4, LBFC0685C             # 0xBFC0687C
        nop                                     # 0xBFC06880
LBFC06884:
        jr      $ra                             # 0xBFC06884
        nop                                     # 0xBFC06888

LBFC0688C:
        addiu   $sp, $sp, -0x18                 # 0xBFC0688C
        sw      $ra, 0x14($sp)                  # 0xBFC06890
        addu    $t1, $a0, $zero                 # 0xBFC06894
        jal     LBFC06834                       # 0xBFC06898
        addu    $t0, $a1, $zero                 # 0xBFC0689C
        addiu   $v1, $zero, -1                  # 0xBFC068A0
        beq     $v0, $v1, LBFC068E8             # 0xBFC068A4
        nop                                     # 0xBFC068A8
        lui     $v1, 0                          # 0xBFC068AC
        lw      $v1, 0x110($v1)                 # 0xBFC068B0
        sll     $a0, $v0, 1                     # 0xBFC068B4
        addu    $a0, $a0, $v0                   # 0xBFC068B8
        sll     $a0, $a0, 6                     # 0xBFC068BC
        addu    $v1, $v1, $a0                   # 0xBFC068C0
        addiu   $a0, $zero, 0x4000              # 0xBFC068C4
        sw      $a0, 0($v1)                     # 0xBFC068C8
        addiu   $a0, $zero, 0x1000              # 0xBFC068CC
        sw      $a0, 4($v1)                     # 0xBFC068D0
        sw      $t0, 0x7C($v1)                  # 0xBFC068D4
        sw      $t0, 0x80($v1)                  # 0xBFC068D8
        sw      $t1, 0x88($v1)                  # 0xBFC068DC
        sw      $a2, 0x78($v1)                  # 0xBFC068E0
        lui     $a0, 0xFF00                     # 0xBFC068E4
LBFC068E8:
        lw      $ra, 0x14($sp)                  # 0xBFC068E8
        or      $v0, $v0, $a0                   # 0xBFC068EC
        jr      $ra                             # 0xBFC068F0
        addiu   $sp, $sp, 0x18                  # 0xBFC068F4

LBFC068F8:
        andi    $a0, $a0, 0xFFFF                # 0xBFC068F8
        lui     $v1, 0                          # 0xBFC068FC
        lw      $v1, 0x110($v1)                 # 0xBFC06900
        sll     $v0, $a0, 1                     # 0xBFC06904
        addu    $v0, $v0, $a0                   # 0xBFC06908
        sll     $v0, $v0, 6                     # 0xBFC0690C
        addu    $v1, $v1, $v0                   # 0xBFC06910
        addiu   $v0, $zero, 0x1000              # 0xBFC06914
        sw      $v0, 0($v1)                     # 0xBFC06918
        jr      $ra                             # 0xBFC0691C
        addiu   $v0, $zero, 1                   # 0xBFC06920

LBFC06924:
        andi    $a0, $a0, 0xFFFF                # 0xBFC06924
        lui     $v1, 0                          # 0xBFC06928
        lw      $a1, 0x110($v1)                 # 0xBFC0692C
        sll     $v0, $a0, 1                     # 0xBFC06930
        addu    $v0, $v0, $a0                   # 0xBFC06934
        sll     $v0, $v0, 6                     # 0xBFC06938
        addu    $a1, $a1, $v0                   # 0xBFC0693C
        addiu   $a0, $zero, 3                   # 0xBFC06940
        syscall                                 # 0xBFC06944
        jr      $ra                             # 0xBFC06948
        nop                                     # 0xBFC0694C
