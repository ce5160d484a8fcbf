# The one signed division whose quotient does not fit.
	.set noreorder
	.text
	lui	$t0, 0x8000
	li	$t1, -1
	div	$zero, $t0, $t1
	mflo	$t2
	mfhi	$t3
