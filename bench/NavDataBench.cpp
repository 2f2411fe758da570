// Start-up loads the navigation data before the menu shows; this measures that load against a
// plain read of the same files, at the tables' full capacity.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "navdata/NavDataLoader.h"
#include "program/Program.h"

namespace {

namespace fs = std::filesystem;
using namespace velkaro;

// Cuts as well as pads: the result has exactly the given width, so the column after it is fixed.
// "ABC VORTAC" at width 24 gets 14 blanks, and the next field begins in column 25.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Right-aligned with six decimals. The width is only a minimum, so a longer number would shift the
// columns after it; the ranges used here just fit, as -89.900000 takes 10 characters and
// -179.900000 takes 11.
std::string decimal(double value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.6f", width, value);
    return text;
}

// The three files as the add-on writes them, in a folder of their own.
class NavDataFiles {
  public:
    // Writes the files first, then builds a platform and a program that see them. The random
    // folder name keeps runs apart.
    NavDataFiles() {
        root_ =
            fs::temp_directory_path() / ("velkaro-bench-" + std::to_string(std::random_device{}()));
        const fs::path navdata = root_ / "FS2000" / "FMCWP" / "navdata";
        fs::create_directories(navdata);
        // The fixed seed repeats the same number sequence in each run, so that timings compare
        // like with like.
        std::mt19937 random(2000);
        std::uniform_real_distribution<double> lat(-89.9, 89.9);
        std::uniform_real_distribution<double> lon(-179.9, 179.9);
        // The standard does not allow char as the type of this distribution, hence int and the
        // cast in ident.
        std::uniform_int_distribution<int> letter('A', 'Z');
        std::uniform_int_distribution<int> elevation(-100, 14000);
        auto ident = [&](int length) {
            std::string id;
            for (int i = 0; i < length; ++i) {
                id += static_cast<char>(letter(random));
            }
            return id;
        };
        // Columns: name 1-24, identifier 25-29, latitude 30-39, longitude 40-50. The identifier is
        // drawn once because it appears twice.
        write(navdata / "wpNavFIX.txt", ";fixes", FixCapacity, [&] {
            const std::string id = ident(5);
            return padded(id + " INTERSECTION", 24) + id + decimal(lat(random), 10) +
                   decimal(lon(random), 11);
        });
        // The three-letter identifier is padded to columns 25-29; the type follows in 30-33,
        // latitude in 34-43, longitude in 44-54, then the frequency.
        write(navdata / "wpNavAID.txt", ";navaids", NavaidCapacity, [&] {
            const std::string id = ident(3);
            return padded(id + " VORTAC", 24) + padded(id, 5) + "VOR " + decimal(lat(random), 10) +
                   decimal(lon(random), 11) + " 116.80 H";
        });
        // Airport in columns 25-28 and runway in 29-31 together form the identifier; latitude is
        // in 40-49, longitude in 50-60 and elevation in 71-75.
        write(navdata / "wpNavAPT.txt", ";runways", AirportCapacity, [&] {
            return padded("AIRPORT RUNWAY END", 24) + ident(4) + "16L" + std::string(8, ' ') +
                   decimal(lat(random), 10) + decimal(lon(random), 11) + std::string(10, ' ') +
                   padded(std::to_string(elevation(random)), 5);
        });

        // Drive C leads to the temporary folder, so C:\FS2000 is the FS2000 folder made above.
        platform::DriveMap drives;
        drives.map('C', root_);
        platform_ = std::make_unique<platform::Platform>(
            platform::FileSystem(drives), std::make_unique<platform::MemoryRegistry>(),
            std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\");
        program_ = std::make_unique<Program>(*platform_, presenter_);
        // Set by hand, since the program is never started here and the load needs to know where
        // the files are.
        program_->vars().FS2000Path = "C:\\FS2000";
    }
    ~NavDataFiles() {
        // The program goes first, while its platform and its files still exist. Removal then
        // reports through an error code, since an exception leaving a destructor would end the
        // process.
        program_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    NavDataFiles(const NavDataFiles&) = delete;
    NavDataFiles& operator=(const NavDataFiles&) = delete;

    Program& program() { return *program_; }
    std::uintmax_t bytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(root_ / "FS2000" / "FMCWP" / "navdata")) {
            total += entry.file_size();
        }
        return total;
    }

  private:
    // Writes one comment line and then count data lines, calling line() afresh for each. Binary
    // mode keeps the line ends as written on any system.
    template <class Line>
    static void write(const fs::path& file, const char* comment, std::size_t count, Line line) {
        std::ofstream out(file, std::ios::binary);
        out << comment << "\r\n";
        for (std::size_t i = 0; i < count; ++i) {
            out << line() << "\r\n";
        }
    }

    // Members are destroyed in reverse order, so program_ must stay below the presenter and
    // platform it was built from.
    fs::path root_;
    toolkit::DefaultPresenter presenter_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<Program> program_;
};

// Built on first use and shared by the benchmarks, so the files are generated once and removed at
// exit.
NavDataFiles& files() {
    static NavDataFiles instance;
    return instance;
}

// The least a loader must do: open each file through the platform and walk its lines.
std::size_t readAllLines(Program& program) {
    std::size_t lines = 0;
    for (const char* name : {"wpNavFIX.txt", "wpNavAID.txt", "wpNavAPT.txt"}) {
        auto in = program.platform().files().openForInput("C:\\FS2000\\FMCWP\\navdata\\" +
                                                          std::string(name));
        while (!in.Eof()) {
            benchmark::DoNotOptimize(in.nextLine());
            ++lines;
        }
        in.Close();
    }
    return lines;
}

// files() is called before the timed loop, so that generating the data is not measured.
void BM_PlainRead(benchmark::State& state) {
    Program& program = files().program();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAllLines(program));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().bytes()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

double plainReadMs() {
    Program& program = files().program();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(readAllLines(program));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Calls files() inside the measured span, so the data must already exist; BM_LoadNavData sees to
// that by asking for the program first.
double loadMs() {
    const auto start = std::chrono::steady_clock::now();
    LoadNavData(files().program());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_LoadNavData(benchmark::State& state) {
    Program& program = files().program();
    for (auto _ : state) {
        LoadNavData(program);
        benchmark::DoNotOptimize(program.vars().LastFixIndex);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().bytes()));

    // The two side by side in the same run, best of several rounds, so that the ratio does not
    // hang on which benchmark ran first; and what the loaded tables take in memory.
    double plain = 1e300;
    // Larger than any real timing, so the first round replaces it. The minimum is kept because
    // disturbances only add time.
    double load = 1e300;
    for (int round = 0; round < 15; ++round) {
        plain = std::min(plain, plainReadMs());
        load = std::min(load, loadMs());
    }
    const auto& vars = program.vars();
    // Capacity rather than size, so that reserved but unused room counts too. Memory a record
    // might hold outside itself is not included.
    const double tableBytes = static_cast<double>(vars.Fixes.capacity() * sizeof(FixRecord) +
                                                  vars.Navaids.capacity() * sizeof(NavaidRecord) +
                                                  vars.Airports.capacity() * sizeof(AirportRecord));
    state.counters["plain_ms"] = plain;
    state.counters["load_ms"] = load;
    state.counters["ratio"] = load / plain;
    state.counters["tables_MB"] = tableBytes / (1024.0 * 1024.0);
    // The last indexes count from 0, so each table holds one record more than its index: 9, 4 and
    // 1 give 14 + 3 = 17 records.
    state.counters["records"] =
        static_cast<double>(vars.LastFixIndex + vars.LastNavaidIndex + vars.LastAirportIndex + 3);
}
BENCHMARK(BM_LoadNavData)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

// Weak, so that another benchmark file of this target may bring its own main.
__attribute__((weak)) int main(int argc, char** argv) {
    // Takes the library's own flags out of the arguments, so it must come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
