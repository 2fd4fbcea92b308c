// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The operations first, then the demonstrations end to end, each BigInt case
// beside its GMP twin.
#include <benchmark/benchmark.h>

#include "Registry.h"

int main(int argc, char** argv) {
    RegisterOperations();
    RegisterDemonstrations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
