// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// bigint_fuzz_seeds FOLDER: writes the seed inputs of bigint_fuzz into FOLDER
// (fuzz/make-corpus runs it for fuzz/corpus), removing what was there. Each
// seed is a short program of named steps, encoded by Encoder after the rows
// of Table(); together they reach every operation, the stored forms that are
// not normalised (leading zero positions, zero of length 0 and 2), values at
// the capacity and values with digits above their length. One costly step
// runs per input (Operations.h), so each seed takes at most one.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Decoder.h"

namespace {

using fuzz::Encoder;

const std::string kNines100(100, '9');
const std::string kTen99 = "1" + std::string(99, '0');

using SeedList = std::vector<std::pair<std::string, std::function<void(Encoder&)>>>;

// The steps that build a value from text into a register.
Encoder& Put(Encoder& e, int r, const std::string& text) { return e.Step("Construct", {r}, text); }
Encoder& Num(Encoder& e, int r, long long value) { return Put(e, r, std::to_string(value)); }
// Zero of length 0 (the half of 1) in register r.
Encoder& LengthZero(Encoder& e, int r) { return Num(e, r, 1).Step("Half", {r, r}); }

// An operand of a costly step: a text, or zero of length 0.
struct Operand {
    std::string text;
    bool lengthZero = false;
};
const Operand kLengthZero{"", true};

Encoder& Set(Encoder& e, int r, const Operand& x) { return x.lengthZero ? LengthZero(e, r) : Put(e, r, x.text); }

// One costly step of two operands per seed, for each pair.
struct BinaryCase {
    const char* name;
    Operand u;
    Operand v;
};
const BinaryCase kProducts[] = {
    {"99-99", {"99"}, {"99"}},
    {"12-0", {"12"}, {"0"}},
    {"0-12", {"0"}, {"12"}},
    {"9-101", {"9"}, {"101"}},
    {"12-00", {"12"}, {"00"}},
    {"012-5", {"012"}, {"5"}},
    {"12-length-0", {"12"}, kLengthZero},
    {"length-0-12", kLengthZero, {"12"}},
    {"capacity-wraps", {"1" + std::string(50, '0')}, {std::string(51, '9')}},
    {"nines100-squared", {kNines100}, {kNines100}},
};
const BinaryCase kDivisions[] = {
    {"100-7", {"100"}, {"7"}},
    {"1005-5", {"1005"}, {"5"}},
    {"123456789-12345", {"123456789"}, {"12345"}},
    {"refused-6-7", {"6"}, {"7"}},
    {"refused-0-5", {"0"}, {"5"}},
    {"by-zero", {"42"}, {"0"}},
    {"by-zero-length-0", {"42"}, kLengthZero},
    {"by-zero-00", {"42"}, {"00"}},
    {"nines100-9", {kNines100}, {"9"}},
    {"nines100-ten99", {kNines100}, {kTen99}},
    {"nines100-itself", {kNines100}, {kNines100}},
    {"leading-zeros", {"000155"}, {"007"}},
    {"leading-zeros-by-3", {"000155"}, {"3"}},
};

// Seeds written out step by step.
SeedList ProgramSeeds() {
    return {
        // Construction and storage.
        {"text-named-short",
         [](Encoder& e) {
             Put(e, 0, "");
             Put(e, 1, "007");
             Put(e, 2, "-5");
             Put(e, 3, "1a2");
             e.Step("Print", {0}, "X: ")
                 .Step("Print", {1}, "X: ")
                 .Step("Print", {2}, "X: ")
                 .Step("Print", {3}, "Errechnet: ");
         }},
        {"text-named-long",
         [](Encoder& e) {
             Put(e, 0, "9" + kNines100);
             Put(e, 1, "12345" + kNines100);
             Put(e, 2, std::string(130, '7'));
             e.Step("Print", {0}, "X: ").Step("Print", {1}, "A: ").Step("Print", {2}, "Links (+): ");
         }},
        {"text-raw-bytes",
         [](Encoder& e) {
             Put(e, 0, "12 ");
             Put(e,
                 1,
                 "\xDF\xFF"
                 "9+-");
             Put(e, 2, "4");
             Put(e, 3, "x");
             e.Step("SignificantDigits", {1}).Step("IsZero", {3});
         }},
        {"text-leading-zeros",
         [](Encoder& e) {
             Put(e, 0, "00077");
             Put(e, 1, std::string(127, '0') + "1");
             e.Step("SignificantDigits", {0}).Step("SignificantDigits", {1}).Step("IsZero", {0});
         }},
        {"text-over-capacity",
         [](Encoder& e) {
             Put(e, 0, std::string(60, '9') + "\xC8\xC8\xC8" + std::string(60, '5'));
             e.Step("Print", {0}, "X: ").Step("ShiftLeft", {0}, 1);
         }},
        {"set-text",
         [](Encoder& e) {
             Num(e, 0, 123456);
             e.Step("SetText", {0}, "00").Step("SetText", {0}, "9" + kNines100).Step("SetText", {0}, "");
         }},
        {"copy-and-assign",
         [](Encoder& e) {
             Put(e, 0, kNines100);
             Put(e, 1, "007");
             e.Step("CopyConstruct", {2, 0}).Step("Assign", {3, 1}).Step("Assign", {1, 1});
             e.Step("CopyConstruct", {0, 0}).Step("Assign", {0, 3});
         }},
        {"clear-above",
         [](Encoder& e) {
             Put(e, 0, "007");
             for (const int32_t end : {0, 105, -5, INT32_MIN, 100, INT32_MAX}) {
                 e.Step("ClearAbove", {0}, end);
             }
         }},
        {"zero-forms",
         [](Encoder& e) {
             LengthZero(e, 1);
             Num(e, 2, 0);
             e.Step("ShiftLeft", {2}, 1).Step("IsZero", {1}).Step("IsZero", {2});
             e.Step("SignificantDigits", {1}).Step("SignificantDigits", {2});
             e.Step("Print", {1}, "Errechnet: ").Step("Print", {2}, "X: ");
         }},
        {"shift-to-capacity",
         [](Encoder& e) {
             Num(e, 0, 12);
             e.Step("ShiftLeft", {0}, 128).Step("ShiftLeft", {0}, 8).Step("Print", {0}, "X: ");
             Put(e, 1, kNines100);
             e.Step("ShiftLeft", {1}, 1);
         }},
        {"shift-length-zero",
         [](Encoder& e) {
             LengthZero(e, 0);
             e.Step("ShiftLeft", {0}, 1).Step("ShiftLeft", {0}, 1);
         }},
        {"resize-and-normalise",
         [](Encoder& e) {
             Put(e, 0, kNines100);
             e.Step("Resize", {0}, 3).Step("Resize", {0}, 100).Step("Normalise", {0});
             e.Step("Resize", {0}, 0).Step("Normalise", {0});
         }},
        // Comparison.
        {"compare-stored-forms",
         [](Encoder& e) {
             Put(e, 0, "-5");
             Num(e, 1, 7);
             Put(e, 2, "007");
             Num(e, 3, 12);
             e.Step("Compare", {0, 1}).Step("Compare", {1, 0}).Step("Compare", {2, 3}).Step("Compare", {3, 2});
             e.Step("Compare", {0, 0});
         }},
        {"compare-zero-lengths",
         [](Encoder& e) {
             Num(e, 0, 0);
             LengthZero(e, 1);
             e.Step("ShiftLeft", {2}, 1);
             e.Step("Compare", {0, 1}).Step("Compare", {1, 0}).Step("Compare", {1, 1}).Step("Compare", {0, 2});
         }},
        {"compare-capacity",
         [](Encoder& e) {
             Put(e, 0, kNines100);
             Put(e, 1, kNines100);
             e.Step("Mult", {1}, 1).Step("Compare", {0, 1}).Step("Compare", {1, 0});
         }},
        // Addition and subtraction.
        {"add-carries",
         [](Encoder& e) {
             Num(e, 0, 999);
             Num(e, 1, 1);
             e.Step("Add", {2, 0, 1}).Step("Add", {3, 1, 0}).Step("Add", {0, 0, 0}).Step("Print", {2}, "X: ");
         }},
        {"add-leading-zeros",
         [](Encoder& e) {
             Put(e, 0, "00");
             Num(e, 1, 0);
             Put(e, 2, "0012");
             e.Step("Add", {3, 0, 1}).Step("Add", {3, 1, 0}).Step("Add", {3, 2, 1});
         }},
        {"add-at-capacity",
         [](Encoder& e) {
             Put(e, 0, kNines100);
             Num(e, 1, 1);
             e.Step("Add", {2, 0, 1}).Step("Add", {3, 0, 0});
         }},
        {"add-carry-into-99",
         [](Encoder& e) {
             Put(e, 0, std::string(99, '9'));
             Num(e, 1, 1);
             e.Step("Add", {2, 0, 1}).Step("Add", {3, 1, 0}).Step("Mult", {0}, 9);
         }},
        {"add-length-zero",
         [](Encoder& e) {
             LengthZero(e, 1);
             Num(e, 2, 345);
             e.Step("Add", {3, 1, 2}).Step("Add", {3, 1, 1});
         }},
        {"sub-reports",
         [](Encoder& e) {
             Num(e, 0, 5);
             Num(e, 1, 7);
             e.Step("Sub", {2, 0, 1});
             Num(e, 2, 12);
             Num(e, 3, 345);
             e.Step("Sub", {0, 2, 3});
             Put(e, 3, "007");
             e.Step("Sub", {0, 2, 3});
         }},
        {"sub-borrows",
         [](Encoder& e) {
             Num(e, 0, 1000);
             Num(e, 1, 1);
             e.Step("Sub", {2, 0, 1}).Step("Sub", {2, 0, 0});
             Put(e, 3, "01");
             Num(e, 1, 5);
             e.Step("Sub", {2, 3, 1});
         }},
        {"sub-capacity",
         [](Encoder& e) {
             Put(e, 0, kTen99);
             Num(e, 1, 1);
             e.Step("Sub", {2, 0, 1}).Step("Sub", {3, 1, 0});
         }},
        // Multiplication.
        {"mult-digits",
         [](Encoder& e) {
             Num(e, 0, 99);
             e.Step("Mult", {0}, 9).Step("Mult", {0}, 0).Step("Mult", {0}, 1);
             Num(e, 1, 5);
             e.Step("Mult", {1}, 2);
         }},
        {"mult-bad-digits",
         [](Encoder& e) {
             Num(e, 0, 12);
             for (const int32_t d : {-1, 10, INT32_MIN, INT32_MAX}) {
                 e.Step("Mult", {0}, d);
             }
         }},
        {"mult-capacity",
         [](Encoder& e) {
             Put(e, 0, kNines100);
             e.Step("Mult", {0}, 9);
             Put(e, 1, "4" + std::string(99, '9'));
             e.Step("Mult", {1}, 3);
         }},
        {"increment",
         [](Encoder& e) {
             Num(e, 0, 999);
             e.Step("Increment", {0});
             Put(e, 1, "0099");
             e.Step("Increment", {1});
             LengthZero(e, 2);
             e.Step("Increment", {2});
             Put(e, 3, kNines100);
             e.Step("Increment", {3});
         }},
        {"half",
         [](Encoder& e) {
             Num(e, 0, 1001);
             e.Step("Half", {1, 0});
             Put(e, 0, "007");
             e.Step("Half", {1, 0});
             Put(e, 2, kNines100);
             e.Step("Half", {3, 2});
             Num(e, 0, 1);
             e.Step("Half", {0, 0});
         }},
        // One root runs per input: each of these seeds takes its own.
        {"sqrt-zero",
         [](Encoder& e) {
             Num(e, 0, 0).Step("Sqrt", {1, 0});
         }},
        {"sqrt-ten",
         [](Encoder& e) {
             Num(e, 0, 10).Step("Sqrt", {1, 0});
         }},
        {"sqrt-hundred",
         [](Encoder& e) {
             Num(e, 0, 100).Step("Sqrt", {1, 0});
         }},
        {"sqrt-leading-zeros",
         [](Encoder& e) {
             Put(e, 0, "0004").Step("Sqrt", {1, 0});
         }},
        {"sqrt-fifty-digits",
         [](Encoder& e) {
             Put(e, 0, std::string(50, '9')).Step("Sqrt", {1, 0});
         }},
        {"sqrt-ten-to-49",
         [](Encoder& e) {
             Put(e, 0, "1" + std::string(49, '0')).Step("Sqrt", {1, 0});
         }},
        {"sqrt-over-fifty",
         [](Encoder& e) {
             Put(e, 0, std::string(51, '9')).Step("Sqrt", {1, 0});
         }},
        {"sqrt-capacity",
         [](Encoder& e) {
             Put(e, 0, kNines100).Step("Sqrt", {1, 0});
         }},
        // Digits above the length, and the operations that take them.
        {"stray-copies",
         [](Encoder& e) {
             Put(e, 0, "12");
             e.Step("Stray", {0}, 0, 7).Step("Stray", {0}, 190, 3);
             e.Step("CopyConstruct", {1, 0}).Step("Assign", {2, 0}).Step("CopyConstruct", {3, 2});
             e.Step("ClearAbove", {2}, 5).Step("ClearAbove", {2}, 100);
         }},
        {"stray-add",
         [](Encoder& e) {
             Put(e, 0, "5");
             e.Step("Stray", {0}, 0, 9).Step("Stray", {0}, 3, 4);
             Put(e, 1, "123");
             e.Step("Add", {2, 0, 1}).Step("Stray", {0}, 3, 4).Step("Add", {2, 1, 0});
             e.Step("Stray", {1}, 0, 8).Step("Add", {3, 1, 1});
         }},
        {"stray-reads",
         [](Encoder& e) {
             Put(e, 0, "100");
             e.Step("Stray", {0}, 0, 6);
             LengthZero(e, 1);
             e.Step("Stray", {1}, 0, 5);
             e.Step("SignificantDigits", {0}).Step("IsZero", {1}).Step("Print", {0}, "X: ").Step("Half", {2, 0});
             e.Step("Times", {3, 0, 1}).Step("Mult", {0}, 9).Step("ShiftLeft", {0}, 3);
             e.Step("Compare", {1, 0}).Step("Sub", {2, 0, 1}).Step("Increment", {1});
         }},
        // Chains through the stored forms.
        {"chain-square-then-differences",
         [](Encoder& e) {
             Num(e, 0, 12345);
             e.Step("Times", {1, 0, 0}).Step("Compare", {1, 0}).Step("Sub", {3, 1, 0}).Step("Half", {2, 1});
         }},
        {"chain-zero-product",
         [](Encoder& e) {
             Num(e, 0, 12);
             Num(e, 1, 0);
             e.Step("Times", {2, 0, 1}).Step("Add", {3, 2, 0}).Step("Sub", {3, 2, 0}).Step("Normalise", {2});
             e.Step("Compare", {2, 1});
         }},
    };
}

// Every seed: the programs above, and one costly step per seed for each
// pair of operands in the tables.
SeedList Seeds() {
    SeedList seeds = ProgramSeeds();
    for (const auto& c : kProducts) {
        seeds.emplace_back(std::string("times-") + c.name, [c](Encoder& e) {
            Set(e, 0, c.u);
            Set(e, 1, c.v);
            e.Step("Times", {2, 0, 1});
        });
    }
    for (const char* op : {"Div", "Mod"}) {
        for (const auto& c : kDivisions) {
            seeds.emplace_back(std::string(op == std::string("Div") ? "div-" : "mod-") + c.name, [c, op](Encoder& e) {
                Set(e, 0, c.u);
                Set(e, 1, c.v);
                e.Step(op, {2, 0, 1});
            });
        }
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bigint_fuzz_seeds FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        for (const auto& old : fs::directory_iterator(folder)) {
            fs::remove(old.path());
        }
        const auto seeds = Seeds();
        for (const auto& [name, write] : seeds) {
            Encoder e;
            write(e);
            // Each seed runs as written, long roots included: padded with
            // steps that change nothing until the target lets it take them.
            for (int r = 0; !fuzz::TakesLongRoots(e.Bytes().data(), e.Bytes().size()); r = (r + 1) % fuzz::kRegisters) {
                e.Step("SignificantDigits", {r});
            }
            std::ofstream out(folder / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(e.Bytes().data()), static_cast<std::streamsize>(e.Bytes().size()));
            if (!out) {
                std::fprintf(stderr, "bigint_fuzz_seeds: cannot write %s\n", (folder / name).c_str());
                return 1;
            }
        }
        std::printf("%zu seeds in %s\n", seeds.size(), folder.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bigint_fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
