# Style set "HTML_INPUT" of the default skin.
name
	HTML_INPUT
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
