# The window layer on a real X server: start-up to the first painted window, and idling.
zyk_bench(window SOURCES window.cpp LIBS zyk::display zyk::gdi)
