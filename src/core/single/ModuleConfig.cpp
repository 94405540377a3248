/*
 * Handles the option menus of the calculation modules: it reads a stored choice from a
 * gDadosProjeto slot or a gSetupA line, and on OK puts the new choice into the global state,
 * refreshes the data box and writes the slot back as text. The sSeleciona functions change the
 * state and rebuild the box but write no slot, so the confirmed choice survives there. Workflow
 * calls without arguments rely on the globals, which is why these are set first. Window changes
 * made here are collected in a UiEdits and applied together.
 */
#include "core/single/ModuleConfig.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/single/AngleMenu.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::modules {

namespace {

// The whole number a slot or setup line holds, kept within 0..maximo; an
// empty, invalid or out-of-range text gives 0.
int indice(const std::string& texto, int maximo)
{
    // Out of range means 0, not the nearest limit: with maximo 3, "7" and "3.2" both give 0, while
    // "2.9" is cut to 2.
    const double v = num::parseNumber(texto);
    if (!std::isfinite(v) || v < 0 || v > maximo)
        return 0;
    return static_cast<int>(v);
}

// The menus of the module options select the choice their slot holds: the
// one this calculation confirmed, or the one the module confirmed last (the
// record a module start gives back), whoever wrote it. Every other reader
// (the file, the sheets) takes only what this calculation wrote.
const std::string& escolhaGuardada(std::size_t slot) { return gDadosProjeto[slot]; }

// Data box: every step button disabled, labels emptied, label 0 "Barra de
// Status", button 0 enabled.
void caixaInicial(const char* janela, const char* botoes, int ultimoBotao, int ultimoRotulo)
{
    workflow::UiEdits e;
    for (int i = 0; i <= ultimoBotao; ++i)
        e.enabled(janela, botoes, i, false);
    for (int i = 0; i <= ultimoRotulo; ++i)
        e.caption(janela, "lblCxDados", i, "");
    // The loops above have also emptied label 0 and disabled button 0, so these two edits have to
    // come after them.
    e.caption(janela, "lblCxDados", 0, "Barra de Status");
    e.enabled(janela, botoes, 0, true);
    workflow::applyEdits(e);
}

std::string texto(int v) { return std::to_string(v); }

} // namespace

// ---- conjugate diameters --------------------------------------------------

EscolhaDC fEscolhaDC()
{
    // The limits match the choices of each menu: two options in slot 137, three functions each in
    // slots 96 and 97.
    return {indice(gDadosProjeto[137], 1), indice(gDadosProjeto[96], 2), indice(gDadosProjeto[97], 2)};
}

// funcaoRoda and funcaoShaving index kDCFuncao directly for the panel texts, so they must be valid
// entries of it; fEscolhaDC yields 0 to 2. Only opcao is normalised here, with everything but 0
// becoming 1.
void sOkDCfuncao(const EscolhaDC& c)
{
    gOpcoes.gOpcaoConjugado = static_cast<uint8_t>(c.opcao == 0 ? 0 : 1);
    gDadosProjeto[137] = texto(gOpcoes.gOpcaoConjugado);
    gOpcoes.gFuncaoRoda = static_cast<uint8_t>(c.funcaoRoda);
    gOpcoes.gFuncaoShaving = static_cast<uint8_t>(c.funcaoShaving);
    workflow::sMontaCaixaDCERoda(c.funcaoRoda);
    workflow::sMontaCaixaDCEShaving(c.funcaoShaving);
    workflow::UiEdits p;
    // Panels 1 to 3 carry the option and the two functions; 4 to 12 are hidden.
    for (int i = 1; i <= 12; ++i)
        p.panelVisible(i, i <= 3);
    p.panelText(1, std::string(" ") + kDCOpcao[gOpcoes.gOpcaoConjugado] + " ");
    p.panelText(2, std::string(" Função da ") + kDCFuncao[c.funcaoRoda] + " da roda ");
    p.panelText(3, std::string(" Função da ") + kDCFuncao[c.funcaoShaving] + " do shaving ");
    workflow::applyEdits(p);
    workflow::UiEdits e;
    for (int i = 0; i <= 8; ++i)
        e.enabled("frmDCE", "cmdDCEAltera", i, false);
    for (int i = 0; i <= 9; ++i)
        e.caption("frmDCE", "lblCxDados", i, "");
    e.caption("frmDCE", "lblCxDados", 0, "Barra de Status");
    e.enabled("frmDCE", "cmdDCEAltera", 0, true);
    workflow::applyEdits(e);
    gDadosProjeto[96] = texto(c.funcaoRoda);
    gDadosProjeto[97] = texto(c.funcaoShaving);
}

// ---- centre distance ------------------------------------------------------

EscolhaA fEscolhaA()
{
    const auto& s = gPastas.gSetupA;
    EscolhaA e;
    e.funcao = indice(s[0], 3);
    // An empty line selects entry 2 here and entry 1 for the position below, but a line holding
    // invalid text still gives 0 through indice.
    e.qualidade = s[1].empty() ? 2 : indice(s[1], 3);
    e.posicaoAa = s[2].empty() ? 1 : indice(s[2], 3);
    e.tipo = indice(s[3], 1);
    return e;
}

// Four consecutive classes starting at 5 + qualidade: 0 gives 5 to 8 and 3 gives 8 to 11. A group
// outside 0..3 is treated as 2, giving 7 to 10.
std::array<int, 4> fClassesAa(int qualidade)
{
    const int primeira = 5 + (qualidade >= 0 && qualidade <= 3 ? qualidade : 2);
    return {primeira, primeira + 1, primeira + 2, primeira + 3};
}

bool fTipoTransmissaoAplica(int funcao) { return funcao == 1 || funcao == 3; }

std::string caminhoSetupA() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetupA.txt"); }

// Accepts 5 to 11, the span of classes fClassesAa can produce; another value leaves gClasseIso as
// it was.
void sEscolheClasseAa(int classe)
{
    if (const auto c = num::wholeInRange<uint8_t>(classe, 5, 11)) gDadosTol.gClasseIso = *c;
}

void sTipoTransmissaoA(int funcao, int tipo)
{
    gOpcoes.gTipoTransmissao = 0;
    if (fTipoTransmissaoAplica(funcao)) {
        gGeo.gRelacao = tipo == 0 ? 2.0f : 0.5f;
        gOpcoes.gTipoTransmissao = static_cast<uint8_t>(tipo == 0 ? 0 : 1);
    }
    gPastas.gSetupA[3] = texto(gOpcoes.gTipoTransmissao);
}

bool sOkAFuncao(const EscolhaA& c)
{
    sTipoTransmissaoA(c.funcao, c.tipo);
    auto& s = gPastas.gSetupA;
    // Because an empty slot counts as 0, confirming function 0 for the first time is no change and
    // keeps slots 5, 39 and 40.
    const int anterior = indice(gDadosProjeto[95], 255);  // an empty slot reads as 0
    gOpcoes.gFuncaoPar = static_cast<uint8_t>(c.funcao);
    s[0] = texto(c.funcao);
    gDadosTol.gGrupoQualidadeA = static_cast<uint8_t>(c.qualidade);
    s[1] = texto(c.qualidade);
    gDadosTol.gSerieAaTexto = texto(c.posicaoAa);
    // Picks one class of the group: qualidade 1 offers 6 to 9, and posicaoAa 2 takes 8. The mask
    // keeps the index within the four entries.
    gDadosTol.gClasseIso = static_cast<uint8_t>(fClassesAa(c.qualidade)[static_cast<std::size_t>(c.posicaoAa & 3)]);
    s[2] = gDadosTol.gSerieAaTexto;
    const bool gravou = platform::writeLinesAtomically(caminhoSetupA(), std::vector<std::string>(s.begin(), s.end()));
    workflow::sMontaCaixaDadosDistCen();
    caixaInicial("frmA", "cmdAAltera", 5, 7);
    // Another "Função de..." empties the data of the former last step.
    if (anterior != c.funcao) {
        gDadosProjeto[5].clear();
        gDadosProjeto[39].clear();
        gDadosProjeto[40].clear();
    }
    gDadosProjeto[95] = texto(c.funcao);
    gDadosProjeto[167] = gDadosTol.gSerieAaTexto;
    gDadosProjeto[100] = texto(indice(s[1], 3));
    gDadosProjeto[299] = texto(gDadosTol.gClasseIso);
    gDadosProjeto[178] = texto(gOpcoes.gTipoTransmissao);
    return gravou;
}

// ---- diameters ------------------------------------------------------------

int fOpcaoDiametros() { return indice(escolhaGuardada(136), 13); }

// Changes gOpcaoDiametros without restoring it, unlike sMostraPassosAngulos; slot 136 waits for
// sOkDFuncao.
void sSelecionaDiametro(int opcao)
{
    gOpcoes.gOpcaoDiametros = static_cast<int16_t>(opcao);
    workflow::sMontaCaixaDadosDiametros();
}

// Returns 3 for option 11 and 1 for the others, so option 11 skips ahead.
int sOkDFuncao(int opcao)
{
    gOpcoes.gOpcaoDiametros = static_cast<int16_t>(opcao);
    workflow::sPreencheStatusDiametros();
    caixaInicial("frmD", "cmdDAltera", 8, 8);
    gDadosProjeto[136] = texto(opcao);
    return opcao == 11 ? 3 : 1;
}

// ---- angles -------------------------------------------------------------------

int fOpcaoAngulos()
{
    // No upper limit is applied to the stored number here; sMostraPassosAngulos and sOkAngFuncao
    // each check for 0..8 themselves.
    const std::string& slot = escolhaGuardada(16);
    return slot.empty() ? 0 : num::wholeInRange<int>(num::parseNumber(slot)).value_or(0);
}

// Previews the steps of an option without choosing it. The box builder takes no argument, so the
// option is lent to it through gOpcaoAngulos and the former value put back afterwards; an option
// outside 0..8 does nothing.
void sMostraPassosAngulos(int opcao)
{
    const auto k = num::wholeInRange<uint8_t>(opcao, 0, 8);
    if (!k) return;
    const uint8_t guardada = gOpcoes.gOpcaoAngulos;
    gOpcoes.gOpcaoAngulos = *k;
    workflow::sMontaCaixaDadosAngDesl();
    gOpcoes.gOpcaoAngulos = guardada;
}

int sOkAngFuncao(int opcao)
{
    // Anything outside 0..8 becomes 0, so the state, slot 16 and the menu lookup below all use the
    // same valid k.
    const uint8_t k = num::wholeInRange<uint8_t>(opcao, 0, 8).value_or(0);
    gOpcoes.gOpcaoAngulos = k;
    workflow::sPreencheStatusAngulos();
    caixaInicial("frmAng", "cmdAngAltera", 6, 8);
    gDadosProjeto[16] = texto(k);
    return dialogs::angleMenuOption(k)->nextStep;
}

// ---- calculation option -----------------------------------------------------

LayoutFuncaoAng fLayoutFuncaoAng()
{
    LayoutFuncaoAng l;
    // Outside the "Angulos" module the same window asks for the transmission type, kept in slot
    // 178 instead of slot 21.
    if (gModulo != "Angulos") {
        l.quadro = QuadroFuncaoAng::Tipo;
        l.escolha = indice(gDadosProjeto[178], 1);
        return l;
    }
    const int op = gOpcoes.gOpcaoAngulos;
    if (op == 0 || op == 3) {
        l.quadro = QuadroFuncaoAng::OpcaoAT;
        l.baseDiametro = op == 3;
        // Slot 21 is shared with the three-way choice of the other angle options. A 2 left by that
        // choice has no entry in this two-way frame, so the slot itself is reset, not just the
        // selection.
        if (num::parseNumber(gDadosProjeto[21]) == 2)
            gDadosProjeto[21] = "0";
        l.escolha = indice(gDadosProjeto[21], 1);
    } else {
        l.quadro = QuadroFuncaoAng::FuncaoAWT;
        l.escolha = indice(gDadosProjeto[21], 2);
    }
    return l;
}

int fAjudaFuncaoAng(bool primeiraOpcao)
{
    if (gModulo != "Angulos" || gOpcoes.gOpcaoAngulos == 3)
        return 14000;
    return primeiraOpcao ? 4900 : 18200;
}

// Slot 21 is not written until sConcluiFuncaoAng.
void sSelecionaFuncaoAng(int i)
{
    gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(i);
    workflow::sMontaCaixaDadosAngDesl();
}

namespace {
std::string rotuloFuncaoAng(int escolha)
{
    if (gModulo != "Angulos")
        return escolha == 0 ? "Para mais lento" : "Para mais veloz";
    const int op = gOpcoes.gOpcaoAngulos;
    if (op == 0)
        return escolha == 0 ? "Ang Pres normal" : "ev (Ang perfil)";
    if (op == 3)
        return escolha == 0 ? "D base correto" : "D base aproxim";
    // The fallback to entry 0 matches the one in sOkFuncaoAng, so the label and the stored option
    // agree.
    static const char* const kAWT[] = {"x1 e x2", "x1 + x2", "Dist entre centros"};
    return kAWT[escolha >= 0 && escolha <= 2 ? escolha : 0];
}
} // namespace

// Sets the state and names the navigation routine and step to go on with; it writes no slot.
// sConcluiFuncaoAng stores what is set here, so it must run afterwards with the same escolha.
ProximoPasso sOkFuncaoAng(int escolha)
{
    if (gModulo != "Angulos") {
        gOpcoes.gTipoTransmissao = static_cast<uint8_t>(escolha == 0 ? 0 : 1);
        // Choice 0, "Para mais lento", gives a ratio of 2; any other gives 0.5, the same values as
        // in sTipoTransmissaoA.
        gGeo.gRelacao = gOpcoes.gTipoTransmissao == 1 ? 0.5f : 2.0f;
        return {"sNavegaDesloc", 2};
    }
    const int op = gOpcoes.gOpcaoAngulos;
    if (op == 0) {
        gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(escolha == 0 ? 0 : 1);
        return {"sNavegaAng", escolha == 0 ? 5 : 10};
    }
    if (op == 3) {
        gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(escolha == 0 ? 0 : 1);
        return {"sNavegaAng", escolha == 0 ? 5 : 2};
    }
    gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(escolha >= 0 && escolha <= 2 ? escolha : 0);
    return {"sNavegaAng", 2};
}

void sConcluiFuncaoAng(int escolha)
{
    const bool angulos = gModulo == "Angulos";
    const char* janela = angulos ? "frmAng" : "frmDesloc";
    const char* botoes = angulos ? "cmdAngAltera" : "cmdDeslocAltera";
    workflow::UiEdits e;
    e.caption(janela, "lblCxDados", 1, rotuloFuncaoAng(escolha));
    e.enabled(janela, botoes, 1, true);
    workflow::applyEdits(e);
    // The slot takes the option from gOpcoes rather than from escolha, while the label above comes
    // from escolha.
    if (angulos)
        gDadosProjeto[21] = texto(gOpcoes.gOpcaoCalculoAng);
    else
        gDadosProjeto[178] = texto(gOpcoes.gTipoTransmissao);
}

// ---- profile shift ----------------------------------------------------------

int fOpcaoDesloc() { return indice(escolhaGuardada(38), 6); }

void sLayoutInicialDesloc()
{
    workflow::UiEdits e;
    const char* w = "frmDesloc";
    // Rows are 255 units apart, so label 3 sits at 765.
    for (int i = 0; i <= 3; ++i) {
        e.visible(w, "lblCxDados", i, true);
        e.place(w, "lblCxDados", i, 2475, 255 * i, 1455);
    }
    for (int i = 4; i <= 6; ++i)
        e.visible(w, "cmdDeslocAltera", i, false);
    for (int i = 4; i <= 8; ++i)
        e.visible(w, "lblCxDados", i, false);
    e.caption(w, "cmdDeslocAltera", 1, "Módulo normal");
    e.caption(w, "cmdDeslocAltera", 2, "Ângulo de perfil normal");
    e.caption(w, "cmdDeslocAltera", 3, "Espessura circular normal");
    workflow::applyEdits(e);
}

// Merely selecting an entry zeroes both profile shifts, before any OK, so shifts already entered
// are lost.
void sSelecionaDesloc(int opcao)
{
    gGeo.gDesloc1 = 0;
    gGeo.gDesloc2 = 0;
    gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(opcao);
    workflow::sMontaCaixaDadosAngDesl();
}

int sOkDeslocFuncao(int opcao)
{
    // An option outside 0..6 is stored as 7 and returns -1. Read back, that 7 exceeds the limit of
    // fOpcaoDesloc, which then gives 0.
    gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(opcao >= 0 && opcao <= 6 ? opcao : 7);
    workflow::sPreencheStatusDeslPerfil();
    caixaInicial("frmDesloc", "cmdDeslocAltera", 6, 8);
    gDadosProjeto[38] = texto(gOpcoes.gOpcaoDesloc);
    static const int kPrimeiro[7] = {4, 2, 2, 1, 1, 1, 4};
    return opcao >= 0 && opcao <= 6 ? kPrimeiro[opcao] : -1;
}

// ---- tooth thickness, span and over-ball ------------------------------------

std::optional<int> fOpcaoGuardada(const std::string& slot, int maximo)
{
    // Differs from indice in three ways: an empty or non-finite slot gives no value, numbers
    // beyond the limits are clamped, and fractions are rounded half to even. With maximo 5, "9"
    // gives 5, "2.5" gives 2 and "3.5" gives 4.
    if (slot.empty())
        return std::nullopt;
    const double v = num::parseNumber(slot);
    if (!std::isfinite(v))
        return std::nullopt;
    if (v <= 0)
        return 0;
    if (v >= maximo)
        return maximo;
    return static_cast<int>(num::roundHalfEven(v));
}

namespace {

// Label 0 "Barra de Status" and step button 0 of a measurement data box.
void passoOpcao(const char* janela, const char* botoes)
{
    // Unlike caixaInicial, this leaves the other step buttons and labels as they are.
    workflow::UiEdits e;
    e.caption(janela, "lblCxDados", 0, "Barra de Status");
    e.enabled(janela, botoes, 0, true);
    workflow::applyEdits(e);
}

} // namespace

int fOpcaoEspes() { return fOpcaoGuardada(escolhaGuardada(87), 5).value_or(0); }

// With nothing stored the entry already selected stays; otherwise the stored option wins.
int fFuncaoEspesNaAtivacao(int selecionada) { return escolhaGuardada(87).empty() ? selecionada : fOpcaoEspes(); }

int sOkEspFuncao(int opcao)
{
    // Clamped before the cast to uint8_t, which would turn -1 into 255.
    opcao = opcao < 0 ? 0 : (opcao > 5 ? 5 : opcao);
    gOpcoes.gOpcaoEspes = static_cast<uint8_t>(opcao);
    passoOpcao("frmEspes", "cmdEspesAltera");
    gDadosProjeto[87] = texto(opcao);
    workflow::sPreencheStatusEspes();
    return opcao == 0 ? 3 : 1;
}

std::optional<int> fOpcaoDimWGuardada() { return fOpcaoGuardada(escolhaGuardada(204), 3); }

namespace {

// Rows 6 to 8 of the span or over-ball box as for option 0 (a menu opened
// with no stored option): one label per row, label 9 hidden.
void layoutInicialMedida(const char* w, const char* botoes, const char* linha8)
{
    // Undoes what another option may have left in these rows: the captions, the label positions
    // and label 9.
    workflow::UiEdits e;
    e.visible(w, "lblCxDados", 9, false);
    for (int i = 6; i <= 8; ++i)
        e.place(w, "lblCxDados", i, 2475, 255 * i, 1455);
    e.caption(w, botoes, 6, "Afastamento Anse");
    e.caption(w, botoes, 7, "Tolerância Tsn");
    e.caption(w, botoes, 8, linha8);
    workflow::applyEdits(e);
}

} // namespace

void sLayoutInicialDimW() { layoutInicialMedida("frmW", "cmdWAltera", "Número k consecut de dentes"); }

// The option is clamped to 0..3 first, and both the box and the status refresh come after the
// globals they may depend on. Slot 204 is written before sPreencheStatusDimW.
void sOkWFuncao(int opcao)
{
    opcao = opcao < 0 ? 0 : (opcao > 3 ? 3 : opcao);
    gOpcoes.gOpcaoDimW = static_cast<uint8_t>(opcao);
    if (opcao == 1)
        gEstado.gRodaMaxMin = 1;
    // The span menu has no internal variant, so gExt is reset from whatever the over-ball menu
    // left.
    gOpcoes.gExt = "Ext";
    workflow::sMontaCaixaDadosDimW(opcao);
    passoOpcao("frmW", "cmdWAltera");
    gDadosProjeto[204] = texto(opcao);
    workflow::sPreencheStatusDimW();
}

std::optional<int> fOpcaoDimMGuardada() { return fOpcaoGuardada(escolhaGuardada(122), 4); }

bool fDimMInterno()
{
    // An empty slot counts as external; otherwise any text but "Ext" means internal.
    const std::string& ext = escolhaGuardada(123);
    return !ext.empty() && ext != "Ext";
}

void sLayoutInicialDimM() { layoutInicialMedida("frmM", "cmdMAltera", "Diâmetro das esferas"); }

// Rewords step buttons 6 and 7 for teeth or spaces. Options without such a wording return before
// applyEdits, so their captions stay unchanged.
void sTipoDimM(int opcao, bool externo)
{
    workflow::UiEdits e;
    const char* w = "frmM";
    const char* b = "cmdMAltera";
    switch (opcao) {
    case 1: e.caption(w, b, 6, externo ? "Espessura circ normal do dente" : "Dimensão circ normal do vão"); break;
    case 2:
        e.caption(w, b, 6, externo ? "Número q consecut de dentes" : "Número q consecut de vãos");
        e.caption(w, b, 7, externo ? "Dimensão W sobre q dentes" : "Dimensão W sobre q vão");
        break;
    case 3: e.caption(w, b, 7, externo ? "Dimensão M (sobre esferas)" : "Dimensão M (entre esferas)"); break;
    default: return;
    }
    workflow::applyEdits(e);
}

void sOkMFuncao(int opcao, bool externo)
{
    opcao = opcao < 0 ? 0 : (opcao > 4 ? 4 : opcao);
    gOpcoes.gOpcaoDimM = static_cast<uint8_t>(opcao);
    // Option 4 overwrites the tooth count of wheel 1, so a number entered before is gone after OK.
    if (opcao == 4)
        gGeo.gNumDentes1 = 2000;
    if (opcao == 1)
        gEstado.gRodaMaxMin = 1;
    gOpcoes.gExt = externo ? "Ext" : "Int";
    passoOpcao("frmM", "cmdMAltera");
    gDadosProjeto[122] = texto(opcao);
    // Saved along with the option, because fDimMInterno reads the external or internal choice back
    // from here.
    gDadosProjeto[123] = gOpcoes.gExt;
    workflow::sPreencheStatusDimM();
}

} // namespace zarv::modules
