#include "platform/machine/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/kamenicky.h"
#include "platform/language.h"
#include "platform/machine/screen_image.h"
#include "platform/paths.h"
#include "platform/shown_path.h"

namespace platform {

namespace {

constexpr int kNoticeMs = 2000;  // how long the window title names the file

bool exists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }

}  // namespace

std::string screenshot_name(const WallClock& now, bool (*taken)(const std::string&)) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "korvel-%04d%02d%02d-%02u%02u%02u", now.date.year % 10000,
                  now.date.month % 100, now.date.day % 100, now.time.hour % 100, now.time.minute % 100,
                  now.time.second % 100);
    std::string name = std::string(stamp) + ".png";
    for (int n = 2; taken(name); ++n) name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    return name;
}

std::string save_screenshot(Machine& m, const WallClock& now) {
    // Made at a temporary name and then given its own, never another file's: no shot is ever seen half
    // written (a crash leaves a temporary that the next game's start removes), and two shots in one
    // second never share a file.
    ScreenImage image;
    compose_screen(m, image);
    std::string name = screenshot_name(now, exists), temp;
    OutputFile claim;
    int error = claim.create_temporary_beside(name, temp);
    claim.close();
    if (!error && !write_png(temp, image)) error = errno ? errno : EIO;
    if (error && !temp.empty()) (void)remove_file(temp);
    for (int tries = 0; !error && tries < 1000; ++tries) {
        name = screenshot_name(now, exists);
        if ((error = put_in_place(temp, name, false)) != EEXIST) break;
    }
    if (error) {
        if (error == EEXIST) (void)remove_file(temp);
        std::fprintf(stderr, "cannot save the screenshot %s: %s\n", name.c_str(), std::strerror(error));
        return {};
    }
    const std::string where = absolute_path(name);
    std::printf("Screenshot saved: %s\n", where.c_str());
    std::fflush(stdout);
    m.transcript().shot(name);
    m.transcript().flush();  // taken while the program waits: a reader sees it now
    m.backend().notice("screenshot saved: " + shown_path(name), kNoticeMs);
    using namespace literals;
    m.speech_note(tr("Snímek obrazovky uložen."_k));
    m.speech_now();  // the key is taken while the program waits: said now, not with the next screen
    return name;
}

}  // namespace platform
