// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Decoder.h"

#include <climits>
#include <iterator>

namespace fuzz {

namespace {

// name, number, reads, makesValue, hasText, hasLabel; the bytes after the opcode.
constexpr OpShape kShapes[kOpCount] = {
    {"Construct", nullptr, 0, true, true, false},            // dst T
    {"SetText", nullptr, 1, false, true, false},             // r T
    {"CopyConstruct", nullptr, 1, true, false, false},       // dst src
    {"Assign", nullptr, 1, true, false, false},              // dst src
    {"ClearAbove", "end", 1, false, false, false},           // r e
    {"SignificantDigits", nullptr, 1, false, false, false},  // r
    {"IsZero", nullptr, 1, false, false, false},             // r
    {"ShiftLeft", "times", 1, false, false, false},          // r n
    {"Print", nullptr, 1, false, false, true},               // r label
    {"Compare", nullptr, 2, false, false, false},            // a b
    {"Add", nullptr, 2, true, false, false},                 // dst a b
    {"Sub", nullptr, 2, true, false, false},                 // dst a b
    {"Mult", "digit", 1, false, false, false},               // r d
    {"Times", nullptr, 2, true, false, false},               // dst a b
    {"Increment", nullptr, 1, false, false, false},          // r
    {"Div", nullptr, 2, true, false, false},                 // dst a b
    {"Mod", nullptr, 2, true, false, false},                 // dst a b
    {"Half", nullptr, 1, true, false, false},                // dst a
    {"Sqrt", nullptr, 1, true, false, false},                // dst a
    {"Resize", "length", 1, false, false, false},            // r n
    {"Normalise", nullptr, 1, false, false, false},          // r
};

const char* const kLabels[] = {"X: ", "A: ", "", "Errechnet: ", "Links (+): ", "\xDF"};

const int32_t kExtremeEnds[] = {INT32_MIN, -1, 0, 99, 100, 101, 1000, INT32_MAX};

const int32_t kBadDigits[] = {-1, 10, 11, -9, 100, -10, INT32_MIN, INT32_MAX};

std::vector<std::string> MakeNamedTexts() {
    const std::string nines100(100, '9');
    return {
        "",
        "0",
        "1",
        "9",
        "00",
        "007",
        "-5",
        "1a2",
        "12 ",
        "0099",
        "10864",
        "\xDF\xFF\x39",  // two bytes above 127, then the digit 9
        nines100,
        "1" + std::string(99, '0'),
        std::string(50, '9'),
        "1" + std::string(50, '0'),
        "1" + std::string(49, '0'),
        std::string(51, '9'),
        "9" + nines100,
        "12345" + nines100,
        std::string(100, '0'),
        std::string(99, '0') + "1",
        "4" + std::string(99, '9'),
        std::string(130, '7'),
    };
}

// Built before the first input runs: a table made during an input would look
// like a leak to libFuzzer, which then runs that input a second time.
const std::vector<std::string> kNamedTexts = MakeNamedTexts();

}  // namespace

const OpShape& ShapeOf(Op op) { return kShapes[op]; }

const std::vector<std::string>& NamedTexts() { return kNamedTexts; }

uint8_t Decoder::Byte() {
    if (size_ == 0) {
        return 0;
    }
    --size_;
    return *data_++;
}

std::string Decoder::Text() {
    const uint8_t mode = Byte();
    std::string text;
    switch (mode % 4) {
        case 0: {
            const int n = Byte();
            for (int i = 0; i < n; ++i) {
                text += static_cast<char>(Byte());
            }
            break;
        }
        case 1: {
            const int n = Byte();
            for (int i = 0; i < n; ++i) {
                text += static_cast<char>('0' + Byte() % 10);
            }
            break;
        }
        case 2: {
            const int runs = 1 + Byte() % 4;
            for (int k = 0; k < runs; ++k) {
                const uint8_t c = Byte();
                const int n = Byte() % 128;
                const char ch = c < 160 ? static_cast<char>('0' + c % 10) : static_cast<char>(c);
                text.append(static_cast<size_t>(n), ch);
            }
            break;
        }
        default: text = kNamedTexts[Byte() % kNamedTexts.size()]; break;
    }
    // What the class sees is the text up to its first NUL.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        text.resize(nul);
    }
    return text;
}

Instruction Decoder::Next() {
    Instruction ins;
    ins.op = static_cast<Op>(Byte() % kOpCount);
    const OpShape& shape = ShapeOf(ins.op);
    if (shape.makesValue) {
        ins.dst = Register();
    }
    if (shape.reads >= 1) {
        ins.a = Register();
    }
    if (shape.reads == 2) {
        ins.b = Register();
    }
    if (shape.hasText) {
        ins.text = Text();
    }
    if (shape.hasLabel) {
        ins.label = kLabels[Byte() % std::size(kLabels)];
    }
    if (shape.number == nullptr) {
        return ins;
    }
    const uint8_t n = Byte();
    switch (ins.op) {
        case kClearAbove: ins.number = n < 240 ? n % 112 - 5 : kExtremeEnds[n % 8]; break;
        case kShiftLeft: ins.number = n < 128 ? 1 + n % 8 : 1 + n % 128; break;
        case kMult: ins.number = n < 200 ? n % 10 : kBadDigits[n % 8]; break;
        default: ins.number = n % 101; break;  // Resize
    }
    return ins;
}

}  // namespace fuzz
