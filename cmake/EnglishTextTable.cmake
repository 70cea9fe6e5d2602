# Writes the English texts of a Qt .ts file as a C++ table, for the parts of the program that
# do not use Qt: cmake -DTS_FILE=<file.ts> -DOUTPUT=<file.cpp> -P EnglishTextTable.cmake
# A message without a finished translation is left out, so that its source text is shown.
cmake_minimum_required(VERSION 3.25)

# The text of an XML element's content as a C++ string literal.
function(cpp_literal xml result)
    string(REPLACE "&lt;" "<" text "${xml}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${result} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The content of the first <tag>...</tag> in `xml` from `from` on; `end` gets the index just
# past it, or -1 where there is none.
function(element_text xml tag from result end)
    string(SUBSTRING "${xml}" ${from} -1 rest)
    string(FIND "${rest}" "<${tag}" open)
    string(FIND "${rest}" "</${tag}>" close)
    if(open EQUAL -1 OR close EQUAL -1)
        set(${end} -1 PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${rest}" ${open} -1 opened)
    string(FIND "${opened}" ">" tag_end)
    math(EXPR content_start "${open} + ${tag_end} + 1")
    math(EXPR length "${close} - ${content_start}")
    string(SUBSTRING "${rest}" ${content_start} ${length} content)
    string(SUBSTRING "${rest}" ${open} ${tag_end} opening)
    set(${result} "${content}" PARENT_SCOPE)
    set(${result}_opening "${opening}" PARENT_SCOPE)
    string(LENGTH "</${tag}>" close_length)
    math(EXPR after "${from} + ${close} + ${close_length}")
    set(${end} ${after} PARENT_SCOPE)
endfunction()

file(READ "${TS_FILE}" ts)
set(rows "")
set(at 0)
while(TRUE)
    element_text("${ts}" context ${at} context next)
    if(next EQUAL -1)
        break()
    endif()
    set(at ${next})
    element_text("${context}" name 0 name name_end)
    cpp_literal("${name}" name_literal)
    set(message_at ${name_end})
    while(TRUE)
        element_text("${context}" message ${message_at} message message_end)
        if(message_end EQUAL -1)
            break()
        endif()
        set(message_at ${message_end})
        element_text("${message}" source 0 source source_end)
        element_text("${message}" translation 0 translation translation_end)
        if(translation_opening MATCHES "type=" OR translation STREQUAL "")
            continue()
        endif()
        cpp_literal("${source}" source_literal)
        cpp_literal("${translation}" translation_literal)
        string(APPEND rows "    {${name_literal}, ${source_literal}, ${translation_literal}},\n")
    endwhile()
endwhile()

file(WRITE "${OUTPUT}" "// Made from the translation file when the program is built.
#include \"text/EnglishText.h\"

namespace tembrix::text {

std::span<const EnglishText> englishTexts() {
    static const EnglishText texts[] = {
${rows}    };
    return texts;
}

}  // namespace tembrix::text
")
