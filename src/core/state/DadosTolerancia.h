#pragma once
// Quality grades, tolerance families, thickness allowances and profile patterns.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct DadosTolerancia {
    int16_t gQualidade = 0;    // DIN quality grade 3..12
    uint8_t gGrupoEnsaio = 0;  // test group: 0 "A", 1 "B", 2 "C"

    // --- tolerances: upper tooth-thickness allowance (DIN 3967)
    double gAfastTabela = 0;     // formula value C*e^(k*class) of the last allowance lookup, um
    float gAfastamentoSup = 0;   // upper tooth-thickness allowance of the last lookup, um
};

} // namespace zarv
