# Style set "MANAGER_HOME_CLIPBOARD" of the default skin.
name
	MANAGER_HOME_CLIPBOARD
fg_colour
	#FF22262B
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
