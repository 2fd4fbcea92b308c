// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Decoder.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <stdexcept>

namespace fuzz {

namespace {

const char* const kLabels[] = {"X: ", "A: ", "", "Errechnet: ", "Links (+): ", "\xDF"};

// The argument bytes at which the extreme ends and the bad digits begin; the
// byte's value modulo 8 picks one of them.
constexpr int kFirstExtremeEnd = 240;
constexpr int kFirstBadDigit = 200;
const int32_t kExtremeEnds[8] = {INT32_MIN, -1, 0, 99, 100, 101, 1000, INT32_MAX};
const int32_t kBadDigits[8] = {-1, 10, 11, -9, 100, -10, INT32_MIN, INT32_MAX};
constexpr int kEndSpan = 112;  // ordinary ends -5 to 106
constexpr int kEndOffset = 5;
constexpr int kFewShifts = 8;
constexpr int kManyShifts = 128;
constexpr int kStrayDigits = 9;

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
        std::string(99, '9'),  // one short of the capacity: a carry reaches position 99
    };
}

// Built before the first input runs: a table made during an input would look
// like a leak to libFuzzer, which then runs that input a second time.
const std::vector<std::string> kNamedTexts = MakeNamedTexts();

template <typename T, size_t N>
int IndexOf(const T (&table)[N], const T& value) {
    const auto* found = std::find(std::begin(table), std::end(table), value);
    return found == std::end(table) ? -1 : static_cast<int>(found - std::begin(table));
}

}  // namespace

const std::vector<std::string>& NamedTexts() { return kNamedTexts; }

const char* NumberName(Arg arg) {
    switch (arg) {
        case Arg::kEnd: return "end";
        case Arg::kShifts: return "times";
        case Arg::kDigit: return "digit";
        case Arg::kLength: return "length";
        case Arg::kStray: return "place";
        default: return nullptr;
    }
}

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
    const std::vector<Operation>& table = Table();
    Instruction in;
    in.op = Byte() % static_cast<int>(table.size());
    const Operation& op = table[static_cast<size_t>(in.op)];
    if (op.makesValue) {
        in.dst = Register();
    }
    if (op.reads >= 1) {
        in.a = Register();
    }
    if (op.reads == 2) {
        in.b = Register();
    }
    switch (op.arg) {
        case Arg::kNone: break;
        case Arg::kText: in.text = Text(); break;
        case Arg::kEnd: {
            const uint8_t e = Byte();
            in.number = e < kFirstExtremeEnd ? e % kEndSpan - kEndOffset : kExtremeEnds[e % 8];
            break;
        }
        case Arg::kShifts: {
            const uint8_t n = Byte();
            in.number = n < kManyShifts ? 1 + n % kFewShifts : 1 + n % kManyShifts;
            break;
        }
        case Arg::kDigit: {
            const uint8_t d = Byte();
            in.number = d < kFirstBadDigit ? d % 10 : kBadDigits[d % 8];
            break;
        }
        case Arg::kLabel: in.label = kLabels[Byte() % std::size(kLabels)]; break;
        case Arg::kLength: in.number = Byte() % (BigInt::MaxDigits + 1); break;
        case Arg::kStray: {
            const uint8_t p = Byte();
            in.number = p < kFarStray ? p % kNearStray : p;
            in.digit = 1 + Byte() % kStrayDigits;
            break;
        }
    }
    return in;
}

const Operation& Encoder::Row(const std::string& op) {
    const std::vector<Operation>& table = Table();
    const auto row = std::find_if(table.begin(), table.end(), [&](const Operation& o) { return op == o.name; });
    if (row == table.end()) {
        throw std::invalid_argument("no operation " + op);
    }
    return *row;
}

void Encoder::Begin(const Operation& row, const std::vector<int>& registers, Arg arg) {
    const size_t count = (row.makesValue ? 1 : 0) + static_cast<size_t>(row.reads);
    if (registers.size() != count || row.arg != arg) {
        throw std::invalid_argument(std::string(row.name) + ": other registers or another argument than its row names");
    }
    bytes_.push_back(static_cast<uint8_t>(&row - Table().data()));
    for (const int r : registers) {
        if (r < 0 || r >= kRegisters) {
            throw std::invalid_argument(std::string(row.name) + ": no register " + std::to_string(r));
        }
        bytes_.push_back(static_cast<uint8_t>(r));
    }
}

Encoder& Encoder::Step(const std::string& op, const std::vector<int>& registers) {
    Begin(Row(op), registers, Arg::kNone);
    return *this;
}

Encoder& Encoder::Step(const std::string& op, const std::vector<int>& registers, const std::string& text) {
    const Operation& row = Row(op);
    if (row.arg == Arg::kLabel) {
        Begin(row, registers, Arg::kLabel);
        const auto* label =
            std::find_if(std::begin(kLabels), std::end(kLabels), [&](const char* l) { return text == l; });
        if (label == std::end(kLabels)) {
            throw std::invalid_argument(op + ": no label \"" + text + "\"");
        }
        bytes_.push_back(static_cast<uint8_t>(label - std::begin(kLabels)));
        return *this;
    }
    Begin(row, registers, Arg::kText);
    const auto named = std::find(kNamedTexts.begin(), kNamedTexts.end(), text);
    if (named != kNamedTexts.end()) {
        bytes_.push_back(3);
        bytes_.push_back(static_cast<uint8_t>(named - kNamedTexts.begin()));
        return *this;
    }
    if (text.size() > UINT8_MAX || text.find('\0') != std::string::npos) {
        throw std::invalid_argument(op + ": a text that is not named must be raw, of at most 255 bytes without NUL");
    }
    bytes_.push_back(0);
    bytes_.push_back(static_cast<uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

Encoder& Encoder::Step(const std::string& op, const std::vector<int>& registers, int32_t number) {
    const Operation& row = Row(op);
    Begin(row, registers, row.arg);
    int byte = -1;
    switch (row.arg) {
        case Arg::kEnd:
            if (number >= -kEndOffset && number < kEndSpan - kEndOffset) {
                byte = number + kEndOffset;
            } else if (IndexOf(kExtremeEnds, number) >= 0) {
                byte = kFirstExtremeEnd + IndexOf(kExtremeEnds, number);
            }
            break;
        case Arg::kShifts:
            if (number >= 1 && number <= kFewShifts) {
                byte = number - 1;
            } else if (number >= 1 && number <= kManyShifts) {
                byte = kManyShifts + number - 1;
            }
            break;
        case Arg::kDigit:
            if (number >= 0 && number <= 9) {
                byte = number;
            } else if (IndexOf(kBadDigits, number) >= 0) {
                byte = kFirstBadDigit + IndexOf(kBadDigits, number);
            }
            break;
        case Arg::kLength:
            if (number >= 0 && number <= BigInt::MaxDigits) {
                byte = number;
            }
            break;
        default: throw std::invalid_argument(op + ": takes no number");
    }
    if (byte < 0) {
        throw std::invalid_argument(op + ": the encoding has no argument " + std::to_string(number));
    }
    bytes_.push_back(static_cast<uint8_t>(byte));
    return *this;
}

Encoder& Encoder::Step(const std::string& op, const std::vector<int>& registers, int32_t position, int32_t digit) {
    Begin(Row(op), registers, Arg::kStray);
    const bool near = position >= 0 && position < kNearStray;
    const bool far = position >= kFarStray && position <= UINT8_MAX;
    if (!(near || far) || digit < 1 || digit > kStrayDigits) {
        throw std::invalid_argument(op + ": a place 0..3 or 128..255 and a digit 1..9");
    }
    bytes_.push_back(static_cast<uint8_t>(position));
    bytes_.push_back(static_cast<uint8_t>(digit - 1));
    return *this;
}

}  // namespace fuzz
