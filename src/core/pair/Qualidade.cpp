#include "core/pair/Qualidade.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"
#include "core/pair/ChamferBoxes.h"
#include "core/math/PairGeometry.h"
#include "core/math/Eccentricity.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/tolerances/GearDeviations.h"

namespace zarv::dialogs {

// Difficulty of the finishing operation by grade: grinding ("Retificado"),
// shaving ("Rasqueteado") and hobbing ("Fresado").
const std::array<CelulaDificuldade, 15> kDificuldade{{
    {0, 0, 3, "Muito alto"},  {1, 0, 7, "Muito baixo"}, {2, 0, 6, "Baixo"},       {3, 0, 5, "Médio"},
    {4, 0, 4, "Alto"},        {5, 1, 5, "Muito alto"},  {6, 1, 6, "Alto"},        {7, 1, 7, "Médio"},
    {8, 1, 8, "Baixo"},       {9, 1, 9, "Muito baixo"}, {10, 2, 8, "Muito alto"}, {11, 2, 9, "Alto"},
    {12, 2, 10, "Médio"},     {13, 2, 11, "Baixo"},     {14, 2, 12, "Muito baixo"},
}};

int fQualidadeSugerida()
{
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
        return 10;
    const double q = num::roundHalfEven(fMinimo(12.0, static_cast<double>(gGeo.gModuloNormal) * 0.3 + 5));
    return q < 3 ? 3 : static_cast<int>(q);
}

std::optional<int> fQualidadePrevia()
{
    static constexpr const char* kModulos[] = {"ccc", "cgc", "jdr", "tol", "Ajuste", "Jogo"};
    bool serve = false;
    for (const char* m : kModulos)
        serve = serve || gModulo == m;
    const std::string& slot = gDadosProjeto[145];
    if (!serve || slot.empty())
        return std::nullopt;
    const double v = num::parseNumber(slot);
    if (v != std::floor(v) || v < 3 || v > 12)
        return std::nullopt;  // only a whole grade 3 to 12 counts as a previous grade
    return static_cast<int>(v);
}

std::string fTextoQualidade(int grau) { return "Cremalheira / Q" + std::to_string(grau); }

namespace {

void gravaSlotQualidade(int grau) { gDadosProjeto[145] = std::to_string(grau); }

// The pair geometry of the grade: the result sheet only when every step ran.
FimQualidade calcula(CalculoGeometria calculaGeometria)
{
    if (calculaGeometria)
        sDadosDoPasso();
    if (calculaGeometria && calculaGeometria() != SaidaGeometria::Completa)
        return FimQualidade::FalhaGeometria;
    if (calculaGeometria)
        sSemToleranciaForaDasTabelas();
    return FimQualidade::ResultadoGeometria;
}

} // namespace

void sSemToleranciaForaDasTabelas()
{
    // Its tolerance windows refuse such a pair: none a pass before worked
    // out for another pair stays for the sheets to print or subtract, nor
    // the series chosen in those windows for that pair.
    if (fForaDasTabelasTolerancia()) {
        sSemResultadosTolerancia();
        sSemSeriesTolerancia();
    }
}

void sDadosDoPasso()
{
    sExcentricidadeDada();
    sRetomaDiamUtilCab();
    sRaiosCristaDoPasso();
}

void sSerieSegueQualidade(int antes, int grau)
{
    if (antes == grau || antes < 3 || antes > 12)
        return;
    const int proposta = 21 + fSerieTsnPadrao(antes);
    auto& t = gDadosTol;
    if (t.gClasseTolerancia1 == proposta) {
        t.gClasseTolerancia1 = 0;
        gDadosProjeto[286] = std::string();
    }
    if (t.gClasseTolerancia2 == proposta) {
        t.gClasseTolerancia2 = 0;
        gDadosProjeto[287] = std::string();
    }
    // So does the js grade of the centre distance where it is the second
    // entry of the "Aa" list of the grade before, the one the tolerance
    // results select unless another was picked: the grade typed anew gives
    // its own js grade, as on a first pass.
    if (t.gSerieAaManual != 0 && t.gClasseIso == fGrausListaAa(antes)[1]) {
        t.gSerieAaManual = 0;
        t.gSerieAa = 0;
        gDadosProjeto[288] = std::string();
    }
}

void sDefineGrupoEnsaio()
{
    const std::string& linha = gModulo == "ccc" ? gPastas.gSetup[12] : gPastas.gSetupTOL[1];
    // Test group 0 "A", 1 "B", 2 "C".
    gDadosTol.gGrupoEnsaio = num::wholeInRange<uint8_t>(num::parseNumber(linha), 0, 2).value_or(1);
}

QualidadeSaida sAplicaQualidade(int grau, bool previo, CalculoGeometria calculaGeometria)
{
    QualidadeSaida s;
    if (!previo)
        sSerieSegueQualidade(gDadosTol.gQualidade, grau);
    gDadosTol.gQualidade = static_cast<int16_t>(grau);
    if (!previo) {
        gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(grau);
        sDefineGrupoEnsaio();
    }
    s.texto = std::to_string(grau);
    const auto& m = gModulo;
    if (m == "ccc") {
        gDadosTol.gTextoQualidade = fTextoQualidade(grau);
        s = {"frmCCC", "cmdCCCAltera", 14, gDadosTol.gTextoQualidade, 10};
        gravaSlotQualidade(grau);
        if (!previo) {
            gDadosProjeto[64] = slotText(gGeo.gDistCentros);
            // The rack's quality stands for the distance and quality step of
            // two wheels, whose OK reads the same setup line (13).
            gEntCap.gGrupoFuncao = num::wholeInRange<uint8_t>(num::parseNumber(gPastas.gSetup[12]), 0, 2).value_or(1);
        }
        s.fim = FimQualidade::Router;
        s.router = "sNavegaCCC";
        s.passo = 29;
    } else if (m == "cgc") {
        s = {"frmCGC", "cmdCGCAltera", 19, s.texto, 12};
        gravaSlotQualidade(grau);
        if (!previo) {
            gEntCap.gClasseMaterial[1] = 4;  // wheel 2: steel
            gDadosAjuste.gMaterialCaixa = 3;  // housing: cast iron
            // The housing into its slot too (the ".cgc" file keeps it), so
            // that a reopened file expands the housing as before Save.
            gDadosProjeto[107] = std::to_string(gDadosAjuste.gMaterialCaixa);
        }
        gEstado.gJanelaResultado.assign(1, '4');
        s.fim = calcula(calculaGeometria);
    } else if (m == "jdr") {
        const int tipo = gDadosJogo.gTipoTrem;
        if (tipo == 2) {
            s = {"frmJDR2", "cmdJDRAltera", 17, s.texto, 12};
            gEstado.gJanelaResultado.assign(1, '9');
            s.fim = calcula(calculaGeometria);
            gravaSlotQualidade(grau);
        } else if (tipo == 4) {
            s = {"frmJDR4", "cmdJDRAltera", 17, s.texto, 12};
            gEstado.gJanelaResultado.assign(1, '9');
            s.fim = calcula(calculaGeometria);
            // The planet and ring mesh needs a transverse contact ratio of 1.1
            // (single precision); the previous grade passed it when it was chosen.
            if (previo) {
                gravaSlotQualidade(grau);
            } else if (s.fim != FimQualidade::FalhaGeometria) {
                if (gGeo.gRecobrimentoPlanetaAnel >= 1.1f) {
                    gravaSlotQualidade(grau);
                } else {
                    s.fim = FimQualidade::Epiciclico;
                    if (gEstado.gAvisoPendente == -1) {
                        gEstado.gAvisoPendente = 0;
                        s.epiciclo = EpicicloFalha::Informacao;
                    } else {
                        s.epiciclo = EpicicloFalha::Pergunta;
                    }
                }
            }
        } else if (tipo == 5) {
            const int v = gDadosJogo.gTipoVariador;
            if (v == 0 || v == 1)
                s = {"frmJDRVB1", "cmdJDRAltera", 20, s.texto, 14};
            else if (v == 2 || v == 3 || v == 4 || v == 6)
                s = {"frmJDRVB2", "cmdJDRAltera", 24, s.texto, 18};
            else
                s = {"frmJDR", "cmdJDRAltera", 28, s.texto, 22};
            s.moldura = "fraComplem5";
            gEstado.gJanelaResultado.assign(1, '4');
            gDadosJogo.gParVariador = 1;
            s.fim = calcula(calculaGeometria);
            gravaSlotQualidade(grau);
        } else if (tipo == 6) {
            s = {"frmJDR6", "cmdJDRAltera", 18, s.texto, 12};
            gravaSlotQualidade(grau);
            s.fim = FimQualidade::Router;
            s.router = "sNavegaJDR6";
            s.passo = 13;
        } else {
            gravaSlotQualidade(grau);
        }
    } else if (m == "tol") {
        s = {"frmTOL", "cmdTOLAltera", 8, s.texto, 7};
        gravaSlotQualidade(grau);
        if (!sCalculaResultadosTOL()) {
            // Beyond the tolerance tables: said there, no result is shown.
            s.fim = FimQualidade::Nada;
            return s;
        }
        s.fim = FimQualidade::ResultadoTolerancia;
    } else if (m == "Ajuste" || m == "Jogo") {
        const bool ajuste = m == "Ajuste";
        s = {ajuste ? "frmAjuste" : "frmJogo", ajuste ? "cmdAjusteAltera" : "cmdJogoAltera", ajuste ? 10 : 11,
             s.texto, 8};
        gravaSlotQualidade(grau);
        s.fim = FimQualidade::Router;
        s.router = ajuste ? "sNavegaAjuste" : "sNavegaJogo";
        s.passo = 9;
    } else {
        s = QualidadeSaida{};
    }
    return s;
}

} // namespace zarv::dialogs
