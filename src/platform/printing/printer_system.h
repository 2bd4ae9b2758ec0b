// What the printer asks of the system it runs on: opening a target, a command started with a pipe
// into it, the pipe's writes, waits and the command's end. printer.cpp holds what a printout does
// with them, the same everywhere; each system keeps its own in printer_system*.cpp.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform::printer_system {

enum class Opening { existing, append, replace };

// Whether the printer port `device` is there to take a printout now.
bool port_ready(const std::string& device);
// Whether a window run prints to the text page when no PDF can be drawn (otherwise it is not ready).
bool text_page_when_no_pdf();
// Opens a file or a device for writing without ever blocking: a character device only when
// `character_device` (ENODEV otherwise), a pipe or a socket in its place refused (EINVAL). The
// descriptor, or the error number negated.
int open_target(const std::string& path, Opening how, bool character_device);
// 0 when a PDF page can be made at `path` (the current folder's next printout when `automatic`);
// nothing is created.
int check_page_target(const std::string& path, bool automatic);
// 0 when the print queue takes pages; says why not on the terminal otherwise.
int spooler_ready();
// Starts the shell command line `command`, or the print queue, reading a pipe whose writing end is
// put in `fd`; the command and all it starts are stopped together.
int start_command(const std::string& command, pid_t& child, int& fd);
int start_spooler(pid_t& child, int& fd);
// Bytes written (> 0), 0 when the target takes none now, or the error number negated.
int write_some(int fd, std::string_view bytes);
// Without a window to look after: until `fd` (none when negative) may take bytes, at most `ms`.
void pause(int fd, int ms);
bool writable_now(int fd);
// The bytes in the pipe `fd` that the command has not read yet (0 when that cannot be told).
int unread(int fd);
// Whether the command has ended, leaving it to be reaped.
bool ended(pid_t child);
// 1 when the command has ended (`ok` when it succeeded), 0 while it runs, or the error negated.
int reap(pid_t child, bool& ok);
void stop(pid_t child);
int close_target(int fd);
// Whether `path` names something other than a plain file (a device, a link) that takes a page where
// it is, rather than at a temporary name renamed there.
bool special_file(const std::string& path);
// `name` as a full path, for the notice that tells where a printout went.
std::string full_path(const std::string& name);

}  // namespace platform::printer_system
