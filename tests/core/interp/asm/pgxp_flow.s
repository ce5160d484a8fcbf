# A precise word loaded, moved, stored elsewhere and handed to the GTE;
# then a product that the tracker must forget.
	.set noreorder
	.text
	lw	$t0, 0($a0)
	nop
	move	$t1, $t0
	sw	$t1, 0($a1)
	mtc2	$t1, $12
	nop
	mult	$t1, $t1
	mflo	$t2
	sw	$t2, 4($a1)
