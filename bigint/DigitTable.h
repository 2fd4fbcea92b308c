#pragma once

#include <array>
#include <cstdint>

namespace bigint_detail {

// Units digit and carry of a column value, looked up instead of computed: in
// the inner loops of addition and multiplication this saves the compare or
// division per digit.
struct Column {
    int32_t digit;
    int32_t carry;
};

template <int32_t Size>
constexpr std::array<Column, Size> ColumnTable() {
    std::array<Column, Size> table{};
    for (int32_t t = 0; t < Size; ++t) {
        table[static_cast<size_t>(t)] = Column{t % 10, t / 10};
    }
    return table;
}

}  // namespace bigint_detail
