/*
 * Stores the confirmed values of the load-capacity dialogs as numbers in the program-wide
 * structures and as text in the slots of gDadosProjeto. Values are mostly converted first and the
 * slot is written from the converted field, so the text matches the stored number. Width and
 * application factor form a loop: sOkFatorAplic can raise gRiscoVibracao, which
 * sLarguraSemVibracao consumes when the width is asked for again. The viscosity step may rely on
 * the speed that the width step stored.
 */
#include "core/loadcap/OkEntradasCCC.h"

#include <cstddef>
#include <string>

#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

// A negative slot in an OK row means there is nothing to write; it must not reach the cast, which
// would turn it into a huge index.
void gravaSlot(int slot, const std::string& texto)
{
    if (slot >= 0)
        gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
}

} // namespace

std::optional<double> sLarguraSemVibracao()
{
    if (gEstado.gRiscoVibracao != -1)
        return std::nullopt;
    const double b = fLarguraMaxVibracao();
    // Clearing the flag makes the offer one-time: a second call returns nothing until the flag is
    // set to -1 again.
    gEstado.gRiscoVibracao = 0;
    return b;
}

OkLargCont sOkLargCont(float b, UsoLargCont uso, const PreProjetoLargura& pre)
{
    // Every use keeps the number as the width, factor C of the rack and
    // pinion too (the bearing distance's default is taken from it).
    gGeo.gLarguraDentado = b;
    if (gModulo == "ccc") {
        // What activation computed for the pre-design becomes program-wide with the width.
        auto& e = gEntCap;
        e.gFatorVidaSug = pre.fatorVidaSug;
        e.gInclinacaoVidaSug = pre.inclinacaoVidaSug;
        e.gEstaticoVidaSug = pre.estaticoVidaSug;
        gResCap.gVelocidade = pre.velocidade;
        gResCap.gYNTEstatico1 = pre.yntEstatico;
        gResCap.gZNTEstatico1 = pre.zntEstatico;
    }
    if (uso == UsoLargCont::FatorC)
        gEntCap.gLarguraContato = b;
    const std::string texto = slotText(b);
    // The defaults of the later steps are set before the next step is shown, which reads them.
    sPadroesLargCont();
    OkLargCont ok;
    ok.row = findOkRow(okTableLargCont(), gModulo);
    if (!ok.row) {
        gDadosProjeto[103] = texto;  // a module without a data-box row keeps the width only
        return ok;
    }
    ok.proximoAntes = fLargContProximoAntes();
    gravaSlot(ok.row->slot1, texto);
    gravaSlot(ok.row->slot2, texto);
    return ok;
}

const OkRow* sOkLargura(double b1, double b2, bool doisCampos)
{
    // The row is looked up before anything is stored, so a module without one leaves the widths
    // and the defaults untouched.
    const OkRow* row = findOkRow(okTableLargura(), gModulo);
    if (!row)
        return nullptr;
    auto& g = gGeo;
    g.gLargura1 = static_cast<float>(b1);
    if (doisCampos)
        g.gLargura2 = static_cast<float>(b2);
    sPadroesLargura();
    gravaSlot(row->slot1, slotText(g.gLargura1));
    // In the one-field variant b2 is ignored, so the second slot receives whatever gLargura2 holds
    // at this point.
    gravaSlot(row->slot2, slotText(g.gLargura2));
    return row;
}

const OkRow* sOkTemperatura(double t)
{
    const OkRow* row = findOkRow(okTableTemperatura(), gModulo);
    auto& e = gEntCap;
    // Halves go to the even number, so 82.5 is kept as 82 and the slot, written from the field,
    // reads "82".
    e.gTemperaturaRodas = num::toInt16(t);
    if (row)
        gravaSlot(row->slot1, std::to_string(e.gTemperaturaRodas));
    return row;
}

int32_t sOkAcabFlancos(double rz)
{
    auto& e = gEntCap;
    e.gRugosidadeFlanco = num::toInt32(rz);
    gDadosProjeto[0] = std::to_string(e.gRugosidadeFlanco);
    return e.gRugosidadeFlanco;
}

void sOkAcabRaiz(double rz1, double rz2)
{
    auto& e = gEntCap;
    e.gRugosidadePe1 = num::toInt32(rz1);
    e.gRugosidadePe2 = num::toInt32(rz2);
    gDadosProjeto[1] = std::to_string(e.gRugosidadePe1);
    gDadosProjeto[2] = std::to_string(e.gRugosidadePe2);
}

void sOkVida(double horas, int extensao)
{
    auto& e = gEntCap;
    e.gVidaRequerida = num::toInt32(horas);
    e.gExtensaoVida = static_cast<uint8_t>(extensao);
    // The lookup uses the extent already narrowed to 8 bits, and an extent without a factor gives
    // 0.
    e.gFatorExtensao = fFatorExtensao(e.gExtensaoVida).value_or(0);  // the scroll bar gives 1 to 7
    gDadosProjeto[198] = std::to_string(e.gVidaRequerida);
    gDadosProjeto[352] = std::to_string(e.gExtensaoVida);
}

void sOkVidaTempo(double minutos)
{
    auto& t = gDadosTempo;
    t.gVidaFerramenta = static_cast<float>(minutos);
    gDadosProjeto[177] = slotText(t.gVidaFerramenta);
}

void sOkDiamAro(double di1, double di2, double bs, int indice)
{
    auto& e = gEntCap;
    e.gDiamAro1 = static_cast<float>(di1);
    e.gDiamAro2 = static_cast<float>(di2);
    const bool escolhido = indice >= 0;
    // A negative index discards bs and is stored as -1, so slots 337 and 338 cannot pair a
    // thickness with no chosen row.
    e.gBs = escolhido ? static_cast<float>(bs) : 0;
    e.gIndiceBs = static_cast<int16_t>(escolhido ? indice : -1);
    gDadosProjeto[41] = slotText(e.gDiamAro1);
    gDadosProjeto[42] = slotText(e.gDiamAro2);
    gDadosProjeto[337] = slotText(e.gBs);
    gDadosProjeto[338] = std::to_string(e.gIndiceBs);
}

void sOkDiamEixo(double dsh, bool deslizante)
{
    auto& e = gEntCap;
    e.gDiamEixo = static_cast<float>(dsh);
    // The diameter is in its field and slot before the fit is stored; outside "ccc" deslizante has
    // no effect.
    gDadosProjeto[48] = slotText(e.gDiamEixo);
    if (gModulo == "ccc")
        sGravaAjusteEixo(deslizante);
}

int sOkViscosidade(double nu, int tipo)
{
    auto& e = gEntCap;
    e.gViscosidade = num::toInt32(nu);
    // The parameter itself is replaced, so the field, slot 181 and the return value all carry the
    // kind derived from the speed.
    if (tipo < 0)
        tipo = fTipoPorVelocidade(gResCap.gVelocidade);
    e.gTipoLubrificacao = static_cast<uint8_t>(tipo);
    gDadosProjeto[199] = std::to_string(e.gViscosidade);
    gDadosProjeto[181] = std::to_string(tipo);
    return tipo;
}

SaidaFatorAplic sOkFatorAplic(double ka, const std::function<bool()>& diminuirLargura)
{
    auto& e = gEntCap;
    e.gFatorAplicacao = static_cast<float>(ka);
    gResCap.gForcaTangencial = fForcaTangencialNominal();
    // The force and the factor must be updated before this test, which takes both. The order of
    // the conditions asks the question only when there is a risk, and an empty callback counts as
    // keeping the factor.
    if (fRiscoVibracao(e.gFatorAplicacao, gResCap.gForcaTangencial, gGeo.gLargura1, gGeo.gLargura2) &&
        diminuirLargura && diminuirLargura()) {
        gEstado.gRiscoVibracao = -1;
        return SaidaFatorAplic::Largura;
    }
    gDadosProjeto[91] = slotText(e.gFatorAplicacao);
    return SaidaFatorAplic::Proximo;
}

} // namespace zarv::dialogs
