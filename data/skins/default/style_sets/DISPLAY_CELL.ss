# Style set "DISPLAY_CELL" of the default skin.
name
	DISPLAY_CELL
fg_colour
	#FFF2C94C
bg_colour
	#FF000000
font_name
	LiberationSans-Bold
font_x_sz
	14
font_y_sz
	16
ssf_draw_border
	1
