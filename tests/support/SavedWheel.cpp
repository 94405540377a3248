/*
 * Prepares the global state for save-and-restore tests: one function fills in a known wheel, the
 * other wipes the state and loads a file over it.
 */
#include "support/SavedWheel.h"

#include "core/platform/ProjectFileHook.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

void rodaDeEnsaio(const std::string& modulo)
{
    resetProgramState();
    gModulo = modulo;
    gGeo.gNumDentes1 = 25;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = 0.34906584f;
    gGeo.gDesloc1 = 0.2f;
    gOpcoes.gExt = "Ext";
    gGeo.gEspessura1 = 3.3f;
    gGeo.gDiamEsfera = 3.5f;
}

bool abreDeNovo(const std::string& path)
{
    // Wiped first, so values still in memory from the save cannot pass for values read from the
    // file.
    resetProgramState();
    project::ProjectFiles arquivos;
    if (arquivos.prepareOpen(path) != app::FileStatus::Ok)
        return false;
    arquivos.commitOpen();
    return true;
}

} // namespace zarv::test
