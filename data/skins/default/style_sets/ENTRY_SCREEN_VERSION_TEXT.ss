# Style set "ENTRY_SCREEN_VERSION_TEXT" of the default skin.
name
	ENTRY_SCREEN_VERSION_TEXT
fg_colour
	#FFDCE8F2
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
