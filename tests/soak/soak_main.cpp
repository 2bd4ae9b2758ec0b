// The random-play soak: runs the game headless on the scripts of a range of seeds, several at a time,
// checks each run, and prints every failing seed with the command that replays it.
//   korvel_soak --first=N --count=N [--jobs=N] [--timeout=SECONDS] [--bin=PATH]
//   korvel_soak --seeds=A,B,C        the seeds listed (the ones that once found a fault)
//   korvel_soak --seed=N --keep      one seed; its folder is kept and named
//   korvel_soak --against=PATH ...   runs each seed also with the program at PATH and reports every
//                                    seed whose exit code, output, transcript or files differ
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "process.h"
#include "read_all.h"
#include "soak_case.h"
#include "soak_check.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
    std::vector<std::uint64_t> seeds;  // when given, instead of the range
    std::uint64_t first = 1, count = 100;
    int jobs = 1;
    int timeout_s = 60;
    bool keep = false;
    std::string bin = KORVEL_BIN;
    std::string against;  // a second program to compare each run with
};

bool option(const std::string& arg, const char* name, std::string& value) {
    const std::string prefix = std::string("--") + name + "=";
    if (arg.rfind(prefix, 0) != 0) return false;
    value = arg.substr(prefix.size());
    return true;
}

void plant(const harness::Sandbox& box, const soak::Planted& p) {
    const fs::path at = box.dir() / p.name;
    switch (p.kind) {
    case soak::Planted::Kind::file: box.write(p.name, p.bytes); break;
    case soak::Planted::Kind::directory: fs::create_directory(at); break;
    case soak::Planted::Kind::pipe: mkfifo(at.c_str(), 0644); break;
    case soak::Planted::Kind::link: fs::create_symlink(p.bytes, at); break;
    }
}

struct Outcome {
    std::string fault;
    int code = -1;
    fs::path dir;
};

// Plants the case's files in the box and runs the program there on its script.
harness::Ending run_case(const Settings& s, const soak::SoakCase& c, const harness::Sandbox& box,
                         const std::string& bin, harness::ChildLaunch& launch) {
    for (const soak::Planted& p : c.planted) plant(box, p);
    box.write("test.script", c.script);
    launch.argv = {bin, "--script=test.script", "--transcript=transcript.txt"};
    launch.argv.insert(launch.argv.end(), c.args.begin(), c.args.end());
    launch.dir = box.dir();
    launch.out_file = "stdout.txt";
    // A sanitizer's own exit code must not pass for one of the game's.
    launch.env = {"ASAN_OPTIONS=exitcode=86:detect_leaks=1", "UBSAN_OPTIONS=print_stacktrace=1:exitcode=86"};
    return harness::run_child(launch, s.timeout_s * 1000);
}

// The run's own folder named as "<dir>", so that two runs in two folders compare alike.
std::string unplaced(std::string text, const fs::path& dir) {
    const std::string at = dir.string();
    for (std::size_t i = 0; (i = text.find(at, i)) != std::string::npos; i += 5)
        text.replace(i, at.size(), "<dir>");
    return text;
}

// Everything a run leaves in its folder that is not a pipe, by name (a directory as a name alone).
std::map<std::string, std::string> folder_contents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        if (entry.is_symlink()) files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) files[name] = unplaced(harness::read_all(entry.path()), dir);
        else if (entry.is_directory()) files[name] = "<dir>";
    }
    return files;
}

// The first difference between two runs of one case, or nothing.
std::string compare_runs(const harness::Ending& a, const fs::path& a_dir, const harness::Ending& b,
                         const fs::path& b_dir) {
    if (a.exited != b.exited || a.code != b.code || a.signal != b.signal)
        return "exit " + std::to_string(a.code) + " against " + std::to_string(b.code);
    if (unplaced(a.err, a_dir) != unplaced(b.err, b_dir)) return "standard error differs";
    const auto fa = folder_contents(a_dir), fb = folder_contents(b_dir);
    for (const auto& [name, bytes] : fa) {
        const auto other = fb.find(name);
        if (other == fb.end()) return name + " left by one run only";
        if (other->second != bytes) return name + " differs";
    }
    for (const auto& [name, bytes] : fb)
        if (!fa.count(name)) return name + " left by one run only";
    return {};
}

Outcome run_seed(const Settings& s, std::uint64_t seed) {
    const soak::SoakCase c = soak::make_case(seed);
    harness::Sandbox box;
    harness::ChildLaunch launch;
    const harness::Ending e = run_case(s, c, box, s.bin, launch);
    if (!s.against.empty()) {
        harness::Sandbox other_box;
        harness::ChildLaunch other_launch;
        const harness::Ending other = run_case(s, c, other_box, s.against, other_launch);
        return Outcome{compare_runs(e, box.dir(), other, other_box.dir()), e.exited ? e.code : -1, box.dir()};
    }
    Outcome out{soak::check_run(c, e, box.dir()), e.exited ? e.code : -1, box.dir()};
    if (!out.fault.empty() && !e.err.empty()) out.fault += "\n  stderr: " + e.err.substr(0, 600);
    if (s.keep) {
        const fs::path kept = fs::temp_directory_path() / ("korvel-soak-" + std::to_string(seed));
        fs::remove_all(kept);
        fs::create_directories(kept);
        for (const auto& entry : fs::directory_iterator(box.dir()))
            if (!entry.is_fifo())
                fs::copy(entry.path(), kept / entry.path().filename(),
                         fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        std::ofstream(kept / "stderr.txt", std::ios::binary) << e.err;
        std::string command = "cd " + kept.string() + " && " + s.bin;
        for (std::size_t i = 1; i < launch.argv.size(); ++i) command += " '" + launch.argv[i] + "'";
        std::printf("seed %llu kept in %s\n  rerun on the files as the run left them: %s\n",
                    static_cast<unsigned long long>(seed), kept.c_str(), command.c_str());
        out.dir = kept;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string v;
        if (option(arg, "first", v)) s.first = std::stoull(v);
        else if (option(arg, "count", v)) s.count = std::stoull(v);
        else if (option(arg, "seed", v)) s.first = std::stoull(v), s.count = 1;
        else if (option(arg, "seeds", v))
            for (std::size_t at = 0; at < v.size();) {
                std::size_t used = 0;
                s.seeds.push_back(std::stoull(v.substr(at), &used));
                at += used + 1;
            }
        else if (option(arg, "jobs", v)) s.jobs = std::max(1, std::stoi(v));
        else if (option(arg, "timeout", v)) s.timeout_s = std::stoi(v);
        else if (option(arg, "bin", v)) s.bin = v;
        else if (option(arg, "against", v)) s.against = v;
        else if (arg == "--keep") s.keep = true;
        else {
            std::fprintf(stderr,
                         "usage: korvel_soak [--first=N --count=N | --seed=N] [--jobs=N] [--timeout=S] "
                         "[--bin=PATH] [--against=PATH] [--keep]\n");
            return 2;
        }
    }
    if (!s.seeds.empty()) s.count = s.seeds.size();
    const auto started = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> next{0};
    std::mutex mutex;
    std::map<int, int> exits;
    int failed = 0;
    auto worker = [&] {
        for (std::uint64_t k; (k = next++) < s.count;) {
            const std::uint64_t seed = s.seeds.empty() ? s.first + k : s.seeds[k];
            const Outcome o = run_seed(s, seed);
            const std::lock_guard<std::mutex> lock(mutex);
            ++exits[o.code];
            if (o.fault.empty()) continue;
            ++failed;
            if (s.against.empty())
                std::printf("seed %llu FAILED: %s\n  replay: tools/soak.sh --seed %llu\n",
                            static_cast<unsigned long long>(seed), o.fault.c_str(),
                            static_cast<unsigned long long>(seed));
            else
                std::printf("seed %llu FAILED: %s\n  again: tools/compare_runs.sh %s 1 %llu\n",
                            static_cast<unsigned long long>(seed), o.fault.c_str(), s.against.c_str(),
                            static_cast<unsigned long long>(seed));
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < s.jobs; ++j) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!s.seeds.empty()) std::printf("soak: the listed seeds, ");
    else
        std::printf("soak: seeds %llu..%llu, ", static_cast<unsigned long long>(s.first),
                    static_cast<unsigned long long>(s.first + s.count - 1));
    std::printf("%llu runs in %.1f s, %d failed; exit codes:", static_cast<unsigned long long>(s.count),
                seconds, failed);
    for (const auto& [code, n] : exits) std::printf(" %d×%d", code, n);
    std::printf("\n");
    return failed ? 1 : 0;
}
