#include "platform/script/line_pacing.h"

namespace platform {

void LinePacing::run(Machine& m, const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    switch (cmd.kind) {
    case K::key:
    case K::type:
        for (std::size_t i = 0; i < cmd.codes.size(); ++i) {
            const auto code = static_cast<std::uint8_t>(cmd.codes[i]);
            const bool extended = code == 0 && i + 1 < cmd.codes.size();
            m.take(InputEvent::key_of(code, extended ? static_cast<std::uint8_t>(cmd.codes[++i]) : 0));
        }
        break;
    case K::mouse:
    case K::press:
    case K::release:
    case K::click:
        if (!m.mouse().started) break;  // no driver yet: the line has no effect
        if (cmd.kind == K::mouse || cmd.kind == K::click) m.take(InputEvent::pointer_at(cmd.x, cmd.y));
        if (cmd.kind == K::press || cmd.kind == K::click) m.take(InputEvent::button_of(0, true));
        if (cmd.kind == K::release || cmd.kind == K::click) m.take(InputEvent::button_of(0, false));
        need_poll_ = true;
        break;
    case K::close: m.exit(0); break;
    case K::wait:
    case K::shot: break;  // the driver's own
    }
}

bool LinePacing::end(Machine& m, Look kind) {
    if (kind != Look::mouse_poll || !m.mouse().started) return false;
    const bool waited = need_poll_;
    need_poll_ = false;
    return waited;
}

}  // namespace platform
