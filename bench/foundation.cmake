zyk_bench(compress SOURCES bench_compress.cpp LIBS zyk::foundation)
