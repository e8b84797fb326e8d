# The sanitizer options of every run of the sanitizer build, sourced by
# scripts/test.sh and scripts/random_input.sh: bw_sanitizer_options exports
# them into the calling shell.
#
# The sanitizers stop a process at its first report (UBSan through
# -fno-sanitize-recover); leaks are checked at every exit. Leaks that belong
# to uninstrumented third-party libraries are listed in tests/lsan.supp.
bw_sanitizer_options() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
}
