// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// A header of the consumer's own that happens to share the library's file
// name, on the consumer's include path: "BigInt.h" must find this one, and
// <bigint/BigInt.h> the library's, whatever the order of the -I options.
namespace consumer {
constexpr bool kOwnBigIntHeader = true;
}  // namespace consumer
