// Build tool: convert_info SOURCE TARGET turns an information text from UTF-8 into code page 866
// with CR LF. It fails on a text that the information window could not show as it is written.
#include <algorithm>
#include <iostream>
#include <limits>

#include "platform/files.h"
#include "synthesis/info_layout.h"

namespace v2k::synthesis {
namespace {

int Fail(const Path& file, int line, std::string_view why) {
    std::cerr << file.string() << ':' << line << ": " << why << '\n';
    return 1;
}

/// Takes the next line, which ends in LF or CR LF, from the front of a UTF-8 text.
std::string_view NextLine(std::string_view& utf8) {
    std::string_view line = utf8.substr(0, utf8.find('\n'));
    utf8.remove_prefix(std::min(line.size() + 1, utf8.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

int Convert(const Path& source, const Path& target) {
    const auto utf8 = ReadFile(source, std::numeric_limits<std::size_t>::max());
    if (!utf8) return Fail(source, 0, utf8.Error().message());
    Text converted;
    int count = 0;
    for (std::string_view rest = Utf8Of(*utf8); !rest.empty();) {
        const std::string_view line = NextLine(rest);
        ++count;
        const auto text = FromUtf8Exactly(line);
        if (!text) return Fail(source, count, "a character that code page 866 lacks");
        if (std::ssize(*text) > kInfoLineWidth) return Fail(source, count, "too wide a line");
        converted += *text + kNewLine;
    }
    if (count != kInfoPages * kInfoPageLines) return Fail(source, count, "not four full pages");
    const auto error = WriteFile(target, BytesOf(converted), Durability::Scratch);
    return error ? Fail(target, 0, error.message()) : 0;
}

}  // namespace
}  // namespace v2k::synthesis

int main(int argc, char** argv) {
    if (argc == 3) return v2k::synthesis::Convert(argv[1], argv[2]);
    std::cerr << "usage: convert_info SOURCE TARGET\n";
    return 2;
}
