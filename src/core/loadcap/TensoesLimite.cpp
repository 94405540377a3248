/*
 * Gives the allowed range and a suggested value for the bending and contact stress limits of each
 * wheel, and stores the values chosen. The wheel's data come from gEntCap, so material, grade,
 * core, unit and hardness must be set there first. Hardness is converted to the table scale before
 * the stress tables are read. The suggestion is held within the same range that fLimitesTensao
 * reports.
 */
#include "core/loadcap/TensoesLimite.h"

#include <array>

#include "core/loadcap/Durezas.h"
#include "core/math/HardnessStress.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

struct Roda {
    int material;
    int grau;
    int nucleo;
    int unidade;
    double dureza;
};

// Index 0 reads the first wheel and any other index the second. The result is a copy, so later
// changes to gEntCap do not reach it.
Roda roda(int i)
{
    const auto& e = gEntCap;
    if (i == 0)
        return {e.gMaterial[0], e.gGrauQualidade1, e.gNucleo1, e.gUnidadeDureza1, static_cast<double>(e.gDurezaSup1)};
    return {e.gMaterial[1], e.gGrauQualidade2, e.gNucleo2, e.gUnidadeDureza2, static_cast<double>(e.gDurezaSup2)};
}

// The grade is passed apart from r.grau because the limits also read the tables at grades 0 and 2,
// whatever grade the wheel has.
double tabela(TipoTensao t, double dureza, const Roda& r, int grau)
{
    return t == TipoTensao::Flexao ? fSigmaFlim(dureza, r.material, grau, r.nucleo)
                                   : fSigmaHlim(dureza, r.material, grau, r.nucleo);
}

int32_t trunca(double v) { return static_cast<int32_t>(num::intFloor(v)); }

constexpr dialogs::OkRow kOkFlexao[] = {
    {"ccc", nullptr, "frmCCC", "cmdCCCAltera", 7, 8, 5, -1, -1, dialogs::router("sNavegaCCC", 6)},
};
constexpr dialogs::OkRow kOkContato[] = {
    {"ccc", nullptr, "frmCCC", "cmdCCCAltera", 9, 10, 6, -1, -1, dialogs::router("sNavegaCCC", 7)},
};

} // namespace

LimitesTensao fLimitesTensao(TipoTensao tipo, int i)
{
    const Roda r = roda(i);
    const LimitesDureza h = fLimitesDureza(r.material, r.unidade);
    LimitesTensao l;
    l.durezaMinTab = fDurezaTabela(r.material, r.unidade, h.inferior);
    l.durezaMaxTab = fDurezaTabela(r.material, r.unidade, h.superior);
    const double hMin = l.durezaMinTab, hMax = l.durezaMaxTab;
    l.dinInferior = trunca(tabela(tipo, hMin, r, r.grau));
    l.inferior = trunca(tabela(tipo, hMin, r, 0));
    if (tipo == TipoTensao::Flexao) {
        // Case-hardened and surface-hardened steels: 500 above the table.
        const int32_t acrescimo = r.material == 8 || r.material == 9 ? 500 : 0;
        l.dinSuperior = fArredCima(tabela(tipo, hMax, r, r.grau)) + acrescimo;
        // The addition is doubled too: a rounded table value of 500 gives 2 * (500 + 500) = 2000
        // for materials 8 and 9, and 1000 for the others.
        l.superior = 2 * (fArredCima(tabela(tipo, hMax, r, 2)) + acrescimo);
    } else {
        l.dinSuperior = fArredCima(tabela(tipo, hMax, r, r.grau));
        // The upper limit does not fall below 1200: a table value of 700 gives 1.6 * 700 = 1120,
        // which is raised to 1200.
        l.superior = fMaximo(fArredCima(1.6 * tabela(tipo, hMax, r, 2)), int32_t{1200});
    }
    return l;
}

int32_t fSugestaoTensao(TipoTensao tipo, int i)
{
    const Roda r = roda(i);
    const double h = fDurezaTabela(r.material, r.unidade, r.dureza);
    const LimitesTensao l = fLimitesTensao(tipo, i);
    // The cast drops the fraction, so 431.9 is suggested as 431.
    const auto v = static_cast<int32_t>(tabela(tipo, h, r, r.grau));
    // Never a value the field's own check refuses.
    return fMinimo(fMaximo(v, l.inferior), l.superior);
}

void sGravaTensoes(TipoTensao tipo, float valor1, float valor2)
{
    auto& e = gEntCap;
    if (tipo == TipoTensao::Flexao) {
        e.gSigmaFlim1 = valor1;
        e.gSigmaFlim2 = valor2;
        // The table hardness limits depend on material and unit, not on the stress type, so
        // storing them in the bending branch alone is enough.
        for (int i = 0; i < 2; ++i) {
            const LimitesTensao l = fLimitesTensao(tipo, i);
            e.gDurezaMinTab[static_cast<std::size_t>(i)] = l.durezaMinTab;
            e.gDurezaMaxTab[static_cast<std::size_t>(i)] = l.durezaMaxTab;
        }
    } else {
        e.gSigmaHlim1 = valor1;
        e.gSigmaHlim2 = valor2;
    }
    gDadosProjeto[static_cast<std::size_t>(fSlotTensao(tipo, 0))] = dialogs::slotText(valor1);
    gDadosProjeto[static_cast<std::size_t>(fSlotTensao(tipo, 1))] = dialogs::slotText(valor2);
}

int fSlotTensao(TipoTensao tipo, int i)
{
    if (tipo == TipoTensao::Flexao)
        return i == 0 ? 184 : 185;
    return i == 0 ? 141 : 142;
}

std::span<const dialogs::OkRow> fOkTensao(TipoTensao tipo)
{
    if (tipo == TipoTensao::Flexao)
        return kOkFlexao;
    return kOkContato;
}

} // namespace zarv::loadcap
