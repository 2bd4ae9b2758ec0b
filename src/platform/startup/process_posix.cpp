#include <csignal>

#include "platform/startup/process.h"

namespace platform {

void prepare_process() {
    // A file size limit then fails the write with EFBIG, which the fatal I/O error report names; a
    // reader that went away (a print command that ended early) fails the write with EPIPE.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace platform
