// Files of the current directory, with every operation's result given back at once as the system's
// error number (0 on success), so the game can stop with the fatal I/O error report where it must.
// Names are UTF-8.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Opens a regular file (or, when `character_device`, a character device too) without ever blocking: a
// directory gives EISDIR, a pipe, a socket or a device EINVAL. The descriptor (blocking again), or the
// error number negated.
int open_plain_file(const std::string& name, int flags, mode_t mode = 0, bool character_device = false);

// A stream the program writes on its own (the transcript, a recording, a shot, a WAV): a file, created
// or emptied, a device or a pipe with a reader. Opening never blocks (a pipe without its reader is
// refused with EINVAL); a directory is refused with EISDIR. Null with errno set when refused.
std::FILE* open_stream_for_writing(const std::string& name);

class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int open(const std::string& name);
    // Reads one byte into ch; at the end of the file returns 0 and sets at_end().
    int read_byte(char& ch);
    bool at_end();  // true when no byte is left (looks ahead; an error counts as the end, see error())
    int error() const { return error_; }  // the error a look-ahead met, 0 if none
    int close();
    bool is_open() const { return fd_ >= 0; }

private:
    int fill();
    int fd_ = -1;
    char buffer_[4096];
    std::size_t pos_ = 0, len_ = 0;
    bool end_ = false;
    int error_ = 0;
};

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int create(const std::string& name);       // empty, truncating an earlier file
    int open_append(const std::string& name);  // the file must exist
    // A new file beside `name` (same directory) under a name no file has, opened exclusively, so that
    // no other file is ever written; its name is put in `temp`.
    int create_temporary_beside(const std::string& name, std::string& temp);
    int write(std::string_view bytes);
    // Writes all of `bytes` or, when that fails (a full disk, a file size limit), cuts the file back to
    // where it ended before, so a reader never meets a part of them.
    int write_whole(std::string_view bytes);
    int sync();  // the file's bytes on the disk
    int close();

private:
    int fd_ = -1;
};

int remove_file(const std::string& name);
int rename_file(const std::string& from, const std::string& to);
// Gives the file `from` the name `to` only when no file has it (EEXIST otherwise): a finished file put
// where it is looked for in one step, never over another.
int rename_to_new_name(const std::string& from, const std::string& to);
// A finished file written at a temporary name beside `name` put in its place: on the disk, then
// renamed over `name` (replace) or to it only when no file has it, and the folder's entry on the disk.
// The temporary is removed when that fails, but for a name already taken (EEXIST), where the caller
// may try another.
int put_in_place(const std::string& temp, const std::string& name, bool replace);
// Puts the entries of the directory that holds `name` on the disk (after a rename into it).
int sync_directory_of(const std::string& name);
// The one entry of the directory of `name` whose name equals it when letter case is ignored (ASCII and
// the accented Latin letters); empty when there is none or more than one.
std::string only_match_ignoring_case(const std::string& name);

}  // namespace platform
