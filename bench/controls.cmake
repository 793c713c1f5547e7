# Controls on a real X server: a million values given to a progress bar, until the last is on the screen.
zyk_bench(progress SOURCES progress.cpp LIBS zyk::controls)
