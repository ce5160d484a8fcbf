# An exception handler in RAM that no translation serves: it keeps t0 and k0
# as it found them and counts its runs in low RAM, acknowledges every line
# and returns from the exception.
	.set noreorder
	.set noat
	.text
	sw	$t0, 0x1F00($zero)
	sw	$k0, 0x1F04($zero)
	lw	$t1, 0x1F08($zero)
	nop
	addiu	$t1, $t1, 1
	sw	$t1, 0x1F08($zero)
	lui	$k1, 0x1F80
	sw	$zero, 0x1070($k1)
	mfc0	$k0, $14
	nop
	jr	$k0
	rfe
