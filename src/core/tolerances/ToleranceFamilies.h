#pragma once
// Tolerance families of the function groups G, L and T and the default family:
// which deviation rows (0..16, 17 the contact-pattern check) belong to a family
// by test group and quality, the family labels, and the marking of the rows
// of a deviation window (icon, label, values recomputed at the family's quality).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/tolerances/DeviationResults.h"

namespace zarv {

enum class Familia { Padrao, G, L, T };

// Rows of a family for a test group (0 A, 1 B, 2 C) and quality, in the order
// they are marked; empty outside the family's bands.
std::vector<int> fLinhasFamilia(Familia f, int grupo, int qualidade);

// Qualities offered for a function group and test group (the family's bands).
struct FaixaQualidades {
    int de = 0, ate = -1;
};
FaixaQualidades fQualidadesFamilia(Familia f, int grupo);

// Letters: function group "0".."3" -> L, T, N, G; test group "0".."2" -> A, B, C;
// any other text none.
std::string fLetraFuncao(const std::string& linha);
std::string fLetraEnsaio(const std::string& linha);

// The default family label of the current module at a quality (N7B); the
// letters come from the module's setup lines.
std::string fRotuloPadrao(int qualidade);

// Order in which the three families are applied (rank 3, then 2, then 1).
std::array<Familia, 3> fOrdemFamilias();

// The picture of a family's icon ("\\Pe1.ico" default, Pe2 G, Pe3 L, Pe4 T).
const char* fIconeFamilia(Familia f);

// The marks of the eighteen rows after all families were applied: the icon
// (empty: none) and the label a family wrote (none: the label stays).
struct MarcasFamilias {
    std::array<std::string, 18> icones;
    std::array<std::optional<std::string>, 18> rotulos;
};

// The deviations of the eighteen rows as the deviation windows show them:
// every row at gQualidade (sCalculaDesvio), then each accepted family's rows
// at its quality and with its marks; with no family accepted, the default
// family's rows at gQualidadeTolerancia. The caller writes the values.
MarcasFamilias sMostraTolerancias();

// The family window's OK: the choices stored in the program-wide values and
// slots 277..285, 289..291, then the rows and marks (sMostraTolerancias).
struct EscolhaFamilia {
    bool aceita = false;
    int grupo = 1;        // 0 A, 1 B, 2 C
    int qualidade = 0;    // the list text's value, 0 none
    int indice = -1;      // list position, -1 none
};
MarcasFamilias sAplicaFamilias(const EscolhaFamilia& g, const EscolhaFamilia& l, const EscolhaFamilia& t);

// What a deviation window (frmResTol in module "tol", frmResultDes otherwise)
// shows once loaded: every row's family label (the default family at
// gQualidade unless a family wrote its own) and icon, then the values and
// check boxes. The report prints these same rows.
struct JanelaDesvios {
    std::array<std::string, 18> familias;
    std::array<std::string, 18> icones;  // picture of the row's icon ("" none)
    TextosDesvios textos;
};
JanelaDesvios fPreencheJanelaDesvios();

} // namespace zarv
