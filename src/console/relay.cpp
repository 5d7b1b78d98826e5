/*
 * Passes input to the programs, then, when the socket has news or the view is closed, collects
 * what was printed and shows the latest picture. A print job is finished only if the program is
 * found asleep both before and after its output is drained. The frame last shown is kept between
 * turns, since its pointer and notice decide how later input is treated.
 */
#include "console/relay.h"

#include <utility>

namespace v2k::console {

void Relay::Run() {
    while (true) {
        const Events events = view_.Wait(port_.Socket());
        for (const Input& input : events.inputs) Forward(input);
        if (events.closed) port_.EndRun();
        if (!events.socketReadable && !events.closed) continue;
        // Even when this reports the end, the last bytes have already reached the spooler.
        if (!Receive()) return;
        // The last bytes of a job may have arrived between that look and the program's sleep.
        const bool printing = spooler_.HasJob() && port_.ProgramSleeps();
        if (printing && !Receive()) return;
        ShowPicture();
        if (printing && port_.ProgramSleeps()) FinishPrinting();
    }
}

void Relay::Forward(const Input& input) {
    // Only buttons that were up count: with 1 held, a report of 3 leaves 2, and a report of 1
    // leaves 0.
    const bool pressed = input.key || (input.mouse.buttons & ~buttons_) != 0;
    if (input.key) {
        port_.SendKey(*input.key);
    } else if (buttons_ != 0 || input.mouse.buttons != 0 || frame_.pointer) {
        buttons_ = input.mouse.buttons;
        port_.SendMouse(input.mouse);
    }
    if (pressed && !frame_.notice.empty()) SetNotice({});
}

bool Relay::Receive() {
    Bytes printed;
    const bool alive = port_.Receive(printed);
    spooler_.Print(printed);
    return alive;
}

void Relay::ShowPicture() {
    const bool settled = port_.ProgramSleeps();
    Frame next = CaptureFrame(port_.State());
    // A program hides its pointer while it draws; that must not flicker, or lose a movement.
    if (!next.pointer && next.mode == frame_.mode && !(settled && port_.ProgramSleeps())) {
        next.pointer = frame_.pointer;
        next.pointerMoves = frame_.pointerMoves;
    }
    // The captured picture knows nothing of the notice, which would otherwise vanish at the next
    // redraw.
    next.notice = std::move(frame_.notice);
    frame_ = std::move(next);
    view_.Show(frame_);
    const std::uint32_t bells = port_.State().bells;
    if (std::exchange(bells_, bells) != bells) view_.Beep();
}

void Relay::FinishPrinting() { SetNotice(FromUtf8(spooler_.FinishJob())); }

void Relay::SetNotice(TextView text) {
    frame_.notice = NoticeLines(text);
    view_.Show(frame_);
}

}  // namespace v2k::console
