        .set noreorder
        .set noat
        .text
# The start-up memory clear, 0x800E5230-0x800E5C2B; linked at 0x800E5230.
first:
        .org 0x0
func_800E5230:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a1, 0x0003
        ori $a1, $a1, 0x2000
        lui $a0, 0x8001
        addu $v1, $zero, $zero
L_800E5248:
        sw $zero, 0($a0)
        addiu $v1, $v1, 1
        slt $v0, $v1, $a1
        bne $v0, $zero, L_800E5248
        addiu $a0, $a0, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4638
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8018
        addiu $a0, $a0, -0x06A8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 5504
        lui $a0, 0x8018
        addiu $a0, $a0, 0x40B8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 464
        lui $a0, 0x8018
        addiu $a0, $a0, -0x28C8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 144
        lui $a0, 0x8018
        addiu $a0, $a0, -0x20F0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 120
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2078
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 120
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2C60
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 120
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1FB8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 120
        lui $at, 0x8014
        sw $zero, -0x470C($at)
        lui $at, 0x8014
        sw $zero, -0x47A4($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4698
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4738
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $at, 0x8014
        sw $zero, -0x474C($at)
        lui $at, 0x8014
        sw $zero, -0x4648($at)
        lui $at, 0x8014
        sw $zero, -0x4644($at)
        lui $at, 0x8014
        sw $zero, -0x4590($at)
        lui $at, 0x8014
        sw $zero, -0x458C($at)
        lui $at, 0x8014
        sw $zero, -0x4564($at)
        lui $at, 0x8014
        sw $zero, -0x46E4($at)
        lui $at, 0x8014
        sw $zero, -0x46FC($at)
        lui $at, 0x8014
        sw $zero, -0x45E0($at)
        lui $at, 0x8014
        sw $zero, -0x456C($at)
        lui $at, 0x8014
        sw $zero, -0x4580($at)
        lui $at, 0x8014
        sw $zero, -0x4574($at)
        lui $at, 0x8014
        sw $zero, -0x45D4($at)
        lui $at, 0x8014
        sw $zero, -0x4690($at)
        lui $at, 0x8014
        sw $zero, -0x473C($at)
        lui $at, 0x8014
        sw $zero, -0x47D0($at)
        lui $at, 0x8014
        sw $zero, -0x47C4($at)
        lui $at, 0x8014
        sw $zero, -0x47CC($at)
        lui $at, 0x8014
        sw $zero, -0x47B0($at)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x15C0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 66
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4520
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4518
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C50
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 12
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C40
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 96
        lui $at, 0x8014
        sw $zero, -0x4578($at)
        lui $at, 0x8014
        sw $zero, -0x4588($at)
        lui $at, 0x8014
        sw $zero, -0x45AC($at)
        lui $at, 0x8014
        sw $zero, -0x4618($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46A8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46E8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x45C8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46C0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x45A8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x45C0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x44DC
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46C4
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4500
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1F40
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 16
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1F30
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 16
        lui $at, 0x8014
        sw $zero, -0x44D8($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x45F8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F68
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 16
        lui $at, 0x8014
        sw $zero, -0x4674($at)
        lui $at, 0x8014
        sw $zero, -0x4668($at)
        lui $at, 0x8014
        sw $zero, -0x4678($at)
        lui $at, 0x8014
        sh $zero, -0x4530($at)
        lui $at, 0x8014
        sw $zero, -0x4760($at)
        lui $at, 0x8014
        sw $zero, -0x4744($at)
        lui $at, 0x8014
        sw $zero, -0x4788($at)
        lui $a0, 0x8018
        addiu $a0, $a0, 0x42E0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 10
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2910
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 68
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46C8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 4
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2CD8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 600
        lui $at, 0x8014
        sw $zero, -0x4720($at)
        lui $at, 0x8014
        sw $zero, -0x4550($at)
        lui $at, 0x8014
        sw $zero, -0x4754($at)
        lui $at, 0x8014
        sw $zero, -0x455C($at)
        lui $at, 0x8014
        sw $zero, -0x475C($at)
        lui $at, 0x8014
        sw $zero, -0x4560($at)
        lui $at, 0x8014
        sw $zero, -0x4768($at)
        lui $at, 0x8014
        sw $zero, -0x4784($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x04E8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 24
        lui $at, 0x8014
        sw $zero, -0x45D8($at)
        lui $at, 0x8014
        sw $zero, -0x45CC($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x04D0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 16
        lui $a0, 0x8014
        addiu $a0, $a0, -0x45A0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $at, 0x8014
        sw $zero, -0x46EC($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4660
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4650
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4800
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4808
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46D8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4688
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x44E8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x44F0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x47B8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x44D0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $at, 0x8014
        sw $zero, -0x45B0($at)
        lui $at, 0x8014
        sh $zero, -0x47EC($at)
        lui $at, 0x8014
        sh $zero, -0x4510($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4798
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        addiu $v0, $zero, 1
        lui $at, 0x8014
        sh $zero, -0x47C0($at)
        lui $at, 0x8014
        sh $zero, -0x45DC($at)
        lui $at, 0x8014
        sh $zero, -0x47AC($at)
        lui $at, 0x8014
        sh $zero, -0x460E($at)
        lui $at, 0x8014
        sh $zero, -0x4700($at)
        lui $at, 0x8014
        sh $zero, -0x468A($at)
        lui $at, 0x8014
        sh $zero, -0x4750($at)
        lui $at, 0x8014
        sh $zero, -0x460C($at)
        lui $at, 0x8014
        sh $v0, -0x44D4($at)
        lui $at, 0x8014
        sh $v0, -0x47D2($at)
        lui $at, 0x8014
        sh $zero, -0x4604($at)
        lui $at, 0x8014
        sh $zero, -0x4556($at)
        lui $at, 0x8014
        sh $zero, -0x4558($at)
        lui $at, 0x8014
        sh $zero, -0x46F0($at)
        lui $at, 0x8014
        sh $zero, -0x4628($at)
        lui $at, 0x8014
        sh $zero, -0x454C($at)
        lui $at, 0x8014
        sh $zero, -0x4548($at)
        lui $at, 0x8014
        sh $zero, -0x4748($at)
        lui $at, 0x8014
        sh $zero, -0x4680($at)
        lui $at, 0x8014
        sh $zero, -0x45C4($at)
        lui $at, 0x8014
        sh $zero, -0x460A($at)
        lui $at, 0x8014
        sh $zero, -0x4702($at)
        lui $at, 0x8014
        sh $zero, -0x467E($at)
        lui $at, 0x8014
        sh $zero, -0x46A0($at)
        lui $at, 0x8014
        sh $zero, -0x467C($at)
        lui $at, 0x8014
        sh $zero, -0x476C($at)
        lui $at, 0x8014
        sh $zero, -0x46AE($at)
        lui $at, 0x8014
        sh $zero, -0x4704($at)
        lui $at, 0x8014
        sh $zero, -0x46B6($at)
        lui $at, 0x8014
        sh $zero, -0x47F8($at)
        lui $at, 0x8014
        sh $zero, -0x46E0($at)
        lui $at, 0x8014
        sh $zero, -0x45E4($at)
        lui $at, 0x8014
        sh $zero, -0x454A($at)
        lui $at, 0x8014
        sh $zero, -0x4504($at)
        lui $at, 0x8014
        sw $zero, -0x4708($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4780
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4778
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $at, 0x8014
        sw $zero, -0x4540($at)
        lui $at, 0x8014
        sh $zero, -0x4764($at)
        lui $at, 0x8014
        sh $zero, -0x4740($at)
        lui $at, 0x8014
        sh $zero, -0x47E0($at)
        lui $at, 0x8014
        sh $zero, -0x46B0($at)
        lui $at, 0x8014
        sh $zero, -0x47DE($at)
        lui $at, 0x8014
        sh $zero, -0x4746($at)
        lui $at, 0x8014
        sh $zero, -0x4710($at)
        lui $at, 0x8014
        sh $zero, -0x47D4($at)
        lui $at, 0x8014
        sh $zero, -0x4610($at)
        lui $at, 0x8014
        sh $zero, -0x474E($at)
        lui $at, 0x8014
        sh $zero, -0x46D0($at)
        lui $at, 0x8014
        sh $zero, -0x46B8($at)
        lui $at, 0x8014
        sh $zero, -0x45BC($at)
        lui $at, 0x8014
        sh $zero, -0x4810($at)
        lui $at, 0x8014
        sh $zero, -0x480E($at)
        lui $at, 0x8014
        sh $zero, -0x480C($at)
        lui $at, 0x8014
        sh $zero, -0x468C($at)
        lui $at, 0x8014
        sw $zero, -0x4608($at)
        lui $at, 0x8014
        sw $zero, -0x46CC($at)
        lui $at, 0x8014
        sw $zero, -0x45F0($at)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1578
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 3000
        lui $a0, 0x8018
        addiu $a0, $a0, -0x06F0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $at, 0x8014
        sw $zero, -0x47F0($at)
        lui $at, 0x8014
        sw $zero, -0x47C8($at)
        lui $at, 0x8014
        sw $zero, -0x47D8($at)
        lui $at, 0x8014
        sw $zero, -0x47E4($at)
        lui $at, 0x8014
        sw $zero, -0x44FC($at)
        lui $at, 0x8014
        sw $zero, -0x44F8($at)
        lui $at, 0x8014
        sw $zero, -0x44F4($at)
        lui $at, 0x8014
        sw $zero, -0x47A0($at)
        lui $at, 0x8014
        sw $zero, -0x4770($at)
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2F30
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 600
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1BE0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 784
        lui $a0, 0x8018
        addiu $a0, $a0, -0x18D0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 784
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4020
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 180
        lui $at, 0x8014
        sb $zero, -0x47AA($at)
        lui $at, 0x8014
        sb $zero, -0x47DC($at)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4298
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 144
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4288
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 16
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2838
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4190
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 48
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1CE0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3EE8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0578
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x06A0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4328
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4298
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8018
        addiu $a0, $a0, -0x09C0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 720
        lui $a0, 0x8014
        addiu $a0, $a0, -0x3F58
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4160
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1F20
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 576
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4600
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x46F8
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4640
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 8
        lui $a0, 0x8014
        addiu $a0, $a0, -0x4118
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, 0x2B88
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 216
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2000
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x40B0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 144
        lui $a0, 0x8014
        addiu $a0, $a0, -0x04C0
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0530
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lui $a0, 0x8014
        addiu $a0, $a0, -0x0658
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 144
        lui $a0, 0x8018
        addiu $a0, $a0, -0x1C98
        addu $a1, $zero, $zero
        jal 0x801282AC
        addiu $a2, $zero, 72
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
