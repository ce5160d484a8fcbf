# Raises software interrupt 0, unmasks it, then enables interrupts; the
# instruction after the last MTC0 must run only after the delivery.
	.set noreorder
	.text
	li	$t0, 0x100
	mtc0	$t0, $13
	li	$t1, 0x100
	mtc0	$t1, $12
	ori	$t1, $t1, 1
	mtc0	$t1, $12
	li	$t5, 1
