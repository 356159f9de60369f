# Style set "default" of the default skin.
name
	default
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
