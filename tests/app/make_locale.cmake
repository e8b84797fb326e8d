# Makes the locale of SOURCE (a locale definition) at OUT, a folder named as
# the locale. localedef says, and ends with 1, that the categories the file
# leaves out are not defined; what counts is that the numbers were made.
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND localedef -c -i ${SOURCE} -f UTF-8 ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT EXISTS ${OUT}/LC_NUMERIC)
    message(FATAL_ERROR "localedef made no locale at ${OUT} (exit ${result}): ${output}\n"
                        "It needs the UTF-8 character map of the locales package (scripts/setup.sh installs it).")
endif()
