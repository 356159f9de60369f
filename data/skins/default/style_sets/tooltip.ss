# Style set "tooltip" of the default skin.
name
	tooltip
fg_colour
	#FF22262B
bg_colour
	#FFFFF8DC
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_draw_border
	1
