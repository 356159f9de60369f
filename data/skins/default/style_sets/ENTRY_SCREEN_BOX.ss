# Style set "ENTRY_SCREEN_BOX" of the default skin.
name
	ENTRY_SCREEN_BOX
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
image_filename
	entry_box
