# Style set "DIALOG_MESSAGE" of the default skin: the text of a message box,
# wrapped, from the top left.
name
	DIALOG_MESSAGE
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	17
ssf_left_justify_text
	1
ssf_top_align_text
	1
ssf_wrap_text
	1
border_left_gap
	2
border_right_gap
	2
border_top_gap
	2
border_bottom_gap
	2
