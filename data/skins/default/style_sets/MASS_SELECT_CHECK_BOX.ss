# Style set "MASS_SELECT_CHECK_BOX" of the default skin.
name
	MASS_SELECT_CHECK_BOX
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_icon_left
	1
ssf_left_justify_text
	1
image_filename
	check_box
