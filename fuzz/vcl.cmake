zyk_fuzz_target(picture SOURCES picture.cpp LIBS zyk::vcl)
zyk_fuzz_target(edit_text SOURCES edit_text.cpp LIBS zyk::vcl)
zyk_fuzz_target(image_list SOURCES image_list.cpp LIBS zyk::vcl)
