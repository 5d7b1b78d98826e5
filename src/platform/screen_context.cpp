#include "platform/screen_context.h"

namespace v2k {

ScreenContext& TheScreen() {
    static ScreenContext screen;
    return screen;
}

}  // namespace v2k
