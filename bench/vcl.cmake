# A program of the class library on a real X server: start-up to the first painted form of twenty controls, its
# peak memory, and idling.
zyk_bench(startup SOURCES startup.cpp LIBS zyk::vcl)
