# What the data set information label pays for its record count on data sets of 100 and 100,000 records.
zyk_bench(db_info SOURCES data/info_labels.cpp LIBS zyk::data)
target_include_directories(bench_db_info PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
