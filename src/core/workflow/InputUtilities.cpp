#include "core/workflow/InputUtilities.h"

#include <array>
#include <string>

#include "core/platform/Files.h"
#include "core/platform/Help.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowLists.h"

namespace zarv::workflow {

namespace {

constexpr int kBotaoSalva = 4;
constexpr int kBotaoPrint = 6;
constexpr int32_t kTopicoGeral = 598;

void setSaveControls(bool on)
{
    MainFrame& f = mainFrame();
    f.setButtonEnabled(kBotaoSalva, on);
    f.setButtonEnabled(kBotaoPrint, on);
    f.setMenuEnabled("mdiArqSalvar", on);
    f.setMenuEnabled("mdiArqSalvarComo", on);
    f.setMenuEnabled("mdiArqImprimir", on);
}

} // namespace

void sFiltraTecla(int16_t& KeyAscii)
{
    const bool passes = KeyAscii == 8 || KeyAscii == 44 || KeyAscii == 45 || KeyAscii == 46
                        || (KeyAscii >= 48 && KeyAscii <= 57);
    if (!passes) {
        KeyAscii = 0;
        platform::beep();
        return;
    }
    if (KeyAscii == 44)
        KeyAscii = 46;  // a comma is entered as the decimal point
}

void sFiltraTecla2(int16_t& KeyAscii) { sFiltraTecla(KeyAscii); }

int fFiltroNumerico(int keyAscii)
{
    int16_t k = keyAscii >= 0 && keyAscii <= 255 ? static_cast<int16_t>(keyAscii) : int16_t{0x7FFF};
    sFiltraTecla(k);
    return k;
}

void sFocaCaixaDados()
{
    // The gear trains have one data box per kind (and per variator type).
    if (gModulo == "jdr") {
        if (const char* box = fCaixaDadosJDR(gDadosJogo.gTipoTrem))
            platform::windows().show(box);
        return;
    }
    const std::string_view box = fCaixaDados(gModulo);
    if (box.empty())
        return;
    platform::windows().show(std::string(box));
}

void sDesabilitaSalvar()
{
    gEstado.gResultadoDesatualizado = -1;
    setSaveControls(false);
}

namespace {

void setPrintEnabled(bool on)
{
    mainFrame().setButtonEnabled(kBotaoPrint, on);
    mainFrame().setMenuEnabled("mdiArqImprimir", on);
}

} // namespace

void sHabilitaSalvar()
{
    gEstado.gResultadoDesatualizado = 0;
    setSaveControls(true);
}

namespace {
// The project record as the last module start, Open or Save left it.
RegistroProjeto gProjetoGuardado{};
} // namespace

void sGuardaEntradas() { gProjetoGuardado = gDadosProjeto; }

namespace {

// A slot as Save would write it differs from the work kept: a previous value
// typed again as it stood is an entry of this calculation all the same (the
// file would now hold it, where before it held nothing).
bool slotAlterado(std::size_t i)
{
    return gDadosProjeto[i].destaCalculacao() != gProjetoGuardado[i].destaCalculacao();
}

} // namespace

bool fEntradasAlteradas()
{
    for (std::size_t i = 0; i < gDadosProjeto.size(); ++i)
        if (slotAlterado(i))
            return true;
    return false;
}

bool fEntradasAlteradas(std::span<const int16_t> slots)
{
    for (const int16_t s : slots) {
        const auto i = static_cast<std::size_t>(s);
        if (i < gDadosProjeto.size() && slotAlterado(i))
            return true;
    }
    return false;
}

void sPreencheVazio(std::size_t slot, const char* texto)
{
    if (slot >= gDadosProjeto.size() || !gDadosProjeto[slot].empty())
        return;
    gDadosProjeto[slot] = std::string(texto);
    if (gProjetoGuardado[slot].empty())
        gProjetoGuardado[slot] = gDadosProjeto[slot];
}

void sHabilitaImprimir() { setPrintEnabled(true); }
void sDesabilitaImprimir() { setPrintEnabled(false); }

void showGeometryTabOrDisable(bool calculated)
{
    gEstado.gJanelaResultado.assign(1, '4');
    if (!calculated) {
        sDesabilitaSalvar();
        return;
    }
    UiEdits tab;
    tab.on("frmSelecaoRes", "optResGeo").select = true;
    applyEdits(tab);
}

void sAbreAjuda()
{
    const std::string arquivo = platform::joinPath(gPastas.gPastaAjuda, "Ajuda2.chm");
    if (gEstado.gContextoAjuda == 0)
        gEstado.gContextoAjuda = kTopicoGeral;
    platform::vbhelp ajuda;
    ajuda.Show(arquivo, "meuhelp", gEstado.gContextoAjuda);
}

} // namespace zarv::workflow
