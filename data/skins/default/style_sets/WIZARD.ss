# Style set "WIZARD" of the default skin.
name
	WIZARD
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
ssf_left_justify_text
	1
