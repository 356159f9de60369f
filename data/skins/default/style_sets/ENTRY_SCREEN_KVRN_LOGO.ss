# Style set "ENTRY_SCREEN_KVRN_LOGO" of the default skin.
name
	ENTRY_SCREEN_KVRN_LOGO
fg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	24
font_y_sz
	28
