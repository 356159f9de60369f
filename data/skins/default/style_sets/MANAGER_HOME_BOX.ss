# Style set "MANAGER_HOME_BOX" of the default skin.
name
	MANAGER_HOME_BOX
fg_colour
	#FF22262B
bg_colour
	#FFDCE8F2
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
