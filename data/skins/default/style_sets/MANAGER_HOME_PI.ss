# Style set "MANAGER_HOME_PI" of the default skin.
name
	MANAGER_HOME_PI
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_left_justify_text
	1
