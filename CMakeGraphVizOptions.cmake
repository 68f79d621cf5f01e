# What `cmake --graphviz` draws (scripts/dependency_graph.sh): the project's own libraries and
# programs, without tests, benchmarks and outside libraries.
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS ".*_tests$" ".*_bench$" ".*_fuzz$" "fuzz_.*" "nagiro_fuzz_core"
    "nagiro_gui_tests_.*")
