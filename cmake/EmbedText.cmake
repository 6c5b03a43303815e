# cmake -DIN=file -DOUT=file.cpp -DNAME=function -P EmbedText.cmake: writes a source file
# whose function gives the file's bytes, compiled into the program as its pictures are,
# or nothing when there is no such file, so that a build without it still runs and says so.
if(EXISTS ${IN})
  file(READ ${IN} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(REGEX REPLACE "(([^,]*,){24})" "\\1\n    " bytes "${bytes}")
  set(body "static constexpr char kText[] = {\n    ${bytes}};\n  return std::string_view(kText, sizeof kText);")
else()
  set(body "return std::nullopt;")
endif()
file(WRITE ${OUT}.new "// Made by cmake/EmbedText.cmake from ${IN}.
#include <optional>
#include <string_view>

namespace loa {

std::optional<std::string_view> ${NAME}() {
  ${body}
}

}  // namespace loa
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
