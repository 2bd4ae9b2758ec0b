// What files.cpp asks of the system it runs on: descriptors read, written, synced and closed, a file
// made exclusively, a name's folder. The rest of files.h is built on these the same everywhere; each
// system keeps its own in file_system*.cpp (with what files.h asks that is the system's alone).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::file_system {

int last_error();  // errno, or EIO where a call failed without one
// The folder part of a name with its separator ("" for the current folder).
std::string directory_part(const std::string& name);
// Bytes read (0 at the end), or the error number negated.
int read_some(int fd, char* buffer, std::size_t size);
// Bytes written (> 0), or the error number negated.
int write_some(int fd, std::string_view bytes);
int close_descriptor(int fd);  // 0 or the error number
int sync_descriptor(int fd);   // the file's bytes on the disk
// The size of the open file, and whether it is a plain file (one that can be cut back).
int size_of(int fd, std::int64_t& size, bool& plain);
int cut_back(int fd, std::int64_t size);
// A new file opened for writing only when no file has its name; the descriptor or the error negated.
int create_exclusively(const std::string& name);
std::uint64_t random_bits(int attempt);
// The finished file `name` on the disk before it is renamed into place.
int sync_file(const std::string& name);

}  // namespace platform::file_system
