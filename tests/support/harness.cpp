/*
 * Runs a program through the shell in a temporary folder and gathers what it left there. A Sandbox
 * owns the folder: input files and variables are set first, then run builds one command line,
 * waits for it and reads the output files into a Run, while shot decodes an image from the same
 * folder. A Run holds its output as text but reads other files from the folder on demand, so these
 * need the Sandbox alive. For korvel and citymap the box is gone on return, unless
 * KORVEL_KEEP_RUNS is set.
 */
#include "harness.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include "read_all.h"

namespace harness {

namespace fs = std::filesystem;

namespace {

std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        // Nothing is special to the shell inside single quotes except the quote itself, so it is
        // closed, escaped and opened again: it's becomes 'it'\''s'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

int Run::find(const std::string& needle, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(transcript.size()); ++i)
        if (transcript[i].find(needle) != std::string::npos) return i;
    return -1;
}

std::string Run::file(const std::string& name) const { return read_all(dir / name); }
// The link itself is looked at, so a link to nothing counts as there.
bool Run::exists(const std::string& name) const { return fs::exists(fs::symlink_status(dir / name)); }

Sandbox::Sandbox() {
    std::string templ = (fs::temp_directory_path() / "korvel-test-XXXXXX").string();
    // mkdtemp fills in the six X in place, which is why it gets the string's own buffer and dir_
    // is set only afterwards.
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = templ;
}

Sandbox::~Sandbox() {
    if (!std::getenv("KORVEL_KEEP_RUNS")) {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
}

void Sandbox::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << bytes;
}

void Sandbox::set_env(const std::string& name, const std::string& value) {
    // The leading space lets run append env_ directly after DISPLAY.
    env_ += " " + quote(name + "=" + value);
}

Run Sandbox::run(const std::string& program, const std::string& script,
                 const std::vector<std::string>& args) const {
    write("test.script", script);
    // The cd comes first, so the script, the transcript and the redirected files all land in the
    // box; a relative program path is looked up from there too.
    std::string cmd = "cd " + quote(dir_.string()) + " && env -u DISPLAY" + env_ + " " + quote(program) +
                      " --script=test.script --transcript=transcript.txt";
    for (const std::string& a : args) cmd += " " + quote(a);
    cmd += " >stdout.txt 2>stderr.txt </dev/null";
    const int status = std::system(cmd.c_str());
    Run r;
    r.dir = dir_;
    // A shell gives 128 plus the signal for a program killed by one, and the same sum is used if
    // the shell itself is killed: signal 11 reads as 139 either way.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = read_all(dir_ / "stdout.txt");
    r.err = read_all(dir_ / "stderr.txt");
    std::istringstream t(read_all(dir_ / "transcript.txt"));
    for (std::string line; std::getline(t, line);) r.transcript.push_back(line);
    return r;
}

Shot Sandbox::shot(const std::string& name) const {
    Shot s;
    const std::string path = (dir_ / name).string();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("no shot " + path);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors in the calls below by jumping back here, where its structures and the
    // file are released before the throw.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        throw std::runtime_error("bad shot " + path);
    }
    png_init_io(png, f);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != 640 || png_get_image_height(png, info) != 480 ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8)
        throw std::runtime_error("shot is not a 640x480 8-bit palette image");
    // The checks above make a row exactly 640 palette indexes, so row y fills the bytes from y *
    // 640 that Shot::at reads.
    for (int y = 0; y < 480; ++y) png_read_row(png, s.px.data() + y * 640, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return s;
}

Run korvel(const std::string& script, const std::vector<std::string>& args) {
    Sandbox box;
    return box.run(KORVEL_BIN, script, args);
}

Run citymap(const std::string& script, const std::vector<std::string>& args) {
    Sandbox box;
    return box.run(CITYMAP_BIN, script, args);
}

void write_sound_files(const Sandbox& box) {
    // A tiny WAV: 8-bit mono PCM at 11025 Hz, 16 samples of silence.
    std::string wav = "RIFF";
    // Low byte first whatever the machine: 11025 is 0x2B11 and gives 11 2B 00 00.
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v & 255), char(v >> 8)}; };
    const std::string data(16, char(128));
    // The RIFF size leaves out its own first 8 bytes: 36 + 16 = 52 in a file of 60.
    wav += le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(11025) + le32(11025) +
           le16(1) + le16(8) + "data" + le32(data.size()) + data;
    std::string voc = "Creative Voice File\x1a";
    voc += le16(26) + le16(0x010A) + le16(0x1129);
    // The block length of 18 counts the rate and codec bytes plus 16 samples; the last zero ends
    // the file.
    voc += std::string{1, char(18), 0, 0} + std::string{char(165), 0} + std::string(16, char(128)) +
           std::string(1, 0);
    for (const char* name : {"silnice.wav", "wenby.wav", "kasel.wav", "ptaci.wav", "ding.wav"})
        box.write(name, wav);
    box.write("uvod.voc", voc);
    for (const char* name : {"trh.snd", "vystrel.snd", "vybuch.snd"})
        box.write(name, std::string(16, char(128)));
}

}  // namespace harness
