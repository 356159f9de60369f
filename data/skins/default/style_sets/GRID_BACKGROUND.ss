# Style set "GRID_BACKGROUND" of the default skin.
name
	GRID_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_draw_border
	1
