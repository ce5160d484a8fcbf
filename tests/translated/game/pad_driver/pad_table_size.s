        .set noreorder
        .set noat
        .text
# a0: the port record. The mode table in words of two entries, the
# actuator entries rounded to a word, a word for aligning the start and
# the list bytes the detection gathered.
        .org 0x0
func_8012A9F8:
L_8012A9F8: lbu $v0, 227($a0)
L_8012A9FC: lbu $v1, 233($a0)
L_8012AA00: addiu $v0, $v0, 1
L_8012AA04: srl $v0, $v0, 1
L_8012AA08: sll $v0, $v0, 2
L_8012AA0C: sll $a1, $v1, 2
L_8012AA10: addu $a1, $a1, $v1
L_8012AA14: addiu $a1, $a1, 3
L_8012AA18: andi $a1, $a1, 0xFFC
L_8012AA1C: lw $v1, 236($a0)
L_8012AA20: addu $v0, $v0, $a1
L_8012AA24: addu $v0, $v0, $v1
L_8012AA28: jr $ra
L_8012AA2C: addiu $v0, $v0, 4
