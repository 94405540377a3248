/*
 * Maps check results to icon values, and icon values to file names and paths in the images folder.
 * The two threshold functions only choose an Icone; the path is a separate step through
 * fCaminhoIcone.
 */
#include "core/pair/IconesEstado.h"

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::results {

const char* fNomeIcone(Icone icone)
{
    switch (icone) {
    case Icone::Ok: return "Ok.png";
    case Icone::Exclama: return "exclama.png";
    case Icone::Bad: return "bad.png";
    case Icone::Infinito: return "Infinito.ico";
    case Icone::Fadiga: return "fadiga.ico";
    case Icone::Estatico: return "estatico.ico";
    case Icone::ExclamaRessonancia: return "Exclama.ico";
    case Icone::ExclamaVermelho: return "ExclamaVermelho.ico";
    case Icone::CimaVermelha: return "pcimaVerm.ico";
    case Icone::CimaVerde: return "pcimaVerde.ico";
    case Icone::BaixoVermelha: return "pbaixoVerm.ico";
    case Icone::BaixoVerde: return "pbaixoVerde.ico";
    case Icone::Nenhum: break;
    }
    return "";
}

std::string fCaminhoIcone(Icone icone)
{
    // Without this exit the empty name would still be joined to the folder.
    if (icone == Icone::Nenhum)
        return {};
    return platform::joinPath(gPastas.gPastaImagens, fNomeIcone(icone));
}

// A ratio that is not a number fails the comparison and so gets the warning or the red X.
Icone fIconeRecobrimento(float eAlfa, bool abaixoDeUmAvisa)
{
    if (eAlfa >= 1)
        return Icone::Ok;
    return abaixoDeUmAvisa ? Icone::Exclama : Icone::Bad;
}

Icone fIconeEspessuraCabeca(const std::string& textoMostrado, float moduloNormal)
{
    // The shown text decides, so icon and number agree: at module 4 the limit is 1.1, where
    // "1.100" passes, "1.099" warns and "-0.001" is bad.
    const double v = num::parseNumber(textoMostrado);
    const double limite = 0.275 * static_cast<double>(moduloNormal);
    if (v < 0)
        return Icone::Bad;
    return v < limite ? Icone::Exclama : Icone::Ok;
}

} // namespace zarv::results
