# Style set "GRID_TITLE_BEIGE_LEFT" of the default skin.
name
	GRID_TITLE_BEIGE_LEFT
fg_colour
	#FF22262B
bg_colour
	#FFF3ECDC
font_name
	DejaVuSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
