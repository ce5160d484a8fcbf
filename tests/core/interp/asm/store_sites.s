# A plain store, then a GTE store: each names its own pc.
	.set noreorder
	.text
	sw	$t0, 0($a0)
	swc2	$12, 4($a0)
