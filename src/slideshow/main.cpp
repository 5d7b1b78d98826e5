// slideshow: plays the first script of the current directory.
#include "platform/program.h"
#include "slideshow/player.h"
#include "toolkit/graphics_mode.h"

namespace v2k::slideshow {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitBrokenShow = 1;

int ShowSlides(ScreenContext& screen, const Arguments& /*unused*/) {
    // The path "." makes the script and its data files relative to the directory that the program
    // runs in.
    const auto script = FindScript(".");
    if (!script) {
        ReportLine("Файл данных не найден!");
        // A directory without a script ends with code 0, as Esc does; ShowSlides gives 1 just for
        // a failed show.
        return kExitDone;
    }
    const auto failure = PlayScript(screen, *script);
    // Comes before ReportLine, since the last frame may have been a picture.
    LeaveGraphicsMode(screen);
    if (!failure) return kExitDone;
    ReportLine(failure->message);
    return kExitBrokenShow;
}

}  // namespace
}  // namespace v2k::slideshow

int main(int argc, char** argv) { return v2k::RunMain(argc, argv, v2k::slideshow::ShowSlides); }
