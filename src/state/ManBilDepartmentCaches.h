#pragma once
#include <array>
#include <cstdint>

namespace talvero::importer {

// The [MANBIL] department keys the LISTA2 import reads, held for one file: the general
// RigheToIng and the caches of ConvBanco<nn> (the other firm's departments 0 to 99) and
// RigheToIng<nn> (database departments 1 to 20, index 0 is department 1); -1 is not read yet.
struct ManBilDepartmentCaches {
    int16_t RigheToIng = -1;
    std::array<int16_t, 100> ConvBancoCache = filled<100>();
    std::array<int16_t, 20> RigheToIngCache = filled<20>();

    template <size_t N>
    static std::array<int16_t, N> filled()
    {
        std::array<int16_t, N> a;
        a.fill(-1);
        return a;
    }
};

}  // namespace talvero::importer
