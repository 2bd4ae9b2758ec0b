// What the process needs of its system before the command line is read: on POSIX systems, failed
// writes that report an error instead of a signal that ends the program; on Windows, the console the
// program was started from, binary standard streams, and a message box for what a program started
// without a console would have written on standard error.
#pragma once

namespace platform {

void prepare_process();

}  // namespace platform
