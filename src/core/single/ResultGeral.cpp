/*
 * Picks the result branch by the module key, lets it fill a sheet and translates that sheet into
 * control edits for the result window. Branches write their rows through the helpers in geral,
 * which format values and refuse those that are not finite; a branch that cannot compute calls
 * falha, which empties the sheet and marks it. The remaining functions serve the diameter module's
 * extra controls: which ones to show, which texts they accept and how an ISO class is stored.
 * Inputs come from program-wide state, so the module key and the options must be set before a
 * sheet is filled.
 */
#include "core/single/ResultGeral.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv::results {

FolhaGeral sPreencheTela(const ControlesDiametros& controles)
{
    FolhaGeral f;
    sPreencheTela(f, controles);
    return f;
}

// The sheet is not cleared here, so whatever the caller left in it stays unless the branch
// overwrites it.
void sPreencheTela(FolhaGeral& f, const ControlesDiametros& controles)
{
    const std::string& m = gModulo;
    if (m == "dce")
        modules::sRamoDCE(f);
    else if (m == "DistCen")
        modules::sRamoDistCen(f);
    else if (m == "Diametros")
        modules::sRamoDiametros(f, controles);
    else if (m == "Angulos")
        modules::sRamoAngulos(f);
    else if (m == "DeslPerfil")
        modules::sRamoDeslPerfil(f);
    else if (m == "Recobrim")
        modules::sRamoRecobrim(f);
    else if (m == "Espes")
        modules::sRamoEspes(f);
    else if (m == "DimW")
        modules::sRamoDimW(f);
    else if (m == "DimM")
        modules::sRamoDimM(f);
    else if (m == "Jogo")
        modules::sRamoJogo(f);
    else if (m == "Tempo")
        modules::sRamoTempo(f);
}

// An empty optional produces no edit, so that control keeps what it showed before; an enabled flag
// set to false, by contrast, is an edit that greys the control.
workflow::UiEdits fEditsFolha(const FolhaGeral& f)
{
    workflow::UiEdits e;
    const std::string w = kFrmResultGeral;
    if (f.titulosRelac) {
        for (const char* c : {"lblTituloNot", "lblTituloValor", "lblTituloUnidade"})
            e.enabled(w, c, 1, *f.titulosRelac);
        e.enabled(w, "lblTituloRelac", -1, *f.titulosRelac);
    }
    if (f.info)
        e.enabled(w, "lblTituloInfo", -1, *f.info);
    if (f.tituloPrinc)
        e.caption(w, "lblTituloPrinc", -1, *f.tituloPrinc);
    if (f.tituloRelac)
        e.caption(w, "lblTituloRelac", -1, *f.tituloRelac);
    for (int i = 0; i < 10; ++i) {
        if (!f.linhas[i])
            continue;
        const LinhaGeral& l = *f.linhas[i];
        e.caption(w, "lblResultPrinc", i, l.nome);
        workflow::ControlEdit& n = e.on(w, "lblResultNot", i);
        // With no font given, the edit leaves fontName as it is and changes the caption alone.
        if (!l.fonteNotacao.empty())
            n.fontName = l.fonteNotacao;
        n.caption = l.notacao;
        e.caption(w, "lblResultValor", i, l.valor);
        e.caption(w, "lblResultUnidade", i, l.unidade);
    }
    // The two free texts use the same control array as the row names, continuing at indexes 10 and
    // 11 after rows 0 to 9.
    for (int i = 0; i < 2; ++i)
        if (f.textos[i])
            e.caption(w, "lblResultPrinc", 10 + i, *f.textos[i]);
    return e;
}

std::vector<std::string> fControlesDiametrosVisiveis()
{
    if (gModulo != "Diametros")
        return {};
    switch (gOpcoes.gOpcaoDiametros) {
    case 2: return {"cmbFatorAlt", "cmbClasseIso", "lblFatorAlt", "lblClasseISO"};
    case 3: return {"lblClasseISO", "cmbClasseIso"};
    case 4: return {"fraDedendum", "lblQualidade", "lstQualidade"};
    case 8: return {"lblQualidade", "lstQualidade"};
    default: return {};
    }
}

// The mean of the two diameters times cos(gAnguloPressaoT) / cos(y). Diameters 40 and 60 with 20
// degrees give 50 at y = 20 degrees and about 50.67 at 22 degrees. The cast makes the sum in
// double precision.
double fDistCentrosServ(double y)
{
    return (static_cast<double>(gGeo.gDiamRefAux1) + gGeo.gDiamRefAux2) / 2 * std::cos(gGeo.gAnguloPressaoT) / std::cos(y);
}

bool fClasseIsoAceita(const std::string& texto)
{
    const double v = num::parseNumber(texto);
    return v >= 5 && v <= 11;
}

bool fFatorAltAceito(const std::string& texto)
{
    // With no admissible ka at all (the branch has said so) there is nothing
    // to choose: the user may leave the combo.
    if (gGeo.gFatorAlturaMax < 0.4f)
        return true;
    const double v = num::parseNumber(texto);
    // The text is narrowed to single before it meets the upper limit, which is held in single
    // precision. A limit of 0.9 is stored as 0.89999998, so the double 0.9 would otherwise be
    // refused at its own limit.
    return v >= 0.4 && static_cast<float>(v) <= gGeo.gFatorAlturaMax;
}

// Keeping the last two characters drops a prefix: "js10" becomes "10" and gives 10.
uint8_t fClasseIsoDoTexto(const std::string& texto)
{
    const std::string fim = texto.size() > 2 ? texto.substr(texto.size() - 2) : texto;
    const double v = num::parseNumber(fim);
    // Written as a negated range so that NaN is caught too; converting a value outside 0 to 255 to
    // uint8_t would be undefined. Such input gives class 0.
    if (!(v >= 0 && v <= 255))
        return 0;
    return static_cast<uint8_t>(v);
}

void sEscolheClasseIso(const std::string& texto)
{
    gDadosTol.gClasseIso = fClasseIsoDoTexto(texto);
    // The slot is written from the converted number and not from the combo's text, so it matches
    // gClasseIso even when the conversion gave 0.
    gDadosProjeto[299] = num::generalText(static_cast<int>(gDadosTol.gClasseIso));
}

namespace geral {

const std::string kUnidadeGMS = "g°m's\"";

// The index i must be 0 to 9, the size of linhas; writing an index again replaces the earlier row.
bool linha(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao, double valor,
           const char* mascara, const std::string& unidade, const std::string& fonte)
{
    if (!std::isfinite(valor))
        return false;
    f.linhas[i] = LinhaGeral{nome, notacao, num::formatMask(valor, mascara), unidade, fonte};
    return true;
}

void linhaTexto(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao,
                const std::string& valor, const std::string& unidade, const std::string& fonte)
{
    f.linhas[i] = LinhaGeral{nome, notacao, valor, unidade, fonte};
}

// The angle is narrowed to single before it becomes text, because fRadParaGMS works from text.
std::string textoGMS(double rad)
{
    return fRadParaGMS(num::generalText(static_cast<float>(rad)));
}

bool linhaGMS(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao, double rad,
              const std::string& fonte)
{
    if (!std::isfinite(rad))
        return false;
    linhaTexto(f, i, nome, notacao, textoGMS(rad), kUnidadeGMS, fonte);
    return true;
}

// The sheet is emptied and marked before the message opens, so its state is settled while the box
// is up. Caption, help topic and titles that the branch already wrote are kept.
void falha(FolhaGeral& f, const std::string& linha1, const std::string& linha2)
{
    for (auto& l : f.linhas)
        l.reset();
    for (auto& t : f.textos)
        t.reset();
    f.itensFatorAlt.reset();
    f.falhou = true;
    platform::msgBox(linha1 + "\r" + linha2, "Zarvell Info", platform::Icon::Information);
}

void falhaCalculo(FolhaGeral& f)
{
    falha(f, "Não é possível calcular com estes dados.", "Verifique todos os dados introduzidos.");
}

// An empty list counts as finite.
bool finitos(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Rounds in double first and narrows afterwards, so the text carries at most three decimals for
// ordinary shifts: 0.24618 becomes 0.246.
std::string textoSlot3(double v) { return num::generalText(static_cast<float>(num::roundDecimals(v, 3))); }

std::string textoSlot(float v) { return num::generalText(v); }

} // namespace geral

} // namespace zarv::results
