/*
 * Puts the shared program state into its start condition and settles the decimal symbol and the
 * help file, through the platform layer. The functions don't call one another, and what they set
 * stays in globals or in the platform settings.
 */
#include "core/app/Startup.h"

#include "core/app/Appearance.h"
#include "core/app/SetupFiles.h"
#include "core/platform/Desktop.h"
#include "core/platform/Files.h"
#include "core/platform/Help.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"

namespace zarv::app {

void sCarregaPrincipal()
{
    gModulo = "ccc";
    gEstado.gCalculoAberto = 0;
    workflow::sDesabilitaSalvar();
    sLeArquivoSetup(ArraySetup::Setup, "ArqSetup.txt");
    gEstado.gResultadoDesatualizado = -1;
    sLeAparencia();
}

bool fSimboloDecimalAceito()
{
    // The desktop is asked second, so a program already using the point gets no question.
    if (platform::programUsesPoint() || platform::desktop().decimalSymbolIsPoint())
        return true;
    const platform::Answer a = platform::msgBox(
        "Seu computador está configurado para símbolo decimal, a VÍRGULA.\r"
        "Você pode alterar manualmente esta configuração para PONTO no Painel de Controle em Configurações "
        "Regionais ou alterar automaticamente\r"
        "Deseja alterar automaticamente?",
        "Zarvell", platform::Icon::Question, platform::Buttons::YesNo);
    // Any answer other than Yes counts as a refusal, and the program's setting is left as it was.
    if (a != platform::Answer::Yes)
        return false;
    platform::setProgramUsesPoint(true);
    return true;
}

void sDefineArquivoAjuda()
{
    platform::setApplicationHelpFile(platform::joinPath(gPastas.gPastaAjuda, "Ajuda2.chm"));
}

} // namespace zarv::app
