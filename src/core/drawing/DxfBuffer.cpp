#include "core/drawing/DxfBuffer.h"

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

void poe(int linha, std::string texto)
{
    if (linha < 1)
        return;
    const auto i = static_cast<std::size_t>(linha);
    if (gLinhasDxf.size() <= i)
        gLinhasDxf.resize(i + 1);
    gLinhasDxf[i] = std::move(texto);
}

} // namespace

std::string fTextoDxf(float v)
{
    std::string s = num::signedText(v);
    if (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

void sDxfLinha(float x1, float y1, float x2, float y2, int n, const std::string& camada)
{
    const std::string linhas[14] = {"  0",         "LINE", "  8", camada, "  6", "CONTINUOUS",   " 10",
                                    fTextoDxf(x1), " 20",  fTextoDxf(y1), " 11", fTextoDxf(x2), " 21", fTextoDxf(y2)};
    for (int k = 0; k < 14; ++k)
        poe(n + k, linhas[k]);
}

void sDxfAbreSecao()
{
    poe(1, "   0");
    poe(2, "SECTION");
    poe(3, "   2");
    poe(4, "ENTITIES");
}

int sDxfFechaSecao(int n)
{
    poe(n, "  0");
    poe(n + 1, "ENDSEC");
    poe(n + 2, "  0");
    poe(n + 3, "EOF");
    return n + 3;
}

bool fGravaDxf(const std::string& caminho, int ultima)
{
    std::string texto;
    for (int k = 1; k <= ultima && static_cast<std::size_t>(k) < gLinhasDxf.size(); ++k) {
        texto += gLinhasDxf[static_cast<std::size_t>(k)];
        texto += "\r\n";
    }
    return platform::writeFileAtomically(caminho, texto);
}

} // namespace zarv
