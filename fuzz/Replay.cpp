// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// bigint_fuzz_replay: the fuzz target's check without libFuzzer, so that any
// build runs it.
//
//   bigint_fuzz_replay                       every seed of the table (the test fuzz.seeds)
//   bigint_fuzz_replay FILE ...              each file as one input
//   bigint_fuzz_replay --write-seeds FOLDER  the seeds as files, for libFuzzer
//
// Run on the table, it also fails when the table itself has drifted: a seed
// that names no row, whose bytes do not decode to their exact end, or that
// shares its name; a row without a seed. A mismatch
// aborts, as in bigint_fuzz. BIGINT_FUZZ_TRACE=1 writes each input's
// operation to standard error.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Check.h"
#include "Decoder.h"
#include "Seeds.h"

namespace {

namespace fs = std::filesystem;

// Runs every input in full: the bound on slow operations is bigint_fuzz's.
void Run(const std::string& input) {
    fuzz::Run(fuzz::Decode(reinterpret_cast<const uint8_t*>(input.data()), input.size()).in, fuzz::TracingAsked());
}

// What is wrong with the seed table, or empty.
std::string Drift() {
    const auto& table = fuzz::Table();
    std::set<std::string> names;
    std::set<std::string> reached;
    for (const auto& seed : fuzz::Seeds()) {
        if (!names.insert(seed.name).second) {
            return "two seeds are named " + seed.name;
        }
        const std::string input = fuzz::InputOf(seed);
        if (!fuzz::Decode(reinterpret_cast<const uint8_t*>(input.data()), input.size()).exact) {
            return "seed " + seed.name + ": its bytes are not one " + seed.row + " to their end";
        }
        reached.insert(seed.row);
    }
    for (const auto& op : table) {
        if (reached.count(op.name) == 0) {
            return std::string("no seed runs ") + op.name;
        }
    }
    return {};
}

int RunSeeds() {
    const std::string drift = Drift();
    if (!drift.empty()) {
        std::fprintf(stderr, "bigint_fuzz_replay: the seed table: %s\n", drift.c_str());
        return 1;
    }
    for (const auto& seed : fuzz::Seeds()) {
        // Named first, so that a mismatch report below says which seed it is.
        std::fprintf(stderr, "seed %s\n", seed.name.c_str());
        Run(fuzz::InputOf(seed));
    }
    std::printf("%zu seeds passed; every one of the %zu rows has one\n", fuzz::Seeds().size(), fuzz::Table().size());
    return 0;
}

int WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& old : fs::directory_iterator(folder)) {
        fs::remove(old.path());
    }
    for (const auto& seed : fuzz::Seeds()) {
        const std::string input = fuzz::InputOf(seed);
        std::ofstream out(folder / seed.name, std::ios::binary);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        if (!out) {
            std::fprintf(stderr, "bigint_fuzz_replay: cannot write %s\n", (folder / seed.name).c_str());
            return 1;
        }
    }
    return 0;
}

int RunFiles(int count, char** files) {
    for (int i = 0; i < count; ++i) {
        std::ifstream in(files[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "bigint_fuzz_replay: cannot read %s\n", files[i]);
            return 1;
        }
        std::fprintf(stderr, "input %s\n", files[i]);
        Run(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 1) {
            return RunSeeds();
        }
        if (std::string(argv[1]) == "--write-seeds") {
            if (argc != 3) {
                std::fprintf(stderr, "usage: bigint_fuzz_replay --write-seeds FOLDER\n");
                return 2;
            }
            return WriteSeeds(argv[2]);
        }
        return RunFiles(argc - 1, argv + 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bigint_fuzz_replay: %s\n", error.what());
        return 1;
    }
}
